// Alt and a letter opens a menu of the menu bar, and in an open menu a letter picks its item: a
// letter marked twice in one menu picks neither at once, so each menu marks each letter once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/main_form.h"
#include "platform/captions.h"
#include "tests/support/test_world.h"

namespace {

using ::testing::IsEmpty;

// The items of one menu (the menu bar's: nullptr) that mark the same letter, "letter: a, b".
std::vector<std::string> SharedAccelerators(const ControlRegistry& controls, const TControl* menu) {
  std::map<char, std::vector<std::string>> by_key;
  for (const TControl* control : controls.All()) {
    if (control->Kind() != ControlKind::kMenuItem || control->Parent() != menu) continue;
    if (const char key = AcceleratorKey(control->Caption); key != '\0') {
      by_key[key].push_back(ShownCaption(control->Caption));
    }
  }
  std::vector<std::string> shared;
  for (const auto& [key, items] : by_key) {
    if (items.size() < 2) continue;
    std::string line = std::string(1, key) + ":";
    for (const std::string& item : items) line += " \"" + item + "\"";
    shared.push_back(line);
  }
  return shared;
}

TEST(MenuAccelerators, EachMenuMarksEachLetterOnce) {
  TestWorld world;
  const ControlRegistry& controls = world.form->Controls;
  EXPECT_THAT(SharedAccelerators(controls, nullptr), IsEmpty()) << "the menu bar";
  int menus = 0;
  for (const TControl* control : controls.All()) {
    if (control->Kind() != ControlKind::kMenuItem || control->Parent() != nullptr) continue;
    ++menus;
    EXPECT_THAT(SharedAccelerators(controls, control), IsEmpty()) << control->Name();
  }
  EXPECT_GE(menus, 7);
}

}  // namespace
