// What a change of a unit's condition list reports beyond the list: the form and its HP, the
// hug, the companion, the level and the end messages, each through its callback in order.
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/unit_controllers.h"
#include "battle/logic/outcomes/condition_transitions.h"
#include "battle/system/party/player_companion.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/hug.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;

constexpr std::int32_t relocating = 0x24000006, hug = 0x24000007, transformed = 0x24000011,
                       hidden = 0x24000012, counted = 0x24000015, disguised = 0x24000019,
                       darkness = 0x24000028, level_on_end = 0x2400002D, companion = 0x24000032,
                       quiet_transformation = 0x24800001;
constexpr std::int32_t disguise_passive = 0x2C000090; // kind 84: rows 13, 20, 30, 40
constexpr std::uint32_t foe = 0x0100, foe_hiding = 0x0400, foe_sized = 0x0200;

// Every report as one line, in call order; the first word of a message stands for it.
struct recorder_t {
    std::vector<std::string> calls;
    bool darkness_answer = false;

    // The first `count` words, each followed by a space but the last.
    static std::string first_words(const string_t& text, int count)
    {
        std::istringstream words{std::string(text.c_str())};
        std::string word, result;
        for (int i = 0; i < count && words >> word; ++i)
            result += (i ? " " : "") + word;
        return result;
    }
    outcome_callbacks_t callbacks()
    {
        outcome_callbacks_t set;
        set.log = [this](const string_t& message, CL_TIMING timing, bool paired) {
            calls.push_back("log " + first_words(message, 1) + " " + std::to_string(timing) + (paired ? " paired" : ""));
        };
        set.spare = [this](bool) { calls.push_back("spare"); };
        set.footer = [this](std::int32_t kind, float scale, bool hiding, bool quiet, std::int32_t marker,
                            const battle::act::footer_value_t& footer) {
            std::ostringstream line;
            line << "footer " << std::hex << kind << std::dec << " scale " << scale << (hiding ? " hiding" : "")
                 << (quiet ? " quiet" : "") << " marker " << marker << " text '" << footer.text.c_str() << "' hp "
                 << footer.hp << "/" << footer.max_hp << " pinch " << footer.pinch;
            calls.push_back(line.str());
        };
        set.relocation = [this](bool present) { calls.push_back(present ? "relocation on" : "relocation off"); };
        set.hug = [this](battle::unit::unit_t& held, bool released) {
            calls.push_back((released ? "released " : "held ") + std::to_string(held.unit_id));
        };
        set.aura = [this](bool on) { calls.push_back(on ? "aura on" : "aura off"); };
        set.darkness = [this] {
            calls.push_back("darkness");
            return darkness_answer;
        };
        set.companion = [this](std::shared_ptr<battle::unit::bogey_unit_t>&& added, std::shared_ptr<void>&& handle,
                               std::shared_ptr<battle::unit::bogey_unit_t>&& removed) {
            calls.push_back(std::string("companion") + (added ? " added" : "") + (handle ? " handle" : "") +
                            (removed ? " removed " + std::to_string(removed->unit_id) : ""));
        };
        set.level = [this](std::int32_t levels, const string_t& message) {
            calls.push_back("level " + std::to_string(levels) + " " + first_words(message, 2));
        };
        return set;
    }
};

class ConditionTransitions : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::bt_text_table_t& texts = battle::bt_text_table();
        texts.needs_load = false;
        for (const std::int32_t id : {40, 43, 46, 49, 55, 63, 92, 200, 202, 326})
            texts.groups[battle::bt_text_message_group].texts[id] = string_t(("t" + std::to_string(id) + " <unit>").c_str());
        texts.groups[battle::bt_text_message_group].texts[302] = "up <str> !";
        texts.groups[battle::bt_text_message_group].texts[3] = "t3 <unit>";
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        RuleTest::TearDown();
    }
    void build(const std::vector<std::string>& rows, const legend_t& legend)
    {
        floor = build_fixture_floor(system(), rows, legend);
    }
    // Two foes: 'h' may hold 'e'.
    void build_holder_and_held(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['h'] = {.race = 2050, .side = foe};
        legend.units['e'] = {.race = 2050, .side = foe};
        build(rows, legend);
    }
    std::vector<std::string> compose(battle::unit::unit_t& unit, const condition_ids_t& before,
                                     const condition_ids_t& after, const condition_skip_t& skip = {},
                                     std::uint8_t variant = 0)
    {
        recorder.calls.clear();
        compose_outcome_log(unit, before, after, skip, variant, recorder.callbacks());
        return recorder.calls;
    }

    fixture_floor_t floor;
    recorder_t recorder;
};

