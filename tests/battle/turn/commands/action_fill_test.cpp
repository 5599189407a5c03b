#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/log.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/item_seen.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t no_camera_passive = 0x2C0000B3; // kind 29

class ActionFill : public TurnTest {
protected:
    battle::act::action_t make_action(const info::skillinf_t& own, const info::skillinf_t* presentation = nullptr) const
    {
        return battle::act::action_t(battle::act::user_t(unit('c'), false, false), own, presentation, 0, nullptr);
    }
    static info::skillinf_t row_with(int byte, std::uint8_t bits)
    {
        info::skillinf_t row{};
        row.flags[byte - 80] = bits;
        return row;
    }
};

TEST_F(ActionFill, TheOrderCarriesThePlayersAreaAndTheLogKeyOfItsMaking)
{
    build(party_and_two_foes(), party_legend());
    battle::act::log_sequence = 77;
    const battle::act::action_t action = make_action(info::skillinf_t{});
    const auto& area = unit('p').area;
    EXPECT_EQ(action.player_area, (battle::act::player_area_t{unit('p').unit_id, area.x0, area.y0, area.x1, area.y1}));
    EXPECT_EQ(action.log_key, 77u);
    EXPECT_EQ(action.preset, 0);
    EXPECT_EQ(action.camera_enabled, 1);

    // Without a player (the fixture adds to the units it finds).
    system().units.clear();
    system().player_cache.reset();
    build({"#####", "#c.e#", "#####"}, party_legend());
    const battle::act::action_t alone = make_action(info::skillinf_t{});
    constexpr std::int32_t unset = std::int32_t(0x80000000u);
    EXPECT_EQ(alone.player_area, (battle::act::player_area_t{0, unset, unset, unset, unset}));
}

TEST_F(ActionFill, APlayerWithKind29TurnsTheCameraOffForRowsThatAskForIt)
{
    build(party_and_two_foes(), party_legend());
    struct case_t {
        const char* what;
        std::uint8_t own_bits;
        std::optional<std::uint8_t> presentation_bits;
        bool player_kind29;
        std::uint8_t camera;
    };
    const case_t cases[] = {
        {"bit 1", 0x02, {}, true, 0},
        {"bit 2", 0x04, {}, true, 0},
        {"other bits", 0xF9, {}, true, 1},
        {"no kind 29", 0x06, {}, false, 1},
        {"the presentation row decides", 0x06, 0x00, true, 1},
        {"the presentation row's bits", 0x00, 0x02, true, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        unit('p').clear_stored_passives();
        if (c.player_kind29)
            unit('p').add_passive(source_of(no_camera_passive), 1.0);
        const info::skillinf_t own = row_with(86, c.own_bits);
        const info::skillinf_t presentation = row_with(86, c.presentation_bits.value_or(0));
        const battle::act::action_t action = make_action(own, c.presentation_bits ? &presentation : nullptr);
        EXPECT_EQ(action.camera_enabled, c.camera);
        EXPECT_EQ(action.preset, 0);
    }
}

TEST_F(ActionFill, OwnRowsWithByte81Bit4RegisterTheOrder)
{
    build(party_and_two_foes(), party_legend());
    const info::skillinf_t registered = row_with(81, 0x10);
    const info::skillinf_t other = row_with(81, 0xEF);
    make_action(other, &registered);
    EXPECT_EQ(system().registered_actions, 0);
    make_action(registered, &other);
    EXPECT_EQ(system().registered_actions, 1);
}

TEST_F(ActionFill, SeenItemsAreIdentifiedInEverySlotAndRecordedAsRewards)
{
    constexpr std::int32_t herb = 0x02000001, sword = 0x03000001;
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    inventory.slots.clear();
    for (const std::int32_t id : {herb, sword, herb, 0}) {
        data::item_t slot;
        slot.id = id;
        slot.set_identified(false);
        inventory.slots.push_back(slot);
    }
    const auto identified = [] {
        std::vector<bool> out;
        for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
            out.push_back((slot.flags & data::item_identification_bits) == data::item_identified);
        return out;
    };
    battle::logic::flag_item_seen(0);
    EXPECT_EQ(identified(), (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(battle::logic::mark_item_seen(herb));
    EXPECT_EQ(identified(), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(data::dungeon_record().rewards.at(herb), 1);
    EXPECT_FALSE(battle::logic::mark_item_seen(0));

    // A kind already known is identified but not recorded again.
    data::change_dungeon_record().item_marks[sword].state = 2;
    EXPECT_FALSE(battle::logic::mark_item_seen(sword));
    EXPECT_EQ(identified(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(data::dungeon_record().rewards.count(sword), 0u);
}

} // namespace
