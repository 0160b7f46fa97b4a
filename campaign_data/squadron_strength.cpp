// Flight sizes and maximum strengths of the squadrons.

#include <algorithm>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/squadron_file.h"
#include "campaign_data/text.h"

using namespace std::string_view_literals;

namespace {

bool IsSupportRole(const std::string& role) {
  return role == "3"sv || role == "5"sv || role == "6"sv;
}

bool FliesBritishFlights(const std::string& nation) {
  return nation == "un"sv || nation == "us"sv || nation == "rz"sv || nation == "rn"sv ||
         nation == "du"sv || nation == "um"sv || nation == "gb"sv || nation == "ra"sv ||
         nation == "fr"sv;
}

}  // namespace

// Fills PlanesExtra when it is 0. Support roles and the A6M2N take 1 or 2 and stop there.
// Otherwise the nation's list gives BAFlightSize, else army "1" gives RuFlightSize. An early
// Italian, "in" or Japanese squadron then gets 3, else army "2" gets DeFlightSize. A later rule
// fills only a size still 0.
void FlightSizeCheck(TMainForm& form, int squadron_index) {
  SquadronEntry& squadron = form.SquadronTable[squadron_index];
  int& size = squadron.PlanesExtra;
  const ShortText& role = squadron.SquadronRole;
  const ShortText& aircraft = squadron.SquadronClass;
  const ShortText& nation = squadron.SquadronNation;
  // A size already set stays, but for the fighter-carrying bomber's cap below.
  if (size != 0 && (size <= 2 || aircraft != "Class air.TB_3_4M_34R_SPB"sv)) return;

  if (size == 0 && (role == "3"sv || role == "6"sv)) size = 2;
  if (size == 0 && role == "5"sv) size = 1;
  if (size == 0 && aircraft == "Class air.A6M2N"sv) size = 1;
  // The fighter-carrying bomber never flies more than two.
  if (aircraft == "Class air.TB_3_4M_34R_SPB"sv && (size == 0 || size > 2)) size = 2;
  if (IsSupportRole(role.str()) || aircraft == "Class air.A6M2N"sv) return;

  if (FliesBritishFlights(nation.str())) {
    if (size == 0) size = form.BAFlightSize;
  } else if (squadron.SquadronArmy == "1"sv) {
    if (size == 0) size = form.RuFlightSize;
  }
  // This test runs even after a British-list size was set; it then changes nothing, since each
  // branch writes only a size still 0.
  const bool early_pacific_axis = (nation == "it"sv || nation == "in"sv || nation == "ja"sv) &&
                                  form.DeSchwarm.Text == "Default"sv && form.CampaignYear < 1943;
  if (early_pacific_axis) {
    if (size == 0) size = 3;
  } else if (squadron.SquadronArmy == "2"sv) {
    if (size == 0) size = form.DeFlightSize;
  }
}

// Sets PlanesMax for entries 0 to LastSquadron. With LinkMax, it is 4 per flight: 3 flights give
// 12, and 5 give 20, clamped to 16. PlanesFlight is lowered to that maximum, and PlanesAvailable
// is reset to it.
void CalculateLinkedMax(TMainForm& form) {
  for (int i = 0; i <= form.LastSquadron; ++i) {
    SquadronEntry& squadron = form.SquadronTable[i];
    if (form.LinkMax.Checked) {
      int maximum = 4 * form.FlightsPerSquadron;
      if (IsSupportRole(squadron.SquadronRole.str())) maximum = 4;
      if (squadron.SquadronRole == "2"sv && form.MassedBombers.Checked) maximum = 16;
      maximum = std::clamp(maximum, 4, 16);
      squadron.PlanesMax = IntToStr(maximum);
      if (StrToInt(squadron.PlanesFlight) > maximum) squadron.PlanesFlight = IntToStr(maximum);
      squadron.PlanesAvailable = squadron.PlanesFlight;
    } else {
      const bool small_unit =
          IsSupportRole(squadron.SquadronRole.str()) || Contains(squadron.SquadronClass, "G4M2E");
      squadron.PlanesMax = small_unit ? "4" : "16";
    }
  }
  // One save after the loop writes every squadron changed above.
  SaveSquadrons(form, 0);
}
