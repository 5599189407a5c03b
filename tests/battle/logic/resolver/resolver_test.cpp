#include "battle/act/action/action.h"
#include "battle/kit/passive_giving.h"
#include "battle/logic/resolver/resolver_fixture.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/resolver/resolver.h"
#include "battle/logic/resolver/resolver_alarm.h"
#include "battle/logic/resolver/resolver_counter_skills.h"
#include "battle/logic/resolver/resolver_defeats.h"
#include "battle/logic/resolver/resolver_sweep.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/marker_suborders.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/logic/resolver/resolver_targets.h"
#include "battle/logic/actions/skill_rows.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/actions/stats.h"
#include "battle/logic/resolver/resolver_support.h"
#include "battle/logic/commands/unit_capabilities.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/player_unit.h"
#include "battle/logic/rules/round_start.h"
#include "battle/unit/unit.h"
#include "battle/act/suborders/status_suborders.h"
#include "battle/text/bt_text.h"
#include "data/record/game_variables.h"
#include "documents/json_document.h"
#include "platform/fs/folders.h"
#include "data/record/run_records.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

TEST_F(Resolver, ASkillWhoseRowsMakeNoEffectStillChoosesAndAnnouncesItsTarget)
{
    build(two_foes);
    row.flags[84 - 80] = 0x80; // a basic attack: text 152
    battle::turn_command_t command(info::unset_int, &row, 0);
    EXPECT_EQ(resolve(command), logic::resolve_result::done);
    ASSERT_TRUE(order);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.front(), order);
    ASSERT_EQ(order->subjects.size(), 1u);
    EXPECT_EQ(order->subjects.front().serial, unit('e').unit_id) << "the nearer foe";
    EXPECT_EQ(order->subjects.front().hit_level, 0);
    EXPECT_EQ(order->result_level, 0);
    EXPECT_EQ(order->target_box, act::area_of(unit('e').area));
    ASSERT_EQ(order->suborders.size(), 1u);
    EXPECT_NE(dynamic_cast<act::show_log_t<0>*>(order->suborders.front().get()), nullptr);
}

TEST_F(Resolver, WithoutATargetOnlyFreeTargetingCarriesTheActionOut)
{
    const struct {
        std::int32_t targeting_mode;
        std::int32_t result;
        std::size_t orders;
    } cases[] = {{0, logic::resolve_result::nothing, 1}, {1, logic::resolve_result::done, 2}};
    for (const auto& c : cases) {
        build({"#####", "#.u.#", "#####"});
        orders.assign(1, nullptr); // what the caller appended before
        order.reset();
        battle::turn_command_t command(info::unset_int, &row, 0);
        EXPECT_EQ(resolve(command, c.targeting_mode), c.result);
        ASSERT_TRUE(order) << "handed out either way";
        EXPECT_TRUE(order->subjects.empty());
        EXPECT_EQ(order->target_box, act::area_of(unit('u').area));
        EXPECT_EQ(orders.size(), c.orders);
        EXPECT_EQ(orders.front(), nullptr);
    }
}

TEST_F(Resolver, BadInputEndsWithNothingDoneAndOneLogLine)
{
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"no skill row", "the command names no skill row"},
        {"user gone", "no longer on the floor"},
        {"preset off the floor", "a preset target stands off the floor"},
        {"empty item slot", "the item slot of the command is empty"},
    };
    for (const auto& c : cases) {
        build(two_foes);
        log_start();
        orders.assign(1, nullptr);
        order.reset();
        const std::string name = c.name;
        auto empty_item = std::make_shared<data::item_t>();
        auto command = name == "empty item slot" ? std::make_unique<battle::turn_command_t>(empty_item, &row, 0)
                                                 : std::make_unique<battle::turn_command_t>(info::unset_int, &row, 0);
        if (name == "no skill row")
            command->skill_row = nullptr;
        if (name == "user gone")
            system().units.erase(std::uint32_t(unit('u').unit_id));
        std::vector<std::shared_ptr<battle::unit::unit_t>> preset{floor.shared_unit('e')};
        if (name == "preset off the floor")
            preset.front()->area = {-3, 1, -2, 2};
        const auto* given = name == "preset off the floor" ? &preset : nullptr;
        EXPECT_EQ(resolve(*command, 1, announce_with_costs, &no_flags, given),
                  logic::resolve_result::nothing)
            << c.name;
        EXPECT_FALSE(order) << c.name;
        EXPECT_EQ(orders.size(), 1u) << c.name;
        const std::string log = resolver_log();
        EXPECT_NE(log.find(c.line), std::string::npos) << c.name << ": " << log;
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.name;
    }
}

TEST_F(Resolver, AConfusedUserTurnsToOneOfTheOtherSevenDirections)
{
    const logic::action_flags_t confused{false, true};
    std::vector<std::int32_t> draws;
    for (std::int32_t facing = 0; facing < 8; ++facing) {
        build(two_foes);
        unit('u').dir = facing;
        auto stream = data::change_dungeon_record().stream(data::stream_t::direction);
        const auto drawn = std::int32_t(uniform_below(stream, 7));
        draws.push_back(drawn);
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.target_object = floor.shared_unit('g');
        EXPECT_EQ(resolve(command, 0, announce_with_costs, &confused), logic::resolve_result::done) << facing;
        EXPECT_EQ(unit('u').dir, drawn == facing ? 7 : drawn) << facing;
        EXPECT_NE(unit('u').dir, facing);
        EXPECT_EQ(data::change_dungeon_record().stream(data::stream_t::direction).x, stream.x)
            << "the draw of the copy";
        ASSERT_EQ(order->subjects.size(), 1u);
        EXPECT_EQ(order->subjects.front().serial, unit('e').unit_id) << "the target object is dropped";
    }
    // Both sides of the facing were drawn.
    bool below = false;
    bool above = false;
    for (std::int32_t facing = 0; facing < 8; ++facing) {
        below = below || draws[std::size_t(facing)] < facing;
        above = above || draws[std::size_t(facing)] > facing;
    }
    EXPECT_TRUE(below && above);
}

