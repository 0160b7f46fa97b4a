/*
 * Locates the reference data under the fixtures folder's "tables3/data/". It either reads one file
 * from there as bytes or copies all of it into a program folder's "data"; a TestWorld uses its own
 * program folder.
 */
#include "tests/support/reference_fixture.h"

#include <filesystem>

#include "platform/text_file.h"
#include "tests/support/file_tree.h"

namespace fs = std::filesystem;

namespace {

std::string FixtureFolder() {
  return FixturesFolder() + "tables3/data/";
}

}  // namespace

std::string ReferenceFixture(const std::string& name) {
  return ReadFileBytes(FixtureFolder() + name);
}

void InstallReferenceFixture(const TempFolder& program_folder) {
  CopyFolderContents(FixtureFolder(), program_folder.Path() + "data");
}

void InstallReferenceFixture(const TestWorld& world) {
  InstallReferenceFixture(world.program_folder);
}
