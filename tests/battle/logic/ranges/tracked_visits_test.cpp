#include "battle/kit/rule_test.h"
#include "battle/logic/ranges/tracked_visits.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/game_turn_rules.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <climits>
#include <cmath>
#include <stdexcept>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;
using battle::unit::unit_t;

namespace {

const std::vector<std::string> party_room{
    "########",
    "#a.b.c.#",
    "#......#",
    "#d.....#",
    "########",
};

legend_t party_legend()
{
    legend_t legend;
    for (const char letter : {'a', 'b', 'c', 'd'})
        legend.units[letter] = {.race = 20, .side = 0x02};
    return legend;
}

class TrackedVisits : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        floor = build_fixture_floor(system(), party_room, party_legend());
        track('a', 10);
        track('b', 20);
        track('c', 30);
    }

    void track(char letter, std::int32_t order, bool late = false)
    {
        system().chain.entries[{order, late}] = shared(letter);
    }

    std::shared_ptr<unit_t> shared(char letter) const { return floor.units.find(letter)->second; }

    // Drops the battle's and the fixture's references; the unit goes once nobody else holds i
    void remove(char letter)
    {
        system().units.erase(std::uint32_t(floor.unit(letter).unit_id));
        floor.units.erase(letter);
    }

    // The letters the walk met, in order.
    std::string visit_letters()
    {
        std::string met;
        system().visit_tracked_units([&](unit_t& unit) { met += letter_of(unit); });
        return met;
    }

    char letter_of(const unit_t& unit) const
    {
        for (const auto& [letter, held] : floor.units)
            if (held.get() == &unit)
                return letter;
        return '?';
    }

    fixture_floor_t floor;
};

TEST_F(TrackedVisits, WalksMeetLiveUnitsInKeyOrderAndEraseOnlyAtTheOutermostDepth)
{
    struct case_t {
        const char* name;
        std::function<std::string()> run;
        std::string met;
        std::size_t entries_after;
    };
    const case_t cases[] = {
        {"a nested walk skips an expired entry and leaves it; the outer one erases it",
         [this] {
             std::string met;
             system().visit_tracked_units([&](unit_t& unit) {
                 met += letter_of(unit);
                 if (met == "a") {
                     remove('c');
                     met += "(" + visit_letters() + ":" + std::to_string(system().chain.entries.size()) + ")";
                 }
             });
             return met;
         },
         "a(ab:3)b", 2},
        {"a visitor that removes its own unit finishes its call; the next walk erases the entry",
         [this] {
             std::string met;
             system().visit_tracked_units([&](unit_t& unit) {
                 const char letter = letter_of(unit);
                 if (letter == 'b')
                     remove('b');
                 met += letter;
             });
             met += "|" + std::to_string(system().chain.entries.size()) + "|";
             return met + visit_letters();
         },
         "abc|3|ac", 2},
        {"a unit registered during the walk is met after the current key only",
         [this] {
             return [&] {
                 std::string met;
                 system().visit_tracked_units([&](unit_t& unit) {
                     met += letter_of(unit);
                     if (met == "ab") {
                         system().chain.entries[{5, false}] = shared('d');
                         system().chain.entries[{25, false}] = shared('d');
                     }
                 });
                 return met;
             }();
         },
         "abdc", 5},
        {"late members come after the others",
         [this] {
             system().chain.entries[{1, true}] = shared('d');
             return visit_letters();
         },
         "abcd", 4},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EXPECT_EQ(c.run(), c.met);
        EXPECT_EQ(system().chain.entries.size(), c.entries_after);
        EXPECT_EQ(system().chain.walk_depth, 0);
    }
}

TEST_F(TrackedVisits, VisitUntilStopsAtTheFirstTrueAndAnswersFalseOverExpiredUnits)
{
    std::string met;
    EXPECT_TRUE(system().visit_tracked_units([&](unit_t& unit) {
        met += letter_of(unit);
        return letter_of(unit) == 'b';
    }));
    EXPECT_EQ(met, "ab");

    for (const char letter : {'a', 'b', 'c'})
        remove(letter);
    EXPECT_FALSE(system().visit_tracked_units([](unit_t&) { return true; }));
    EXPECT_TRUE(system().chain.entries.empty());
    EXPECT_EQ(system().chain.walk_depth, 0);
}