TEST_F(ConditionTransitions, AHidingChangeThatLeavesRowAndFlagAsTheyWereShowsNoNewForm)
{
    legend_t legend;
    legend.units['e'] = {.race = 2050, .side = foe | foe_hiding};
    build({"#####", "#.e.#", "#####"}, legend);
    EXPECT_EQ(compose(floor.unit('e'), {}, {hidden}), std::vector<std::string>{});
}

TEST_F(ConditionTransitions, ATransformationIsQuietExactlyWhenTheNewListMarksIt)
{
    legend_t legend;
    legend.units['a'] = {.race = 2050, .side = foe, .hp = 5.0};
    legend.units['b'] = {.race = 2050, .side = foe, .hp = 5.0};
    build({"#####", "#a.b#", "#####"}, legend);
    for (const auto& [letter, after, quiet] : {std::tuple{'a', condition_ids_t{transformed}, false},
                                               std::tuple{'b', condition_ids_t{transformed, quiet_transformation}, true}}) {
        battle::unit::unit_t& unit = floor.unit(letter);
        const std::vector<std::string> calls = compose(unit, {}, after);
        ASSERT_FALSE(calls.empty()) << letter;
        EXPECT_EQ(calls[0].find(quiet ? "footer 21000122 scale 1 quiet marker 0" : "footer 21000122 scale 1 marker 0"), 0u)
            << calls[0];
        EXPECT_EQ(unit.race->id, 0x122);
    }
}

TEST_F(ConditionTransitions, ATransformedFormWithoutItsRowKeepsTheOriginalForm)
{
    legend_t legend;
    legend.units['e'] = {.race = 2050, .side = foe | foe_sized}; // one cell: form 0x123, which is missing
    build({"#####", "#.e.#", "#####"}, legend);
    EXPECT_EQ(compose(floor.unit('e'), {}, {transformed}), std::vector<std::string>{});
    EXPECT_EQ(floor.unit('e').race->id, 2050);
}

TEST_F(ConditionTransitions, AHostileUnitThatStopsHidingComesBackWithAtLeastOneHitPoint)
{
    legend_t legend;
    legend.units['e'] = {.race = 2050, .side = foe | foe_hiding, .hp = 0.4};
    build({"#####", "#.e.#", "#####"}, legend);
    battle::unit::unit_t& unit = floor.unit('e');
    const std::vector<std::string> calls = compose(unit, {hidden}, {});
    EXPECT_DOUBLE_EQ(unit.get_hp(), 1.0);
    EXPECT_FALSE(unit.side_flags & foe_hiding);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].find("footer"), 0u);
    EXPECT_EQ(calls[0].find(" hiding"), std::string::npos);
    EXPECT_NE(calls[0].find("hp 1/"), std::string::npos) << calls[0];
}

TEST_F(ConditionTransitions, HitPointsFollowAGrowingMaximumByItsWholePointsAndStayWhenItFalls)
{
    legend_t legend;
    // Inert with a maximum of 1 HP; any other form's maximum is at least the HP it has.
    legend.units['e'] = {.race = 2130, .side = foe, .hp = 30.0};
    build({"#####", "#.e.#", "#####"}, legend);
    battle::unit::unit_t& unit = floor.unit('e');
    const double old_max = unit.get_max_hp();
    const double clamped = unit.effective_hp();
    compose(unit, {}, {transformed});
    const double new_max = unit.get_max_hp();
    ASSERT_GE(std::floor(new_max) - std::floor(old_max), 1.0) << "the form must raise the maximum";
    EXPECT_DOUBLE_EQ(unit.get_hp(), clamped + std::floor(new_max) - std::floor(old_max));

    const double hp = unit.get_hp();
    compose(unit, {transformed}, {});
    ASSERT_LT(unit.get_max_hp(), new_max);
    EXPECT_DOUBLE_EQ(unit.get_hp(), hp);
}

