#pragma once

#include <optional>
#include <string_view>

// The whole metres of a position's x in the form nearly every position writes it: a digit or a
// minus first, at most nine digits, and the decimal point straight after them. For such a
// position ReadWholeMetres gives this x, or throws when it cannot read the y; an x of any other
// form gives nullopt here, and only ReadWholeMetres reads it. A scan for the position nearest to
// a point passes over most positions by their x alone.
std::optional<long long> PlainWholeMetresX(std::string_view position);
