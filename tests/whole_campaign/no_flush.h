#pragma once

// While a NoFlushes lives, the program's flushes of its files to the disk return at once: a
// test that plays hundreds of missions for what they decide, not for what survives a crash of
// the machine, does not wait for the disk after every file. Linux only; elsewhere it changes
// nothing.
class NoFlushes {
 public:
  NoFlushes();
  ~NoFlushes();
  NoFlushes(const NoFlushes&) = delete;
  NoFlushes& operator=(const NoFlushes&) = delete;
};
