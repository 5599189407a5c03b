#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/effects/companions/companion_rows.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/effects/companions/companion_summons.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/action_test.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/record_sections.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <set>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t permanent_passive = 0x2C0000B2; // kind 131

// 'a', the player, summons; 'c' is a plain companion, 'k' a permanent one, 's' a summoned one.
class CompanionSummons : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::install_game_rules();
        set_log_texts({{112, "came <unit>"},
                       {289, "left <unit>"},
                       {292, "refused <unit>"},
                       {294, "<unit> replaces <str>"},
                       {300, "<unit> answers <str>"}});
        legend.units['a'] = {.race = 10, .side = 0x01};
        legend.units['c'] = {.race = plain_kind, .side = 0x02, .valet = true};
        legend.units['k'] = {.race = family_a, .side = 0x02, .valet = true};
        legend.units['s'] = {.race = summoned_kind, .side = 0x02, .valet = true};
    }

    void draw(const std::vector<std::string>& rows)
    {
        build(rows, legend);
        for (const auto& [letter, unit] : floor.units)
            if (auto valet = std::dynamic_pointer_cast<battle::unit::valet_unit_t>(unit))
                battle::add_member(system(), valet);
    }

    template <class Action>
    bool use(logic::unit_states_t& targets)
    {
        Action action(context(), skill_row);
        return action.global_before_compute(targets);
    }

    // The log lines that begin with the text's own word.
    std::size_t lines_starting(const std::string& word) const
    {
        const auto lines = log_messages();
        return std::size_t(std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(word); }));
    }
    std::size_t lines_containing(const std::string& word) const
    {
        const auto lines = log_messages();
        return std::size_t(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.find(word) != std::string::npos; }));
    }

    bool on_floor(const battle::unit::unit_t& unit) const
    {
        return system().units.find(std::uint32_t(unit.unit_id)) != system().units.end();
    }

    std::vector<const act::add_valet_cockpit_so*> cockpits() const
    {
        std::vector<const act::add_valet_cockpit_so*> found;
        for (const auto& suborder : order->suborders)
            if (const auto* cockpit = dynamic_cast<const act::add_valet_cockpit_so*>(suborder.get()))
                found.push_back(cockpit);
        return found;
    }

    legend_t legend;
};

TEST_F(CompanionSummons, TheChosenKindComesAfterTheOthersLeave)
{
    draw({"#########", "#a.c..k.#", "#.......#", "#########"});
    give_passive(floor.unit('k'), permanent_passive);
    command.origin = summoned_kind;
    logic::unit_states_t targets;
    targets.push_back(std::make_unique<logic::unit_state_t>(floor.shared_unit('c')));
    ASSERT_TRUE(use<logic::summon_t>(targets));

    // The old target list gave way to the new companion.
    ASSERT_EQ(targets.size(), 1u);
    battle::unit::unit_t& fielded = *targets.front()->unit;
    ASSERT_NE(fielded.race, nullptr);
    EXPECT_EQ(fielded.race->id, summoned_kind);
    EXPECT_TRUE(on_floor(fielded));
    EXPECT_EQ(order->target_box, act::area_of(fielded.area));
    // It arrived: it acts no more this turn.
    const logic::ai_t& ai = fielded.ai();
    EXPECT_TRUE(ai.turn_hold_1 && ai.turn_hold_2 && ai.turn_hold_3 && ai.turn_hold_4 && ai.effect_hold);
    ASSERT_EQ(cockpits().size(), 1u);
    EXPECT_EQ(cockpits().front()->cockpit.kind_id, summoned_kind);
    EXPECT_EQ(cockpits().front()->cockpit.unit, fielded.unit_id);

    // The plain companion left with its line; the permanent one stays.
    EXPECT_FALSE(on_floor(floor.unit('c')));
    EXPECT_LT(floor.unit('c').get_hp(), 1.0);
    EXPECT_TRUE(on_floor(floor.unit('k')));
    EXPECT_EQ(lines_starting("left"), 1u);
    EXPECT_EQ(lines_starting("came"), 1u);
}

TEST_F(CompanionSummons, SpecialCaptureModeRefusesTheSummon)
{
    draw({"#########", "#a.c....#", "#########"});
    system().special_capture = true;
    command.origin = summoned_kind;
    logic::unit_states_t targets;
    EXPECT_FALSE(use<logic::summon_t>(targets));
    EXPECT_TRUE(targets.empty());
    EXPECT_EQ(log_messages().size(), 1u);
    EXPECT_EQ(lines_starting("refused"), 1u);
    EXPECT_TRUE(on_floor(floor.unit('c')));
}

TEST_F(CompanionSummons, ALivingSummonedCompanionIsSentBackInstead)
{
    draw({"#########", "#a.s.c..#", "#########"});
    skill_row.param = plain_kind;
    logic::unit_states_t targets;
    EXPECT_TRUE(use<logic::s_summon_t>(targets));
    EXPECT_TRUE(targets.empty());
    EXPECT_FALSE(on_floor(floor.unit('s')));
    // Only the summoned one went; the plain companion is no summon.
    EXPECT_TRUE(on_floor(floor.unit('c')));
    EXPECT_EQ(log_messages().size(), 1u);
    EXPECT_EQ(lines_starting("left"), 1u);
}

