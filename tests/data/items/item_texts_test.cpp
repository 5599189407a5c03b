#include "data/fixture_data.h"
#include "data/items/item_slot.h"
#include "data/party/data_io.h"
#include "data/record/game_variables.h"
#include "data/record/level_record.h"
#include "data/tables/display_text.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

using namespace orvane;
using namespace orvane::data;

namespace {

using stats_t = std::array<double, 4>;

// Weapon 710 (class 0x21000022, two appends) gives parameter 1: 12 + 0.5 x the member's;
// shield 810 gives parameter 2: 4. Food 300 and potion 601 (class 0x21000041) are stacks.
const std::map<std::pair<std::int32_t, std::uint32_t>, std::string>& texts()
{
    static const std::map<std::pair<std::int32_t, std::uint32_t>, std::string> table{
        {{710, 0}, "Edge"},
        {{710, description_element}, "A keen blade.\r\nIt cuts deep."},
        {{710, item_text_element}, "Sharp"},
        {{0x21000022, description_element}, "An unknown weapon."},
        {{300, description_element}, "Bread."},
        {{300, item_text_element}, "Fills 30."},
        {{0x21000041, description_element}, "Some potion."},
        {{601, description_element}, "Cut \x82"}, // a two-byte character cut in half
    };
    return table;
}

class ItemTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_fixture_data();
        set_display_text_source([](std::int32_t group, std::int32_t id, std::uint32_t index) {
            const auto found = texts().find({id, index});
            return group == name_group && found != texts().end() ? found->second : std::string();
        });
    }
    void TearDown() override { set_display_text_source(nullptr); }
};

struct item_case_t {
    const char* what;
    std::int32_t id;
    int mode;
    std::int32_t level_or_count;
    bool cursed;
    std::vector<std::int32_t> appends;
    std::u16string description;
    std::u16string text;
    stats_t breakdown;
};

item_t make(const item_case_t& c)
{
    item_t slot(info::find_unitinf(c.id), c.mode);
    if (slot.is_equipment())
        slot.level = c.level_or_count;
    else
        slot.owner_or_count = c.level_or_count;
    if (c.cursed)
        slot.flags |= item_cursed;
    for (std::int32_t append : c.appends)
        slot.add_append(append);
    return slot;
}

} // namespace

// The member's base statistics {100, 20, 30, 40}: the weapon's rate part is 0.5 x 20.
TEST_F(ItemTexts, DescriptionTextAndBreakdownOfEachKindOfItem)
{
    const std::u16string blade = u"A keen blade.\r\nIt cuts deep.";
    const item_case_t cases[] = {
        {"identified weapon", 710, 2, 0, false, {}, blade, u"Sharp", {0.0, 12.0, 0.5, 10.0}},
        {"cursed +3 weapon with appends", 710, 2, 3, true, {4, 9}, blade, u"Sharp", {3.0, 12.0, 0.5, 10.0}},
        {"weapon -2", 710, 2, -2, false, {}, blade, u"Sharp", {-2.0, 12.0, 0.5, 10.0}},
        {"unidentified weapon", 710, 1, 3, false, {4}, u"An unknown weapon.", u"", {}},
        {"weapon its row leaves unknown", 710, 0, 3, false, {}, u"An unknown weapon.", u"", {}},
        {"shield +5 without texts", 810, 2, 5, false, {}, u"", u"", {5.0, 4.0, 0.0, 0.0}},
        {"shield known by its row", 810, 0, 1, false, {}, u"", u"", {1.0, 4.0, 0.0, 0.0}},
        {"stack of food", 300, 0, 5, false, {}, u"Bread.", u"Fills 30.", {}},
        {"unidentified potions", 601, 1, 3, false, {}, u"Some potion.", u"", {}},
        {"identified potion with a damaged text", 601, 2, 1, false, {}, u"Cut \u30FB", u"", {}},
    };
    const stats_t member{100.0, 20.0, 30.0, 40.0};
    for (const item_case_t& c : cases) {
        const item_t slot = make(c);
        EXPECT_EQ(slot.description(), c.description) << c.what;
        EXPECT_EQ(slot.item_text(), c.text) << c.what;
        EXPECT_EQ(slot.stat_breakdown(member), c.breakdown) << c.what;
    }
}

