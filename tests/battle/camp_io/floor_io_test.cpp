#include "battle/camp_io/camp_io_fixture.h"

#include "battle/act/playback/log.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/party/party_queries.h"
#include "data/party/valets.h"
#include "data/record/level_record.h"
#include "data/record/run_records.h"
#include "data/record/scenario_globals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class FloorIo : public CampIoTest {};

TEST_F(FloorIo, IsMadeOnlyOverAFloorWithItsController)
{
    ASSERT_NE(io, nullptr);
    EXPECT_TRUE(io->in_dungeon());
    made.lock()->suicide();
    EXPECT_EQ(battle::io_t::create(0), nullptr);
}

TEST_F(FloorIo, EveryMakingMovesTheLogKeyOnByOne)
{
    const std::uint64_t before = battle::act::log_sequence;
    auto first = battle::io_t::create(0);
    auto second = battle::io_t::create(3);
    EXPECT_EQ(battle::act::log_sequence, before + 2);
    battle::io_t on_stack(system(), controller());
    EXPECT_EQ(battle::act::log_sequence, before + 3);
}

TEST_F(FloorIo, HpIsThePlayersWithinItsMaximum)
{
    const double maximum = player().get_max_hp();
    ASSERT_GE(maximum, 1.0);
    struct case_t {
        const char* what;
        double hp;
        camp::hp_t expected;
    };
    for (const case_t& c : {case_t{"below one counts as none", 0.5, {0.0, maximum}},
                            case_t{"at the maximum", maximum, {maximum, maximum}},
                            case_t{"above the maximum", maximum + 50.0, {maximum, maximum}}}) {
        SCOPED_TRACE(c.what);
        player().set_hp(c.hp, false);
        const camp::hp_t hp = io->get_hp();
        EXPECT_EQ(hp.current, c.expected.current);
        EXPECT_EQ(hp.maximum, c.expected.maximum);
    }
}

TEST_F(FloorIo, SpIsTheRecordsWithinTheMaximumAndNeverNegative)
{
    struct case_t {
        std::int32_t sp;
        std::int32_t maximum;
        camp::sp_t expected;
    };
    for (const case_t& c : {case_t{12, 30, {12, 30}}, case_t{45, 30, {30, 30}}, case_t{-5, 30, {0, 30}},
                            case_t{7, -4, {0, -4}}}) {
        SCOPED_TRACE(std::to_string(c.sp) + " of " + std::to_string(c.maximum));
        data::change_party_record().sp = c.sp;
        data::set_variable(data::var_sp_max, c.maximum);
        const camp::sp_t sp = io->get_sp();
        EXPECT_EQ(sp.current, c.expected.current);
        EXPECT_EQ(sp.maximum, c.expected.maximum);
    }
}

class WithoutPlayer : public CampIoTest {
protected:
    fixture_floor_t build_floor() override
    {
        return build_fixture_floor(system(), {"####", "#e.#", "####"},
                                   legend_t{.units = {{'e', {.race = 20, .side = 0x0100}}}, .lowers = {}});
    }
};

TEST_F(WithoutPlayer, QueriesGiveTheStoredValuesAsMaximaAndActsAreRefused)
{
    struct case_t {
        double hp;
        std::int32_t sp;
        std::int32_t sp_maximum;
        camp::hp_t expected_hp;
        camp::sp_t expected_sp;
    };
    for (const case_t& c : {case_t{40.0, 12, 30, {0.0, 40.0}, {0, 12}}, case_t{-3.0, -5, 30, {0.0, 0.0}, {0, 0}},
                            case_t{10.0, 50, 30, {0.0, 10.0}, {0, 30}}, case_t{10.0, 5, -1, {0.0, 10.0}, {0, 0}}}) {
        data::change_party_record().player_hp = c.hp;
        data::change_party_record().sp = c.sp;
        data::set_variable(data::var_sp_max, c.sp_maximum);
        const camp::hp_t hp = io->get_hp();
        const camp::sp_t sp = io->get_sp();
        EXPECT_EQ(hp.current, c.expected_hp.current);
        EXPECT_EQ(hp.maximum, c.expected_hp.maximum);
        EXPECT_EQ(sp.current, c.expected_sp.current);
        EXPECT_EQ(sp.maximum, c.expected_sp.maximum);
    }
    EXPECT_TRUE(io->in_dungeon());
    EXPECT_FALSE(io->has_player());
    EXPECT_FALSE(io->has_passive107());
    EXPECT_EQ(io->mark_player_cell(), nullptr);
    EXPECT_TRUE(io->skill_entries().empty());
    bool flag = true;
    EXPECT_EQ(io->pick_up(item_of(herb_row), flag), camp::refused);
    EXPECT_TRUE(flag);
}

