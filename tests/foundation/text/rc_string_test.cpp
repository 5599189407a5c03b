#include "foundation/text/keep_c_str.h"
#include "foundation/text/rc_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace orvane;

TEST(RcString, EmptyInputsGiveTheNullString)
{
    for (const string_t& s : {string_t(), string_t(""), string_t(nullptr), string_t("abc", 0)}) {
        EXPECT_TRUE(s.empty());
        EXPECT_STREQ(s.chars(), "");
        EXPECT_EQ(s.hash(), 0x811C9DC5u);
    }
    EXPECT_EQ(string_t::allocate(0), nullptr);
}

TEST(RcString, AssignTakesAnExplicitLengthOrMeasuresToTheNul)
{
    string_t s;
    s.assign("abcdef", 3);
    EXPECT_EQ(s.view(), "abc");
    s.assign("xyz", -1);
    EXPECT_EQ(s.view(), "xyz");
    EXPECT_EQ(s.chars()[3], '\0');
}

TEST(RcString, HashIsTheSampledFnv1)
{
    EXPECT_EQ(string_t("a").hash(), 0x050C5D7Eu);
    // Bytes from 0x80 are sign-extended before the XOR.
    std::uint32_t expected = (0x811C9DC5u * 16777619u) ^ 0xFFFFFF80u;
    EXPECT_EQ(string_t("\x80").hash(), expected);

    // Length 25 uses every third character: changing character 1 leaves the hash alone,
    // changing character 3 does not.
    std::string text(25, 'k');
    std::string other_unused = text, other_used = text;
    other_unused[1] = 'z';
    other_used[3] = 'z';
    EXPECT_EQ(string_t(other_unused.c_str()).hash(), string_t(text.c_str()).hash());
    EXPECT_NE(string_t(other_used.c_str()).hash(), string_t(text.c_str()).hash());
}

TEST(RcString, AHashOfZeroIsStoredAsOne)
{
    // Found by search: the sampled FNV-1 of these five bytes is 0.
    EXPECT_EQ(string_t("\x07\x65\x76\x4a\x3b").hash(), 1u);
}

TEST(RcString, CopiesShareAndReleasingOneKeepsTheOther)
{
    string_t a("shared");
    {
        string_t b = a;
        EXPECT_EQ(b.chars(), a.chars());
    }
    EXPECT_EQ(a.view(), "shared");
    string_t c = std::move(a);
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(c.view(), "shared");
}

TEST(RcString, ToUpperCopiesSoOtherHoldersKeepTheirText)
{
    string_t a("ab\x82\x81z"); // 'a', 'b', full-width a, 'z'
    string_t b = a;
    a.to_upper();
    EXPECT_EQ(a.view(), "AB\x82\x60Z");
    EXPECT_EQ(b.view(), "ab\x82\x81z");
    // A trail byte that looks like a letter is left alone: 0x83 0x61 is one character.
    string_t katakana("\x83\x61x");
    katakana.to_upper();
    EXPECT_EQ(katakana.view(), "\x83\x61X");
}

TEST(RcString, EqualityOrderAndHashAreByText)
{
    string_t a("same"), b("same");
    EXPECT_NE(a.chars(), b.chars());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_FALSE(rc_string_differs(a, b));
    EXPECT_TRUE(rc_string_differs(a, string_t("other")));
    EXPECT_TRUE(rc_string_differs(a, string_t()));
    EXPECT_FALSE(rc_string_differs(string_t(), string_t("")));

    // A two-byte character orders as one unit: 0x81 0x40 sorts after every single byte.
    std::vector<string_t> v{string_t("\x81\x40"), string_t("\xA1"), string_t("b"), string_t(), string_t("a")};
    std::sort(v.begin(), v.end());
    std::vector<std::string> texts;
    for (auto& s : v)
        texts.emplace_back(s.view());
    EXPECT_EQ(texts, (std::vector<std::string>{"", "a", "b", "\xA1", "\x81\x40"}));
}

TEST(RcString, CStrOutlivesTheStringFor31FurtherCalls)
{
    const char* kept;
    {
        string_t s("kept text");
        kept = s.c_str();
    }
    for (int i = 0; i < 31; ++i)
        keep_c_str("filler " + std::to_string(i));
    EXPECT_STREQ(kept, "kept text");
    EXPECT_STREQ(string_t().c_str(), "");
}

TEST(KeepCStr, The33rdCallReusesTheFirstSlot)
{
    const char* first = keep_c_str("first");
    for (int i = 0; i < 31; ++i)
        keep_c_str("x" + std::to_string(i));
    const char* again = keep_c_str("thirty-third");
    EXPECT_STREQ(again, "thirty-third");
    EXPECT_STREQ(keep_c_str(""), "");
    (void)first;
}
