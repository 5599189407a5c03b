#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/effects/companions/capture_actions.h"
#include "battle/logic/resolver/builtin_actions.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t capturable_kind = 2101; // becomes 2100 at the second attempt
constexpr std::int32_t becomes = 2100;
constexpr std::int32_t enchantment = 0x2C0009B0;

// 'a', the player, captures; 'b' and 'c' are capturable foes, 'c' in a pinch; 'n' has no capture
// row; 'q' is a companion.
class Captures : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend;
        legend.units['a'] = {.race = 10, .side = 0x01};
        legend.units['b'] = {.race = capturable_kind, .side = 0x0100};
        legend.units['c'] = {.race = capturable_kind, .side = 0x0100, .hp = 10.0};
        legend.units['n'] = {.race = 20, .side = 0x0100};
        legend.units['q'] = {.race = capturable_kind, .side = 0x02};
        build({"#######", "#abcnq#", "#######"}, legend);
        skill_row.effect_kind = 11;
    }

    void TearDown() override
    {
        logic::install_capture_chance(nullptr);
        ActionTest::TearDown();
    }

    // One capture attempt by a fresh action on a subject of the hit state.
    bool capture(char letter, std::int32_t hit_level, act::subject_t*& subject)
    {
        logic::capture_t action(context(), skill_row);
        const auto target = state_of(letter);
        subject = &logic::find_or_add_subject(*order, floor.unit(letter));
        subject->hit_level = hit_level;
        return action.run(*subject, *target);
    }

    static std::int32_t attempts() { return data::id_value(data::id_map_t::capture_counts, becomes); }
};

TEST_F(Captures, TheRequiredCountCapturesWithoutAChance)
{
    act::subject_t* subject = nullptr;
    give_passive(floor.unit('b'), enchantment);
    // The first attempt fails outside a pinch: texts 120 and 307.
    EXPECT_FALSE(capture('b', 2, subject));
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(log_messages().size(), 2u);
    EXPECT_EQ(data::find_valet(becomes), nullptr);
    // The second reaches the required count.
    EXPECT_TRUE(capture('b', 2, subject));
    EXPECT_EQ(attempts(), 2);
    ASSERT_NE(data::find_valet(becomes), nullptr);
    EXPECT_EQ(subject->seize, 1);
    EXPECT_EQ(subject->removal_mode, 1) << "the resolver takes a captured unit off the field";
    EXPECT_FALSE(floor.unit('b').has_passive_id(enchantment));
    ASSERT_EQ(data::capture_record().capture_events.size(), 1u);
    EXPECT_EQ(data::capture_record().capture_events.front().first, becomes);
    EXPECT_EQ(data::capture_record().capture_events.front().second, 1 * 7 + 2); // the cell (2, 1) of a 7-wide floor
    // A kind already registered: no new entry and no message.
    const std::size_t lines = log_messages().size();
    EXPECT_TRUE(capture('c', 2, subject));
    EXPECT_EQ(subject->seize, 2);
    EXPECT_EQ(subject->removal_mode, 2);
    EXPECT_EQ(data::capture_record().capture_events.size(), 1u);
    EXPECT_EQ(log_messages().size(), lines);
}

TEST_F(Captures, FailuresAreToldAndCountedOnlyWhereCaptureIsPossible)
{
    act::subject_t* subject = nullptr;
    struct case_t {
        const char* name;
        char target;
        bool enabled;
        std::int32_t hit_level;
        std::size_t lines;
        std::int32_t attempts;
    };
    const case_t cases[] = {
        {"disabled", 'b', false, 2, 1, 0},
        {"no capture row", 'n', true, 2, 1, 0},
        {"in a pinch", 'c', true, 2, 1, 1},
        {"excluded, though the count captures", 'b', true, 1, 1, 2},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        system().capture_enabled = c.enabled;
        const std::size_t before = log_messages().size();
        EXPECT_FALSE(capture(c.target, c.hit_level, subject));
        EXPECT_GE(subject->hit_level, 1);
        EXPECT_EQ(log_messages().size() - before, c.lines);
        EXPECT_EQ(attempts(), c.attempts);
    }
    EXPECT_EQ(data::find_valet(becomes), nullptr);
    // The player's side and the acting unit itself are never captured.
    logic::capture_t action(context(), skill_row);
    logic::hit_memo_t memo;
    EXPECT_EQ(logic::capture_test(memo, *state_of('a'), logic::capture_form(floor.unit('a')), action), -1);
}

TEST_F(Captures, TheInstalledChanceIsDrawnOnTheCaptureStream)
{
    logic::install_capture_chance([](const battle::unit::unit_t&, std::int32_t count) { return count == 1 ? 0.5 : 0.0; });
    Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::capture)];
    const bool captured = random_chance(expected, 0.5);
    logic::capture_t action(context(), skill_row);
    const auto target = state_of('b');
    EXPECT_EQ(action.is_hit(*target), captured);
    EXPECT_EQ(action.is_hit(*target), captured); // asked again: the stored verdict
    EXPECT_EQ(attempts(), 1);
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::capture)].x, expected.x);
}

