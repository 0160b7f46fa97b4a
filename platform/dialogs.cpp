/*
 * Turns the "|" filter into the NUL-separated list of the open-file dialog, and gives the headless
 * dialogs their answers. Each headless call reports its text through the optional sink and returns
 * the cancelling choice.
 */
#include "platform/dialogs.h"

#include <algorithm>
#include <vector>

std::string SystemDialogFilter(const std::string& filter) {
  std::vector<std::string> fields;
  // The "<=" keeps a final empty field: "A|*.a|" splits into A, *.a and "". A missing "|" is
  // clamped to the size, so the last field runs to the end.
  for (size_t start = 0; start <= filter.size();) {
    const size_t end = std::min(filter.find('|', start), filter.size());
    fields.push_back(filter.substr(start, end - start));
    start = end + 1;
  }
  std::string list;
  // Fields are taken in pairs and an odd last one is dropped, so "A|*.a|B" gives A\0*.a\0 before
  // the closing NUL.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    list += fields[i];
    list += '\0';
    list += fields[i + 1];
    list += '\0';
  }
  // An empty filter gives this single NUL alone.
  list += '\0';
  return list;
}

void HeadlessDialogs::Report(const std::string& text) const {
  // With no sink set, the report is dropped.
  if (sink_) sink_(text);
}

ModalResult HeadlessDialogs::MessageBox(const std::string& text, const std::string& caption,
                                        MessageButtons buttons) {
  Report("Message not shown (" + caption + "): " + text);
  switch (buttons) {
    case MessageButtons::kOk:
      return ModalResult::kOk;
    case MessageButtons::kOkCancel:
      return ModalResult::kCancel;
    case MessageButtons::kYesNo:
      return ModalResult::kNo;
    case MessageButtons::kYesNoCancel:
      return ModalResult::kCancel;
  }
  // Reached only for a value outside the four enumerators.
  return ModalResult::kCancel;
}

std::optional<std::string> HeadlessDialogs::OpenFile(const OpenDialogRequest& request) {
  Report("Dialog not shown: " + request.title);
  return std::nullopt;
}

std::optional<std::string> HeadlessDialogs::InputQuery(const std::string& caption,
                                                       const std::string& prompt,
                                                       const std::string&) {
  Report("Dialog not shown (" + caption + "): " + prompt);
  return std::nullopt;
}
