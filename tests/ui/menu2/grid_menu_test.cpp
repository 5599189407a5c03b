#include "app/cursor/mouse_cursor.h"
#include "ui/menu2/cursor_appearance.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::menu2 {
namespace {

struct decision_t {
    bool decided;
    std::optional<GridT> cell;
    bool fresh;
};

// A grid of `columns` columns filled with `rows` plain items each, recording its decisions.
class grid_test : public testing::Test {
protected:
    void SetUp() override { app::cancel_cursor_glide(); }
    void TearDown() override { app::cancel_cursor_glide(); }

    void build(int columns, int rows)
    {
        menu.SetColumnCount(columns);
        for (int c = 0; c < columns; ++c) {
            menu.SetCurrentColumn(c);
            for (int r = 0; r < rows; ++r)
                menu.Append(make_item_data_plain(0, "item", any::CAny(std::int64_t(c * 100 + r))));
        }
        menu.on_decided = [this](CMenu2&, bool decided, const GridT* cell, bool fresh) {
            decisions.push_back({decided, cell ? std::optional<GridT>(*cell) : std::nullopt, fresh});
        };
    }

    CMenu2 menu;
    std::vector<decision_t> decisions;
};

TEST_F(grid_test, the_cursor_clamps_or_wraps_by_flag)
{
    build(2, 3);
    struct case_t {
        bool wrap;
        bool no_wrap;
        Input_ID input;
        GridT from, to;
    } cases[] = {
        {true, false, input_up, {0, 0}, {0, 2}},     {true, true, input_up, {0, 0}, {0, 0}},
        {false, false, input_up, {0, 0}, {0, 0}},    {true, false, input_down, {0, 2}, {0, 0}},
        {false, false, input_down, {0, 2}, {0, 2}},  {true, false, input_right, {1, 1}, {0, 1}},
        {false, false, input_right, {1, 1}, {1, 1}}, {true, false, input_left, {0, 2}, {1, 2}},
        {true, false, input_down, {1, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        menu.SetWrap(c.wrap);
        menu.SetCursor(c.from.column, c.from.row);
        EXPECT_TRUE(menu.Input(c.input, c.no_wrap));
        EXPECT_EQ(menu.GetCursor(), c.to) << c.input << " wrap " << c.wrap << " no_wrap " << c.no_wrap;
    }
}

TEST_F(grid_test, set_cursor_clamps_to_the_grid)
{
    build(2, 3);
    menu.Append(make_item_data_plain(0, "extra")); // column 1 has four rows
    menu.SetCursor(5, 9);
    EXPECT_EQ(menu.GetCursor(), (GridT{1, 3}));
    menu.SetCursor(0, 9);
    EXPECT_EQ(menu.GetCursor(), (GridT{0, 2}));
    menu.SetCursor(-3, -1);
    EXPECT_EQ(menu.GetCursor(), (GridT{0, 0}));
}

TEST_F(grid_test, the_cursor_skips_flagged_and_unselectable_items)
{
    build(1, 5);
    menu.GetItem(0, 1)->layout_flags |= item_cursor_skips;
    menu.GetItem(0, 2)->state = 0;
    menu.SetCursor(0, 0);
    menu.Input(input_down);
    EXPECT_EQ(menu.GetCursor().row, 3);
    menu.Input(input_up);
    EXPECT_EQ(menu.GetCursor().row, 0);
    menu.Input(input_last);
    EXPECT_EQ(menu.GetCursor().row, 4);
    menu.GetItem(0, 0)->layout_flags |= item_cursor_skips;
    menu.Input(input_first);
    EXPECT_EQ(menu.GetCursor().row, 3);
}

TEST_F(grid_test, filters_swallow_or_replace_inputs)
{
    build(1, 4);
    std::vector<Input_ID> seen;
    menu.on_input_filter = [&](CMenu2&, Input_ID id, bool, bool, bool) {
        seen.push_back(id);
        if (id == input_up)
            return filter_swallowed;
        if (id == input_left)
            return static_cast<int>(input_down);
        return filter_default;
    };
    menu.SetCursor(0, 1);
    EXPECT_TRUE(menu.Input(input_up));
    EXPECT_EQ(menu.GetCursor().row, 1);
    menu.Input(input_left);
    EXPECT_EQ(menu.GetCursor().row, 2);
    menu.Input(input_down);
    EXPECT_EQ(menu.GetCursor().row, 3);
    EXPECT_EQ(seen, (std::vector<Input_ID>{input_up, input_left, input_down}));
}

TEST_F(grid_test, decide_and_cancel_report_the_cell_and_freshness)
{
    build(2, 2);
    menu.SetCursor(1, 1);
    menu.Input(input_decide);
    menu.Input(input_decide, false, false, true);
    menu.Input(input_cancel);
    ASSERT_EQ(decisions.size(), 3u);
    EXPECT_TRUE(decisions[0].decided);
    EXPECT_EQ(decisions[0].cell, (GridT{1, 1}));
    EXPECT_TRUE(decisions[0].fresh);
    EXPECT_FALSE(decisions[1].fresh);
    EXPECT_FALSE(decisions[2].decided);
    EXPECT_EQ(decisions[2].cell, (GridT{1, 1}));
}

// A menu closed by its own decision (the owner drops it from the callback) hears nothing more:
// the later callback is not run on the destroyed menu.
TEST(grid_closing, a_decision_that_destroys_the_menu_ends_there)
{
    for (const Input_ID input : {input_decide, input_cancel}) {
        SCOPED_TRACE(int(input));
        std::unique_ptr<CMenu2> owned;
        int decisions = 0, later = 0;
        owned = std::make_unique<CMenu2>([&](CMenu2&, bool, const GridT*) {
            ++decisions;
            owned.reset();
        });
        owned->Append(make_item_data_plain(0, "item", any::CAny(std::int64_t(1))));
        owned->on_decided = [&](CMenu2&, bool, const GridT*, bool) { ++later; };
        EXPECT_TRUE(owned->Input(input));
        EXPECT_EQ(owned, nullptr);
        EXPECT_EQ(decisions, 1);
        EXPECT_EQ(later, 0);
    }
}

TEST_F(grid_test, items_may_decide_or_cancel_with_no_cell)
{
    build(1, 2);
    menu.GetItem(0, 0)->layout_flags |= item_decide_selects_nothing;
    menu.GetItem(0, 1)->layout_flags |= item_cancel_selects_nothing;
    menu.SetCursor(0, 0);
    menu.Input(input_decide);
    menu.Input(input_cancel);
    menu.SetCursor(0, 1);
    menu.Input(input_decide);
    menu.Input(input_cancel);
    ASSERT_EQ(decisions.size(), 4u);
    EXPECT_FALSE(decisions[0].cell);
    EXPECT_EQ(decisions[1].cell, (GridT{0, 0}));
    EXPECT_EQ(decisions[2].cell, (GridT{0, 1}));
    EXPECT_FALSE(decisions[3].cell);
}

TEST_F(grid_test, the_alternative_choice_decides_only_with_limit_19)
{
    build(1, 1);
    EXPECT_FALSE(menu.Input(input_alternative_decide));
    EXPECT_TRUE(decisions.empty());
    menu.SetChoiceInputLimit(19);
    EXPECT_TRUE(menu.Input(input_alternative_decide));
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_TRUE(decisions[0].decided);
}

TEST_F(grid_test, a_valueless_decision_cancels_when_asked)
{
    build(1, 1);
    menu.Append(make_item_data_plain(0, "no value"));
    menu.SetCursor(0, 1);
    menu.Input(input_decide);
    menu.SetValuelessDecisionCancels(true);
    menu.Input(input_decide);
    menu.SetCursor(0, 0);
    menu.Input(input_decide);
    ASSERT_EQ(decisions.size(), 3u);
    EXPECT_TRUE(decisions[0].decided);
    EXPECT_FALSE(decisions[1].decided);
    EXPECT_EQ(decisions[1].cell, (GridT{0, 1}));
    EXPECT_TRUE(decisions[2].decided);
}

TEST_F(grid_test, queued_inputs_decide_and_cancel_at_their_cell_on_the_next_advance)
{
    build(2, 3);
    menu.QueueInput(input_alternative_decide, 1, 2);
    menu.QueueInput(input_cancel, 0, 1);
    EXPECT_TRUE(decisions.empty());
    menu.Advance(0.016);
    ASSERT_EQ(decisions.size(), 2u);
    EXPECT_TRUE(decisions[0].decided);
    EXPECT_EQ(decisions[0].cell, (GridT{1, 2}));
    EXPECT_FALSE(decisions[1].decided);
    EXPECT_EQ(decisions[1].cell, (GridT{0, 1}));
}

TEST_F(grid_test, the_wheel_rests_at_the_ends_before_it_wraps)
{
    build(1, 3);
    menu.SetCursor(0, 1);
    menu.Input(input_wheel_down);
    EXPECT_EQ(menu.GetCursor().row, 2); // arrived at the end
    menu.Advance(0.1);
    menu.Input(input_wheel_down);
    EXPECT_EQ(menu.GetCursor().row, 2); // resting
    menu.Advance(0.25);
    menu.Input(input_wheel_down);
    EXPECT_EQ(menu.GetCursor().row, 0); // wrapped after 0.35 s
    menu.Input(input_wheel_down);
    EXPECT_EQ(menu.GetCursor().row, 1);
}

TEST_F(grid_test, pages_scroll_the_view_and_keep_the_cursor_in_it)
{
    build(1, 20);
    menu.SetSize(200, 5 * 24 + 16); // five rows of 24 inside the margins of 8
    menu.SetCellSize(200, 24);
    EXPECT_EQ(menu.GetLayout().rows, 5);
    menu.Input(input_page_down);
    EXPECT_EQ(menu.GetCursor().row, 5);
    EXPECT_EQ(menu.GetLayout().first_row, 1);
    menu.Input(input_last);
    EXPECT_EQ(menu.GetLayout().first_row, 15);
    menu.Input(input_page_up);
    EXPECT_EQ(menu.GetCursor().row, 14);
    EXPECT_EQ(menu.GetLayout().first_row, 14);
}

TEST_F(grid_test, the_mouse_picks_a_cell_and_a_click_decides_it)
{
    build(2, 3);
    menu.SetPosition(100, 50);
    menu.SetCellSize(80, 20);
    EXPECT_EQ(menu.PickCell(100 + 8 + 85, 50 + 8 + 45), (GridT{1, 2}));
    EXPECT_FALSE(menu.PickCell(99, 60));
    menu.OnPointer(100 + 8 + 10, 50 + 8 + 25, false);
    EXPECT_EQ(menu.GetCursor(), (GridT{0, 1}));
    EXPECT_TRUE(decisions.empty());
    menu.OnPointer(100 + 8 + 10, 50 + 8 + 25, true);
    ASSERT_EQ(decisions.size(), 1u);
    EXPECT_EQ(decisions[0].cell, (GridT{0, 1}));
}

TEST_F(grid_test, a_disabled_or_hidden_grid_takes_no_input)
{
    build(1, 3);
    menu.SetEnabled(false);
    EXPECT_FALSE(menu.Input(input_down));
    menu.SetEnabled(true);
    menu.SetVisible(false);
    EXPECT_FALSE(menu.Input(input_down));
    EXPECT_EQ(menu.GetCursor().row, 0);
}

TEST_F(grid_test, the_cursor_moved_callback_hears_each_move_once)
{
    build(1, 3);
    std::vector<GridT> moves;
    menu.on_cursor_moved = [&](CMenu2&, const GridT& cell) { moves.push_back(cell); };
    menu.Input(input_down);
    menu.SetCursor(0, 1);
    menu.Input(input_up);
    EXPECT_EQ(moves, (std::vector<GridT>{{0, 1}, {0, 0}}));
}

TEST_F(grid_test, columns_are_built_by_index_and_out_of_range_keeps_the_previous)
{
    menu.ColumnBegin();
    menu.Append(make_item_data_plain(0, "a"));
    menu.ColumnEnd();
    menu.ColumnBegin();
    menu.Append(make_item_data_plain(0, "b"));
    menu.Append(make_item_data_plain(0, "c"));
    menu.ColumnEnd();
    EXPECT_EQ(menu.ColumnCount(), 2);
    menu.SetCurrentColumn(7);
    EXPECT_EQ(menu.GetCurrentColumn(), 1);
    EXPECT_EQ(menu.GetCurrentColumnSize(), 2);
    EXPECT_EQ(menu.GetColumnItem(1)->text, "c");
    menu.SetCurrentColumn(0);
    EXPECT_EQ(menu.GetColumnItem(0)->text, "a");
    EXPECT_EQ(menu.GetItem(0, 1), nullptr);
    menu.ClearItems();
    EXPECT_EQ(menu.RowCount(), 0);
}

TEST_F(grid_test, a_keyboard_move_glides_the_pointer_to_the_cell_unless_kept)
{
    build(1, 3);
    menu.SetPosition(100, 50);
    menu.SetCellSize(80, 20);
    app::mouse_cursor_t& cursor = app::mouse_cursor();
    cursor.auto_move = true;
    menu.Input(input_down, false, true);
    EXPECT_EQ(cursor.glide_target_x, -1);
    menu.Input(input_down);
    // The centre of cell (0, 2): 100 + 8 + 40, 50 + 8 + 2 x 20 + 10.
    EXPECT_EQ(cursor.glide_target_x, 148);
    EXPECT_EQ(cursor.glide_target_y, 108);
    app::cancel_cursor_glide();
    cursor.auto_move = false;
    menu.Input(input_up);
    EXPECT_EQ(cursor.glide_target_x, -1);
    cursor.auto_move = true;
}

TEST(item_makers, colours_shadows_and_highlight)
{
    CMenu2Item item = make_item_data(0x18, "x", 0xFF6AB5FF, any::CAny(std::int64_t(4)));
    EXPECT_EQ(item.shadow, 0xFF355A7Fu);
    EXPECT_EQ(item.layout_flags, 0x18u);
    EXPECT_EQ(make_item_data_plain(0, "y").shadow, 0xFF7F7F7Fu);
    item_data_set_color(item, 0x80FF796A);
    EXPECT_EQ(item.selected_colour, 0x80FF796Au);
    EXPECT_EQ(item.shadow, 0x807F3C35u);
    item_data_set_highlight(item);
    EXPECT_EQ(item.colour, 0xFF40FF80u);
    EXPECT_EQ(item.selected_colour, 0xFF40FF80u);
    EXPECT_EQ(item.shadow, 0xFF40FF80u);
    const auto before = item.change_count();
    item.set_position(3, 4);
    EXPECT_EQ(item.layout_flags & item_needs_layout, item_needs_layout);
    EXPECT_EQ(item.change_count(), before);
}

TEST(rounding, halves_go_away_from_zero_in_single_precision)
{
    const struct {
        float in, out;
    } cases[] = {{0.5f, 1}, {-0.5f, -1}, {2.5f, 3}, {-2.5f, -3}, {1.49f, 1}, {-0.4f, 0},
                 {std::nextafter(0.5f, 0.0f), 1}, {-std::nextafter(0.5f, 0.0f), -1},
                 // Beyond the signed 32-bit range and NaN: what the x86 conversion gives.
                 {3e9f, -2147483648.0f}, {-3e9f, -2147483648.0f}, {2147483520.0f, 2147483520.0f},
                 {std::numeric_limits<float>::infinity(), -2147483648.0f},
                 {std::numeric_limits<float>::quiet_NaN(), -2147483648.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundFloat(c.in), c.out) << c.in;
    point_t p{2.5f, -0.5f};
    RoundPoint(p, p);
    EXPECT_EQ(p, (point_t{3, -1}));
}

// Counts its two steps; the draw argument is not looked at.
class counting_cursor_t : public CCursorAppearance {
public:
    void Layout() override { ++layouts; }
    void Draw(state_scope_t&, const frect_t&) override { ++draws; }
    int layouts = 0, draws = 0;
};

TEST(appearance, layout_runs_once_for_one_size_change_and_before_the_draw)
{
    counting_cursor_t cursor;
    state_scope_t scope(nullptr);
    const frect_t rect{};
    cursor.LayoutAndDraw(scope, rect);
    EXPECT_EQ(cursor.layouts, 1); // a new appearance lays itself out first
    cursor.LayoutAndDraw(scope, rect);
    EXPECT_EQ(cursor.layouts, 1);
    cursor.SetSize(40, 20);
    cursor.SetSize(40, 20);
    cursor.LayoutAndDraw(scope, rect);
    cursor.LayoutAndDraw(scope, rect);
    EXPECT_EQ(cursor.layouts, 2);
    EXPECT_EQ(cursor.draws, 4);
    cursor.SetSize(40, 20); // the same size again: nothing to lay out
    cursor.LayoutAndDraw(scope, rect);
    EXPECT_EQ(cursor.layouts, 2);
}

} // namespace
} // namespace orvane::menu2
