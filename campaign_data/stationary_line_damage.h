#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_file.h"

// What is wrong with the object lines of a text of stationary.tavrek (every line after the
// header), kept with the text it was found in. The reload before the passes and every pass read
// the file several times, most often the same text, or one a save wrote back byte for byte: the
// lines of such a text are not checked again.
class StationaryLineDamage {
 public:
  struct DamagedLine {
    int line_number;  // in the file, the header being line 1
    std::string damage;

    bool operator==(const DamagedLine&) const = default;
  };
  // What `check` finds wrong with a line; empty for a sound one.
  using LineCheck = std::function<std::string(std::string_view line)>;

  // The damaged lines of `lines`, in file order: those kept when `lines` is the text they were
  // found in or one of the same bytes split alike, else those `check` finds now, which are kept.
  // Every call must pass the same check.
  const std::vector<DamagedLine>& Of(const std::shared_ptr<const TextLines>& lines,
                                     const LineCheck& check);

 private:
  std::shared_ptr<const TextLines> lines_;
  std::vector<DamagedLine> damaged_;
};
