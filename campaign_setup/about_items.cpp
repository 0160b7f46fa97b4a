#include "campaign_setup/about_items.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "platform/file_system.h"

namespace {

constexpr const char* kReadme = "README.md";
// The Windows package's README: plain text with CR LF, which every Windows opens.
constexpr const char* kPackagedReadme = "README.txt";

// The help and the web site are the README that comes with the program, in its folder: the
// help opens the file, the web site the file as a page (the shell's browser), each where this
// machine can; the window says where it lies either way.
enum class ReadmeAs { kFile, kWebPage };

void ShowReadme(TMainForm& form, const std::string& title, ReadmeAs shown_as) {
  const std::string packaged = form.ProgramFolder + kPackagedReadme;
  const std::string readme = FileExists(packaged) ? packaged : form.ProgramFolder + kReadme;
  form.InfoLabel.Caption = title;
  if (!FileExists(readme)) {
    const std::string folder = ShownPathText(form.ProgramFolder);
    ErrorLog(form, "The README is missing from the program folder " + folder + ".");
    form.DescLabel.Caption =
        "The README that comes with Tavrek is missing from the program folder " + folder +
        "; it is " + kReadme + " at the top of Tavrek's source folder.";
    return;
  }
  const std::string shown = ShownPathText(readme);
  const std::string opened = shown_as == ReadmeAs::kWebPage ? FileUrl(readme) : readme;
  form.DescLabel.Caption = shown_as == ReadmeAs::kWebPage
                               ? "Tavrek's web page is the README that comes with it: " + opened
                               : "Tavrek's help is its README: " + shown;
  if (!form.Platform.ShellService().Open(opened, "", "")) {
    ErrorLog(form, "The README " + opened + " could not be opened.");
    form.DescLabel.Caption +=
        "\r\n(Nothing here can open it; read " + shown + " with any text viewer.)";
  }
}

}  // namespace

void StatusBarClick(TMainForm& form) {
  const std::string& folder = form.StatusBar.SimpleText;
  if (folder.empty() || !DirectoryExists(folder)) return;
  if (!form.Platform.ShellService().Explore(folder)) {
    ErrorLog(form, "The folder " + folder + " could not be shown.");
  }
}

void ExitMainClick(TMainForm& form) {
  form.Close();
}

void InfoClick(TMainForm& form) {
  form.InfoLabel.Caption = "Tavrek, a campaign engine for IL-2 Sturmovik";
  form.DescLabel.Caption =
      "Written by the Tavrek developers.\r\nQuestions and reports: see the README that comes "
      "with the program (About, On-line Help).";
}

void Website1Click(TMainForm& form) {
  ShowReadme(form, "Tavrek Website", ReadmeAs::kWebPage);
}

void OnlineDocumentationClick(TMainForm& form) {
  ShowReadme(form, "Tavrek Help", ReadmeAs::kFile);
}

void WireAboutItems(TMainForm& form) {
  form.StatusBar.OnDblClick = [&form] { StatusBarClick(form); };
  form.ExitMain.OnClick = [&form] { ExitMainClick(form); };
  form.Info.OnClick = [&form] { InfoClick(form); };
  form.Website1.OnClick = [&form] { Website1Click(form); };
  form.OnlineDocumentation.OnClick = [&form] { OnlineDocumentationClick(form); };
}