TEST_F(TrackedVisits, AThrowingVisitorRestoresTheDepthAndLosesNoEntry)
{
    remove('c'); // expired after the throw: stays
    EXPECT_THROW(system().visit_tracked_units([&](unit_t& unit) {
        if (letter_of(unit) == 'b')
            throw std::runtime_error("visitor");
    }),
                 std::runtime_error);
    EXPECT_EQ(system().chain.walk_depth, 0);
    EXPECT_EQ(system().chain.entries.size(), 3u);

    ++system().chain.walk_depth; // as inside another walk
    EXPECT_THROW(system().visit_tracked_units([](unit_t&) -> bool { throw std::runtime_error("visitor"); }),
                 std::runtime_error);
    EXPECT_EQ(system().chain.walk_depth, 1);
    --system().chain.walk_depth;
}

TEST_F(TrackedVisits, FlashesGoToEveryLiveTrackedUnit)
{
    remove('b');
    logic::order_list_t orders;
    logic::flash_tracked_units(system(), orders);
    ASSERT_EQ(orders.size(), 2u);
    const auto& first = dynamic_cast<const battle::act::flash_unit_t&>(*orders[0]);
    EXPECT_EQ(first.serial, floor.unit('a').unit_id);
    EXPECT_EQ(first.unit, 0); // the plain form without a subject
    EXPECT_TRUE(first.units.empty());
    EXPECT_FALSE(first.side_chain);

    info::skillinf_t row{};
    const auto action =
        logic::make_action_order(battle::act::user_t(floor.unit('a'), false, false), row, nullptr, 0, nullptr);
    logic::flash_tracked_units_so(system(), *action);
    ASSERT_EQ(action->suborders.size(), 2u);
    const auto& flash = dynamic_cast<const battle::act::flash_unit_so&>(*action->suborders[1]);
    EXPECT_EQ(flash.fields.row_id, 25);
    EXPECT_EQ(flash.fields.serial, floor.unit('c').unit_id);
    EXPECT_EQ(flash.fields.area_again, battle::act::area_of(floor.unit('c').area));
    EXPECT_FALSE(flash.late);

    remove('a');
    remove('c');
    orders.clear();
    logic::flash_tracked_units(system(), orders);
    EXPECT_TRUE(orders.empty());
}

TEST_F(TrackedVisits, CollectorsAndTestsReadEachLiveUnit)
{
    floor.unit('b').set_hp(0.5, false); // down: not living, not standing
    std::vector<stratum::cell_pos> cells;
    logic::collect_tracked_unit_cells(system(), cells);
    EXPECT_EQ(cells, (std::vector<stratum::cell_pos>{{1, 1}, {3, 1}, {5, 1}}));
    std::vector<stratum::grid_point> centres;
    logic::collect_tracked_unit_centres(system(), centres);
    ASSERT_EQ(centres.size(), 3u);
    EXPECT_EQ(centres[1].x, 3.0f);
    EXPECT_EQ(centres[1].y, 1.0f);

    std::vector<std::int32_t> ids;
    logic::collect_living_tracked_unit_ids(system(), ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{20, 20}));

    std::vector<std::shared_ptr<unit_t>> all;
    logic::collect_tracked_units_shared(system(), all);
    EXPECT_EQ(all, (std::vector<std::shared_ptr<unit_t>>{shared('a'), shared('b'), shared('c')}));

    EXPECT_FALSE(logic::any_tracked_unit_with_passive(system()));
    EXPECT_FALSE(logic::any_tracked_unit_with_passives(system()));
}

