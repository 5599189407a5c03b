#pragma once
#include <string>
#include <string_view>

namespace orvane::front {

// Percent-encoding of program text (code page 932): the bytes of ";/?:@&=+,$#%<>\"", both
// bytes of a two-byte character, and every byte outside 0x21-0x7F become "%XX" (upper-case
// digits); everything else stays. "a b&c" gives "a%20b%26c".
std::string url_encode(std::string_view text);

// "%XX" becomes its byte; everything else, "+" included, stays. A "%" without two hexadecimal
// digits after it stays as it is; the text ends at an escape cut off by its end.
std::string url_decode(std::string_view text);

} // namespace orvane::front
