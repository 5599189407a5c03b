#include "front/http/url_codec.h"

#include <gtest/gtest.h>

namespace {

using orvane::front::url_decode;
using orvane::front::url_encode;

TEST(UrlEncode, EscapesReservedControlAndDoubleByteCharacters)
{
    struct case_t {
        std::string text;
        std::string encoded;
    };
    const case_t cases[] = {
        {"a b&c", "a%20b%26c"},
        {"~", "~"},
        {";/?:@&=+,$#%<>\"", "%3B%2F%3F%3A%40%26%3D%2B%2C%24%23%25%3C%3E%22"},
        {"\x82\xa0", "%82%A0"},      // a two-byte character: both bytes, also a trail byte below 0x80
        {"\x83\x41", "%83%41"},      // trail byte 'A'
        {"\xb1", "%B1"},             // half-width katakana
        {"\x82", "%82"},             // a lead byte cut off by the end
        {"\t\x7f", "%09\x7f"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(url_encode(c.text), c.encoded) << c.text;
}

TEST(UrlDecode, TurnsEscapesBackAndLeavesEverythingElse)
{
    struct case_t {
        std::string text;
        std::string decoded;
    };
    const case_t cases[] = {
        {"a%20b+c", "a b+c"},
        {"%82%a0", "\x82\xa0"},
        {"100%", "100"},    // an escape cut off by the end ends the text
        {"x%4", "x"},
        {"%zz%41", "%zzA"}, // no hexadecimal digits: the percent sign stays
        {"%00x", std::string("\0x", 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(url_decode(c.text), c.decoded) << c.text;
}

TEST(UrlCodec, DecodingUndoesEncoding)
{
    const std::string text = "product=lorvik_1&title=\x83\x51\x81\x5b\x83\x80 1/2 ~";
    EXPECT_EQ(url_decode(url_encode(text)), text);
}

} // namespace