TEST_F(Captures, EachVerdictDrawsOnTheCaptureStreamOnlyWhenTheChanceLeavesItOpen)
{
    constexpr double slim = 1e-9; // leaves the draw open, fails it for any stream state
    struct case_t {
        const char* name;
        char target;
        std::int32_t earlier_attempts;
        double chance;
        bool enabled;
        std::int32_t verdict;
        std::int32_t draws;
        std::int32_t attempts_after;
    };
    const case_t cases[] = {
        {"the kind's limit reached", 'b', 1, slim, true, logic::capture_result::captured, 0, 2},
        {"a sure chance", 'b', 0, 1.0, true, logic::capture_result::captured, 0, 1},
        {"no chance", 'b', 0, 0.0, true, logic::capture_result::failed, 0, 1},
        {"a failed draw outside a pinch", 'b', 0, slim, true, logic::capture_result::failed, 1, 1},
        {"a failed draw in a pinch", 'c', 0, slim, true, logic::capture_result::failed_in_pinch, 1, 1},
        {"capturing disabled", 'b', 0, slim, false, logic::capture_result::disabled, 0, 0},
        {"a companion", 'q', 0, slim, true, logic::capture_result::captured, 0, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::set_id_value(data::id_map_t::capture_counts, becomes, c.earlier_attempts);
        system().capture_enabled = c.enabled;
        const double chance = c.chance;
        logic::install_capture_chance([chance](const battle::unit::unit_t&, std::int32_t) { return chance; });
        logic::capture_t action(context(), skill_row);
        logic::hit_memo_t memo;
        const auto target = state_of(c.target);
        std::int32_t verdict = 0;
        const stream_steps_t drawn = streams_drawn_by([&] {
            verdict = logic::capture_test(memo, *target, logic::capture_form(floor.unit(c.target)), action);
        });
        EXPECT_EQ(verdict, c.verdict);
        const stream_steps_t expected =
            c.draws ? stream_steps_t{{"capture", 2 * c.draws}} : stream_steps_t{}; // a real takes two outputs
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(attempts(), c.attempts_after);
    }
}

TEST_F(Captures, ACompanionRejoins)
{
    data::get_or_add_valet(capturable_kind);
    act::subject_t* subject = nullptr;
    EXPECT_TRUE(capture('q', 2, subject));
    EXPECT_EQ(subject->seize, 3);
    EXPECT_EQ(subject->removal_mode, 3);
    EXPECT_EQ(attempts(), 0); // no roll for a companion
    EXPECT_EQ(log_messages().size(), 1u); // text 289
}

TEST_F(Captures, TheAutomaticCaptureTakesADefeatedFoe)
{
    struct case_t {
        const char* name;
        bool sure;
        double damage;
        bool captured;
    };
    const case_t cases[] = {
        {"overkill, not sure", false, 1000.0, false},
        {"overkill, sure", true, 1000.0, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        floor.unit('b').set_hp(0.0, false);
        const std::unique_ptr<logic::action_t> action = logic::make_auto_capture(context(), c.sure);
        auto target = state_of('b');
        target->damage_taken = c.damage;
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
        EXPECT_EQ(action->run(subject, *target), c.captured);
        EXPECT_EQ(data::find_valet(becomes) != nullptr, c.captured);
        EXPECT_EQ(subject.seize, c.captured ? 4 : 0);
        EXPECT_EQ(subject.removal_mode, c.captured ? 4 : 0);
    }
}

TEST_F(Captures, ShortOfAnOverkillTheRowsChanceDecides)
{
    floor.unit('c').set_hp(0.0, false);
    Xorshift::xorshift_t<32> expected = data::dungeon_record().streams[std::size_t(data::stream_t::capture)];
    const bool drawn = random_chance(expected, 0.5);
    const std::unique_ptr<logic::action_t> by_chance = logic::make_auto_capture(context(), false);
    auto target = state_of('c');
    target->damage_taken = 5.0;
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('c'));
    EXPECT_EQ(by_chance->run(subject, *target), drawn);
    EXPECT_EQ(data::dungeon_record().streams[std::size_t(data::stream_t::capture)].x, expected.x);
}

TEST_F(Captures, TheAutomaticCaptureLeavesKnownKindsLivingFoesAndOtherCases)
{
    floor.unit('b').set_hp(0.0, false);
    auto target = state_of('b');
    target->damage_taken = 1000.0;
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('b'));
    system().special_capture = true;
    EXPECT_FALSE(logic::make_auto_capture(context(), true)->run(subject, *target));
    system().special_capture = false;
    data::get_or_add_valet(becomes);
    EXPECT_FALSE(logic::make_auto_capture(context(), true)->run(subject, *target));
    EXPECT_EQ(subject.seize, 0);
    EXPECT_EQ(subject.removal_mode, 0);
    floor.unit('c').set_hp(10.0, false);
    auto living = state_of('c');
    act::subject_t& alive = logic::find_or_add_subject(*order, floor.unit('c'));
    EXPECT_FALSE(logic::make_auto_capture(context(), true)->run(alive, *living));
}

} // namespace
