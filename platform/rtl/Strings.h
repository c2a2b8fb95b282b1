#pragma once
// Text helpers of the run-time layer. Text is UTF-8 in std::string; the helpers work
// on bytes, which is safe because every byte of a multi-byte UTF-8 sequence is 0x80
// or above and so never equals an ASCII character they look for.

#include <initializer_list>
#include <string>
#include <string_view>

// Removes from both ends every character whose code is 0 to 32 (blanks and control
// characters); characters inside stay.
std::string Trim(std::string_view text);

// Replaces every occurrence of `from`, scanning left to right without overlap.
// An empty `from` leaves the text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Fills each "%s" of the pattern with the next argument, in order; "%%" gives "%".
// Any other "%" stays as it is. A "%s" with no argument left throws
// std::invalid_argument: that is a mistake in the calling code, not in user data.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> args);
