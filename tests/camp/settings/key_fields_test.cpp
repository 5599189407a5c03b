// The key configuration's fields by address, over the built-in assignment.
#include "camp/settings/key_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace orvane::camp {
namespace {

keycfg_t built_in()
{
    keycfg_t record = keycfg_t::defaults();
    record.rebuild_overlaps();
    return record;
}

TEST(KeyFields, AddressesFindTheFirstFieldAndAnAbsentAddressLeavesTheOutputAlone)
{
    keycfg_t record = built_in();
    struct case_t {
        int kind;
        int index;
        bool found;
        std::uint8_t key;
    };
    const case_t cases[] = {
        {1, 0, true, 0x1D},   {2, 0, true, 0x1C},   {2, 1, true, 0},      {50, 0, true, 0xCB},
        {53, 0, true, 0xD0},  {54, 0, true, 0},     {7, 1, true, 0xC7},   {5, 0, true, 0x0F},
        {100, 0, true, 0x02}, {109, 0, true, 0x0B},    {1, 1, false, 0x77},  {15, 0, false, 0x77},
        {50, 1, false, 0x77}, {110, 0, false, 0x77}, {0, 0, false, 0x77},
    };
    for (const case_t& c : cases) {
        std::uint8_t out = 0x77;
        EXPECT_EQ(kc_find_byte(record, c.kind, c.index, out), c.found) << c.kind << "/" << c.index;
        EXPECT_EQ(out, c.key) << c.kind << "/" << c.index;
    }
    // Buttons are seen as their number from 0; the direction keys and extra commands have none.
    EXPECT_EQ(kc_find_button(record, 2, 0), 0);
    EXPECT_EQ(kc_find_button(record, 1, 0), 1);
    EXPECT_EQ(kc_find_button(record, 7, 0), -1);
    EXPECT_EQ(kc_find_button(record, 50, 0), -1);
    EXPECT_EQ(kc_find_button(record, 100, 0), -1);
}

TEST(KeyFields, AssignedRightHandModifiersAreStoredAsTheirLeftHandTwins)
{
    const std::pair<int, std::uint8_t> cases[] = {{54, 42}, {157, 29}, {184, 56}, {220, 219}, {30, 30}};
    for (const auto& [pressed, stored] : cases) {
        keycfg_t record = built_in();
        EXPECT_TRUE(kc_assign(record, kc_keyboard, 2, 1, pressed));
        EXPECT_EQ(record.pairs[0][1].key, stored) << pressed;
        EXPECT_TRUE(kc_assign(record, kc_keyboard, 104, 0, pressed));
        EXPECT_EQ(record.extras[4].key, stored) << pressed;
    }
}

TEST(KeyFields, AssignmentsReachEveryFieldOfTheAddressAndRefuseWhatCannotBeStored)
{
    keycfg_t record = built_in();
    EXPECT_TRUE(kc_assign(record, kc_keyboard, 5, 1, 0x10));
    EXPECT_EQ(record.pairs[3][1].key, 0x10);
    EXPECT_EQ(record.pairs[4][1].key, 0x10);
    EXPECT_TRUE(kc_assign(record, kc_pad, 5, 0, 9));
    EXPECT_EQ(record.pairs[3][0].pad, 10);
    EXPECT_EQ(record.pairs[4][0].pad, 10);

    const keycfg_t before = record;
    EXPECT_FALSE(kc_assign(record, kc_pad, 2, 0, 127));
    EXPECT_FALSE(kc_assign(record, kc_pad, 2, 0, -1));
    EXPECT_FALSE(kc_assign(record, kc_keyboard, 2, 0, 256));
    EXPECT_FALSE(kc_assign(record, kc_keyboard, 15, 0, 30));
    EXPECT_FALSE(kc_assign(record, kc_pad, 50, 0, 3));
    EXPECT_FALSE(kc_assign(record, 3, 2, 0, 3));
    EXPECT_EQ(record.pairs[0][0].key, before.pairs[0][0].key);
    EXPECT_EQ(record.pairs[0][0].pad, before.pairs[0][0].pad);
}

TEST(KeyFields, ClearsEmptyTheAddressAndStoreTheExtraKeysThroughTheModifierRule)
{
    keycfg_t record = built_in();
    record.extras[3].key = 54; // a right Shift stored before the rule
    // An address no field has clears nothing but still stores the extra keys again.
    EXPECT_FALSE(kc_clear_byte(record, 100, 1));
    EXPECT_EQ(record.extras[3].key, 42);

    EXPECT_TRUE(kc_clear_byte(record, 103, 0));
    EXPECT_EQ(record.extras[3].key, 0);
    EXPECT_TRUE(kc_clear_byte(record, 5, 0));
    EXPECT_EQ(record.pairs[3][0].key, 0);
    EXPECT_EQ(record.pairs[4][0].key, 0);
    EXPECT_EQ(record.pairs[3][0].pad, 4); // the pad is another field

    EXPECT_TRUE(kc_clear(record, kc_pad, 2, 0));
    EXPECT_EQ(record.pairs[0][0].pad, 0);
    EXPECT_EQ(kc_find_button(record, 2, 0), -1);
    EXPECT_EQ(record.pairs[0][0].key, 0x1C);
    EXPECT_FALSE(kc_clear(record, kc_pad, 100, 0));
}

TEST(KeyFields, CollectedSlotsTellWhatIsBoundOnEachDevice)
{
    keycfg_t record = built_in();
    using slots_t = std::map<int, bool>;
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 2), (slots_t{{0, true}, {1, false}}));
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 7), (slots_t{{0, true}, {1, true}}));
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 1), (slots_t{{0, true}}));
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 54), (slots_t{{0, false}}));
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 100), (slots_t{{0, true}}));
    record.extras[9].key = 0;
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 109), (slots_t{{0, false}}));
    EXPECT_EQ(kc_collect_slots(record, kc_pad, 7), (slots_t{{0, false}, {1, false}}));
    EXPECT_EQ(kc_collect_slots(record, kc_pad, 2), (slots_t{{0, true}, {1, false}}));
    EXPECT_TRUE(kc_collect_slots(record, kc_pad, 100).empty());
    EXPECT_TRUE(kc_collect_slots(record, kc_keyboard, 15).empty());
    // Both places of command 5 are walked: the later one's state stands.
    record.pairs[4][1].key = 0x10;
    EXPECT_EQ(kc_collect_slots(record, kc_keyboard, 5), (slots_t{{0, true}, {1, true}}));
}

