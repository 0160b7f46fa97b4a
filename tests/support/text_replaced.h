#pragma once

#include <gtest/gtest.h>

#include <string>

// The text with the first `from` replaced by `to`, for a test that makes a fixture's variant;
// the fixture must hold `from`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}
