#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/effects/units/walk_dash_actions.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/action_test.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

// 'p' the player facing east, 'c' a tracked companion, 'e' a foe.
class WalkDash : public ActionTest {
protected:
    void place(const std::vector<std::string>& rows, std::int32_t cells)
    {
        legend_t legend;
        legend.units['p'] = {.race = 2030, .side = 0x01, .facing = 2};
        legend.units['c'] = {.race = 2032, .side = 0x02, .valet = true};
        legend.units['e'] = {.race = 20, .side = 0x0100};
        system().units.clear(); // the units of an earlier floor would stand in the way
        floor = build_fixture_floor(system(), rows, legend);
        order = logic::make_action_order(act::user_t(floor.unit('p'), false, false), skill_row, nullptr, 0, nullptr);
        actor = state_of('p');
        if (floor.units.count('c') == 1)
            system().chain.entries[{1, false}] = floor.shared_unit('c');
        skill_row.id = 0x10000123;
        skill_row.param = cells;
        skill_row.values[0] = 1;
        set_log_texts({{279, "279 <unit> <skill>"}});
    }

    stratum::cell_pos cell(char letter) const { return {floor.unit(letter).area.x0, floor.unit(letter).area.y0}; }
    static stratum::cell_box box(std::int32_t x, std::int32_t y) { return {x, y, x + 1, y + 1}; }

    bool walk()
    {
        logic::walk_t action(context(), skill_row);
        return action.global_before_compute(targets);
    }
    bool dash()
    {
        logic::dash_t action(context(), skill_row);
        return action.global_before_compute(targets);
    }

    std::vector<std::string> pinned_lines() const
    {
        std::vector<std::string> texts;
        for (const auto* line : suborders<act::show_log_t<3>>())
            texts.emplace_back(line->message.c_str());
        return texts;
    }

    logic::unit_states_t targets;
};

TEST_F(WalkDash, AWalkerPassesACompanionThatGoesBackToItsCell)
{
    place({"########", "#p.c...#", "########"}, 4);
    ASSERT_TRUE(walk());
    EXPECT_EQ(cell('p'), (stratum::cell_pos{5, 1}));
    EXPECT_EQ(cell('c'), (stratum::cell_pos{3, 1}));
    ASSERT_NE(actor->forced_move, nullptr);
    EXPECT_EQ(actor->forced_move->distance, 4);
    EXPECT_EQ(actor->forced_move->start, (stratum::cell_pos{1, 1}));
    EXPECT_TRUE(actor->forced_move->pushed.empty()); // the plan went as far
}

TEST_F(WalkDash, APlanEndingOnACompanionStepsBackAndTheWalkRecordsThePush)
{
    place({"#######", "#p.c..#", "#######"}, 2);
    ASSERT_TRUE(walk());
    EXPECT_EQ(cell('p'), (stratum::cell_pos{3, 1}));
    EXPECT_EQ(cell('c'), (stratum::cell_pos{3, 1})); // back on its saved box
    ASSERT_NE(actor->forced_move, nullptr);
    EXPECT_EQ(actor->forced_move->distance, 2);
    EXPECT_EQ(actor->forced_move->pushed,
              (std::map<std::int32_t, stratum::cell_box>{{floor.unit('c').unit_id, box(2, 1)}}));
}

TEST_F(WalkDash, NothingToWalkAnswersFalse)
{
    const struct {
        const char* name;
        std::vector<std::string> map;
        std::int32_t cells;
    } cases[] = {
        {"no cells asked", {"#####", "#p..#", "#####"}, 0},
        {"a wall ahead", {"###", "#p#", "###"}, 3},
        {"a foe ahead", {"#####", "#pe.#", "#####"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        place(c.map, c.cells);
        EXPECT_FALSE(walk());
        EXPECT_EQ(cell('p'), (stratum::cell_pos{1, 1}));
        EXPECT_EQ(actor->forced_move, nullptr);
    }
}

TEST_F(WalkDash, APinnedUnitIsToldAndMovesNowhere)
{
    place({"#######", "#pe...#", "#######"}, 3);
    battle::unit::begin_hug(floor.unit('p'), floor.unit('e'));
    battle::text_message_t expected = logic::named_message(279, floor.unit('p'));
    battle::skill_tag(expected, skill_row.id);
    EXPECT_FALSE(walk());
    EXPECT_EQ(pinned_lines(), std::vector<std::string>{battle::narrow_text(expected).c_str()});
    EXPECT_FALSE(dash()) << "no targets";
    targets.push_back(state_of('e'));
    EXPECT_TRUE(dash()) << "the answer is whether it has targets";
    EXPECT_EQ(cell('p'), (stratum::cell_pos{1, 1}));
}

TEST_F(WalkDash, ADashStopsBeforeTheTargetBox)
{
    place({"########", "#p...e.#", "########"}, 9);
    order->target_box = act::area_of(floor.unit('e').area);
    targets.push_back(state_of('e'));
    ASSERT_TRUE(dash());
    EXPECT_EQ(cell('p'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(order->user.second_area, act::area_of(box(4, 1)));
    EXPECT_EQ(floor.unit('p').dir, 2);
    ASSERT_EQ(system().dash_trail.size(), 3u);
    EXPECT_EQ(system().dash_trail.back().box, box(4, 1));
    const auto moves = suborders<act::dash_actor_t>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->x, 4);
    EXPECT_EQ(moves[0]->camera, 1);
}

TEST_F(WalkDash, APlayersDashShovesTheCompanionItLandsOnBackAlongThePath)
{
    place({"#######", "#p..c.#", "#######"}, 3);
    skill_row.values[0] = 0; // no dash of its own
    EXPECT_FALSE(dash());
    EXPECT_EQ(cell('p'), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(cell('c'), (stratum::cell_pos{3, 1}));
    const auto view = order->moving_views.find(floor.unit('c').unit_id);
    ASSERT_NE(view, order->moving_views.end());
    EXPECT_EQ(view->second.first_area, act::area_of(box(4, 1)));
    EXPECT_EQ(view->second.second_area, act::area_of(box(3, 1)));
    const auto moves = suborders<act::dash_actor_t>();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0]->x, 3);
    EXPECT_EQ(moves[0]->camera, 0);
    for (const std::int32_t kind : {20, 51}) {
        skill_row.effect_kind = kind;
        EXPECT_NE(logic::create_action(context(), skill_row), nullptr);
    }
}

} // namespace