TEST_F(TrackedVisits, UnitsOnTheSameCellAreThoseBeforeTheUnitInTheWalk)
{
    track('d', 40);
    for (const char letter : {'a', 'c', 'd'})
        floor.unit(letter).area = floor.unit('b').area;
    const auto letters_on_cell_of = [&](char letter) {
        std::vector<std::shared_ptr<unit_t>> units;
        logic::collect_units_on_same_cell(system(), floor.unit(letter), units);
        std::string met;
        for (const auto& unit : units)
            met += letter_of(*unit);
        return met;
    };
    EXPECT_EQ(letters_on_cell_of('a'), "");
    EXPECT_EQ(letters_on_cell_of('c'), "ab") << "the later ones are left to move off";
    EXPECT_EQ(letters_on_cell_of('d'), "abc");
    floor.unit('b').area = {6, 3, 7, 4};
    EXPECT_EQ(letters_on_cell_of('d'), "ac");
    EXPECT_EQ(system().chain.walk_depth, 0);
}

TEST_F(TrackedVisits, NearestDistancesCountOnlyOtherLiveTrackedUnits)
{
    // 'd' is not tracked: it is measured but never measured against.
    struct case_t {
        const char* name;
        char a;
        char b;
        std::pair<std::int32_t, std::int32_t> expected;
    };
    const case_t cases[] = {
        {"two tracked units skip themselves", 'a', 'c', {4, 4}},
        {"an untracked unit meets the nearest tracked one", 'd', 'c', {4, 4}},
        {"the same unit twice", 'b', 'b', {4, 4}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(logic::nearest_other_unit_distances(system(), floor.unit(c.a), floor.unit(c.b)), c.expected)
            << c.name;

    remove('a');
    remove('c');
    EXPECT_EQ(logic::nearest_other_unit_distances(system(), floor.unit('b'), floor.unit('d')),
              std::make_pair(INT_MAX, 8)) << "alone in the walk";
    EXPECT_EQ(system().chain.walk_depth, 0);
}

TEST_F(TrackedVisits, TheGamePassOrderAsksTheTrackedWalks)
{
    struct restore_t {
        ~restore_t() { battle::install_turn_rules(nullptr); }
    } restore;
    battle::turn_rules_t& rules = battle::turn_rules();
    EXPECT_FALSE(rules.tracked_on_cell(system(), floor.unit('c')));
    EXPECT_EQ(rules.tracked_path_distances(system(), floor.unit('a'), floor.unit('d')),
              std::make_pair(INT_MAX, INT_MAX)) << "the port's own answer";

    battle::install_game_turn_rules();
    battle::turn_rules_t& game = battle::turn_rules();
    floor.unit('a').area = floor.unit('c').area;
    EXPECT_TRUE(game.tracked_on_cell(system(), floor.unit('c')));
    EXPECT_FALSE(game.tracked_on_cell(system(), floor.unit('a'))) << "only units before it in the walk";
    EXPECT_FALSE(game.tracked_on_cell(system(), floor.unit('b')));
    EXPECT_EQ(game.tracked_path_distances(system(), floor.unit('b'), floor.unit('d')), std::make_pair(4, 8));

    // a and c share (5, 1), b stands at (3, 1) and d at (1, 3).
    EXPECT_FALSE(rules.tracked_reaches(system(), floor.unit('d'))) << "the port's own answer";
    EXPECT_FALSE(game.tracked_reaches(system(), floor.unit('d'))) << "two cells from b";
    floor.unit('d').area = {2, 2, 3, 3};
    EXPECT_TRUE(game.tracked_reaches(system(), floor.unit('d'))) << "one diagonal step to b";
    EXPECT_TRUE(game.reaches_in_one_step(floor.unit('d'), floor.unit('b')));
    EXPECT_FALSE(game.reaches_in_one_step(floor.unit('d'), floor.unit('c')));
    floor.unit('b').area = {6, 3, 7, 4};
    EXPECT_FALSE(game.tracked_reaches(system(), floor.unit('b'))) << "itself aside, nobody beside it";
}

} // namespace