TEST_F(Resolver, AUnitActingInThePlayersPlaceWarpsOneCellAheadFirst)
{
    const struct {
        const char* name;
        std::uint32_t side;
        std::int32_t facing;
        bool warps;
        std::int32_t dx, dy;
    } cases[] = {
        {"the player", 0x01, 2, false, 0, 0},
        {"the player with flag bit 4", 0x11, 2, false, 0, 0},
        {"a companion", 0x02, 2, false, 0, 0},
        {"flag bit 4, facing east", 0x10, 2, true, 1, 0},
        {"flag bit 4, facing north-west", 0x10, 7, true, -1, -1},
        {"flag bit 4, facing south", 0x10, 4, true, 0, 1},
    };
    for (const auto& c : cases) {
        legend.units['u'] = {.race = 20, .side = c.side, .facing = c.facing};
        build(two_foes);
        orders.clear();
        order.reset();
        battle::turn_command_t command(info::unset_int, &row, 0);
        resolve(command);
        ASSERT_TRUE(order) << c.name;
        if (!c.warps) {
            EXPECT_EQ(order->warp, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(order->warp, nullptr) << c.name;
        const stratum::cell_box& at = unit('u').area;
        EXPECT_EQ(order->warp->cell, (std::array<std::int32_t, 2>{at.x0 + c.dx, at.y0 + c.dy})) << c.name;
        EXPECT_EQ(order->warp->enabled, 1) << c.name;
    }
}

TEST_F(Resolver, TheTargetObjectPicksItsEntryAndEqualDistancesKeepTheFirst)
{
    build({"#########", "#.......#", "#.e.u.g.#", "#.......#", "#########"});
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command);
    ASSERT_EQ(order->subjects.size(), 1u);
    EXPECT_EQ(order->subjects.front().serial, unit('e').unit_id) << "the first of two equally near foes";

    orders.clear();
    command.target_object = floor.shared_unit('g');
    resolve(command);
    ASSERT_EQ(order->subjects.size(), 1u);
    EXPECT_EQ(order->subjects.front().serial, unit('g').unit_id);
}

TEST_F(Resolver, CompanionsAndFoesPassOverEntriesWithoutAValidUnit)
{
    build({"#########", "#.......#", "#..e.u..#", "#.......#", "#########"});
    const std::shared_ptr<battle::unit::unit_t> foe = floor.shared_unit('e');
    const stratum::cell_box near_cell{6, 2, 7, 3};
    std::vector<logic::target_entry_t> entries{{near_cell, {}, {nullptr}}, {foe->area, {}, {foe}}};
    EXPECT_EQ(logic::choose_target_area(entries, unit('u'), nullptr).box, near_cell) << "the player takes the nearest";
    unit('u').side_flags = 0x02;
    EXPECT_EQ(logic::choose_target_area(entries, unit('u'), nullptr).box, foe->area);
    EXPECT_EQ(logic::choose_target_area({}, unit('u'), nullptr).box, unit('u').area);
}

TEST_F(Resolver, EffectRowsRunAroundTheSkillsOwnRow)
{
    const info::skillinf_t* own = info::find_skillinf_by_key(0x10000F50);
    ASSERT_NE(own, nullptr);
    std::vector<std::int32_t> order_of_rows;
    for (const info::skillinf_t* run : logic::collect_skill_rows(*own))
        order_of_rows.push_back(run == own ? 0 : run->param);
    EXPECT_EQ(order_of_rows, (std::vector<std::int32_t>{2, 4, 0, 1, 3}));
    EXPECT_EQ(logic::collect_skill_rows(row), (std::vector<const info::skillinf_t*>{&row})) << "no effect rows";
}

TEST_F(Resolver, ACommandWithoutEffectLeavesItsTargetsUntouched)
{
    const struct {
        const char* name;
        bool no_effect;
        bool keeps_effect;
        std::uint8_t flags76;
        std::int32_t hit_level;
        bool untouched;
    } cases[] = {
        {"plain", false, false, 0, 0, false},
        {"no effect", true, false, 0, 1, true},
        {"no effect, kept", true, true, 0, 0, false},
        {"missed targets marked", false, false, 0x02, 0, true},
    };
    for (const auto& c : cases) {
        build(two_foes);
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.flag_g = c.no_effect;
        command.value_c = c.keeps_effect;
        info::skillinf_t flagged = row;
        flagged.leader_switch[0] = c.flags76; // byte 76
        command.skill_row = &flagged;
        resolve(command);
        ASSERT_EQ(order->subjects.size(), 1u) << c.name;
        EXPECT_EQ(order->subjects.front().hit_level, c.hit_level) << c.name;
        EXPECT_EQ(order->subjects.front().untouched, c.untouched) << c.name;
    }
}

// A capture row on a foe whose capture row asks for two attempts: the first leaves it on the
// field, the second takes it off by the capture's display mode.
TEST_F(Resolver, ACapturedFoeLeavesTheField)
{
    constexpr std::int32_t capturable_kind = 2101;
    legend.units['e'] = {.race = capturable_kind, .side = 0x100};
    build({"######", "#.ue.#", "######"});
    const auto id = std::uint32_t(unit('e').unit_id);
    row.effect_kind = 11;
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command);
    EXPECT_TRUE(system().units.contains(id)) << "one attempt short of the count";
    resolve(command);
    EXPECT_FALSE(system().units.contains(id));
    ASSERT_EQ(order->subjects.size(), 1u);
    EXPECT_EQ(order->subjects.front().removal_mode, 1) << "a first capture";
}

