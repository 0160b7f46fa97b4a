#pragma once

#include <string>

// The text of a campaign file without its "[Digests]" section: the record as an older program
// wrote it, or one compared apart from the digests of the files as each save wrote them.
std::string WithoutDigests(std::string record);
