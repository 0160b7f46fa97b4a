/*
 * Reads a text value under HKEY_LOCAL_MACHINE by opening the key for reading, asking the value's
 * type and size, then reading it into a string of that size; a missing key or value, another type
 * or a failed read gives nothing.
 */
#include "platform/registry.h"

#include "platform/windows_api.h"

std::optional<std::string> WindowsRegistry::ReadLocalMachineString(const std::string& key,
                                                                   const std::string& value) const {
  // The keys are written with a leading "\", as the game's installer documents them.
  std::string subkey = key;
  while (!subkey.empty() && subkey.front() == '\\') subkey.erase(0, 1);
  HKEY opened = nullptr;
  if (::RegOpenKeyExA(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  DWORD type = 0;
  DWORD size = 0;
  // A null buffer asks only for the type and the size in bytes, terminator included.
  if (::RegQueryValueExA(opened, value.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ)) {
    std::string data(size, '\0');
    if (::RegQueryValueExA(opened, value.c_str(), nullptr, &type,
                           reinterpret_cast<BYTE*>(data.data()), &size) == ERROR_SUCCESS) {
      // The size now holds the bytes actually written; the NULs that close the text are dropped
      // next.
      data.resize(size);
      while (!data.empty() && data.back() == '\0') data.pop_back();
      text = std::move(data);
    }
  }
  ::RegCloseKey(opened);
  return text;
}
