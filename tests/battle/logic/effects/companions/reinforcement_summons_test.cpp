#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/companions/reinforcement_summons.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/action_test.h"
#include "battle/logic/effects/companions/arrival_watch.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <set>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

// The floor table's row 0x80000000 lists the kinds 10 and 20.
constexpr std::int32_t first_listed_kind = 10;

// 'a', an enemy facing south, brings reinforcements when it hits the player 'p'; 's' is a
// strong foe (foe bit 1, no minor one).
class Reinforcements : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::install_game_rules();
        set_log_texts({{114, "arrived"}});
        legend.units['a'] = {.race = 2101, .side = 0x0100, .facing = 4}; // 100 HP
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['s'] = {.race = 20, .side = 0x0200};
        draw({"###########", "#.........#", "#...a.....#", "#.........#", "#.........#", "#....p....#",
              "#.........#", "#........s#", "###########"});
    }

    void draw(const std::vector<std::string>& rows)
    {
        system().units.clear();
        build(rows, legend);
        watch.note(system());
    }

    template <class Action>
    bool use()
    {
        Action action(context(), skill_row);
        const auto target = state_of('p');
        act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('p'));
        subject.hit_level = 2;
        return action.run(subject, *target);
    }

    std::vector<battle::unit::unit_t*> arrived() const { return watch.arrived(system()); }

    legend_t legend;
    arrival_watch_t watch;
};

TEST_F(Reinforcements, TheRingIsReusedAndTheBagRefilled)
{
    skill_row.param = 10; // more than the eight cells of the ring
    skill_row.values[0] = 1;
    data::change_dungeon_record().recalled = true;
    const Xorshift::xorshift_t<64> before = floor.unit('a').ai().random_2;
    shown().actor_records.clear();
    ASSERT_TRUE(use<logic::y_summon_t>());
    const auto units = arrived();
    ASSERT_EQ(units.size(), 10u);
    EXPECT_TRUE(shown().actor_records.empty()) << "the actors come with the action, each once";
    EXPECT_EQ(arrival_styles(*order), std::vector<std::int32_t>(10, 2));
    for (const battle::unit::unit_t* unit : units)
        EXPECT_EQ(unit->race->id, first_listed_kind);
    // The first comes ahead of the summoner, facing away from it.
    battle::unit::unit_t& summoner = floor.unit('a');
    EXPECT_EQ(units.front()->area.x0, summoner.area.x0);
    EXPECT_EQ(units.front()->area.y0, summoner.area.y0 + 1);
    EXPECT_EQ(units.front()->dir, 4);
    EXPECT_EQ(logic::find_or_add_subject(*order, *units.front()).hit_level, 2);
    EXPECT_EQ(data::dungeon_record().reinforcements, 1);
    EXPECT_FALSE(data::dungeon_record().recalled);
    Xorshift::xorshift_t<64> advanced = before;
    advanced.next();
    EXPECT_EQ(summoner.ai().random_2.words, advanced.words);
    EXPECT_EQ(log_messages(), (std::vector<std::string>{"arrived"}));
}

TEST_F(Reinforcements, WithoutKindsTheCountIsStillRaised)
{
    // No special kinds asked, and a floor without enemies of its own.
    skill_row.param = 2;
    skill_row.values[0] = 0;
    data::change_dungeon_record().recalled = true;
    EXPECT_FALSE(use<logic::y_summon_t>());
    EXPECT_TRUE(arrived().empty());
    EXPECT_EQ(data::dungeon_record().reinforcements, 1);
    EXPECT_FALSE(data::dungeon_record().recalled);
}

TEST_F(Reinforcements, TheTopUpFillsThePlayersSideToTheCount)
{
    // 'a' is the one minor enemy out; two more come, near the player.
    skill_row.param = 20;
    skill_row.values[0] = 3;
    shown().actor_records.clear();
    ASSERT_TRUE(use<logic::z_summon_t>());
    const auto units = arrived();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_TRUE(shown().actor_records.empty());
    EXPECT_EQ(arrival_styles(*order), (std::vector<std::int32_t>{5, 5}));
    const battle::unit::unit_t& player = floor.unit('p');
    for (const battle::unit::unit_t* unit : units) {
        EXPECT_EQ(unit->race->id, 20);
        EXPECT_LE(std::abs(unit->area.x0 - player.area.x0), 3);
        EXPECT_LE(std::abs(unit->area.y0 - player.area.y0), 3);
    }
    EXPECT_EQ(logic::count_minor_enemies(system()), 3);
    // Full now: the next use refuses.
    EXPECT_FALSE(use<logic::z_summon_t>());
    EXPECT_EQ(arrived().size(), 2u);
}

