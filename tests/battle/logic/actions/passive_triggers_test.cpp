#include "battle/kit/rule_test.h"
#include "battle/logic/actions/passive_triggers.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/game_variables.h"
#include "data/record/random_streams.h"
#include "data/tables/lookups.h"

#include <memory>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::usage_check_t;
using battle::unit::unit_t;

constexpr std::int32_t hit_support = 147;
constexpr std::int32_t skill = 0x13000102;
constexpr std::int32_t meddling_mark = 0x2C000031; // kind 28

class PassiveTriggers : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        // The level-granted skills are made only with more than one player.
        data::change_players() = {{10, 1}, {20, 1}};
    }

    static void give(unit_t& unit, std::int32_t passive_id)
    {
        unit.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{passive_id}), 1.0);
    }
    static const info::passiveinf_t& row(std::int32_t passive_id)
    {
        for (const info::passiveinf_t& r : info::passive_rows(passive_id))
            return r;
        throw std::runtime_error("no passive row");
    }
};

TEST_F(PassiveTriggers, RatesOfOneAlwaysFireAndOfZeroNever)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#####", "#u..#", "#####"}, legend);
    unit_t& unit = floor.unit('u');
    const struct {
        std::int32_t passive;
        std::size_t fired;
    } cases[] = {{0x2C0000C0, 1}, {0x2C0000C1, 0}};
    for (const auto& c : cases) {
        unit.clear_stored_passives();
        give(unit, c.passive);
        // One roll of the key's stream per row, whatever the outcome.
        Xorshift::xorshift_t<64> stream = data::random_stream_for(skill);
        data::uniform01(stream);
        EXPECT_EQ(battle::logic::passive_rows_of_kind(unit, hit_support).size(), c.fired) << std::hex << c.passive;
        EXPECT_EQ(data::random_stream_for(skill).next(), stream.next());
    }
}

TEST_F(PassiveTriggers, ThePinchAndCrowdFactorsScaleTheRate)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x0100};
    legend.units['w'] = {.race = 20, .side = 0x0100, .hp = 0.5}; // below 1 HP: in a pinch
    const fixture_floor_t floor = build_fixture_floor(system(), {"######", "#u..w#", "######"}, legend);
    const struct {
        char unit;
        std::int32_t passive;
        std::int32_t mode;
        double rate;
    } cases[] = {
        {'u', 0x2C0000C2, 0, 0.3}, // no pinch: the rate as it stands
        {'w', 0x2C0000C2, 0, 0.6}, // a pinch doubles it (200 %)
        {'u', 0x2C0000C3, 0, 0.3}, // nobody around
        {'u', 0x2C0000C3, 3, 0.9}, // the crowded mode counts as a crowd
    };
    for (const auto& c : cases) {
        system().mode_kind = c.mode;
        const info::passiveinf_t& r = row(c.passive);
        for (int attempt = 0; attempt < 20; ++attempt) {
            usage_check_t check(system(), floor.unit(c.unit), skill, {r.param, r.ivalue[0], r.ivalue[1]},
                                r.fvalue[0]);
            EXPECT_NEAR(check.final_rate(), c.rate, 1e-6) << std::hex << c.passive; // the rate is a float
            // Fired now, or maybe and then by the settled rate: the same as the settled rate
            // against the roll.
            const bool fires = check.state() == usage_check_t::fired
                || (check.state() == usage_check_t::may_fire && check.final_rate() >= check.roll());
            EXPECT_EQ(fires, check.final_rate() >= check.roll()) << check.roll();
        }
    }
    system().passive_use = false;
    usage_check_t off(system(), floor.unit('u'), skill, {100, 100, 100}, 1.0);
    EXPECT_EQ(off.state(), usage_check_t::not_fired);
}

TEST_F(PassiveTriggers, AlliesWithinThreeStepsCrowdAUnit)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
        std::uint32_t flagged_side; // the side bytes of 'f'
        bool crowded;
    } cases[] = {
        {"two allies", {"#########", "#aa.u...#", "#########"}, 0, false},
        {"three allies", {"#########", "#aa.u.a.#", "#########"}, 0, true},
        {"two allies, one flagged by its foe byte", {"#########", "#a..u.f.#", "#########"}, 0x0500, true},
        {"two allies, one flagged by its party byte", {"#########", "#a..u.f.#", "#########"}, 0x0104, true},
        {"three, one four steps away", {"##########", "#aa.u...a#", "##########"}, 0, false},
        {"a flagged unit four steps away", {"##########", "#...u...f#", "##########"}, 0x0500, false},
        {"three, one of them meddling", {"#########", "#aa.u.m.#", "#########"}, 0, false},
        {"a flagged unit that meddles", {"#########", "#...u.m.#", "#########"}, 0x0500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        legend_t legend;
        legend.units['u'] = {.race = 20, .side = 0x01};
        legend.units['a'] = {.race = 20, .side = 0x0100};
        legend.units['f'] = {.race = 20, .side = c.flagged_side};
        legend.units['m'] = {.race = 20, .side = c.flagged_side | 0x0100};
        const fixture_floor_t floor = build_fixture_floor(system(), c.map, legend);
        if (c.map[1].find('m') != std::string::npos) {
            // Meddling: its controller carries the mark that a kind-28 passive keeps.
            give(floor.unit('m'), meddling_mark);
            floor.unit('m').controller().mark = 1;
        }
        EXPECT_EQ(battle::logic::crowded(system(), floor.unit('u')), c.crowded);
    }
}

