/*
 * Counts this process's open descriptors as the entries of /proc/self/fd.
 */
#include "tests/support/open_descriptors.h"

#include <filesystem>

int OpenDescriptorCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}