// The party's values as a cost record shows them: SP, satiety and the speech of the threshold.
struct paid_t {
    std::int32_t sp;
    std::int32_t satiety;
    std::int32_t speech;
    bool operator==(const paid_t&) const = default;
};

class ResolverCosts : public Resolver {
protected:
    void SetUp() override
    {
        Resolver::SetUp();
        data::set_variable(14, 50); // the SP maximum
        data::change_party_record().satiety_max = 100;
        data::change_players() = {{10, 1}, {20, 1}}; // level-granted skills for the hit support
        row.sp_cost = 3;
        reinterpret_cast<std::uint8_t*>(&row)[5] = 1; // satiety cost
    }

    // The one cost record of the order, or null.
    const act::show_consumed_t* cost_record() const
    {
        const act::show_consumed_t* found = nullptr;
        for (const auto& suborder : order->suborders)
            if (const auto* record = dynamic_cast<const act::show_consumed_t*>(suborder.get())) {
                EXPECT_EQ(found, nullptr) << "one record";
                found = record;
            }
        return found;
    }
};

TEST_F(ResolverCosts, SatietyThresholdsMakeThePlayerAndACompanionSpeak)
{
    legend.units['c'] = {.race = 20, .side = 0x02, .facing = 0, .valet = true};
    const struct {
        std::int32_t before;
        std::int32_t after;
        std::int32_t speech;
        bool hungry; // the player's "consumed hungry" support fired
    } cases[] = {
        {21, 20, 33, true}, {11, 10, 33, false}, {10, 9, 0, false}, {1, 0, 34, false}, {50, 49, 0, false},
    };
    for (const char user : {'u', 'c'}) {
        for (const auto& c : cases) {
            build({"#######", "#.u...#", "#...e.#", "#.c...#", "#######"});
            system().follow_up_queues[0].clear();
            unit('u').clear_stored_passives();
            unit('u').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C0000C0}),
                                  1.0); // a hit support that always fires
            data::change_party_record().satiety = c.before;
            data::change_party_record().sp = 40;
            battle::turn_command_t command(info::unset_int, &row, 0);
            std::uint8_t options = announce_with_costs;
            logic::resolve_action(orders, order, unit(user), false, command, &no_flags, 1, 0, nullptr, &options,
                                  nullptr, nullptr, nullptr, 0, 0);
            const act::show_consumed_t* record = cost_record();
            ASSERT_NE(record, nullptr) << user << c.before;
            EXPECT_EQ(record->serial, unit(user).unit_id);
            EXPECT_EQ(data::party_record().satiety, c.after) << user << c.before;
            EXPECT_EQ(record->tp, c.after);
            EXPECT_EQ(record->tp_max, 100);
            EXPECT_EQ(record->speech_event, c.speech) << user << c.before;
            const bool player = user == 'u';
            EXPECT_EQ(!system().follow_up_queues[0].empty(), player && c.hungry) << user << c.before;
            EXPECT_EQ(data::party_record().sp, player ? 37 : 40) << "only the player pays skill points";
        }
    }
    unit('u').clear_stored_passives();
}

TEST_F(ResolverCosts, CostsArePaidWhenDueAndNotWaived)
{
    const struct {
        const char* name;
        std::uint8_t options;
        bool hit_needed; // byte 86 bit 6
        std::int32_t targeting_mode;
        bool paid;
    } cases[] = {
        {"announced with costs", announce_with_costs, false, 0, true},
        {"bits 0 and 2: announced, nothing paid", logic::resolve_option::announce | logic::resolve_option::no_costs,
         false, 0, false},
        {"bit 2 alone", logic::resolve_option::no_costs, false, 0, true},
        {"a hit needed, nothing hit", announce_with_costs, true, 0, false},
        {"no target, nothing done", announce_with_costs, false, 0, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.name;
        build(name == "no target, nothing done" ? std::vector<std::string>{"#####", "#.u.#", "#####"} : two_foes);
        data::change_party_record().satiety = 50;
        data::change_party_record().sp = 40;
        row.flags[86 - 80] = c.hit_needed ? 0x40 : 0;
        row.flags[84 - 80] = 0x80; // announced by text 152
        battle::turn_command_t command(info::unset_int, &row, 0);
        resolve(command, c.targeting_mode, c.options);
        ASSERT_TRUE(order) << c.name;
        EXPECT_EQ(cost_record() != nullptr, c.paid) << c.name;
        EXPECT_EQ(data::party_record().sp, c.paid ? 37 : 40) << c.name;
        EXPECT_EQ(data::party_record().satiety, c.paid ? 49 : 50) << c.name;
        const bool announced = c.options & logic::resolve_option::announce;
        EXPECT_EQ(!order->suborders.empty() && dynamic_cast<act::show_log_t<0>*>(order->suborders.front().get()),
                  announced)
            << c.name;
    }
}

TEST_F(ResolverCosts, ADifficultyOfFreeSkillsAsksNoSkillPointsAndTakesNone)
{
    build(two_foes);
    info::difficultyinf_t free_skills{};
    free_skills.flags = 0x02;
    system().difficulty = &free_skills;
    for (const std::int32_t before : {40, 0}) {
        data::change_party_record().sp = before;
        data::change_party_record().satiety = 50;
        EXPECT_TRUE(logic::can_afford_skill(unit('u'), row)) << before;
        battle::turn_command_t command(info::unset_int, &row, 0);
        resolve(command);
        EXPECT_EQ(data::party_record().sp, before) << "no skill point is paid";
        EXPECT_EQ(data::party_record().satiety, 49) << "satiety is still paid";
        ASSERT_NE(cost_record(), nullptr);
        EXPECT_EQ(cost_record()->mp, act::unchanged_count) << "the record leaves skill points alone";
    }
    system().difficulty = nullptr;
}

TEST_F(ResolverCosts, AllSkillPointsCostAtLeastOne)
{
    build(two_foes);
    row.sp_cost = info::skillinf_t::all_points;
    reinterpret_cast<std::uint8_t*>(&row)[5] = 0;
    for (const auto& [before, after] : {std::pair{40, 0}, std::pair{0, 0}}) {
        data::change_party_record().sp = before;
        battle::turn_command_t command(info::unset_int, &row, 0);
        resolve(command);
        ASSERT_NE(cost_record(), nullptr);
        EXPECT_EQ(cost_record()->mp, before == 0 ? -1 : after) << "the record keeps the unclamped value";
        EXPECT_EQ(data::party_record().sp, after);
    }
}

// The actions read the switch before their hurt, drain, healed and item voices.
TEST_F(Resolver, EverySkillUseLetsItsTargetsCryOut)
{
    build(two_foes);
    make_plain_attack();
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command);
    ASSERT_NE(order, nullptr);
    EXPECT_NE(order->flag_word & act::action_t::voice_switch, 0u);
}

