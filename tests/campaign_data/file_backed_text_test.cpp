#include "campaign_data/file_backed_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

static_assert(!std::is_convertible_v<const FileBackedText&, std::string>);
static_assert(std::is_convertible_v<const FileBackedText&, std::string_view>);

const std::vector<std::string_view> kSharedTexts{
    "", "d", "123456789012345", "1234567890123456",
    "  7_Static vehicles.artillery.Artillery$Flak37 2"};

// A text assigned is the field's own: changing the text it came from, or the field it was
// copied from, leaves it as it was.
TEST(FileBackedText, KeepsEachTextAssignedApartFromWhereItCameFrom) {
  for (const std::string_view text : kSharedTexts) {
    std::string source(text);
    FileBackedText field(source);
    if (!source.empty()) source[0] = '#';
    EXPECT_EQ(field.view(), text);
    FileBackedText copy = field;
    field = "x";
    EXPECT_EQ(copy.view(), text);
    EXPECT_EQ(field.view(), "x");
    for (const std::string_view after : kSharedTexts) {
      FileBackedText changed(copy);
      changed = after;
      EXPECT_EQ(changed.view(), after) << "after \"" << text << "\"";
      EXPECT_EQ(copy.view(), text);
    }
  }
}

// A part of its own text, whether the field shares the text or holds it alone.
TEST(FileBackedText, TakesPartOfItsOwnText) {
  const std::string_view line = "  3_Static Artillery$Flak37 1 10.00 20.00";
  for (size_t cut = 1; cut < line.size(); ++cut) {
    FileBackedText owned(line);
    owned = owned.view().substr(cut);
    EXPECT_EQ(owned.view(), line.substr(cut));
    auto file = std::make_shared<const std::string>(line);
    FileBackedText shared;
    shared.Share(file, *file);
    file.reset();
    shared = shared.view().substr(0, cut);
    EXPECT_EQ(shared.view(), line.substr(0, cut));
  }
}

// A shared part reads the kept text itself, no copy of it, and holds it for as long as the field
// or a copy of the field reads it.
TEST(FileBackedText, ASharedPartReadsTheKeptTextAndKeepsItAlive) {
  auto file = std::make_shared<const std::string>("[NStationary]\r\n  0_Static A$B 2 1.00 2.00");
  const std::string_view part = std::string_view(*file).substr(15);
  FileBackedText field;
  field.Share(file, part);
  EXPECT_EQ(field.data(), part.data());
  EXPECT_EQ(field, "  0_Static A$B 2 1.00 2.00");
  const std::weak_ptr<const std::string> kept = file;
  file.reset();
  FileBackedText copy = field;
  field.clear();
  EXPECT_TRUE(field.empty());
  EXPECT_FALSE(kept.expired());
  EXPECT_EQ(copy.data(), part.data());
  copy = "another line";
  EXPECT_TRUE(kept.expired());
  EXPECT_EQ(copy, "another line");
}

// A text of the same length takes the place of the last in the field's own block, but never in
// one a copy reads, nor in a shared file's text; the text the field reads already is kept as it
// is, shared or not.
TEST(FileBackedText, ChangesNoCharactersAnotherFieldOrTheFileReads) {
  FileBackedText field("  4_Static A$B 1 3.00 4.00");
  FileBackedText copy = field;
  field = "X 4_Static A$B 1 3.00 4.00";
  EXPECT_EQ(copy, "  4_Static A$B 1 3.00 4.00");
  copy = "Y 4_Static A$B 1 3.00 4.00";
  field = "Z 4_Static A$B 1 3.00 4.00";
  EXPECT_EQ(copy, "Y 4_Static A$B 1 3.00 4.00");
  EXPECT_EQ(field, "Z 4_Static A$B 1 3.00 4.00");

  const auto file = std::make_shared<const std::string>("  5_Static A$B 2 1.00 2.00");
  FileBackedText shared;
  shared.Share(file, *file);
  shared = std::string(*file);
  EXPECT_EQ(shared.data(), file->data());
  shared = "X 5_Static A$B 2 1.00 2.00";
  EXPECT_EQ(*file, "  5_Static A$B 2 1.00 2.00");
  EXPECT_EQ(shared, "X 5_Static A$B 2 1.00 2.00");

  FileBackedText moved = std::move(shared);
  EXPECT_EQ(moved, "X 5_Static A$B 2 1.00 2.00");
  EXPECT_TRUE(shared.empty());  // NOLINT: a field moved from is empty
  FileBackedText assigned;
  assigned = std::move(moved);
  EXPECT_EQ(assigned, "X 5_Static A$B 2 1.00 2.00");
  EXPECT_TRUE(moved.empty());  // NOLINT: a field moved from is empty
}

}  // namespace
