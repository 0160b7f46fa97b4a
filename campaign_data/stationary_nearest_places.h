#pragma once

#include <memory>
#include <vector>

#include "campaign_data/location_table.h"
#include "campaign_data/packed_texts.h"
#include "platform/text_file.h"

// The nearest map location of each object of stationary.tavrek as the stationary list last found
// them, kept with what they were found from: the file's lines as read (of which only the objects'
// positions count) and the names and positions of the map's locations. The reload before the passes
// and the pass itself both make the list; when neither the file nor the locations changed in
// between, the second takes the first's answers.
class StationaryNearestPlaces {
 public:
  // The kept answers, by object, when the objects of `lines` stand where those they were found for
  // stood and locations 0..last_location have the names and positions they had; null otherwise.
  const std::vector<int>* Found(const std::shared_ptr<const TextLines>& lines,
                                const LocationTableType& table, int last_location) const;
  void Keep(std::shared_ptr<const TextLines> lines, const LocationTableType& table,
            int last_location, std::vector<int> nearest);

 private:
  std::shared_ptr<const TextLines> lines_;
  // The locations' names and positions, each list in one block sized before it is filled.
  PackedTexts names_;
  PackedTexts positions_;
  std::vector<int> nearest_;
};