TEST_F(Resolver, AStruckFoeMayAskToStrikeBack)
{
    const struct {
        const char* name;
        std::int32_t passive;
        bool alternate;
        bool counter_source;
    } cases[] = {
        {"sure", 0x2C0000D0, false, false},
        {"half a chance", 0x2C0000D1, false, false},
        {"a command run again", 0x2C0000D0, true, false},
        {"a counter itself", 0x2C0000D0, false, true},
    };
    for (const auto& c : cases) {
        build(two_foes);
        system().follow_up_queues[0].clear();
        unit('e').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{c.passive}), 1.0);
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.value_d = c.alternate;
        if (c.counter_source)
            command.extra_a = std::make_shared<int>(0);
        auto chance = data::change_dungeon_record().stream(data::stream_t::chance);
        const bool permitted = !c.alternate && !c.counter_source;
        const bool expected = permitted && (c.passive == 0x2C0000D0 || random_chance(chance, 0.5));
        resolve(command);
        EXPECT_EQ(data::change_dungeon_record().stream(data::stream_t::chance).x, chance.x) << c.name;
        ASSERT_EQ(system().follow_up_queues[0].size(), expected ? 1u : 0u) << c.name;
        if (expected) {
            const logic::follow_up_t& request = *system().follow_up_queues[0].front();
            EXPECT_EQ(request.user.lock(), floor.shared_unit('e')) << "the struck foe strikes";
            EXPECT_EQ(request.target.lock(), floor.shared_unit('u'));
        }
    }
}

TEST_F(Resolver, AnAlarmIsAnsweredOnceByTheFoesWhoseAssistSkillsReachTheAttacker)
{
    const struct {
        const char* name;
        bool alarm;          // row byte 84 bit 1
        std::int32_t assist; // the helper's kind-126 passive; 0 none
        std::int32_t actions;
        std::size_t answers;
    } cases[] = {
        {"an alarm in reach", true, 0x2C0000E6, 1, 1},
        {"answered once per act", true, 0x2C0000E6, 2, 1},
        {"no alarm", false, 0x2C0000E6, 1, 0},
        {"the attacker out of reach", true, 0x2C0000E7, 1, 0},
        {"no assist skills", true, 0, 1, 0},
    };
    for (const auto& c : cases) {
        build({"#########", "#.e.u...#", "#.....g.#", "#########"});
        system().follow_up_queues[0].clear();
        system().ex_turns = 7;
        if (c.assist != 0)
            unit('g').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{c.assist}),
                                  1.0);
        row.flags[84 - 80] = c.alarm ? 0x02 : 0;
        for (std::int32_t i = 0; i < c.actions; ++i) {
            battle::turn_command_t command(info::unset_int, &row, 0);
            command.target_object = floor.shared_unit('e');
            resolve(command);
        }
        const logic::hostile_act_t raised{7, unit('u').unit_id};
        EXPECT_EQ(system().last_hostile_act == raised, c.alarm) << c.name;
        ASSERT_EQ(system().follow_up_queues[0].size(), c.answers) << c.name;
        if (c.answers > 0) {
            const logic::follow_up_t& answer = *system().follow_up_queues[0].front();
            EXPECT_EQ(answer.user.lock(), floor.shared_unit('g')) << c.name;
            EXPECT_EQ(answer.target.lock(), floor.shared_unit('u')) << c.name;
            EXPECT_EQ(answer.value, 0x10000F50);
            EXPECT_EQ(answer.id, logic::assist_text);
            EXPECT_EQ(unit('g').ai().hostile_act, raised);
        }
        system().last_hostile_act = {};
    }
}