TEST_F(ItemTexts, EmptySlotsAndMissingRowsGiveNothing)
{
    const stats_t member{100.0, 20.0, 30.0, 40.0};
    const item_t empty;
    EXPECT_EQ(empty.description(), u"");
    EXPECT_EQ(empty.item_text(), u"");
    EXPECT_EQ(empty.stat_breakdown(member), stats_t{});

    // A slot whose row is gone (an id the table no longer has) reads its own id's entry.
    item_t orphan;
    orphan.id = 710;
    orphan.flags = item_equipment | item_unidentified;
    orphan.level = 4;
    EXPECT_EQ(orphan.description(), u"A keen blade.\r\nIt cuts deep.");
    EXPECT_EQ(orphan.stat_breakdown(member), stats_t{});

    set_display_text_source(nullptr); // no text table yet
    EXPECT_EQ(make({"", 710, 2, 0, false, {}, {}, {}, {}}).description(), u"");
}

TEST_F(ItemTexts, StatisticsThatAreNoNumberCountZero)
{
    const item_t weapon = make({"", 710, 2, 3, false, {}, {}, {}, {}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(weapon.stat_breakdown({0.0, nan, 0.0, 0.0}), (stats_t{3.0, 12.0, 0.5, 0.0}));
    EXPECT_EQ(weapon.stat_breakdown({0.0, -infinity, 0.0, 0.0}), (stats_t{3.0, 12.0, 0.5, 0.0}));
}

// Member 40 at level 10: {100, 10, 20, 30}, wearing nothing. What the breakdown calls the item's
// value is what the equipment preview adds to the item's parameter.
TEST_F(ItemTexts, BreakdownTotalIsThePreviewedChange)
{
    set_variable(var_player, 40);
    change_player_level_record() = {10, 10, 0};
    io_t io;
    struct case_t {
        std::int32_t id;
        std::int32_t level;
        std::size_t parameter;
        std::int32_t total;
    };
    for (const case_t c : {case_t{710, 3, 1, 20}, case_t{710, -4, 1, 13}, case_t{810, -2, 2, 2}}) {
        const item_t slot = make({"", c.id, 2, c.level, false, {}, {}, {}, {}});
        const stats_t parts = slot.stat_breakdown(io.get_base_params());
        const std::int32_t bonus = std::int32_t(parts[0]);
        const std::int32_t base = std::int32_t(parts[1] + parts[3]);
        EXPECT_EQ(base + bonus, c.total) << c.id << " " << c.level;
        EXPECT_EQ(io.get_equipment_params(&slot, 0, 0).changes[c.parameter], c.total) << c.id << " " << c.level;
    }
}

// Names are cut to the characters they show: 8 for the short form, 10 for the long one (their
// colour and icon tags count nothing and stay), and a two-byte character is never split.
TEST_F(ItemTexts, NameCutsCountTheCharactersShown)
{
    struct case_t {
        const char* what;
        std::string name; // code page 932
        std::u16string short_name;
        std::u16string long_name;
    };
    const case_t cases[] = {
        {"plain", "Trail Ration", u"Trail Ra", u"Trail Rati"},
        {"plain that fits", "Herb", u"Herb", u"Herb"},
        // "やくそうのかたまりだ", ten two-byte characters.
        {"multibyte", "\x82\xe2\x82\xad\x82\xbb\x82\xa4\x82\xcc\x82\xa9\x82\xbd\x82\xdc\x82\xe8\x82\xbe",
         u"やくそうのかたま", u"やくそうのかたまりだ"},
        {"colour tag longer than the cut", "[FFFF8040]Ab[]", u"[FFFF8040]Ab[]", u"[FFFF8040]Ab[]"},
        {"colour tag around a long name", "[FF8040]Healing Salve[]", u"[FF8040]Healing []",
         u"[FF8040]Healing Sa[]"},
        {"icon tag before multibyte", "{1f}\x96\xf2\x91\x90", u"{1f}薬草", u"{1f}薬草"},
    };
    for (const case_t& c : cases) {
        set_display_text_source([&c](std::int32_t group, std::int32_t id, std::uint32_t index) {
            return group == name_group && id == 300 && index == 0 ? c.name : std::string();
        });
        const item_t slot = make({"", 300, 2, 1, false, {}, {}, {}, {}});
        EXPECT_EQ(slot.compose_name(short_name_format), c.short_name) << c.what;
        EXPECT_EQ(slot.compose_name(long_name_format), c.long_name) << c.what;
    }
}
