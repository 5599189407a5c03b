// The title's data files from their text sources: records in the layout the title reads, and
// faults that name their line.
#include "title/title_table_source.h"

#include "platform/text/cp932.h"
#include "tools/source_fault.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

using namespace orvane;

namespace {

using test::expect_fault;

constexpr char one_item[] = "# a row of three\n"
                            "3 start.png start_on.png * 2 5 1 3 3 1 200 60 0 80 540 400 0 0 0 0 0 0 * new_game 1 -1 -1 0\n";

TEST(TitleSources, ItemAndAnimationRecordsLieAsTheTitleReadsThem)
{
    const auto items = tools::title_items_from_text(one_item, "t.titleitems");
    ASSERT_EQ(items.size(), 1u);
    const front::title_item_def_t& r = items[0];
    EXPECT_EQ(r.id, 3);
    EXPECT_STREQ(r.pictures[1], "start_on.png");
    EXPECT_STREQ(r.pictures[2], "*");
    EXPECT_EQ(r.layer, 2);
    EXPECT_EQ(r.flags, 5);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(r.step_y, 80);
    EXPECT_EQ(r.y, 400);
    EXPECT_STREQ(r.label, "new_game");
    EXPECT_EQ(r.result_id, 1);
    EXPECT_EQ(r.condition, -1);
    EXPECT_EQ(r.script[1], '\0'); // NUL-filled, so the file is the same on every build
    EXPECT_EQ(std::memcmp(r.script + 1, std::string(31, '\0').data(), 31), 0);

    const auto anims = tools::title_anims_from_text("3 1 0.25 0.5 1 2 1 0 -20 0 0\n", "t.titleanims");
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(anims[0].states, 1);
    EXPECT_FLOAT_EQ(anims[0].start, 0.25f);
    EXPECT_EQ(anims[0].curve, 2);
    EXPECT_EQ(anims[0].reverse, 1);
    EXPECT_FLOAT_EQ(anims[0].params[1], -20);
}

TEST(TitleSources, TextsKeyAndPages)
{
    const auto texts = tools::title_texts_from_text("bg_dawn+bg_dusk\n夜明けの絵\n", "t.titletexts");
    ASSERT_EQ(texts.size(), 128u);
    EXPECT_STREQ(reinterpret_cast<const char*>(texts.data()), "bg_dawn+bg_dusk");
    EXPECT_EQ(platform::text::cp932_to_utf8(reinterpret_cast<const char*>(texts.data() + 64)), "夜明けの絵");
    EXPECT_EQ(tools::title_key_from_text("0x5A17C3E1\n", "k.titlekey"), (std::vector<std::uint8_t>{0xE1, 0xC3, 0x17, 0x5A}));
    EXPECT_EQ(tools::title_pages_from_text("# modes\n2\n-1\n258\n", "p.titlepages"),
              (std::vector<std::uint8_t>{2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 1, 0, 0}));
}

TEST(TitleSources, FaultsNameTheirLine)
{
    const struct {
        std::function<void()> convert;
        const char* message;
    } cases[] = {
        {[] { tools::title_items_from_text("1 a b c\n", "t.titleitems"); }, "t.titleitems(1): error: expected 28 fields"},
        {[] {
             tools::title_items_from_text(
                 "3 a b c 16 0 1 1 1 1 10 10 0 0 0 0 0 0 0 0 0 0 * go 1 -1 -1 0\n", "t.titleitems");
         },
         "\"16\" is not a number from 0 to 15"},
        {[] {
             tools::title_items_from_text(
                 "3 abcdefghijabcdefghijabcdefghij_2 b c 0 0 1 1 1 1 10 10 0 0 0 0 0 0 0 0 0 0 * go 1 -1 -1 0\n",
                 "t.titleitems");
         },
         "a name must have 1 to 31 bytes"},
        {[] { tools::title_anims_from_text("3 1 0 1 1 23 0 0 0 0 0\n", "t.titleanims"); }, "\"23\" is not a number from 0 to 22"},
        {[] { tools::title_anims_from_text("3 1 0 1 6 0 0 0 0 0 0\n", "t.titleanims"); }, "is not a number from 1 to 5"},
        {[] { tools::title_texts_from_text(std::string(64, 'x') + "\n", "t.titletexts"); }, "at most 63 bytes"},
        {[] { tools::title_key_from_text("0x00000000\n", "k.titlekey"); }, "k.titlekey(1): error: expected one non-zero key"},
        {[] { tools::title_key_from_text("0x1\n0x2\n", "k.titlekey"); }, "expected one non-zero key"},
        {[] { tools::title_key_from_text("# none\n", "k.titlekey"); }, "k.titlekey: error: no key"},
        {[] { tools::title_pages_from_text("2\n-2\n", "p.titlepages"); }, "p.titlepages(2): error:"},
        {[] { tools::title_pages_from_text("2 3\n", "p.titlepages"); }, "expected one page count"},
        {[] { tools::title_pages_from_text("# none\n", "p.titlepages"); }, "p.titlepages: error: no page counts"},
    };
    for (const auto& c : cases)
        expect_fault(c.convert, c.message);
}

} // namespace