TEST(KeyFields, ACopyTakesEachAddressFromTheSourcesFirstFieldOfItForOneDeviceOnly)
{
    keycfg_t record = built_in();
    keycfg_t source = built_in();
    record.pairs[3][0].key = 0x11;
    record.pairs[4][0].key = 0x12;
    record.pairs[4][0].pad = 9;
    record.direction_keys_2[1] = 0x11;
    record.extras[0].key = 0x20;
    source.extras[1].key = 157;
    kc_copy_keys(record, source);
    EXPECT_EQ(record.pairs[3][0].key, 0x0F);
    EXPECT_EQ(record.pairs[4][0].key, 0x0F);
    EXPECT_EQ(record.direction_keys_2[1], 0);
    EXPECT_EQ(record.extras[0].key, 0x02);
    EXPECT_EQ(record.extras[1].key, 29);
    EXPECT_EQ(record.pairs[4][0].pad, 9);

    source.pairs[3][0].pad = 7;
    kc_copy_buttons(record, source);
    // Both places of command 5 take the source's first one.
    EXPECT_EQ(record.pairs[3][0].pad, 7);
    EXPECT_EQ(record.pairs[4][0].pad, 7);
    EXPECT_EQ(record.extras[1].key, 29);
}

} // namespace
} // namespace orvane::camp