TEST_F(Reinforcements, WithNoRoomNearThePlayerTheTopUpComesNearTheStrongFoes)
{
    // The player stands walled in: no cell within three of it is free.
    draw({"############", "#p###.....a#", "#####......#", "#####......#", "#####......#", "#..........#",
          "#.......s..#", "#..........#", "############"});
    skill_row.param = 20;
    skill_row.values[0] = 3;
    ASSERT_TRUE(use<logic::z_summon_t>());
    const auto units = arrived();
    ASSERT_EQ(units.size(), 2u);
    const battle::unit::unit_t& strong = floor.unit('s');
    for (const battle::unit::unit_t* unit : units) {
        EXPECT_LE(std::abs(unit->area.x0 - strong.area.x0), 3);
        EXPECT_LE(std::abs(unit->area.y0 - strong.area.y0), 3);
    }
}

TEST_F(Reinforcements, OnAPlayersSkillTheComputersSummonsDoNothing)
{
    legend.units['a'] = {.race = 10, .side = 0x01};
    legend.units['p'] = {.race = 20, .side = 0x0100};
    draw({"#########", "#a......#", "#...p...#", "#########"});
    skill_row.param = 20;
    skill_row.values[0] = 3;
    for (const bool ring : {true, false}) {
        SCOPED_TRACE(ring ? "ring" : "top-up");
        bool answer = true;
        EXPECT_NO_THROW(answer = ring ? use<logic::y_summon_t>() : use<logic::z_summon_t>());
        EXPECT_FALSE(answer);
        EXPECT_TRUE(arrived().empty());
        EXPECT_EQ(data::dungeon_record().reinforcements, 0);
    }
}

TEST_F(Reinforcements, TheRingJudgeAsksOncePerCountAndByTheSummonersHealth)
{
    battle::unit::unit_t& summoner = floor.unit('a');
    const double maximum = summoner.get_max_hp();
    skill_row.reals[0] = 0.0f; // between a third and two thirds: never
    skill_row.reals[1] = 1.0f; // below a third: surely
    struct case_t {
        const char* name;
        double share;
        std::int32_t reinforcements;
        bool recalled;
        std::int32_t answer;
    } const cases[] = {
        {"two thirds exactly", 0.6666666666, 0, false, 2},
        {"half", 0.5, 0, false, 2},
        {"a quarter", 0.25, 0, false, 0},
        {"after a recall", 1.0, 0, true, 0},
        {"once per count", 0.25, 1, true, 2},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        summoner.set_hp(maximum * c.share, false);
        data::change_dungeon_record().reinforcements = c.reinforcements;
        data::change_dungeon_record().recalled = c.recalled;
        const Xorshift::xorshift_t<64> random_3 = summoner.ai().random_3;
        EXPECT_EQ(logic::judge_y_summon(summoner, floor.unit('p'), skill_row), c.answer);
        EXPECT_EQ(summoner.ai().random_3.words, random_3.words) << "sure chances draw nothing";
    }
    system().special_capture = true;
    data::change_dungeon_record().reinforcements = 0;
    EXPECT_EQ(logic::judge_y_summon(summoner, floor.unit('p'), skill_row), 2);
}

TEST_F(Reinforcements, TheTopUpJudgeScalesItsChanceByTheEnemiesOut)
{
    battle::unit::unit_t& user = floor.unit('s');
    skill_row.reals[0] = 0.0f; // with the threshold out
    skill_row.reals[1] = 1.0f; // with none out
    // One minor enemy ('a') is out.
    skill_row.values[1] = 0;
    EXPECT_EQ(logic::judge_z_summon(user, floor.unit('p'), skill_row), 2) << "more than the threshold";
    skill_row.values[1] = 2;
    Xorshift::xorshift_t<64> expected = user.ai().random_3;
    const bool drawn = 0.5 > canonical_double(expected); // halfway between the two chances
    EXPECT_EQ(logic::judge_z_summon(user, floor.unit('p'), skill_row), drawn ? 0 : 2);
    EXPECT_EQ(user.ai().random_3.words, expected.words);
    // None out: surely, with no draw.
    floor.unit('a').set_hp(0.0, false);
    skill_row.values[1] = 0;
    EXPECT_EQ(logic::count_minor_enemies(system()), 0);
    EXPECT_EQ(logic::judge_z_summon(user, floor.unit('p'), skill_row), 0);
    EXPECT_EQ(user.ai().random_3.words, expected.words);
}

TEST_F(Reinforcements, CellsAroundWidenTheBoxByThreeAndSortedUniqueKeepsEachOnce)
{
    std::vector<stratum::cell_pos> cells;
    logic::cells_around(cells, floor.unit('a'));
    EXPECT_EQ(cells.size(), 49u);
    logic::cells_around(cells, floor.unit('a'));
    logic::sorted_unique(cells);
    ASSERT_EQ(cells.size(), 49u);
    const battle::unit::unit_t& a = floor.unit('a');
    EXPECT_EQ(cells.front(), (stratum::cell_pos{a.area.x0 - 3, a.area.y0 - 3}));
    EXPECT_EQ(cells[1], (stratum::cell_pos{a.area.x0 - 3, a.area.y0 - 2}));
    EXPECT_EQ(cells.back(), (stratum::cell_pos{a.area.x0 + 3, a.area.y0 + 3}));
}

} // namespace
