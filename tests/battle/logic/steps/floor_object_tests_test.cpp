#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/logic/action_test.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/tables/lookups.h"

#include <set>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace logic = orvane::battle::logic;

namespace {

// 'a' acts, 'p' is the player. Traps: 'h' and 'k' of kind 4 (rows 2082), 's' of kind 4 and trap kind 5 (2011), 'x' of
// kind 3 (2010); 'i' a floor item.
class FloorObjects : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        legend_t legend = enemies("a");
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.lowers['h'] = {.race = 2082};
        legend.lowers['k'] = {.race = 2082};
        legend.lowers['s'] = {.race = 2011};
        legend.lowers['x'] = {.race = 2010};
        legend.lowers['i'] = {.race = 600};
        build({"########", "#a.h.k.#", "#.s.x.i#", "#p.....#", "########"}, legend);
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        ActionTest::TearDown();
    }

    std::vector<std::string> log_lines() const
    {
        std::vector<std::string> lines;
        for (const auto& suborder : order->suborders)
            if (const auto* line = dynamic_cast<const battle::act::show_log_t<4>*>(suborder.get()))
                lines.emplace_back(line->message.c_str());
        return lines;
    }

    battle::unit::lower_t& lower(char letter) const { return *floor.lowers.find(letter)->second; }
    battle::unit::ltrap_t& trap(char letter) const { return static_cast<battle::unit::ltrap_t&>(lower(letter)); }
};

TEST_F(FloorObjects, PredicatesClassifyTrapsAndOtherObjects)
{
    trap('h').ext = true; // not ignited yet
    trap('k').ext = false;
    trap('s').ext = false;
    trap('x').ext = true;
    struct case_t {
        char letter;
        bool trap, unignited, passable, kind5;
    };
    const case_t cases[] = {
        {'h', true, true, false, false}, {'k', true, false, true, false}, {'s', true, false, true, true},
        {'x', true, true, false, false}, {'i', false, false, true, false},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(logic::is_trap(lower(c.letter)), c.trap) << c.letter;
        EXPECT_EQ(logic::is_unignited_trap(lower(c.letter)), c.unignited) << c.letter;
        EXPECT_EQ(logic::is_passable_object(lower(c.letter)), c.passable) << c.letter;
        EXPECT_EQ(logic::is_trap_of_kind5(lower(c.letter)), c.kind5) << c.letter;
        EXPECT_FALSE(logic::is_object_1014(lower(c.letter))) << c.letter;
    }
    lower('i').race = info::find_unitinf(1014);
    EXPECT_TRUE(logic::is_object_1014(lower('i')));
}

TEST_F(FloorObjects, IgnitionRevealsEveryHiddenTrapOfTheWalkEachWithItsOwnSuborderAndLine)
{
    trap('h').ext = true;
    trap('k').ext = false;
    trap('x').ext = true;
    trap('s').ext = true;
    const battle::lower_test_t visit = logic::ignition_visitor(*order);
    for (const char letter : {'h', 'k', 'x', 'i'})
        EXPECT_FALSE(visit(lower(letter))) << letter << ": the walk goes on";
    std::vector<std::int32_t> ignited;
    std::size_t lines = 0;
    for (const auto& suborder : order->suborders) {
        if (const auto* ignite = dynamic_cast<const battle::act::ignite_actor_t*>(suborder.get())) {
            ignited.push_back(ignite->unit);
            EXPECT_EQ(ignite->on, 1);
            EXPECT_EQ(ignite->sound, 1);
        }
        lines += dynamic_cast<const battle::act::show_log_t<4>*>(suborder.get()) != nullptr;
    }
    EXPECT_EQ(ignited, (std::vector<std::int32_t>{trap('h').unit_id, trap('x').unit_id}));
    EXPECT_EQ(lines, 2u);
    EXPECT_FALSE(trap('h').ext);
    EXPECT_FALSE(trap('x').ext);
    EXPECT_TRUE(trap('s').ext) << "not walked";

    // A walk over the whole floor through the index: the rest is ignited, the walk reaching them all.
    order->suborders.clear();
    trap('h').ext = true;
    system().lowers.any_in_box({0, 0, 8, 4}, logic::ignition_visitor(*order));
    EXPECT_EQ(order->suborders.size(), 4u) << "h and s, each a suborder and a line";
    for (const char letter : {'h', 'k', 's', 'x'})
        EXPECT_FALSE(trap(letter).ext) << letter;
}

