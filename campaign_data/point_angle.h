#pragma once

#include "campaign_data/geometry.h"

// GetAngle's heading from b to a, as a number: degrees plus 360 (callers take it modulo 360).
// For callers that hold the points read already and would only turn the text back into a number.
long long AngleDegrees(const WholeMetrePoint& a, const WholeMetrePoint& b);