TEST_F(Resolver, AStruckStrongFoeAnswersWithACounterSkill)
{
    legend.units['b'] = {.race = 20, .side = 0x300, .hp = 30.0}; // a strong foe
    legend.units['e'] = {.race = 20, .side = 0x100, .hp = 30.0};
    const struct {
        const char* name;
        char target;
        std::vector<std::int32_t> passives; // the counter skill first
        std::int32_t skill;                 // answered with; 0 none
        char acting_on;
    } cases[] = {
        {"struck back", 'b', {0x2C0000E8}, 0x13000F61, 'u'},
        {"used on itself", 'b', {0x2C0000E9}, 0x13000F62, 'b'},
        {"by half a chance", 'b', {0x2C0000EA}, 0x13000F61, 'u'},
        {"not a strong foe", 'e', {0x2C0000E8}, 0, 0},
        {"a skill its passive rules allow", 'b', {0x2C0000EB, 0x2C0000EC}, 0x13000F61, 'u'},
        {"a skill its passive rules forbid", 'b', {0x2C0000EB, 0x2C0000EC, 0x2C007107}, 0, 0},
    };
    for (const auto& c : cases) {
        build({"#######", "#.u.b.#", "#...e.#", "#######"});
        system().follow_up_queues[0].clear();
        for (const std::int32_t passive : c.passives)
            unit(c.target).add_passive(
                std::make_shared<const data::passive_source_t>(data::passive_source_t{passive}), 1.0);
        make_plain_attack();
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.target_object = floor.shared_unit(c.target);
        const auto chance = data::change_dungeon_record().stream(data::stream_t::chance);
        auto draws = chance;
        const bool answers = c.skill != 0 && (c.passives[0] != 0x2C0000EA || random_chance(draws, 0.5));
        resolve(command);
        auto stepped = chance;
        if (c.target == 'b')
            stepped.next();
        EXPECT_EQ(data::change_dungeon_record().stream(data::stream_t::chance).x, stepped.x)
            << c.name << ": one step for a strong foe, whatever it draws";
        ASSERT_EQ(system().follow_up_queues[0].size(), answers ? 1u : 0u) << c.name;
        if (answers) {
            const logic::follow_up_t& answer = *system().follow_up_queues[0].front();
            EXPECT_EQ(answer.user.lock(), floor.shared_unit(c.target)) << c.name;
            EXPECT_EQ(answer.target.lock(), floor.shared_unit(c.acting_on)) << c.name;
            EXPECT_EQ(answer.value, c.skill) << c.name;
            EXPECT_EQ(answer.id, logic::counter_skill_text);
        }
    }
}

