/*
 * Implements the test doubles and the per-test world. ScriptedDialogs answers each dialog from a
 * queue of expected texts, strictly in order. TempFolder gives each test a fresh folder that is
 * removed afterwards. TestWorld moves the doubles into PlatformServices and builds the main window
 * on top of them. The raw clock, dialogs and shell pointers are taken before ownership moves, so
 * they stay valid as long as platform lives.
 */
#include "tests/support/test_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/file_system.h"
#include "platform/process.h"
#include "tests/support/file_tree.h"

namespace fs = std::filesystem;

void ScriptedDialogs::ExpectMessage(std::string text_part, ModalResult result) {
  answers_.push_back(Answer{std::move(text_part), result, std::nullopt});
}

// File and input answers both report kOk and reuse the file field, which for an input query holds
// the text to type.
void ScriptedDialogs::ExpectOpenFile(std::string title_part, std::optional<std::string> file) {
  answers_.push_back(Answer{std::move(title_part), ModalResult::kOk, std::move(file)});
}

void ScriptedDialogs::ExpectInput(std::string prompt_part, std::optional<std::string> text) {
  answers_.push_back(Answer{std::move(prompt_part), ModalResult::kOk, std::move(text)});
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::Next(const std::string& shown_text) {
  shown.push_back(shown_text);
  // Only the front answer is tried, so a dialog that matches a later answer still fails and leaves
  // the front queued. Every text is added to shown, whether it matched or not.
  if (answers_.empty() || shown_text.find(answers_.front().expected_text) == std::string::npos) {
    ADD_FAILURE() << "Unexpected dialog: " << shown_text;
    return std::nullopt;
  }
  Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

ModalResult ScriptedDialogs::MessageBox(const std::string& text, const std::string& caption,
                                        MessageButtons buttons) {
  // Every box of the program says whose it is.
  if (caption.empty()) ADD_FAILURE() << "A box without a title: " << text;
  // The match text is the caption, ": ", then the text, so an expected part can lie in the title,
  // in the message or across the join.
  const auto answer = Next(caption + ": " + text);
  if (answer) return answer->result;
  // An unanswered box takes the refusing button: Cancel for OK/Cancel, No for the other choices,
  // and OK for a box that has only OK.
  return buttons == MessageButtons::kOk         ? ModalResult::kOk
         : buttons == MessageButtons::kOkCancel ? ModalResult::kCancel
                                                : ModalResult::kNo;
}

void ScriptedDialogs::AlertBox(const std::string& text, const std::string& caption,
                               MessageKind kind) {
  // The kind is recorded before the box is answered, so alerts also lists unexpected boxes.
  alerts.push_back(kind);
  MessageBox(text, caption, MessageButtons::kOk);
}

std::optional<std::string> ScriptedDialogs::OpenFile(const OpenDialogRequest& request) {
  const auto answer = Next(request.title);
  // Only the title is matched.
  return answer ? answer->file : std::nullopt;
}

std::optional<std::string> ScriptedDialogs::InputQuery(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string&) {
  // The initial text is ignored; an unexpected query answers nullopt.
  const auto answer = Next(caption + ": " + prompt);
  return answer ? answer->file : std::nullopt;
}

TempFolder::TempFolder() {
  // The process id and a shared counter keep names distinct across the folders of one process and
  // across processes running at once, for example tavrek_test_4321_0 and then tavrek_test_4321_1.
  static std::atomic<unsigned> sequence{0};
  const fs::path base =
      fs::temp_directory_path() /
      ("tavrek_test_" + std::to_string(CurrentProcessId()) + "_" + std::to_string(sequence++));
  // Clears anything left under the same name by an earlier process.
  fs::remove_all(base);
  fs::create_directories(base);
  path_ = TextOfPath(base) + "/";
}

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string TempFolder::Write(const std::string& relative, const std::string& content) const {
  const fs::path file = PathFromText(path_ + relative);
  fs::create_directories(file.parent_path());
  // Binary mode with truncation writes the bytes exactly as given and replaces any earlier
  // content.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << content;
  return TextOfPath(file);
}

std::string TempFolder::Read(const std::string& relative) const {
  std::ifstream in(PathFromText(path_ + relative), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string DiskBytes(const std::string& path) {
  std::ifstream in(ResolvePath(path), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string SourceDataFolder() {
  return std::string(TAVREK_SOURCE_DIR) + "/data/";
}
std::string FixturesFolder() {
  return std::string(TAVREK_FIXTURES_DIR) + "/";
}

// program_folder is declared before form, so it exists while form is built and outlives it at
// destruction.
TestWorld::TestWorld(std::vector<std::string> command_line) {
  auto fake_clock = std::make_unique<FakeClock>();
  auto scripted = std::make_unique<ScriptedDialogs>();
  auto recording_shell = std::make_unique<RecordingShell>();
  clock = fake_clock.get();
  dialogs = scripted.get();
  shell = recording_shell.get();
  platform = std::make_unique<PlatformServices>(std::move(scripted), std::move(fake_clock),
                                                std::move(recording_shell),
                                                std::make_unique<NoRegistry>());
  platform->FixedRandomSeed = 1;
  form = std::make_unique<TMainForm>(*platform, std::move(command_line));
  // This is set after the form's constructor has run, so that constructor sees the default
  // ProgramFolder.
  form->ProgramFolder = program_folder.Path();
  // An installed program folder holds the program: saving the settings then asks nothing.
  program_folder.Write("tavrek", "");
}

void TestWorld::InstallProgramData() const {
  CopyFolderContents(SourceDataFolder(), program_folder.Path() + "data");
}
