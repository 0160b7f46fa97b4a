#pragma once

#include "campaign_data/short_text.h"

// A place's position, "x y" in map metres as the route files give it: two numbers with two
// decimals each, 19 characters on a map of a few hundred kilometres, kept in place so that the
// tens of thousands of places of a large map take no block of their own each.
using PositionText = InPlaceText<24>;
static_assert(sizeof(PositionText) == 24);
