#pragma once

#include <string>
#include <string_view>

class TMainForm;

// Text clean-up used on every message template and name.

// Every line break becomes CR LF (a CR LF pair stays, any other CR or LF becomes a pair); then
// the first occurrence of old_text, if any, is replaced by new_text.
std::string ReplaceTextProcedure(const std::string& text, std::string_view old_text,
                                 std::string_view new_text);
// The same on a text the caller gives up (a template just filled, say): its room is reused.
std::string ReplaceTextProcedure(std::string&& text, std::string_view old_text,
                                 std::string_view new_text);
// ReplaceTextProcedure(text, old_text, new_text) appended to `to`: a text with no line break to
// mend goes in in pieces, without a copy made first.
void AppendTextReplaced(std::string& to, const std::string& text, std::string_view old_text,
                        std::string_view new_text);
// Line breaks as above; then up to three digits directly after the first "Bridge" are removed
// ("Bridge12 at Kerch" -> "Bridge at Kerch"). The removal cannot fail, so nothing is logged.
std::string RemoveBridgeNo(TMainForm& form, const std::string& text);
// "A"/"a" before a vowel becomes "An"/"an", once per pattern ("A A", ..., " a o"), and so does
// one before a letter read by its name with a vowel sound, as in a type designation ("a
// N1K2-J", "A F4U-1C": an "F", "H", "L", "M", "N", "R", "S" or "X" followed by a digit, a hyphen
// or a capital). A capital "A" is only taken where it begins a word, so "USA Army" stays as it
// is.
std::string ArticleFix(const std::string& text);
// The text as `times` calls of ArticleFix, one on the result of the other, leave it.
std::string ArticleFixes(const std::string& text, int times);
