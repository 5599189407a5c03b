// The youkon distribution driven by the grid's inputs, each followed by the menu's advance step.
#include "camp/menus/companions/youkon_fixture.h"

#include "camp/menus/companions/distribute_menu.h"

#include <cmath>

namespace orvane::camp::test {
namespace {

using menu2::GridT;
using menu2::Input_ID;

class DistributeMenu : public YoukonMenus {
protected:
    std::shared_ptr<distribute_menu_t> open_distribution(std::int32_t valet)
    {
        sub_menu = open_sub_menu(valet);
        menu = pre_shared::make_pre_shared<distribute_menu_t>(camp(), sub_menu->path, valet);
        return menu;
    }
    void TearDown() override
    {
        menu.reset();
        sub_menu.reset();
        YoukonMenus::TearDown();
    }
    menu2::CMenu2& grid() { return menu->list->grid(); }
    // One input to the grid, then the menu's advance step with the input not yet consumed.
    void press(Input_ID id, bool repeat = false)
    {
        grid().Input(id, false, false, repeat);
        advancer::state_t state;
        state.fresh_input = true;
        menu->advance(state);
    }
    void put_cursor(int column, int row) { grid().SetCursor(column, row); }

    std::shared_ptr<youkon_sub_menu_t> sub_menu;
    std::shared_ptr<distribute_menu_t> menu;
};

struct planning_case_t {
    const char* name;
    std::int32_t pool;
    std::array<std::int32_t, 3> slots;
    GridT start;
    std::vector<std::pair<Input_ID, bool>> inputs; // (input, repeated)
    std::array<std::int32_t, 4> plan;
    std::vector<std::string> notices;
    std::vector<std::string> sounds;
};

TEST_F(DistributeMenu, PlanningFollowsThePoolTheCapAndTheCommittedSlots)
{
    constexpr Input_ID decide = menu2::input_decide;
    const planning_case_t cases[] = {
        {"the pool of 12 covers two steps", 12, {0, 0, 0}, {4, 0}, {{decide, false}, {decide, false}, {decide, false}},
         {0, 10, 0, 0}, {"The pool is short."}, {"se004", "se004", "se003"}},
        {"the cap of 50 stops 45 after one step", 999, {45, 0, 0}, {4, 1}, {{decide, false}, {decide, false}},
         {0, 0, 5, 0}, {"The companion is full."}, {"se004", "se003"}},
        {"a committed slot cannot be lowered", 999, {10, 0, 0}, {7, 0}, {{decide, false}}, {}, {"Only planned youkon."},
         {"se003"}},
        {"an empty slot cannot be lowered", 999, {10, 0, 0}, {7, 1}, {{decide, false}}, {}, {"The slot is empty."},
         {"se003"}},
        {"a planned step can be taken back", 999, {0, 0, 0}, {4, 2}, {{decide, false}, {menu2::input_right, false},
                                                                      {menu2::input_right, false}},
         {0, 0, 0, 0}, {}, {"se004", "se004"}},
        {"nothing planned cannot be confirmed", 999, {0, 0, 0}, {4, 3}, {{decide, false}}, {}, {"Nothing planned."},
         {"se003"}},
        {"a held raise stops silently at the limit", 5, {0, 0, 0}, {4, 0}, {{decide, false}, {decide, true}},
         {0, 5, 0, 0}, {}, {"se004"}},
        {"a fresh press at the limit explains", 5, {0, 0, 0}, {4, 0}, {{decide, false}, {decide, true}, {decide, false}},
         {0, 5, 0, 0}, {"The pool is short."}, {"se004", "se003"}},
        {"the wheel steps the cursor row", 999, {0, 0, 0}, {1, 1}, {{menu2::input_wheel_up, false},
                                                                   {menu2::input_wheel_up, false},
                                                                   {menu2::input_wheel_down, false}},
         {0, 0, 5, 0}, {}, {"se004", "se004", "se004"}},
    };
    for (const planning_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::set_variable(data::var_youkon, c.pool);
        add_companion(rat, c.slots);
        open_distribution(rat);
        put_cursor(c.start.column, c.start.row);
        boxes.notices.clear();
        shell.sounds.clear();
        for (const auto& [id, repeated] : c.inputs)
            press(id, repeated);
        EXPECT_EQ(menu->plan, c.plan);
        EXPECT_EQ(boxes.notices, c.notices);
        EXPECT_EQ(shell.sounds, c.sounds);
        EXPECT_EQ(slots_of(rat), (std::array<std::int32_t, 4>{0, c.slots[0], c.slots[1], c.slots[2]}));
        EXPECT_EQ(data::get_variable(data::var_youkon), c.pool) << "nothing is committed";
        menu->apply_result(result::close, input);
        sub_menu->apply_result(result::close, input);
        list->apply_result(result::close, input);
    }
}

TEST_F(DistributeMenu, OpensOnTheFirstRaisableRowOrBackAndShowsTheValueColumn)
{
    data::set_variable(data::var_youkon, 100);
    add_companion(rat, {5, 0, 45});
    open_distribution(rat);
    EXPECT_EQ(grid().GetCursor(), (GridT{8, 4})) << "the cap leaves no raise and nothing is planned: back";
    EXPECT_EQ(menu->list->title(), "Rat");
    EXPECT_EQ(grid().GetItem(6, 0)->text, "5  ");
    EXPECT_EQ(grid().GetItem(6, 2)->text, "45  ");
    EXPECT_EQ(grid().GetItem(4, 0)->colour, 0xFF808080u) << "no raise: grey";
    EXPECT_EQ(grid().GetItem(4, 3)->colour, 0xFF808080u) << "nothing planned: grey confirm";

    add_companion(rat, {5, 0, 0});
    open_distribution(rat);
    EXPECT_EQ(grid().GetCursor(), (GridT{4, 0}));
    press(menu2::input_decide);
    press(menu2::input_decide);
    EXPECT_EQ(grid().GetItem(6, 0)->text, "15  ") << "committed and planned, then two spaces";
    EXPECT_EQ(grid().GetItem(4, 3)->colour, 0xFFFFFF00u);
}

TEST_F(DistributeMenu, TheFirstCommandRaisesTheRowToItsLimitAtOnce)
{
    data::set_variable(data::var_youkon, 999);
    add_companion(rat, {10, 0, 0});
    open_distribution(rat);
    put_cursor(1, 1);
    shell.sounds.clear();
    press(menu2::input_first);
    EXPECT_EQ(menu->plan, (std::array<std::int32_t, 4>{0, 0, 40, 0}));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se004"});
    EXPECT_EQ(grid().GetCursor(), (GridT{4, 1}));
    press(menu2::input_last);
    EXPECT_EQ(menu->plan, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(grid().GetCursor(), (GridT{7, 1}));
}

TEST_F(DistributeMenu, ACommitAddsThePlanPaysThePoolOnceAndWritesTheMoneyBack)
{
    data::set_variable(data::var_youkon, 30);
    data::set_variable(data::var_money, 500);
    add_companion(elder, {5, 0, 0});
    add_companion(whelp, {5, 0, 0});
    open_distribution(elder);
    press(menu2::input_decide);
    put_cursor(4, 1);
    press(menu2::input_decide);
    press(menu2::input_decide);
    put_cursor(4, 3);
    shell.sounds.clear();
    press(menu2::input_decide);
    ASSERT_EQ(boxes.queries, std::vector<std::string>{"Give Elder the youkon?/"});
    EXPECT_EQ(slots_of(elder), (std::array<std::int32_t, 4>{0, 5, 0, 0})) << "nothing before the answer";
    boxes.answer(true);
    EXPECT_EQ(slots_of(elder), (std::array<std::int32_t, 4>{0, 10, 10, 0}));
    EXPECT_EQ(slots_of(whelp), (std::array<std::int32_t, 4>{0, 10, 10, 0})) << "the family shares it";
    EXPECT_EQ(data::get_variable(data::var_youkon), 15) << "paid once";
    EXPECT_EQ(data::get_variable(data::var_money), 500) << "btConfig 181 is 0: the money is written back";
    EXPECT_FALSE(menu->owner) << "the menu closes";
    EXPECT_TRUE(camp().effects_used) << "the change effect played";
}

TEST_F(DistributeMenu, BackLeavesTheRecordAsItWas)
{
    data::set_variable(data::var_youkon, 40);
    data::set_variable(data::var_money, 70);
    add_companion(rat, {5, 5, 5});
    open_distribution(rat);
    press(menu2::input_decide);
    press(menu2::input_wheel_up);
    put_cursor(4, 4);
    shell.sounds.clear();
    press(menu2::input_decide);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(menu->owner);
    EXPECT_EQ(slots_of(rat), (std::array<std::int32_t, 4>{0, 5, 5, 5}));
    EXPECT_EQ(data::get_variable(data::var_youkon), 40);
    EXPECT_EQ(data::get_variable(data::var_money), 70);
}

TEST_F(DistributeMenu, TheDistributeRowOfTheSubMenuOpensTheMenu)
{
    add_companion(rat, {5, 0, 0});
    const auto opened = open_sub_menu(rat);
    opened->list->grid().Advance(0);
    opened->list->grid().SetCursor(0, 0);
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    opened->choose(nullptr, any::CAny(std::int64_t{youkon_row::distribute}), input, true);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(opened->list->grid().GetItem(0, 0)->colour, 0xFF40FF80u);
}

// The corners the cursor takes for a column with cells of width `width`, as laid out from the
// rules: two cells centred on column 4 (raise) or 7 (lower), edges rounded half to even.
std::pair<float, float> expected_edges(int column, float width)
{
    const float w = std::floor(width + 0.5f);
    const int middle = column <= 5 ? 4 : 7;
    const float k = float(middle - column);
    return {std::nearbyint(k * w - 0.5f - w / 2), std::nearbyint(w - 0.5f + k * w + w / 2)};
}

TEST(DistributeCursor, TheThreeCellsOfACommandShareOneQuadTwoCellsWide)
{
    menu2::CMenu2 grid;
    grid.SetColumnCount(9);
    for (int column = 0; column < 9; ++column) {
        grid.SetCurrentColumn(column);
        grid.Append(menu2::make_item_data(0, "", 0xFFFFFFFF));
    }
    distribute_menu_t::CCursorAppearance cursor(grid);
    for (const float width : {30.0f, 22.5f}) {
        cursor.SetSize(width, 25.0f);
        std::vector<float> lefts;
        for (const int column : {3, 4, 5, 6, 7, 8}) {
            grid.SetCursor(column, 0);
            cursor.Layout();
            const auto [left, right] = expected_edges(column, width);
            EXPECT_EQ(cursor.corners[0].x, left) << column << " at " << width;
            EXPECT_EQ(cursor.corners[3].x, left);
            EXPECT_EQ(cursor.corners[1].x, right);
            EXPECT_EQ(cursor.corners[2].x, right);
            EXPECT_EQ(cursor.corners[2].y, std::floor(25.0f + 0.5f) - 0.5f);
            lefts.push_back(float(column) * width + cursor.corners[0].x);
        }
        if (width == 30.0f) {
            EXPECT_EQ(lefts[0], lefts[1]) << "columns 3 to 5 cover the same cells";
            EXPECT_EQ(lefts[1], lefts[2]);
            EXPECT_EQ(lefts[0], 3 * 30.0f + 14.0f);
            EXPECT_EQ(lefts[3], lefts[5]);
        }
    }
    cursor.SetSize(30.0f, 25.0f);
    grid.SetCursor(1, 0);
    cursor.Layout();
    EXPECT_EQ(cursor.corners[0].x, -0.5f) << "one cell elsewhere";
    cursor.plain = true;
    grid.SetCursor(4, 0);
    cursor.Layout();
    EXPECT_EQ(cursor.corners[1].x, 29.5f) << "plain: one cell";
}

} // namespace
} // namespace orvane::camp::test
