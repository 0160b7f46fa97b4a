#include "platform/leaf_folders.h"

// A folder's link count on Windows tells nothing of the folders in it.
bool LeafFolders::HoldsNoFolder(std::string_view) {
  looked_ = true;
  return false;
}
