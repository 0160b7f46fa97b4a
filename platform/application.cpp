/*
 * Shows an exception's text in an error alert, and sets failed_ while ShowMainForm is off.
 */
#include "platform/application.h"

void TApplication::ShowException(const std::exception& error) {
  if (!ShowMainForm) failed_ = true;
  dialogs_.AlertBox(error.what(), Title, MessageKind::kError);
}
