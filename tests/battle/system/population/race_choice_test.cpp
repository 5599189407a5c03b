// The race of a random unit: the floor's weighted draw, the summon cap, the variant coin and
// the mutant roll.
#include "battle/kit/rule_test.h"
#include "battle/system/population/race_choice.h"
#include "battle/system/world/system.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <cmath>
#include <set>

using namespace orvane;
using entry_t = battle::distributer_t<void>::entry_t;

namespace {

class RaceChoice : public test::RuleTest {
protected:
    // The floor row the distributer reads, with the given weights in its first columns.
    void floor_weights(std::initializer_list<float> weights)
    {
        floor_row = *info::find_floor(5);
        std::fill(std::begin(floor_row.enemy_weights), std::end(floor_row.enemy_weights), 0.0f);
        std::copy(weights.begin(), weights.end(), floor_row.enemy_weights);
        system().floor_info->floor_row = &floor_row;
        system().race_distributer.reset();
    }

    // Three rooms; the letters are enemies of row 20 ('e'), of the inert row 2005 ('i') and a
    // valet ('v').
    void three_rooms(const std::string& middle)
    {
        test::legend_t legend;
        legend.units['e'] = {.race = 20, .side = 0x0100};
        legend.units['i'] = {.race = 2005, .side = 0x0100};
        legend.units['v'] = {.race = 13, .side = 0x02, .valet = true};
        test::build_fixture_floor(system(), {"################", middle, "################"}, legend);
    }

