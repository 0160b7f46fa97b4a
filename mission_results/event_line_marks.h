#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// The texts of a prepared event-log line that decide which handlers take it, looked for once
// per line instead of once per handler. Each mark answers exactly what a search for its text in
// the whole line would; the two "names" marks ask whether the word stands within the first 13
// characters, where a line names its object.
enum class EventMark : std::uint8_t {
  kSeatOccupied,        // "seat occupied by"
  kPilotSeat,           // "(0) seat occupied by"
  kPlayerSeat,          // "(0) seat occupied by Player at"
  kShotDown,            // "shot down by"
  kCrashed,             // "crashed at"
  kBridge,              // "Bridge"
  kStatic,              // "Static"
  kChief,               // "Chief"
  kStaticDestroyed,     // "Static destroyed by"
  kDestroyed,           // "destroyed by"
  kBailedOut,           // "bailed out at"
  kBailedOutSafely,     // "bailed out at" and "successfully"
  kDamagedBy,           // "damaged by"
  kDamagedOn,           // "damaged on"
  kParatroopsCaptured,  // "(255) was captured"
  kGliderCaptured,      // "10(0) was captured at"
  kKilled,              // "was killed"
  kCaptured,            // "was captured"
  kNamesChief,          // "Chief" within the first 13 characters
  kNamesBridge,         // "Bridge" within the first 13 characters
};

class EventLineMarks {
 public:
  explicit EventLineMarks(std::string_view line);

  bool Has(EventMark mark) const { return (bits_ & Bit(mark)) != 0; }
  // Whether the line holds none of the texts: no handler takes such a line.
  bool None() const { return bits_ == 0; }

  // A set of marks, and whether the line holds at least one of the set.
  static constexpr std::uint32_t SetOf(std::initializer_list<EventMark> marks) {
    std::uint32_t set = 0;
    for (const EventMark mark : marks) set |= Bit(mark);
    return set;
  }
  bool HasAnyOf(std::uint32_t set) const { return (bits_ & set) != 0; }

 private:
  static constexpr std::uint32_t Bit(EventMark mark) {
    return std::uint32_t{1} << static_cast<unsigned>(mark);
  }
  void Set(EventMark mark, bool on) {
    if (on) bits_ |= Bit(mark);
  }

  std::uint32_t bits_ = 0;
};
