#pragma once

#include <string_view>

#include "platform/picture.h"

// The squadron editor's national insignia, drawn here: a small square plate of aircraft skin
// with the marking of the named insignia control ("RedStar", "IronCross", "FiIcon", ...). An
// unknown name gives an empty picture.
inline constexpr int kInsigniaSize = 48;
Bitmap InsigniaPicture(std::string_view icon);