    info::floorinf_t floor_row{};
};

TEST_F(RaceChoice, TheDrawPicksTheEntryWhoseShareHoldsIt)
{
    struct case_t {
        const char* what;
        std::vector<entry_t> entries;
        std::vector<std::pair<double, std::int32_t>> draws; // x -> value
    };
    const double below_one = std::nextafter(1.0, 0.0);
    const case_t cases[] = {
        {"equal", {{1, 10}, {1, 20}}, {{0.0, 10}, {below_one, 10}, {1.0, 20}, {std::nextafter(2.0, 0.0), 20}}},
        {"fractional", {{0.25, 10}, {0.75, 20}}, {{0.0, 10}, {0.2499, 10}, {0.25, 20}, {0.9999, 20}}},
        {"one entry", {{4, 10}}, {{0.0, 10}, {3.999, 10}}},
        {"a zero weight", {{0, 10}, {2, 20}, {1, 30}}, {{0.0, 20}, {1.999, 20}, {2.0, 30}, {2.999, 30}}},
        {"no weight", {{0, 10}}, {{0.0, 0}}},
        {"nothing", {}, {{0.0, 0}}},
    };
    for (const case_t& c : cases)
        for (const auto& [x, value] : c.draws)
            EXPECT_EQ(battle::value_at_share(c.entries, x), value) << c.what << " at " << x;
}

TEST_F(RaceChoice, EqualAndFractionalWeightsBothComeUp)
{
    // Drawn from [0, total - 1) the second of two equal weights never came, and weights that
    // sum to 1 always gave the first.
    for (const std::vector<entry_t>& entries :
         {std::vector<entry_t>{{1, 10}, {1, 20}}, std::vector<entry_t>{{0.5, 10}, {0.5, 20}}}) {
        battle::distributer_t<void> distributer(battle::battle_generator_t(7));
        distributer.entries = entries;
        std::set<std::int32_t> seen;
        for (int i = 0; i < 64; ++i)
            seen.insert(battle::draw_race(distributer));
        EXPECT_EQ(seen, (std::set<std::int32_t>{10, 20})) << entries[0].weight;
    }
}

TEST_F(RaceChoice, TheDistributerTakesTheFloorsWeightsUnderTheHeaderRaces)
{
    floor_weights({3.0f, 0.0f});
    battle::system_t::race_distributer_t& distributer = battle::ensure_race_distributer(system());
    ASSERT_EQ(distributer.entries.size(), 1u);
    EXPECT_EQ(distributer.entries[0].value, 10);
    EXPECT_EQ(distributer.high, 2.0);
    // Filled once: a second call keeps the entries and the generator.
    const battle::battle_generator_t rng = distributer.rng;
    EXPECT_EQ(&battle::ensure_race_distributer(system()), &distributer);
    EXPECT_EQ(distributer.entries.size(), 1u);
    EXPECT_EQ(distributer.rng.next(), battle::battle_generator_t(rng).next());

    floor_weights({1.0f, 1.0f});
    EXPECT_EQ(battle::ensure_race_distributer(system()).entries.size(), 2u);
    // No weights, or a header without race columns: nothing to draw.
    floor_weights({});
    EXPECT_EQ(battle::draw_race(battle::ensure_race_distributer(system())), 0);
    floor_weights({0.0f, 0.0f, 5.0f});
    EXPECT_EQ(battle::draw_race(battle::ensure_race_distributer(system())), 0);
}

TEST_F(RaceChoice, TheSummonCapCountsStandingSpawnedUnitsAgainstTheRooms)
{
    floor_weights({1.0f});
    struct case_t {
        const char* what;
        std::string middle;
        bool force;
        std::int32_t state;
    };
    const case_t cases[] = {
        {"two counted in three rooms", "#e.v#..i#......#", false, battle::cap_allowed},
        {"three counted", "#e.e#..e#......#", false, battle::cap_refused},
        {"forced", "#e.e#..e#......#", true, battle::cap_allowed},
    };
    for (const case_t& c : cases) {
        system().units.clear();
        three_rooms(c.middle);
        std::int32_t state = battle::cap_undecided;
        const std::int32_t race = battle::summon_race_pick(system(), state, c.force, battle::ensure_race_distributer(system()));
        EXPECT_EQ(state, c.state) << c.what;
        EXPECT_EQ(race, c.state == battle::cap_allowed ? 10 : 0) << c.what;
        // The decision stands for the rest of the call.
        const std::int32_t decided = state;
        battle::summon_race_pick(system(), state, !c.force, battle::ensure_race_distributer(system()));
        EXPECT_EQ(state, decided) << c.what;
    }
}

TEST_F(RaceChoice, TheVariantCoinNeverShowsOneFormFourTimesRunning)
{
    // 10 is of a family with its third form 13; 20 is of none.
    EXPECT_EQ(battle::pick_variant(20).id, 20);
    EXPECT_EQ(data::get_variable(37), 0);
    std::vector<std::int32_t> forms;
    for (int i = 0; i < 40; ++i) {
        const battle::race_pick_t pick = battle::pick_variant(10);
        ASSERT_NE(pick.row, nullptr);
        EXPECT_EQ(pick.row->id, pick.id);
        forms.push_back(pick.id);
        EXPECT_NE(data::get_variable(37), 0);
    }
    EXPECT_EQ(std::set<std::int32_t>(forms.begin(), forms.end()), (std::set<std::int32_t>{10, 13}));
    for (std::size_t i = 3; i < forms.size(); ++i)
        EXPECT_FALSE(forms[i] == forms[i - 1] && forms[i] == forms[i - 2] && forms[i] == forms[i - 3]) << i;
    // The coin continues from variable 37: the same state gives the same form.
    const std::int32_t coin = data::get_variable(37);
    const chance_state_t streak = battle::variant_streak();
    const std::int32_t next = battle::pick_variant(10).id;
    data::set_variable(37, coin);
    battle::variant_streak() = streak;
    EXPECT_EQ(battle::pick_variant(10).id, next);
}

TEST_F(RaceChoice, MutantsByRate)
{
    const auto rescue = [] { return data::dungeon_record().streams[0].x; };
    struct case_t {
        double rate;
        bool draws;
    };
    for (const case_t& c : {case_t{0.0, false}, case_t{-1.0, false}, case_t{NAN, false}, case_t{1.0, false},
                            case_t{1.5, false}}) {
        const std::uint32_t before = rescue();
        EXPECT_EQ(battle::roll_mutant(c.rate), c.rate >= 1.0) << c.rate;
        EXPECT_EQ(rescue(), before) << c.rate;
    }
    std::set<bool> seen;
    for (int i = 0; i < 32; ++i) {
        const std::uint32_t before = rescue();
        seen.insert(battle::roll_mutant(0.5));
        EXPECT_NE(rescue(), before);
    }
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
