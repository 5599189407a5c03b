#pragma once
#include <string_view>

namespace orvane {

// Code page 932 text treated as the C run time's multibyte routines treat it: a lead byte and
// its trail byte form one unit.

// <0, 0 or >0. Two-byte characters compare as one 16-bit unit, other bytes as unsigned values.
int mb_compare(std::string_view a, std::string_view b);

// Single-byte letters and the full-width Latin letters change case; trail bytes are never
// taken for letters.
void mb_to_upper(char* text, std::size_t length);
void mb_to_lower(char* text, std::size_t length);

// The longest prefix of at most `max_bytes` that does not cut a two-byte character in half.
std::string_view mb_prefix(std::string_view text, std::size_t max_bytes);

} // namespace orvane
