#pragma once

class TMainForm;

// The location nearest to a landing and how far it lies, in whole metres cut down. Of equally
// near locations the first in table order; locations without a readable position are passed
// over, and none 999999999 m or more away is the nearest (index -1).
struct LandingPlace {
  int index = -1;
  long long distance = 999999999;

  bool operator==(const LandingPlace&) const = default;
};

// Measures every location of the table.
LandingPlace ScanLandingPlace(const TMainForm& form, long long x, long long y);

// The same answer; during a results pass it is found through the pass's location grid where
// that grid gives it, which spares reading every position for each landing.
LandingPlace NearestLandingPlace(TMainForm& form, long long x, long long y);