TEST_F(ConditionTransitions, ADisguisedFoeTakesTheDrawnKindWithItsNameAndMarkerQuietly)
{
    legend_t legend;
    legend.units['e'] = {.race = 2050, .side = foe};
    build({"#####", "#.e.#", "#####"}, legend);
    battle::unit::unit_t& unit = floor.unit('e');
    give_passive(unit, disguise_passive);
    const info::unitinf_t* row = info::find_unitinf(collect_passive_ids(unit).unit_id);
    ASSERT_NE(row, nullptr);
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[row->id] = "Moss";
    const std::vector<std::string> calls = compose(unit, {}, {disguised});
    ASSERT_FALSE(calls.empty());
    std::ostringstream kind;
    kind << std::hex << row->image_id();
    EXPECT_EQ(calls[0].find("footer " + kind.str() + " scale 1 quiet marker 3 text 'Moss'"), 0u) << calls[0];
    EXPECT_EQ(unit.race, row);
    // The look is drawn once: the record stays with the AI.
    EXPECT_EQ(disguise_look(dynamic_cast<battle::unit::enemy_unit_t&>(unit)).row, row);
}

// The routine asks the callback whatever the unit (the sets answer by its class): a foe that can
// gain a level shows the level step skipped.
TEST_F(ConditionTransitions, EndedDarknessAnsweredTrueSkipsFormRelocationAndLevelButNotHugOrMessages)
{
    build_holder_and_held({"#####", "#he.#", "#####"});
    battle::unit::unit_t& holder = floor.unit('h');
    battle::unit::unit_t& held = floor.unit('e');
    battle::unit::begin_hug(held, holder);
    const std::int32_t level = holder.level();
    recorder.darkness_answer = true;
    const condition_ids_t before{relocating, hug, transformed, darkness, level_on_end};
    EXPECT_EQ(compose(holder, before, {}),
              (std::vector<std::string>{"darkness", "released " + std::to_string(held.unit_id), "log t55 0",
                                        "log t200 0", "log t92 0"}));
    EXPECT_EQ(holder.level(), level);
    EXPECT_EQ(holder.race->id, 2050); // no form

    recorder.darkness_answer = false;
    const std::vector<std::string> calls = compose(holder, {relocating, darkness, level_on_end}, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"darkness", "relocation off", "level 1 up t3", "log t55 0"}));
    EXPECT_EQ(holder.level(), level + 1);
}

TEST_F(ConditionTransitions, EndMessagesFollowTheOldListWithTheirTimingsFlagsAndSkips)
{
    build_holder_and_held({"#####", "#he.#", "#####"});
    battle::unit::unit_t& holder = floor.unit('h');
    const std::string released = "released " + std::to_string(floor.unit('e').unit_id);
    struct case_t {
        const char* name;
        condition_ids_t before, after;
        condition_skip_t skip;
        std::uint8_t variant;
        std::vector<std::string> calls;
    };
    const std::vector<case_t> cases = {
        {"two ended in list order", {0x24000001, counted}, {}, {}, 0, {"log t40 0", "log t63 2"}},
        {"the paired line", {0x24000004}, {}, {}, 0, {"log t49 0 paired"}},
        {"one kept", {0x24000001, 0x24000002}, {0x24000002}, {}, 0, {"log t40 0"}},
        {"a gained one says nothing", {}, {0x24000001}, {}, 0, {}},
        {"the hug by its variant", {hug}, {}, {}, 2, {released, "log t202 0"}},
        {"a skipped hug still lets go", {0x24000001, hug}, {}, {hug}, 0, {released, "log t40 0"}},
        {"no message for an unlisted id", {disguised}, {}, {}, 0, {}},
        {"no row, no message", {0x24000003}, {}, {}, 0, {}},
    };
    for (const case_t& c : cases) {
        if (std::find(c.before.begin(), c.before.end(), hug) != c.before.end())
            battle::unit::begin_hug(floor.unit('e'), holder);
        EXPECT_EQ(compose(holder, c.before, c.after, c.skip, c.variant), c.calls) << c.name;
    }
}

TEST_F(ConditionTransitions, AReleasedUnitIsPutDownOnTheFreeCellNearestWhereItWasHeld)
{
    build_holder_and_held({"######", "#h.e.#", "######"});
    battle::unit::unit_t& holder = floor.unit('h');
    battle::unit::unit_t& held = floor.unit('e');
    battle::unit::begin_hug(held, holder);
    const stratum::cell_pos place = holder.hug.owned->held_position();
    compose(holder, {hug}, {});
    EXPECT_FALSE(holder.hug.in_hug());
    EXPECT_FALSE(held.hug.in_hug());
    const stratum::cell_box box = held.area;
    EXPECT_EQ(box.x1 - box.x0, held.size);
    EXPECT_LE(std::abs(box.x0 - place.x) + std::abs(box.y0 - place.y), 2) << "near where it was held";
}

