#include "foundation/text/base64.h"

#include <gtest/gtest.h>

#include <string>

using namespace orvane;

TEST(Base64, StandardEncodingBelowOneLine)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(base64_encode(input.data(), input.size(), false), expected) << input;
}

TEST(Base64, EscapesPlusAndSlashForUrls)
{
    const unsigned char byte = 0xFB;
    EXPECT_EQ(base64_encode(&byte, 1, true), "%2bw==");
    const unsigned char both[] = {0xFB, 0xFF};
    EXPECT_EQ(base64_encode(both, 2, true), "%2b%2f8=");
}

TEST(Base64, LineBreaksCountEarlierBreaks)
{
    std::string input(57, 'a');
    std::string text = base64_encode(input.data(), input.size(), false);
    ASSERT_EQ(text.size(), 78u);
    EXPECT_EQ(text.substr(76), "\r\n");

    std::string longer(57 + 57, 'a');
    text = base64_encode(longer.data(), longer.size(), false);
    // The second break comes when the running count, the first CR LF included, reaches 152.
    EXPECT_EQ(text.find("\r\n", 78), 152u);
    EXPECT_EQ(text.size(), 156u);
}
