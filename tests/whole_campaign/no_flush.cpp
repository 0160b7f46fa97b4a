/*
 * Replaces fsync for the whole process on Linux: while any NoFlushes lives, it returns 0 without
 * flushing; otherwise it passes the call to the next fsync the dynamic linker finds.
 */
#include "tests/whole_campaign/no_flush.h"

#ifdef __linux__

#include <dlfcn.h>

#include <atomic>

namespace {

// Counts live NoFlushes objects, so overlapping ones keep flushes skipped until the last is
// destroyed.
std::atomic<int> skipping{0};

}  // namespace

// Stands between the whole program and the system's flush.
extern "C" int fsync(int fd) {
  using Flush = int(int);
  // Looked up once, on the first call; RTLD_NEXT finds the fsync that this definition hides.
  static Flush* const system_fsync = reinterpret_cast<Flush*>(::dlsym(RTLD_NEXT, "fsync"));
  return skipping.load() > 0 ? 0 : system_fsync(fd);
}

NoFlushes::NoFlushes() {
  ++skipping;
}

NoFlushes::~NoFlushes() {
  --skipping;
}

#else

NoFlushes::NoFlushes() = default;
NoFlushes::~NoFlushes() = default;

#endif