// A blow's hold sits on the unit it struck while the giver holds it: the hold's end on the held
// unit ends the giver's hug and puts the unit down off the giver's cell.
TEST_F(ConditionTransitions, AHoldEndingOnTheHeldUnitEndsItsHoldersHugAndPutsItDown)
{
    build_holder_and_held({"######", "#h.e.#", "######"});
    battle::unit::unit_t& holder = floor.unit('h');
    battle::unit::unit_t& held = floor.unit('e');
    battle::unit::begin_hug(held, holder);
    held.area = holder.area; // brought onto the holder's footprint
    EXPECT_EQ(compose(held, {hug}, {}), (std::vector<std::string>{"released " + std::to_string(held.unit_id), "log t200 0"}));
    EXPECT_FALSE(holder.hug.in_hug());
    EXPECT_FALSE(held.hug.in_hug());
    EXPECT_NE(held.area.x0, holder.area.x0) << "put down off the holder's cell";
}

TEST_F(ConditionTransitions, AHugWhosePartnerIsGoneReportsNothingAndABegunHugNamesTheHeldUnit)
{
    build_holder_and_held({"#####", "#he.#", "#####"});
    battle::unit::unit_t& holder = floor.unit('h');
    EXPECT_EQ(compose(holder, {hug}, {hug}), std::vector<std::string>{});
    EXPECT_EQ(compose(holder, {hug}, {}), std::vector<std::string>{"log t200 0"}); // no hug to end
    battle::unit::begin_hug(floor.unit('e'), holder);
    EXPECT_EQ(compose(holder, {}, {hug}), std::vector<std::string>{"held " + std::to_string(floor.unit('e').unit_id)});
}

TEST_F(ConditionTransitions, TheCompanionConditionExchangesThePlayersCompanion)
{
    struct case_t {
        std::int32_t race;
        condition_ids_t before, after;
        const char* calls_start;
        std::int32_t proxy_race; // 0: none afterwards
    };
    for (const case_t& c : {case_t{2100, {}, {companion}, "companion removed", 0},
                            case_t{10, {}, {companion}, "companion added handle removed", 20},
                            case_t{10, {companion}, {}, "companion removed", 0}}) {
        legend_t legend;
        legend.units['p'] = {.race = c.race, .side = 0x01};
        build({"#####", "#.p.#", "#####"}, legend);
        system().player_proxy.reset();
        const auto pending = build_player_actors(system(), 20, {}, nullptr, 2).companion;
        ASSERT_NE(pending, nullptr);
        const std::vector<std::string> calls = compose(floor.unit('p'), c.before, c.after);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], std::string(c.calls_start) + " " + std::to_string(pending->unit_id)) << c.race;
        if (c.proxy_race)
            EXPECT_EQ(system().player_proxy->race->id, c.proxy_race);
        else
            EXPECT_EQ(system().player_proxy, nullptr);
    }
}

TEST_F(ConditionTransitions, TheCompanionEndMessageNamesThePartnerOfThePairedForms)
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['q'] = {.race = 2100, .side = 0x0100};
    build({"#####", "#pq.#", "#####"}, legend);
    battle::bt_text_table().groups[battle::bt_text_message_group].texts[326] = "t326 <unit>";
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[20] = "Twenty";
    battle::bt_text_table().groups[battle::bt_text_name_group].texts[2100] = "Other";
    CL_TIMING timing = cl_never;
    bool paired = true;
    EXPECT_NE(std::string(condition_end_message(floor.unit('p'), companion, 0, timing, paired).c_str()).find("Twenty"),
              std::string::npos);
    EXPECT_EQ(timing, cl_default);
    EXPECT_FALSE(paired);
    EXPECT_NE(std::string(condition_end_message(floor.unit('q'), companion, 0, timing, paired).c_str()).find("Other"),
              std::string::npos);
}

TEST_F(ConditionTransitions, OnlyAUnitOtherThanThePlayerGainsALevelWhenItsConditionEnds)
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['e'] = {.race = 2050, .side = foe};
    build({"#####", "#pe.#", "#####"}, legend);
    const std::int32_t player_level = floor.unit('p').level();
    const std::int32_t foe_level = floor.unit('e').level();
    EXPECT_EQ(compose(floor.unit('p'), {level_on_end}, {}), std::vector<std::string>{});
    EXPECT_EQ(floor.unit('p').level(), player_level);
    EXPECT_EQ(compose(floor.unit('e'), {level_on_end}, {}), std::vector<std::string>{"level 1 up t3"});
    EXPECT_EQ(floor.unit('e').level(), foe_level + 1);
}

} // namespace
} // namespace orvane::test
