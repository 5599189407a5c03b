#include "battle/kit/rule_test.h"
#include "battle/logic/commands/advanced_state.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/controller_records.h"
#include "battle/unit/loaders.h"
#include "battle/unit/unit.h"
#include "battle/kit/saved_records.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

using namespace orvane;
using namespace orvane::test;
using battle::logic::cell_trail_t;

namespace {

class Controllers : public RuleTest {};

const std::vector<std::string> one_room{
    "#######",
    "#p.e.c#",
    "#######",
};

constexpr std::uint64_t enemy_seed = 0x1234567800ABCDEFull;

legend_t one_room_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x0100, .seed = enemy_seed};
    legend.units['c'] = {.race = 20, .side = 0x02, .seed = enemy_seed};
    return legend;
}

// A unit of a class that is neither the player nor an npc.
class floor_bound_unit_t : public battle::unit::unit_t {
public:
    using unit_t::unit_t;
    std::int32_t level() const override { return 1; }
    std::int32_t current_level() const override { return 1; }
    std::int32_t best_level() const override { return 1; }
    std::int32_t level_cap() const override { return 1; }
    data::level_result_t set_level(std::int32_t) override { return {}; }
    data::level_result_t add_experience(std::int32_t) override { return {}; }
    std::int32_t normalize_experience(bool) override { return 0; }
    double get_hp() const override { return 1.0; }
    bool set_hp_within(double, bool, double) override { return false; }
    bool set_hp(double, bool) override { return false; }
    battle::unit::sight_t sight_radius() const override { return {}; }
    void equipment_bonus(battle::unit::stat_values_t&, const battle::unit::stat_values_t&) const override {}
    void add_equipment_bonus(battle::unit::stat_values_t&, const battle::unit::stat_values_t&) const override {}
    data::shared_derived_map_t derived_passives() const override { return {}; }
    data::stored_passive_map_t& stored_passives_mut() override { return stored; }
    const data::stored_passive_map_t& stored_passives() const override { return stored; }

    data::stored_passive_map_t stored;
};

std::vector<std::string> member_keys(const ovd::value_t& record)
{
    std::vector<std::string> keys;
    for (const ovd::member_t& member : record.members()->members())
        keys.emplace_back(member.key);
    return keys;
}

TEST(RecordTrail, KeepsEachCellOnceMostRecentFirst)
{
    struct case_t {
        const char* what;
        cell_trail_t before;
        std::int32_t cell;
        cell_trail_t after;
    };
    const case_t cases[] = {
        {"an empty trail takes any cell", {}, 5, {5}},
        {"an empty trail takes even a break", {}, -1, {-1}},
        {"the front cell again", {5, 4}, 5, {5, 4}},
        {"a break on a trail", {5, 4}, -1, {5, 4}},
        {"an older cell moves to the front", {5, 4, 3}, 3, {3, 5, 4}},
        {"a ninth distinct cell pushes the oldest out", {8, 7, 6, 5, 4, 3, 2, 1}, 9, {9, 8, 7, 6, 5, 4, 3, 2}},
        {"a break marker at the front goes before a new cell", {-1, 5, 4}, 6, {6, 5, 4}},
        {"a break marker further back stays", {5, -1, 4}, 6, {6, 5, -1, 4}},
    };
    for (const case_t& c : cases) {
        cell_trail_t trail = c.before;
        battle::logic::record_trail(trail, c.cell, battle::logic::trail_length);
        EXPECT_EQ(trail, c.after) << c.what;
    }
}

TEST_F(Controllers, AnAiStartsFromTheUnitsSeedAdvancedZeroToThreeSteps)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    const battle::logic::ai_t& memory = floor.unit('e').ai();
    EXPECT_EQ(memory.random_0.words, test::advanced_state(enemy_seed, 0).words);
    EXPECT_EQ(memory.random_1.words, test::advanced_state(enemy_seed, 1).words);
    EXPECT_EQ(memory.random_2.words, test::advanced_state(enemy_seed, 2).words);
    EXPECT_EQ(memory.random_3.words, test::advanced_state(enemy_seed, 3).words);
    EXPECT_FALSE(memory.spare_random);
    EXPECT_EQ(memory.destination, 0xFFFFFFFFu);
    EXPECT_EQ(memory.trail_reset_at, 0xFFFF8000u);
    EXPECT_EQ(memory.trail_reset_turn, -1);
    EXPECT_EQ(memory.capture_mark_1, 0);
    EXPECT_EQ(memory.capture_mark_2, 0);
}

