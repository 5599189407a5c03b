#pragma once
// Global words: "#" and a number in a scenario text stand for a value the game fills in.
#include <string>
#include <string_view>

namespace orvane::adv {

// Texts are laid out from buffers of this size; a longer text is cut between characters.
inline constexpr std::size_t text_buffer_size = 4096;

// 0 "Result" and 1 "Code" as signed numbers, 2 and 3 the same unsigned, 4 and 5 as real
// numbers; any other number is logged and gives an empty text.
std::string GetGlobalWord(int number);

// Every "#" and the ASCII digits after it replaced by that global word ("#" alone: word 0).
std::string ExpandGlobalWords(std::string_view text);

// The text cut to fit a buffer of `text_buffer_size` between characters, with one log line
// when it had to be cut.
std::string_view fit_text_buffer(std::string_view text, const char* what);

} // namespace orvane::adv
