#pragma once

#include <functional>
#include <string>

// A path too wide for the room it is shown in, shortened in its middle: its drive (or first
// folder) stays, then the ellipsis (one character, U+2026, written "..." here), then as many of
// its last names as the room holds, each whole ("C:\...\Kampagnen\Okinawa45_UM\"); then the
// head takes as many of the first names as the room still holds. Where the head leaves no room
// for the last name, the head goes ("...\Okinawa45_UM\"); only when not even the last name fits
// beside the ellipsis is the path cut within a name, in its middle, keeping the most of both its
// ends. A path that fits is given back as it is; where the ellipsis alone is too wide, the
// ellipsis. Both separators, "\" and "/", part names.
//
// The text is wide (UTF-16 on Windows), so that no character is ever cut in two.
std::wstring ShortenPathInTheMiddle(const std::wstring& path, int room,
                                    const std::function<int(const std::wstring&)>& width_of,
                                    const std::wstring& ellipsis = L"\u2026");