class ResolverDefeats : public Resolver {
protected:
    void SetUp() override
    {
        Resolver::SetUp();
        legend.units['c'] = {.race = 20, .side = 0x02, .facing = 0, .valet = true};
        legend.units['b'] = {.race = 20, .side = 0x300}; // a strong foe
        build({"#######", "#.u.e.#", "#.c.b.#", "#######"});
        auto& outcomes = logic::defeat_outcomes();
        outcomes.record_player_defeat = [this](act::action_t&, battle::unit::unit_t& unit, battle::unit::unit_t& by,
                                               std::int32_t) {
            calls += "player(" + name(unit) + " by " + name(by) + ") ";
        };
        outcomes.remember_fallen_unit = [this](act::action_t&, battle::unit::unit_t& unit) {
            calls += "fallen(" + name(unit) + ") ";
        };
        outcomes.show_unit_defeated = [this](act::action_t&, battle::unit::unit_t& by, battle::unit::unit_t& unit,
                                             const info::skillinf_t&, std::int32_t code, const logic::ai_context_t*) {
            calls += "defeated(" + name(unit) + " by " + name(by) + " code " + std::to_string(code) + ") ";
        };
        outcomes.show_defeat_rewards = [this](act::action_t&, battle::unit::unit_t& by, battle::unit::unit_t& unit,
                                              std::int32_t mode) {
            calls += "rewards(" + name(unit) + " by " + name(by) + " mode " + std::to_string(mode) + ") ";
        };
        outcomes.deactivate_companion = [this](battle::unit::unit_t& unit) { calls += "leaves(" + name(unit) + ") "; };
        outcomes.discard_npc_unhide = [this](act::action_t&, battle::unit::unit_t& unit) {
            calls += "unhide(" + name(unit) + ") ";
        };
        order = logic::make_action_order(act::user_t(unit('u'), false, false), row, nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        logic::defeat_outcomes() = {};
        Resolver::TearDown();
    }
    std::string name(const battle::unit::unit_t& unit) const
    {
        for (const auto& [letter, built] : floor.units)
            if (built.get() == &unit)
                return std::string(1, letter);
        return "?";
    }

    std::string calls;
};

TEST_F(ResolverDefeats, TheCodeTellsHowTheUnitFell)
{
    info::skillinf_t special = row;
    special.id = 0x1000002B;
    const struct {
        std::int32_t value;
        const info::skillinf_t* basic;
        bool special;
        bool by_unit;
        std::int32_t code;
    } cases[] = {
        {std::int32_t(0x80000000u), &row, true, true, 6}, {1, &row, true, false, 5},
        {1, &special, false, true, 5},                     {1, &row, false, true, 2},
        {1, &row, false, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(logic::defeat_code_for(c.value, unit('u'), *c.basic, c.special, c.by_unit), c.code) << c.value;
}

TEST_F(ResolverDefeats, EachDefeatedUnitLeavesTheMapAndItsOutcomeRunsOnce)
{
    logic::defeat_reporter_t defeats(*order, row, nullptr);
    act::subject_t none(unit('e'));
    EXPECT_FALSE(defeats.report(none, unit('u'), floor.shared_unit('e'), false, false)) << "a defeat value of 0";
    for (const char letter : {'e', 'c', 'e', 'b'}) {
        act::subject_t subject(unit(letter));
        subject.doa = 1;
        EXPECT_TRUE(defeats.report(subject, unit('u'), floor.shared_unit(letter), false, letter == 'b'));
        EXPECT_EQ(subject.dead_reason, letter == 'b' ? 2 : 0);
        EXPECT_FALSE(system().units.contains(std::uint32_t(unit(letter).unit_id)));
    }
    EXPECT_EQ(calls, "unhide(e) defeated(e by u code 0) unhide(c) fallen(c) unhide(e) "
                     "unhide(b) defeated(b by u code 2) ");
    EXPECT_EQ(defeats.dead().size(), 4u);
    EXPECT_TRUE(defeats.hiding_marked()) << "a strong foe fell";

    calls.clear();
    act::user_t& user = order->user;
    user.doa = 1;
    EXPECT_TRUE(defeats.report(user, unit('e'), floor.shared_unit('u'), false, true));
    EXPECT_EQ(calls, "unhide(u) player(u by e) ");
}

TEST_F(Resolver, ThePlayerRemembersTheUnitsItsRowHitUntilTheNextRound)
{
    legend.units['e'] = {.race = 20, .side = 0x100, .hp = 100.0};
    legend.units['g'] = {.race = 20, .side = 0x100, .hp = 100.0};
    legend.units['c'] = {.race = 20, .side = 0x02, .facing = 0, .valet = true};
    struct case_t {
        const char* name;
        char user;
        bool remembers; // row byte 83 bit 2
        bool effect;    // the row has an action
        bool expected;  // both foes remembered
    };
    const info::skillinf_t plain_row = row;
    const case_t cases[] = {
        {"the player's row that asks for it", 'u', true, true, true},
        {"a row that does not ask", 'u', false, true, false},
        {"a row without an action on the foes", 'u', true, false, false},
        {"a companion's row", 'c', true, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        build({"#########", "#..e....#", "#.c.u...#", "#......g#", "#########"});
        row = plain_row;
        if (c.effect)
            make_plain_attack();
        row.area_range = logic::range_id::whole_floor; // every foe
        row.flags[3] = c.remembers ? 0x04 : 0x00;
        battle::turn_command_t command(info::unset_int, &row, 0);
        std::uint8_t options = announce_with_costs;
        logic::resolve_action(orders, order, unit(c.user), false, command, &no_flags, 1, 0, nullptr, &options,
                              nullptr, nullptr, nullptr, 0, 0);
        auto& player = dynamic_cast<battle::unit::player_unit_t&>(unit('u'));
        const std::set<std::int32_t> both_foes{unit('e').unit_id, unit('g').unit_id};
        EXPECT_EQ(player.hit_units, c.expected ? both_foes : std::set<std::int32_t>{});
        logic::begin_round(&player);
        EXPECT_TRUE(player.hit_units.empty());
    }
}

TEST_F(ResolverDefeats, AUserFallingMidPassIsReportedAgainstTheFirstTargetMetAfterwards)
{
    legend.units['e'] = {.race = 20, .side = 0x100, .hp = 30.0};
    legend.units['g'] = {.race = 20, .side = 0x100, .hp = 1.0};
    legend.units['f'] = {.race = 20, .side = 0x100, .hp = 30.0};
    build({"#########", "#.e.u.g.#", "#......f#", "#########"});
    make_plain_attack(); // on every foe
    row.area_range = logic::range_id::whole_floor;
    // The blow that would fell 'g' fells the user instead, halfway through the targets.
    struct restore_t {
        ~restore_t() { logic::install_survival_support(logic::survival_support); }
    } restore;
    logic::install_survival_support([this](const battle::unit::unit_t& unit) -> std::optional<double> {
        if (&unit == &this->unit('g'))
            order->user.doa = 1;
        return std::nullopt;
    });
    battle::turn_command_t command(info::unset_int, &row, 0);
    calls.clear();
    resolve(command, 1);
    ASSERT_EQ(order->subjects.size(), 3u);
    EXPECT_EQ(order->subjects[1].serial, unit('g').unit_id) << "'e' and 'g' are equally near; 'f' is last";
    // 'g' falls to the blow too; the after pass reports it once more, without a second outcome.
    EXPECT_EQ(calls, "unhide(g) defeated(g by u code 0) unhide(g) unhide(u) player(u by g) ");
    EXPECT_FALSE(system().units.contains(std::uint32_t(unit('u').unit_id)));
}

// A blow that takes a foe below 1 HP is its defeat: the foe's outcome runs once (the after pass
// reports it again) and it leaves the map; a foe the blow leaves standing is not reported.
TEST_F(ResolverDefeats, AFoeFelledByABlowIsReportedDefeated)
{
    legend.units['e'] = {.race = 20, .side = 0x100, .hp = 1.0};
    legend.units['g'] = {.race = 20, .side = 0x100, .hp = 500.0};
    build({"#######", "#.e.u.#", "#...g.#", "#######"});
    make_plain_attack();
    for (const char letter : {'e', 'g'}) {
        SCOPED_TRACE(letter);
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.target_object = floor.shared_unit(letter);
        calls.clear();
        resolve(command);
        const bool falls = letter == 'e';
        EXPECT_EQ(calls, falls ? "unhide(e) defeated(e by u code 0) unhide(e) " : "");
        EXPECT_EQ(system().units.contains(std::uint32_t(unit(letter).unit_id)), !falls);
        const act::subject_t* subject = logic::last_subject_for_unit(*order, unit(letter));
        ASSERT_NE(subject, nullptr);
        EXPECT_EQ(subject->doa, falls ? 1 : 0);
    }
}

TEST_F(ResolverDefeats, AUnitTakenOffTheFieldGivesItsRewardsOrLeavesTheParty)
{
    logic::defeat_reporter_t defeats(*order, row, nullptr);
    defeats.remove(floor.shared_unit('e'), unit('u'), 2);
    EXPECT_FALSE(defeats.hiding_marked());
    defeats.remove(floor.shared_unit('c'), unit('u'), 1);
    defeats.remove(floor.shared_unit('b'), unit('u'), 3);
    EXPECT_EQ(calls, "rewards(e by u mode 2) leaves(c) rewards(b by u mode 3) ");
    EXPECT_TRUE(defeats.hiding_marked());
    for (const char letter : {'e', 'c', 'b'})
        EXPECT_FALSE(system().units.contains(std::uint32_t(unit(letter).unit_id))) << letter;
}

TEST_F(ResolverDefeats, AUnitFelledByACrashAlongAPileUpIsReportedAfterThePass)
{
    for (const double pushed_hp : {1.0, 500.0}) {
        SCOPED_TRACE(pushed_hp);
        legend.units['u'] = {.race = 20, .side = 0x01, .facing = 2};
        legend.units['e'] = {.race = 20, .side = 0x100, .hp = 500.0};
        legend.units['b'] = {.race = 20, .side = 0x100, .hp = pushed_hp};
        build({"######", "#ueb.#", "######"});
        calls.clear();
        orders.clear();
        row.effect_kind = 21; // a knock-back of three cells away from the user
        row.param = 0;
        row.values[0] = 3;
        row.values[1] = 0;
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.target_object = floor.shared_unit('e');
        EXPECT_EQ(resolve(command), logic::resolve_result::done);
        ASSERT_TRUE(order);
        ASSERT_NE(order->subjects.front().chain, nullptr) << "'e' was thrown into 'b'";
        const bool felled = unit('b').get_hp() < 1.0;
        EXPECT_EQ(felled, pushed_hp == 1.0);
        EXPECT_EQ(system().units.contains(std::uint32_t(unit('b').unit_id)), !felled);
        EXPECT_EQ(calls, felled ? "unhide(b) defeated(b by u code 0) " : "");
        EXPECT_TRUE(system().units.contains(std::uint32_t(unit('e').unit_id)));
    }
}

TEST_F(ResolverDefeats, AFallenLeaderOrTheRowsFlagHandsTheEnemySideToTheDeathHandler)
{
    const struct {
        const char* name;
        double leader_hp;
        bool row_flag;
        bool called;
    } cases[] = {
        {"the leader falls", 1.0, false, true},
        {"the row asks for it", 30.0, true, true},
        {"neither", 30.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        legend.units['b'] = {.race = 20, .side = 0x300, .hp = c.leader_hp};
        legend.units['e'] = {.race = 20, .side = 0x100, .hp = 30.0};
        build({"#######", "#.ub..#", "#....e#", "#######"});
        make_plain_attack();
        row.flags[0x57 - 80] = c.row_flag ? 0x80 : 0;
        battle::turn_command_t command(info::unset_int, &row, 0);
        command.target_object = floor.shared_unit('b');
        bool called = false;
        // The handler reports what it is handed: 'e', with the unset defeat value, by the user.
        logic::defeat_outcomes().emit_dead_to_hide_like_so = [&](act::action_t& handed, battle::unit::unit_t& user,
                                                                   const logic::death_handler_t& on_death) {
            called = true;
            EXPECT_EQ(&user, &unit('u'));
            calls.clear();
            act::unit_t record(unit('e'));
            record.doa = std::int32_t(0x80000000u);
            EXPECT_TRUE(on_death(handed, record, record.doa, 0, &user, floor.shared_unit('e'), false, nullptr));
            EXPECT_EQ(record.dead_reason, 6);
        };
        // The blow that fells the leader marks its defeat.
        struct restore_t {
            ~restore_t() { logic::install_survival_support(logic::survival_support); }
        } restore;
        logic::install_survival_support([this, &c](const battle::unit::unit_t& target) -> std::optional<double> {
            if (act::subject_t* subject = logic::last_subject_for_unit(*order, target);
                subject && &target == &unit('b') && c.leader_hp < 2.0)
                subject->doa = 1;
            return std::nullopt;
        });
        resolve(command);
        EXPECT_EQ(called, c.called);
        if (c.called) {
            EXPECT_EQ(calls, "unhide(e) defeated(e by u code 6) ");
            EXPECT_FALSE(system().units.contains(std::uint32_t(unit('e').unit_id)));
        }
    }
}

TEST_F(Resolver, ASweepFollowsTheLineOrSamplesTheWay)
{
    build({"##########", "#........#", "#........#", "#........#", "#........#", "#........#", "##########"});
    const auto cells = [](std::initializer_list<stratum::cell_pos> list) {
        std::vector<stratum::grid_no> numbers;
        for (const stratum::cell_pos cell : list)
            numbers.push_back(stratum::to_grid_no(cell));
        std::ranges::sort(numbers);
        return numbers;
    };
    const stratum::cell_box user = stratum::cell_box::single({1, 4});
    const struct {
        const char* name;
        bool one_cell;
        stratum::cell_box box;
        std::vector<stratum::grid_no> target_cells;
        std::vector<stratum::grid_no> path;
    } cases[] = {
        {"a far diagonal", true, stratum::cell_box::single({4, 1}), cells({{4, 1}}), cells({{2, 3}, {3, 2}})},
        {"a straight row", true, stratum::cell_box::single({5, 4}), cells({{5, 4}}), cells({{2, 4}, {3, 4}, {4, 4}})},
        // Samples start a quarter cell from the user's centre, still over its own cell.
        {"off the lines: sampled", true, stratum::cell_box::single({4, 3}), cells({{4, 3}}),
         cells({{1, 4}, {2, 4}, {3, 3}})},
        {"a larger user: sampled", false, stratum::cell_box::single({4, 1}), cells({{4, 1}}),
         cells({{1, 4}, {2, 3}, {3, 2}})},
    };
    for (const auto& c : cases) {
        std::vector<stratum::grid_no> expected = c.path;
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        std::vector<stratum::grid_no> path = logic::sweep_path_cells(user, c.one_cell, c.box, c.target_cells);
        path.erase(std::unique(path.begin(), path.end()), path.end());
        EXPECT_EQ(path, expected) << c.name;
    }
}

// An attack row of the player that sweeps its way (byte 34 bit 6, byte 86 bit 4).
void make_sweeping_attack(info::skillinf_t& row)
{
    row.effect_kind = 2;
    row.param = 0x400000;
    row.flags[86 - 80] = 0x10;
    for (std::int32_t& value : row.values)
        value = info::unset_int;
}

TEST_F(Resolver, ThePlayersRangedAttackTouchesTheRadarAlongItsWay)
{
    build({"#########", "#.......#", "#....e..#", "#.......#", "#.......#", "#.u.....#", "#########"});
    make_sweeping_attack(row);
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command);
    const act::touch_ladar_so* touched = nullptr;
    for (const auto& suborder : order->suborders)
        if (const auto* found = dynamic_cast<const act::touch_ladar_so*>(suborder.get()))
            touched = found;
    ASSERT_NE(touched, nullptr);
    std::vector<stratum::grid_no> expected{stratum::to_grid_no({3, 4}), stratum::to_grid_no({4, 3}),
                                           stratum::to_grid_no({5, 2})};
    std::ranges::sort(expected);
    EXPECT_EQ(touched->cells, expected) << "the target cell and the diagonal before it";
}

TEST_F(Resolver, ThePlayersRangedAttackIgnitesTheHiddenTrapsOnItsWay)
{
    legend.lowers['t'] = {.race = 2082};
    legend.lowers['o'] = {.race = 2082};
    build({"#########", "#.......#", "#....e..#", "#.......#", "#..t..o.#", "#.u.....#", "#########"});
    for (const auto& [letter, lower] : floor.lowers)
        static_cast<battle::unit::ltrap_t&>(*lower).ext = true;
    make_sweeping_attack(row);
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command);
    const auto trap = [&](char letter) -> battle::unit::ltrap_t& {
        return static_cast<battle::unit::ltrap_t&>(*floor.lowers.find(letter)->second);
    };
    EXPECT_FALSE(trap('t').ext) << "on the diagonal the attack flew along";
    EXPECT_TRUE(trap('o').ext) << "off the way";
    std::vector<std::int32_t> ignited;
    for (const auto& suborder : order->suborders)
        if (const auto* ignite = dynamic_cast<const act::ignite_actor_t*>(suborder.get()))
            ignited.push_back(ignite->unit);
    EXPECT_EQ(ignited, std::vector<std::int32_t>{trap('t').unit_id});
}

TEST_F(Resolver, AComputerControlledUserRemembersTheSkillsItUsed)
{
    build(two_foes);
    unit('e').ai().known_ids_on = true;
    battle::turn_command_t command(info::unset_int, &row, 0);
    std::uint8_t options = announce_with_costs;
    logic::resolve_action(orders, order, unit('e'), false, command, &no_flags, 1, 0, nullptr, &options, nullptr,
                          nullptr, nullptr, 0, 0);
    EXPECT_EQ(unit('e').ai().known_ids, (std::set<std::int32_t>{row.id}));
    unit('g').ai().known_ids_on = false;
    logic::resolve_action(orders, order, unit('g'), false, command, &no_flags, 1, 0, nullptr, &options, nullptr,
                          nullptr, nullptr, 0, 0);
    EXPECT_TRUE(unit('g').ai().known_ids.empty()) << "no memory kept";
}

TEST_F(Resolver, ASilentSkillSpeaksOnlyWhenItMeetsAnOrdinaryUnit)
{
    // The silent rule follows the check for a named skill: the skill needs a name.
    const std::filesystem::path texts = platform::fs::module_path().parent_path() / "data" / "btText.dat";
    std::filesystem::create_directories(texts.parent_path());
    const auto bytes = tools::document_from_json(
        R"({"2": {"203": "A hush."}, "1": {")" + std::to_string(row.id) + R"(": "Hush"}})", "btText.json");
    write_file_bytes(texts, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    battle::reset_bt_text();
    legend.units['s'] = {.race = 1011, .side = 0x100}; // inert by its row
    row.flags[87 - 80] = 0x80;
    const struct {
        const char* name;
        std::vector<char> targets;
        bool spoken;
    } cases[] = {{"only inert units", {'s'}, false}, {"an ordinary unit too", {'s', 'e'}, true}};
    for (const auto& c : cases) {
        build({"#######", "#.u.e.#", "#...s.#", "#######"});
        std::vector<std::shared_ptr<battle::unit::unit_t>> preset;
        for (const char letter : c.targets)
            preset.push_back(floor.shared_unit(letter));
        battle::turn_command_t command(info::unset_int, &row, 0);
        resolve(command, 1, announce_with_costs, &no_flags, &preset);
        std::vector<std::string> lines;
        for (const auto& suborder : order->suborders)
            if (const auto* line = dynamic_cast<const act::show_log_t<0>*>(suborder.get()))
                lines.emplace_back(line->message.view());
        EXPECT_EQ(lines, c.spoken ? std::vector<std::string>{"A hush."} : std::vector<std::string>{}) << c.name;
    }
    std::filesystem::remove(texts);
    battle::reset_bt_text();
}

TEST_F(Resolver, ATargetAnAttackMarkedForAChangeOfFormIsReplacedAfterItsActions)
{
    constexpr std::int32_t transforms_at_half = 0x2C000F1E; // into kind 2100
    legend.units['e'] = {.race = 2101, .side = 0x100, .hp = 40.0};
    build({"#########", "#.e.u...#", "#########"});
    give_passive(unit('e'), transforms_at_half);
    make_plain_attack();
    std::set<std::uint32_t> before;
    for (const auto& [id, object] : system().units)
        before.insert(id);
    battle::turn_command_t command(info::unset_int, &row, 0);
    resolve(command, 1);
    std::vector<std::int32_t> made;
    for (const auto& [id, object] : system().units)
        if (!before.contains(id))
            made.push_back(dynamic_cast<battle::unit::unit_t&>(*object).race->id);
    EXPECT_EQ(made, std::vector<std::int32_t>{2100});
    std::size_t erased = 0;
    for (const auto& suborder : order->suborders)
        if (const auto* erase = dynamic_cast<const act::erase_actors_t*>(suborder.get()))
            erased += erase->units == std::vector<std::int32_t>{unit('e').unit_id};
    EXPECT_EQ(erased, 1u);
}

} // namespace