TEST_F(FloorIo, SavingFollowsTheFloorUnlessTheDevelopersSwitchIsOn)
{
    struct case_t {
        std::int32_t developer_switch;
        bool floor_forbids;
        bool expected;
    };
    for (const case_t& c : {case_t{0, false, true}, case_t{0, true, false}, case_t{1, true, true}, case_t{1, false, true}}) {
        data::saving_switch() = c.developer_switch;
        system().save_disabled = c.floor_forbids;
        EXPECT_EQ(io->can_save(), c.expected) << c.developer_switch << ' ' << c.floor_forbids;
    }
    data::saving_switch() = 0;
}

TEST_F(FloorIo, FloorStatesAndPassivesAreThePlayers)
{
    EXPECT_TRUE(io->no_loss_effect());
    system().world.loss = std::make_unique<std::int32_t>(3);
    EXPECT_FALSE(io->no_loss_effect());

    EXPECT_FALSE(io->has_passive37());
    EXPECT_FALSE(io->has_passive107());
    give_passive(no_pass_passive);
    give_passive(curse_lift_passive);
    EXPECT_TRUE(io->has_passive37());
    EXPECT_TRUE(io->has_passive107());
}

TEST_F(FloorIo, BothSkillEntriesAnswerAlike)
{
    EXPECT_EQ(io->use_skill(nullptr, input), io->use_devil_skill(nullptr, input));
}

TEST_F(FloorIo, LevelPassiveRowsAreKeptForTheLevelTheyWereMadeFor)
{
    data::io_t record;
    for (const std::int32_t level : {5, 5, 15}) {
        data::change_player_level_record().level = level;
        const auto rows = io->level_passive_rows();
        const auto expected = record.level_passive_rows();
        ASSERT_EQ(rows.size(), expected.size()) << level;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].row, expected[i].row);
        EXPECT_EQ(system().level_rows_level, level);
        EXPECT_EQ(io->level_passives(), record.level_passives());
        EXPECT_EQ(system().level_passives.level, level);
    }
}

TEST_F(FloorIo, ThePlayersCellIsMarkedWhileTheHandleLives)
{
    EXPECT_NE(io->mark_player_cell(), nullptr);
}

TEST_F(FloorIo, ANoticeHoldsTheControllerAndALineFollowsThePresentation)
{
    const std::size_t blockers = controller().blockers.size();
    io->notice("Look out", 0);
    EXPECT_EQ(presentation.calls_of("notice_box"), Lines{"notice_box \"Look out\""});
    EXPECT_EQ(controller().blockers.size(), blockers + 1);

    mark_calls();
    io->log_after_presentation("after all");
    EXPECT_EQ(calls_since_mark(), (Lines{"#1 join_tails main",
                                         "#2 log_ex " + std::to_string(battle::act::log_sequence) + " \"after all\"",
                                         "#2 after #1"}));
}

TEST_F(FloorIo, TheManualOpensThroughTheController)
{
    controller().menu_latch = true;
    EXPECT_EQ(io->open_manual(input, 0), camp::turn_started);
    EXPECT_EQ(port.calls, Lines{"manual"});
    EXPECT_FALSE(controller().menu_latch);
}

