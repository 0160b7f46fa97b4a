#pragma once

// A text colour (0xBBGGRR) as the window draws it on the background: the colour itself where it
// stands out well enough from the background (a contrast of 3 to 1 or more), else the colour
// darkened (on a light background) or lightened (on a dark one) until it does.
unsigned ReadableTextColor(unsigned color, unsigned background);

// The contrast of two colours, from 1 (the same) to 21 (black on white).
double ColorContrast(unsigned a, unsigned b);
