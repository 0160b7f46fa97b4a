#pragma once

#include <string>
#include <string_view>

// The first two blank-separated fields of a position text ("x y z ..." gives "x y"); a text of
// one field gives that field.
std::string FirstTwoFields(std::string_view position);