TEST_F(FloorIo, AnInventoryIndexOutsideTheListIsNoUsableItem)
{
    inventory().insert(item_of(herb_row, 2));
    data::item_t cursed = item_of(shield_row);
    cursed.flags |= data::item_cursed;
    cursed.owner_or_count = 10;
    inventory().insert(cursed);
    EXPECT_TRUE(io->item_usable_at(0));
    EXPECT_FALSE(io->item_usable_at(1)); // worn and cursed
    EXPECT_FALSE(io->item_usable_at(2));
    EXPECT_FALSE(io->item_usable_at(-1));
}

using WithValets = CampIoValetTest;

TEST_F(WithValets, TheValetsOnTheFloorAndTheRecordsMembersAreListed)
{
    data::get_or_add_valet(20);
    data::get_or_add_valet(30);
    EXPECT_EQ(io->valet_ids(), std::vector<std::int32_t>{20});
    EXPECT_EQ(io->valet_count(), 1);
    const auto members = io->party_members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].id, 20);
    EXPECT_EQ(members[0].member_id, 20);
    EXPECT_EQ(members[0].record, data::find_valet(20));
    EXPECT_EQ(members[0].alive, battle::is_unit_alive(system(), 20, true));
    EXPECT_EQ(members[1].id, 30);
    EXPECT_FALSE(members[1].alive);

    // Revivable: a standing unit's row, in the record, not standing on the floor.
    EXPECT_EQ(io->can_revive_valet(20), !battle::is_unit_alive(system(), 20, true));
    EXPECT_TRUE(io->can_revive_valet(30));
    EXPECT_FALSE(io->can_revive_valet(40));        // not in the record
    data::get_or_add_valet(herb_row);
    EXPECT_FALSE(io->can_revive_valet(herb_row)); // no standing unit's row
}

// The camp may keep its answer after the floor went away: it then answers as the game record.
TEST_F(FloorIo, AnAnswerKeptAfterItsFloorAnswersAsTheRecord)
{
    data::change_party_record().player_hp = 25.0;
    data::item_t herb = item_of(herb_row, 2);
    lay(herb);
    inventory().insert(item_of(shield_row));
    const data::item_list_t before = data::item_list_t::unpack(data::item_list_id::inventory);

    const auto check_defaults = [&] {
        EXPECT_FALSE(io->in_dungeon());
        EXPECT_FALSE(io->has_player());
        EXPECT_TRUE(io->can_save());
        EXPECT_EQ(io->get_hp().current, 25.0);
        EXPECT_TRUE(io->underfoot().items.empty());
        EXPECT_TRUE(io->valet_ids().empty());
        EXPECT_EQ(io->mark_player_cell(), nullptr);
        bool flag = true;
        EXPECT_EQ(io->pick_up(herb, flag), camp::refused);
        EXPECT_EQ(io->swap_with_underfoot(herb, flag, 0), camp::refused);
        EXPECT_EQ(io->drop_item(0, flag), camp::refused);
        EXPECT_EQ(io->open_manual(input, 0), camp::refused);
        EXPECT_EQ(io->throw_item(0, input, 0), camp::refused);
        EXPECT_EQ(io->throw_underfoot(herb, 0, input, 0), camp::refused);
        EXPECT_EQ(io->use_underfoot_item(herb, input, nullptr, nullptr), camp::refused);
        EXPECT_EQ(io->use_skill(info::find_skillinf_by_key(0x13000102), input), camp::refused);
        EXPECT_EQ(io->range_preview(info::find_skillinf_by_key(0x13000102)), nullptr);
        EXPECT_FALSE(io->throw_has_target(0, 0));
        EXPECT_FALSE(io->item_skill_unsealed(0, false));
        io->notice("gone", 0);
        io->log_after_presentation("gone");
        EXPECT_TRUE(flag);
        EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::inventory).slots.size(), before.slots.size());
    };

    made.lock()->suicide();
    check_defaults();
    battle::release_process();
    ASSERT_EQ(battle::current_system(), nullptr);
    check_defaults();
}

} // namespace
