/*
 * Posts one call of the handler to the event loop, with its id, for each registration whose
 * modifiers and key both match.
 */
#include "platform/hot_keys.h"

bool HotKeys::Press(unsigned modifiers, unsigned virtual_key) {
  bool posted = false;
  for (const auto& [id, registration] : registrations_) {
    if (registration.modifiers == modifiers && registration.virtual_key == virtual_key) {
      loop_.Post([handler = registration.on_hot_key, id = id] { handler(id); });
      posted = true;
    }
  }
  return posted;
}
