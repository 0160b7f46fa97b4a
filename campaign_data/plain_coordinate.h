#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The whole metres of a position's x in the form nearly every position writes it: a digit or a
// minus first, at most nine digits, and the decimal point straight after them. For such a
// position ReadWholeMetres gives this x, or throws when it cannot read the y; an x of any other
// form gives nullopt here, and only ReadWholeMetres reads it. A scan for the position nearest to
// a point passes over most positions by their x alone.
std::optional<long long> PlainWholeMetresX(std::string_view position);

// The shape nearly every coordinate of a campaign has: a digit or minus first, at most nine
// digits, and the decimal point straight after them. Reads the whole metres of such a number at
// `at` and where its decimal point stands; false for any other shape, which the full reading
// (ReadWholeMetreNumber) then judges: blanks, a plus sign, long or broken numbers. A number of
// this shape is one the full reading takes, with the same metres. Nine digits always fit an int.
bool ReadPlainCoordinate(std::string_view text, std::size_t at, long long& metres,
                         std::size_t& point);