TEST_F(CompanionSummons, ADeadSummonIsReplacedQuietlyWithTheRowsKindAndCondition)
{
    draw({"#########", "#a.s....#", "#########"});
    floor.unit('s').set_hp(0.0, false);
    skill_row.id = 0x10000300;
    skill_row.param = plain_kind;
    skill_row.values[0] = summon_condition;
    skill_row.values[1] = 0;
    logic::unit_states_t targets;
    ASSERT_TRUE(use<logic::s_summon_t>(targets));
    ASSERT_EQ(targets.size(), 1u);
    battle::unit::unit_t& fielded = *targets.front()->unit;
    EXPECT_EQ(fielded.race->id, plain_kind);
    EXPECT_EQ(dynamic_cast<battle::unit::valet_unit_t&>(fielded).member_arg, 0x10000300)
        << "the summoning skill is kept by the companion";
    EXPECT_TRUE(fielded.has_passive_id(summon_condition));
    EXPECT_FALSE(on_floor(floor.unit('s')));
    EXPECT_EQ(lines_starting("left"), 0u) << "the old summon goes quietly";
    EXPECT_EQ(lines_containing("replaces"), 1u);
}

TEST_F(CompanionSummons, AChoiceAmongKindsAllOnTheFloorSummonsNothing)
{
    // The listed kinds 2200 (dead, so no summon to send back) and 2201 both stand on the floor.
    draw({"#########", "#a.s.c..#", "#########"});
    floor.unit('s').set_hp(0.0, false);
    data::get_or_add_valet(plain_kind);
    skill_row.param = -1;
    skill_row.values[0] = summon_condition;
    logic::unit_states_t targets;
    bool answer = true;
    const stream_steps_t drawn = streams_drawn_by([&] { answer = use<logic::s_summon_t>(targets); });
    EXPECT_FALSE(answer);
    EXPECT_EQ(drawn, (stream_steps_t{{"companion", 1}}));
    EXPECT_TRUE(on_floor(floor.unit('s')));
    EXPECT_TRUE(on_floor(floor.unit('c')));
    EXPECT_TRUE(log_messages().empty());
}

TEST_F(CompanionSummons, ARecallTakesAwayCompanionsOneOfEachFamily)
{
    draw({"#########", "#a......#", "#.......#", "#########"});
    for (const std::int32_t id : {summoned_kind, plain_kind, family_a, family_b})
        data::get_or_add_valet(id);
    data::change_valet(summoned_kind)->removed = 1;
    skill_row.param = 10;
    skill_row.values[0] = summon_condition;
    skill_row.values[1] = 7;
    logic::unit_states_t targets;
    bool answer = false;
    const stream_steps_t drawn = streams_drawn_by([&] { answer = use<logic::r_summon_t>(targets); });
    EXPECT_TRUE(answer);
    EXPECT_EQ(drawn, (stream_steps_t{{"recall", 1}}));
    EXPECT_TRUE(data::dungeon_record().recalled);
    // The removed one stays away; of the family one comes.
    std::set<std::int32_t> kinds;
    for (const auto& target : targets) {
        kinds.insert(target->unit->race->id);
        EXPECT_TRUE(target->unit->has_passive_id(summon_condition));
    }
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_TRUE(kinds.contains(plain_kind));
    EXPECT_TRUE(kinds.contains(family_a) != kinds.contains(family_b));
}

TEST_F(CompanionSummons, ARecallTriesTheNextCompanionAndStopsAtItsCount)
{
    draw({"#########", "#a......#", "#########"});
    struct case_t {
        const char* name;
        std::int32_t count;
        std::size_t fielded;
    } const cases[] = {
        {"none asked", 0, 0},
        {"one asked, the kind without a row fails", 1, 1},
    };
    data::get_or_add_valet(9999); // no unit row
    data::get_or_add_valet(plain_kind);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::change_dungeon_record().recalled = false;
        skill_row.param = c.count;
        logic::unit_states_t targets;
        bool answer = !c.fielded;
        const stream_steps_t drawn = streams_drawn_by([&] { answer = use<logic::r_summon_t>(targets); });
        EXPECT_EQ(answer, c.fielded != 0);
        EXPECT_EQ(targets.size(), c.fielded);
        EXPECT_EQ(drawn, (stream_steps_t{{"recall", 1}}));
        EXPECT_TRUE(data::dungeon_record().recalled);
    }
}

TEST_F(CompanionSummons, AnExcludedCompanionIsNotDismissed)
{
    draw({"#########", "#a.c.s..#", "#########"});
    logic::find_or_add_subject(*order, floor.unit('c')).hit_level = 1;
    logic::dismiss_companions(system(), *order, {floor.shared_unit('c'), nullptr, floor.shared_unit('s')}, false);
    EXPECT_TRUE(on_floor(floor.unit('c')));
    EXPECT_GE(floor.unit('c').get_hp(), 1.0);
    EXPECT_FALSE(on_floor(floor.unit('s')));
    EXPECT_EQ(logic::find_or_add_subject(*order, floor.unit('s')).hit_level, 2);
    EXPECT_EQ(logic::find_or_add_subject(*order, floor.unit('s')).removal_mode, 3);
    EXPECT_EQ(log_messages().size(), 1u);
}

} // namespace
