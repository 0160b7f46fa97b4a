#include "campaign_setup/about_items.h"

#include "app/main_form.h"
#include "campaign_data/run_log.h"
#include "platform/file_system.h"

namespace {

constexpr const char* kReadme = "README.md";
// The Windows package's README: plain text with CR LF, which every Windows opens.
constexpr const char* kPackagedReadme = "README.txt";

// The help and the web site are the README that comes with the program, in its folder: it is
// opened where this machine can show it, and the window says where it lies either way.
void ShowReadme(TMainForm& form, const std::string& title) {
  const std::string packaged = form.ProgramFolder + kPackagedReadme;
  const std::string readme = FileExists(packaged) ? packaged : form.ProgramFolder + kReadme;
  form.InfoLabel.Caption = title;
  if (!FileExists(readme)) {
    ErrorLog(form, "The README is missing from the program folder " + form.ProgramFolder + ".");
    form.DescLabel.Caption =
        "The README that comes with Tavrek is missing from the program folder " +
        form.ProgramFolder + "; it is " + kReadme + " at the top of Tavrek's source folder.";
    return;
  }
  const std::string shown = ShownPathText(readme);
  form.DescLabel.Caption = "Tavrek's help is its README: " + shown;
  if (!form.Platform.ShellService().Open(readme, "", "")) {
    ErrorLog(form, "The README " + shown + " could not be opened.");
    form.DescLabel.Caption += "\r\n(Nothing here can open it; read it with any text viewer.)";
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
  ShowReadme(form, "Tavrek Website");
}

void OnlineDocumentationClick(TMainForm& form) {
  ShowReadme(form, "Tavrek Help");
}

void WireAboutItems(TMainForm& form) {
  form.StatusBar.OnDblClick = [&form] { StatusBarClick(form); };
  form.ExitMain.OnClick = [&form] { ExitMainClick(form); };
  form.Info.OnClick = [&form] { InfoClick(form); };
  form.Website1.OnClick = [&form] { Website1Click(form); };
  form.OnlineDocumentation.OnClick = [&form] { OnlineDocumentationClick(form); };
}
