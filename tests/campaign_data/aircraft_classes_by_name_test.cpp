#include "campaign_data/aircraft_classes_by_name.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/main_form.h"
#include "platform/errors.h"
#include "tests/campaign_data/campaign_tables_fixture.h"
#include "tests/support/campaign_world.h"

namespace {

using campaign_tables::AddAircraftType;
using campaign_tables::AircraftType;

// A class of a name with its service dates; no date where it is no whole number.
struct NamedClass {
  int index;
  std::optional<int> start;
  std::optional<int> end;
  bool operator==(const NamedClass&) const = default;
};

void PrintTo(const NamedClass& named, std::ostream* out) {
  *out << "class " << named.index << " " << named.start.value_or(-1) << "-"
       << named.end.value_or(-1);
}

std::optional<int> PlainDate(const std::string& date) {
  try {
    return std::stoi(date);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// What a scan of the table as it stands gives a name.
std::vector<NamedClass> Scanned(const TMainForm& form, const std::string& name) {
  std::vector<NamedClass> found;
  for (int c = 0; c <= form.LastAircraftClass; ++c) {
    const AircraftClassEntry& type = form.AircraftClassTable[c];
    if (type.ClassName != name) continue;
    found.push_back({c, PlainDate(type.ClassServiceStart), PlainDate(type.ClassServiceEnd)});
  }
  return found;
}

std::optional<int> Told(const std::function<int()>& ask) {
  try {
    return ask();
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

NamedClass DatesOf(TMainForm& form, ClassesByName& classes, int c) {
  return {c, Told([&] { return classes.StartDate(form, c); }),
          Told([&] { return classes.EndDate(form, c); })};
}

// What the look-up gives a name, its dates asked as a load asks them.
std::vector<NamedClass> LookedUp(TMainForm& form, ClassesByName& classes, const std::string& name) {
  std::vector<NamedClass> found;
  for (const int c : classes.Named(form, name)) found.push_back(DatesOf(form, classes, c));
  return found;
}

AircraftClassEntry Dated(const std::string& name, const std::string& start,
                         const std::string& end) {
  AircraftClassEntry type = AircraftType(name, "2", "1", name);
  type.ClassServiceStart = start;
  type.ClassServiceEnd = end;
  return type;
}

// One look-up lives through changes to the table, as in a load of the squadrons: after each
// change its classes and dates are those of the table as it then stands, whether a date is asked
// before the names are listed again or after, and a date that is no whole number is refused each
// time it is asked.
TEST(ClassesByName, GivesWhatTheTableHoldsAfterEachChange) {
  struct Step {
    const char* what;
    std::function<void(TMainForm&)> change;
  };
  const Step steps[] = {
      {"the table as loaded", [](TMainForm&) {}},
      {"nothing changed since", [](TMainForm&) {}},
      {"a start date changed",
       [](TMainForm& form) { form.AircraftClassTable[1].ClassServiceStart = "194306"; }},
      {"an end date made no number",
       [](TMainForm& form) { form.AircraftClassTable[2].ClassServiceEnd = "later"; }},
      {"nothing changed after a refused date", [](TMainForm&) {}},
      {"the same end date mended",
       [](TMainForm& form) { form.AircraftClassTable[2].ClassServiceEnd = "194412"; }},
      {"a class renamed to another's name",
       [](TMainForm& form) { form.AircraftClassTable[0].ClassName = "BF_109G6"; }},
      {"a class added under a known name",
       [](TMainForm& form) { AddAircraftType(form, Dated("HE_111H6", "194307", "194501")); }},
      {"the last class left out of the table", [](TMainForm& form) { --form.LastAircraftClass; }},
  };
  const std::vector<std::string> names{"LA_5FN", "BF_109G6", "HE_111H6", "YAK_9"};
  CampaignWorld w;
  TMainForm& form = w.form;
  form.LastAircraftClass = -1;
  AddAircraftType(form, Dated("LA_5FN", "194207", "194505"));
  AddAircraftType(form, Dated("BF_109G6", "194208", "194504"));
  AddAircraftType(form, Dated("HE_111H6", "194009", "194503"));
  AddAircraftType(form, Dated("BF_109G6", "194310", "194502"));
  ClassesByName classes;
  for (const Step& step : steps) {
    step.change(form);
    for (int c = 0; c <= form.LastAircraftClass; ++c) {
      const AircraftClassEntry& type = std::as_const(form.AircraftClassTable)[c];
      const NamedClass expected{c, PlainDate(type.ClassServiceStart),
                                PlainDate(type.ClassServiceEnd)};
      EXPECT_EQ(DatesOf(form, classes, c), expected) << step.what << ", before a listing";
    }
    for (const std::string& name : names) {
      EXPECT_EQ(LookedUp(form, classes, name), Scanned(form, name)) << step.what << ", " << name;
      EXPECT_EQ(LookedUp(form, classes, name), Scanned(form, name))
          << step.what << ", " << name << " again";
    }
  }
  EXPECT_TRUE(w.Logged("Aircraft class HE_111H6: the service date is not a whole number"));
}

}  // namespace