TEST_F(PassiveTriggers, ThePredicateSeesTheSwappedRaceAndTheSkillRow)
{
    const struct {
        std::int32_t race;
        std::int32_t told;
    } cases[] = {{10, 20}, {20, 10}, {2045, 0}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        legend_t legend;
        legend.units['u'] = {.race = c.race, .side = 0x01};
        const fixture_floor_t floor = build_fixture_floor(system(), {"####", "#u.#", "####"}, legend);
        unit_t& unit = floor.unit('u');
        give(unit, 0x2C0000C0);
        std::vector<std::int32_t> races;
        const bool found = battle::logic::passive_table_test(
            unit, hit_support,
            [&](std::int32_t race, const info::passiveinf_t& r, const info::skillinf_t& s,
                const battle::logic::hit_support_passive_t&) {
                races.push_back(race);
                EXPECT_EQ(r.id, 0x2C0000C0);
                EXPECT_EQ(s.id, skill);
                return false;
            });
        EXPECT_FALSE(found);
        // Kind 2045 has no level-granted skill: its row never fires.
        EXPECT_EQ(races, c.race == 2045 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{c.told});
    }
}

TEST_F(PassiveTriggers, TheOrderOfFiredRowsDependsOnlyOnTheKeyZeroStream)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    const fixture_floor_t floor = build_fixture_floor(system(), {"####", "#u.#", "####"}, legend);
    unit_t& unit = floor.unit('u');
    give(unit, 0x2C0000C0);
    give(unit, 0x2C0000C4);
    const Xorshift::xorshift_t<64> start = data::random_stream_for(0);
    const auto order_from = [&](const Xorshift::xorshift_t<64>& key_zero, int other_draws) {
        data::random_stream_for(0) = key_zero;
        for (int i = 0; i < other_draws; ++i)
            data::uniform01(data::random_stream_for(skill));
        std::vector<std::int32_t> ids;
        for (const info::passiveinf_t* r : battle::logic::passive_rows_of_kind(unit, hit_support))
            ids.push_back(r->id);
        return ids;
    };
    const std::vector<std::int32_t> first = order_from(start, 0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(order_from(start, 3), first);
    // A key-0 stream whose one draw below 2 differs gives the other order.
    Xorshift::xorshift_t<64> other = start;
    Xorshift::xorshift_t<64> probe = start;
    const std::uint32_t swap = uniform_below(probe, 2);
    for (;;) {
        Xorshift::xorshift_t<64> test = other;
        if (uniform_below(test, 2) != swap)
            break;
        other.next();
    }
    EXPECT_EQ(order_from(other, 0), (std::vector<std::int32_t>{first[1], first[0]}));
}

TEST_F(PassiveTriggers, HitSupportQueuesAFollowUpWithItsSkill)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['n'] = {.race = 20, .side = 0x0100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#####", "#u.n#", "#####"}, legend);
    unit_t& unit = floor.unit('u');
    give(unit, 0x2C0000C0);
    EXPECT_TRUE(battle::logic::has_hit_support_passive(unit));
    ASSERT_EQ(system().follow_up_queues[0].size(), 1u);
    EXPECT_EQ(system().follow_up_queues[0].front()->skill_row->id, skill);
    EXPECT_EQ(system().follow_up_queues[0].front()->race, 10);
    EXPECT_EQ(system().follow_up_queues[0].front()->user.lock().get(), &unit);
    EXPECT_TRUE(battle::logic::has_hit_support_passive_for(unit, hit_support, {.second_queue = true}));
    EXPECT_EQ(system().follow_up_queues[1].size(), 1u);
    EXPECT_FALSE(battle::logic::has_hit_support_passive(floor.unit('n')));
    EXPECT_EQ(system().follow_up_queues[0].size(), 1u);
    battle::logic::hit_support_fire(floor.unit('n'), 5, *info::find_skillinf_by_key(0x13000105), {});
    EXPECT_EQ(system().follow_up_queues[0].back()->skill_row->id, 0x13000105);
    // The survival support answers its row's second real.
    give(unit, 0x2C0000C5);
    EXPECT_EQ(battle::logic::survival_support(unit), 0.25);
    EXPECT_EQ(battle::logic::survival_support(floor.unit('n')), std::nullopt);
}

} // namespace
} // namespace orvane::test
