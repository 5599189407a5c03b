// A list row's right-aligned part: the text after its first grave accent.
#include "ui/widget/row_text_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::widget::menu {
namespace {

TEST(RowTextParts, TheFirstAccentThatIsNoTrailByteSplitsTheText)
{
    struct case_t {
        const char* name;
        std::string text;
        std::string left;
        std::string right;
        bool has_right;
    };
    // "\x83\x60" is a two-byte character whose trail byte is the accent's code.
    const case_t cases[] = {
        {"no accent", "{00} Skip", "{00} Skip", "", false},
        {"a mark", "{00} Skip`{20}", "{00} Skip", "{20}", true},
        {"only the first accent splits", "a`b`c", "a", "b`c", true},
        {"an accent at the end", "a`", "a", "", true},
        {"a trail byte is no accent", "\x83\x60\x83\x60", "\x83\x60\x83\x60", "", false},
        {"an accent after a two-byte character", "\x83\x60`{00}{20}", "\x83\x60", "{00}{20}", true},
        {"a lead byte at the end", "`x\x83", "", "x\x83", true},
        {"a cut-off lead byte", "ab\x83", "ab\x83", "", false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const row_text_parts_t parts = split_row_text(c.text);
        EXPECT_EQ(parts.left, c.left);
        EXPECT_EQ(parts.right, c.right);
        EXPECT_EQ(parts.has_right, c.has_right);
    }
}

} // namespace
} // namespace orvane::widget::menu