TEST_F(Controllers, ACompanionsCaptureMarksStartOneBehindTheCaptureRecord)
{
    data::change_capture_record().own.stamp = 7;
    data::change_capture_record().races_stamp = 3;
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    EXPECT_EQ(floor.unit('c').ai().capture_mark_1, 6);
    EXPECT_EQ(floor.unit('c').ai().capture_mark_2, 2);
    EXPECT_EQ(floor.unit('e').ai().capture_mark_1, 0);
}

TEST_F(Controllers, EachUnitGetsTheControllerOfItsClassOnce)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& enemy = floor.unit('e');
    EXPECT_EQ(&player.controller(), static_cast<battle::logic::log_t*>(&player.pc()));
    EXPECT_EQ(&enemy.controller(), static_cast<battle::logic::log_t*>(&enemy.ai()));
    EXPECT_EQ(&enemy.ai(), &enemy.ai());
    EXPECT_FALSE(player.log_controller);
    EXPECT_FALSE(enemy.log_controller);
}

TEST_F(Controllers, ANewTurnClearsTheTurnFlagsAndKeepsTheRest)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    battle::logic::ai_t& memory = floor.unit('e').ai();
    memory.moved = memory.step_flag = true;
    memory.turn_hold_1 = memory.turn_hold_2 = memory.turn_hold_3 = memory.turn_hold_4 = true;
    memory.hug_begun = memory.player_relocated = true;
    battle::logic::log_t& as_base = memory;
    as_base.new_turn();
    EXPECT_FALSE(memory.moved);
    EXPECT_FALSE(memory.turn_hold_1 || memory.turn_hold_2 || memory.turn_hold_3 || memory.turn_hold_4);
    EXPECT_FALSE(memory.hug_begun);
    EXPECT_TRUE(memory.step_flag);
    EXPECT_TRUE(memory.player_relocated);

    battle::logic::pc_t& player = floor.unit('p').pc();
    player.moved = player.alternate_turn = true;
    player.new_turn();
    EXPECT_FALSE(player.moved);
    EXPECT_TRUE(player.alternate_turn);
}

TEST_F(Controllers, AFloorBoundUnitGetsAPlainControllerThatIsNeverSaved)
{
    std::int32_t counter = 1;
    const battle::unit::object_init_t init =
        battle::unit::make_unit_init_plain(&system(), counter, *info::find_unitinf(20), {1, 2, 3, 4});
    const auto unit = std::make_shared<floor_bound_unit_t>(init);
    battle::logic::log_t& controller = unit->controller();
    EXPECT_EQ(&unit->controller(), &controller);
    EXPECT_EQ(unit->log_controller.get(), &controller);
    EXPECT_FALSE(dynamic_cast<battle::logic::ai_t*>(&controller) || dynamic_cast<battle::logic::pc_t*>(&controller));
    controller.moved = true;
    const std::vector<std::string> keys = member_keys(saved_record(*unit).tree);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "pc") + std::count(keys.begin(), keys.end(), "ai"), 0);
}

TEST_F(Controllers, AUnitRecordCarriesTheControllersItMadeAndLoadsThemBack)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& enemy = floor.unit('e');
    const std::vector<std::string> keys_before = member_keys(saved_record(enemy).tree);
    EXPECT_EQ(std::count(keys_before.begin(), keys_before.end(), "ai"), 0); // none made yet

    player.pc().trail = {9, 8};
    enemy.ai().exit_memory = {3};
    enemy.ai().counter_d = 4;
    for (battle::unit::unit_t* unit : {&player, &enemy}) {
        const saved_tree_t saved = saved_record(*unit);
        const std::vector<std::string> keys = member_keys(saved.tree);
        const auto type = std::find(keys.begin(), keys.end(), "type");
        ASSERT_NE(type, keys.end());
        EXPECT_EQ(*(type + 1), unit == &player ? "pc" : "ai");
        EXPECT_EQ(*(type + 2), "general");

        std::int32_t counter = 1;
        const auto loaded = battle::unit::load_unit(&system(), counter, *unit->race, saved.tree);
        ASSERT_TRUE(loaded);
        if (unit == &player) {
            ASSERT_TRUE(loaded->pc_controller);
            EXPECT_EQ(loaded->pc_controller->trail, (battle::logic::cell_trail_t{9, 8}));
            EXPECT_FALSE(loaded->ai_controller);
        } else {
            ASSERT_TRUE(loaded->ai_controller);
            EXPECT_EQ(loaded->ai_controller->exit_memory, (battle::logic::cell_trail_t{3}));
            EXPECT_EQ(loaded->ai_controller->counter_d, 4);
            // The clock stands at 0: no stir.
            EXPECT_EQ(loaded->ai_controller->random_2.words, enemy.ai().random_2.words);
            EXPECT_FALSE(loaded->pc_controller);
        }
    }
}

} // namespace