TEST_F(FloorObjects, IgnitedTrapsAreCountedAmongTheKind4TrapsOfTheFloor)
{
    struct case_t {
        bool h, k, s;
        std::size_t ignited;
    };
    // 'x' is of kind 3 and never counts; the item neither.
    for (const case_t& c : {case_t{true, true, true, 0}, case_t{false, true, true, 1}, case_t{false, false, false, 3}}) {
        trap('h').ext = c.h;
        trap('k').ext = c.k;
        trap('s').ext = c.s;
        trap('x').ext = false;
        const logic::trap_counts_t counts = logic::count_kind4_traps(system());
        EXPECT_EQ(counts.all, 3u);
        EXPECT_EQ(counts.ignited, c.ignited);
        EXPECT_LE(counts.ignited, counts.all);
    }
}

TEST_F(FloorObjects, ZoneMessageAnnouncesTheFirstObjectOfTheWalkOnly)
{
    battle::bt_text_table_t& texts = battle::bt_text_table();
    texts.needs_load = false;
    texts.groups[battle::bt_text_message_group].texts[127] = "<trap> marks a zone<col>.";
    texts.groups[battle::bt_text_name_group].texts[2082] = "Pit";
    texts.groups[battle::bt_text_name_group].texts[2011] = "Hut";
    texts.groups[battle::bt_text_name_group].texts[2010] = "Net";

    // Called directly, each call answers true: the walk would stop at the first object.
    EXPECT_TRUE(logic::zone_message_visitor(*order)(lower('h')));
    EXPECT_EQ(log_lines(), (std::vector<std::string>{"[40ff40]Pit[] marks a zone[]."}));

    // Through the index: the walk over a box holding 's' and 'x' (met in address order) stops at
    // the first.
    order->suborders.clear();
    system().lowers.any_in_box({1, 2, 5, 3}, logic::zone_message_visitor(*order));
    ASSERT_EQ(order->suborders.size(), 1u);
    ASSERT_EQ(log_lines().size(), 1u);
    EXPECT_TRUE(log_lines()[0] == "[40ff40]Hut[] marks a zone[]." || log_lines()[0] == "[40ff40]Net[] marks a zone[].")
        << log_lines()[0];
}

TEST_F(FloorObjects, TrapMemoryEntersTheHiddenTrapsOfTheWalkIntoThePlayersOneShotIds)
{
    battle::unit::unit_t& player = floor.unit('p');
    struct case_t {
        bool h, k, s, x;
        std::set<char> remembered;
    };
    const case_t cases[] = {
        {false, false, false, false, {}},
        {true, false, true, false, {'h', 's'}},
        {true, true, true, true, {'h', 'k', 's', 'x'}},
    };
    for (const case_t& c : cases) {
        player.pc().one_shot_ids.reset();
        trap('h').ext = c.h;
        trap('k').ext = c.k;
        trap('s').ext = c.s;
        trap('x').ext = c.x;
        system().lowers.any_in_box({0, 0, 8, 5}, logic::trap_memory_visitor(player));
        std::set<std::int32_t> expected;
        for (const char letter : c.remembered)
            expected.insert(lower(letter).unit_id);
        const auto& remembered = player.pc().one_shot_ids;
        if (expected.empty()) {
            EXPECT_FALSE(remembered) << "made on first use only";
        } else {
            ASSERT_TRUE(remembered);
            EXPECT_EQ(*remembered, expected);
        }
        EXPECT_EQ(trap('h').ext, c.h) << "nothing is revealed";
    }

    // Ids already held are kept.
    player.pc().one_shot_ids = std::make_unique<std::set<std::int32_t>>(std::set<std::int32_t>{7});
    trap('h').ext = true;
    EXPECT_FALSE(logic::trap_memory_visitor(player)(lower('h'))) << "the walk goes on";
    EXPECT_EQ(*player.pc().one_shot_ids, (std::set<std::int32_t>{7, lower('h').unit_id}));
}

} // namespace
