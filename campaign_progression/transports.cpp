/*
 * Finds which ship columns are transports and loads one waiting ground column onto a transport. A
 * transport is a ship whose type contains one of the listed class names. MakeTransport gives up
 * when any column already stands at the transport's name. Otherwise it takes the first column in
 * table order that qualifies as cargo, links both, logs the load, writes the column list and
 * stops.
 */
#include "campaign_progression/transports.h"

#include <array>
#include <string_view>

#include "app/main_form.h"
#include "campaign_data/column_file.h"
#include "campaign_data/run_log.h"
#include "campaign_data/text.h"
#include "platform/ascii.h"

namespace {

constexpr std::array<std::string_view, 8> kTransportClasses{
    "LVT_2", "LVT_2WAT", "DaihatsuLC", "MFP", "Tral", "Tramp", "IJNFishJunk", "LCVP"};

// Cargo waits in the reserve, is not marked "L", is afloat, is on the transport's side, and is
// neither a train nor a ship.
bool IsCargo(const ColumnEntry& candidate, const ColumnEntry& transport) {
  return candidate.ColumnPlace == "Blank" && candidate.ColumnMarks != "L" && !IsSunk(candidate) &&
         candidate.ColumnArmy == transport.ColumnArmy && !Contains(candidate.ColumnType, "Train") &&
         !Contains(candidate.ColumnType, "Ship");
}

}  // namespace

bool IsTransportType(std::string_view column_type) {
  if (!Contains(column_type, "Ship")) return false;
  for (const std::string_view transport_class : kTransportClasses) {
    if (Contains(column_type, transport_class)) return true;
  }
  return false;
}

std::string TransportType(std::string_view column_type) {
  return IsTransportType(column_type) ? "Y" : "N";
}

void MakeTransport(TMainForm& form, int column) {
  ColumnEntry& transport = form.ColumnTable[column];
  if (TransportType(transport.ColumnType) != "Y" || transport.ColumnName.empty() ||
      IsSunk(transport)) {
    return;
  }
  for (int c = 0; c <= form.LastColumn; ++c) {
    // A column standing at the transport's name is already aboard, so a transport carries at most
    // one column.
    if (form.ColumnTable[c].ColumnPlace.view() == transport.ColumnName) return;
  }
  for (int c = 0; c <= form.LastColumn; ++c) {
    ColumnEntry& cargo = form.ColumnTable[c];
    // An empty place counts as the reserve. Columns after the loaded one are never reached, so
    // their empty places stay empty.
    if (cargo.ColumnPlace.empty()) cargo.ColumnPlace = "Blank";
    if (!IsCargo(cargo, transport)) continue;
    cargo.ColumnPlace = transport.ColumnName;
    cargo.ColumnDestination = transport.ColumnName;
    cargo.ColumnStatus = "T";
    cargo.ColumnMarks = "T";
    cargo.ColumnTransportLink = "Y";
    transport.ColumnTransportLink = "Y";
    ErrorLog(form, transport.ColumnUnitName + " is transporting " + cargo.ColumnUnitName +
                       " from " + transport.ColumnPlace + ".");
    WriteColumnList(form);
    return;
  }
}
