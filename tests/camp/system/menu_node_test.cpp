#include "camp/camp_fixture.h"

#include "camp/system/menu_node.h"
#include "core/fake_ports.h"

#include <array>
#include <cmath>

namespace orvane::camp::test {
namespace {

class MenuNodes : public CampTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(open_with_node(true, true));
        camp = running_camp();
    }
    void TearDown() override
    {
        for (const auto& node : made)
            if (auto live = node.lock())
                live->suicide();
        camp.reset();
        CampTest::TearDown();
    }

    std::shared_ptr<fake_menu_t> make_menu(const node_path_t& parent, int rows = 3, bool command = false)
    {
        auto menu = pre_shared::make_pre_shared<fake_menu_t>(*camp, parent, rows, command);
        made.push_back(menu);
        return menu;
    }

    std::shared_ptr<system_t> camp;
    std::vector<std::weak_ptr<node_t>> made;
};

// The menus live after a result code, from the command menu down.
struct live_t {
    bool command, a, b;
    bool operator==(const live_t&) const = default;
};

struct result_case_t {
    result_id code;
    bool from_b; // else from A
    bool handled;
    live_t live;
};

TEST_F(MenuNodes, ResultCodesCloseTheirReachOfCommandToAToB)
{
    // Closes: 2 and 3 the node; 4 up to the menu the command menu opened (a first-level menu
    // closes itself); 5 up to the command menu; 6 the node and every ancestor.
    const result_case_t cases[] = {
        {0, true, true, {true, true, true}},    {0, false, true, {true, true, true}},
        {1, true, true, {true, true, true}},    {1, false, true, {true, true, true}},
        {2, true, true, {true, true, false}},   {2, false, true, {true, false, true}},
        {3, true, true, {true, true, false}},   {3, false, true, {true, false, true}},
        {4, true, true, {true, true, false}},   {4, false, true, {true, false, true}},
        {5, true, true, {true, false, false}},  {5, false, true, {true, false, true}},
        {6, true, true, {false, false, false}}, {6, false, true, {false, false, true}},
        {7, true, false, {true, true, true}},    {-1, false, false, {true, true, true}},
    };
    for (const result_case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << (c.from_b ? " from B" : " from A"));
        std::weak_ptr<fake_menu_t> command = make_menu({}, 3, true);
        std::weak_ptr<fake_menu_t> a = make_menu(command.lock()->path);
        std::weak_ptr<fake_menu_t> b = make_menu(a.lock()->path);
        inputter::state_t input;
        input.fresh_input = true;
        std::shared_ptr<fake_menu_t> responder = (c.from_b ? b : a).lock();
        const std::size_t builds = responder->builds_over_list.size();
        EXPECT_EQ(responder->apply_result(c.code, input), c.handled);
        EXPECT_EQ(input.fresh_input, !c.handled);
        EXPECT_EQ(responder->builds_over_list.size(), builds + (c.code == 1 ? 1 : 0));
        responder.reset();
        EXPECT_EQ((live_t{!command.expired(), !a.expired(), !b.expired()}), c.live);
        for (auto* menu : {&command, &a, &b})
            if (auto live = menu->lock())
                live->suicide();
    }
}

// Closes the whole tree again from inside its own closing.
class reentering_menu_t : public fake_menu_t {
public:
    reentering_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent,
                      std::vector<std::string>& closed)
        : fake_menu_t(std::move(self), system, parent), closed(closed)
    {
    }
    void on_suicide(bool teardown) override
    {
        fake_menu_t::on_suicide(teardown);
        closed.push_back("B");
        inputter::state_t input;
        input.fresh_input = true;
        reentered = apply_result(6, input);
        reentry_consumed = !input.fresh_input;
    }

    std::vector<std::string>& closed;
    bool reentered = false;
    bool reentry_consumed = false;
};

class closing_menu_t : public fake_menu_t {
public:
    closing_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent, std::string name,
                   std::vector<std::string>& closed)
        : fake_menu_t(std::move(self), system, parent), name(std::move(name)), closed(closed)
    {
    }
    void on_suicide(bool teardown) override
    {
        fake_menu_t::on_suicide(teardown);
        closed.push_back(name);
    }

    std::string name;
    std::vector<std::string>& closed;
};

TEST_F(MenuNodes, ClosingTheWholeTreeReenteredDoesNothingMore)
{
    std::vector<std::string> closed;
    auto command = pre_shared::make_pre_shared<closing_menu_t>(*camp, node_path_t{}, "command", closed);
    auto a = pre_shared::make_pre_shared<closing_menu_t>(*camp, command->path, "A", closed);
    auto b = pre_shared::make_pre_shared<reentering_menu_t>(*camp, a->path, closed);
    command.reset();
    a.reset();
    inputter::state_t input;
    input.fresh_input = true;
    EXPECT_TRUE(b->apply_result(6, input));
    EXPECT_TRUE(b->reentered);
    EXPECT_TRUE(b->reentry_consumed);
    EXPECT_EQ(closed, (std::vector<std::string>{"B", "A", "command"}));
}

TEST_F(MenuNodes, RebuildKeepsTheRowAndTheScroll)
{
    auto menu = make_menu({}, 10);
    menu->visible_rows = 3;
    menu->build();
    std::shared_ptr<widget::menu::menu_t> first = menu->list;
    first->grid().Advance(0);
    first->grid().SetCursor(0, 8);
    first->grid().SetCursor(0, 6); // the view stays on rows 6 to 8
    const list_anchor place = list_anchor_of(first.get());
    EXPECT_EQ(place.row, 6);
    EXPECT_EQ(place.position, 6.0f);

    menu->rebuild();
    ASSERT_NE(menu->list, first);
    EXPECT_TRUE(menu->builds_over_list.back());
    menu->list->grid().Advance(0);
    EXPECT_EQ(menu->list->grid().GetCursor().row, 6);
    EXPECT_EQ(menu->list->grid().GetLayout().first_row, 6);
    EXPECT_EQ(menu->current_row_value()->integer(), 70);

    // A list opened without a saved place starts at the top.
    menu->build();
    menu->list->grid().Advance(0);
    EXPECT_EQ(menu->list->grid().GetCursor().row, 0);
    EXPECT_EQ(menu->list->grid().GetLayout().first_row, 0);
}

TEST_F(MenuNodes, RebuildOfAListWithoutCursorRowBuildsFresh)
{
    auto menu = make_menu({}, 0);
    menu->list->grid().Advance(0);
    menu->rebuild();
    EXPECT_FALSE(menu->builds_over_list.back());
    EXPECT_TRUE(std::isnan(menu->anchor.position));
}

TEST_F(MenuNodes, CursorEndsInTheLastColumnAndRowViewsReplaceTheOldOnes)
{
    auto menu = make_menu({});
    ASSERT_EQ(menu->cursor_values, std::vector<std::int64_t>{10}); // the first row shows at once
    menu2::CMenu2& grid = menu->list->grid();
    grid.ColumnBegin();
    for (int row = 0; row < 3; ++row)
        grid.Append(menu2::make_item_data(0, "right", 0xFFFFFFFF, any::CAny(std::int64_t(row))));
    grid.ColumnEnd();
    const std::size_t graveyard = camp->graveyard.size();

    grid.SetCursor(0, 1);
    EXPECT_EQ(grid.GetCursor().column, 1);
    EXPECT_EQ(grid.GetCursor().row, 1);
    EXPECT_EQ(menu->cursor_values, (std::vector<std::int64_t>{10, 20}));
    // The previous row's holders went to the core before the new row's views were made.
    EXPECT_EQ(menu->holders_at_cursor.back(), 0u);
    EXPECT_EQ(camp->graveyard.size(), graveyard + 1);
}

TEST_F(MenuNodes, ASecondListAttachesTheNodeOnce)
{
    auto menu = make_menu({});
    const std::size_t owned = camp->owned_nodes.size();
    const std::size_t tokens = camp->life_tokens.tokens.size();
    const std::uint32_t inputs = camp->inputters.count();
    menu->build();
    EXPECT_TRUE(menu->attached);
    EXPECT_EQ(camp->owned_nodes.size(), owned);
    EXPECT_EQ(camp->life_tokens.tokens.size(), tokens);
    // The new list takes input; the old one's entry is gone with it.
    EXPECT_EQ(camp->inputters.count(), inputs);
    EXPECT_EQ(camp->switch_listeners.size(), 1u);
}

TEST_F(MenuNodes, SubMenusFindTheOpenersListAndPlaceThemselvesBesideIt)
{
    auto opener = make_menu({});
    opener->position = {200, 1};
    opener->build();
    opener->list->set_line_spacing(102); // rows 25.5 apart
    auto child = make_menu(opener->path, -1);
    EXPECT_EQ(find_top_list(*child), opener->list.get());
    EXPECT_EQ(find_top_list(*make_menu({}, -1)), nullptr);
    EXPECT_EQ(make_menu({}, -1)->default_sub_menu_position(), list_position_t{});
    EXPECT_EQ(make_menu({}, -1)->position_beside_row(0, 0), list_position_t{});

    // The position is the list's top left corner.
    const menu2::frect_t outer = opener->list->outer_rect();
    EXPECT_EQ(outer.left, 200.0f);
    EXPECT_EQ(outer.top, 1.0f);
    const float right = outer.left + outer.width() - 7.0f;
    const float rows_top = opener->list->grid().OuterRect().top;
    ASSERT_EQ(right, std::floor(right));
    // Halves round away from zero on both sides.
    child->x_shift = 0.5f;
    EXPECT_EQ(child->default_sub_menu_position(), (list_position_t{static_cast<std::int32_t>(right) + 1, 133}));
    child->x_shift = -right - 0.5f;
    EXPECT_EQ(child->default_sub_menu_position().x, -1);
    ASSERT_EQ(rows_top, 13.0f);
    EXPECT_EQ(child->position_beside_row(4, 1), (list_position_t{static_cast<std::int32_t>(right) + 4, 39}));
    EXPECT_EQ(child->position_beside_row(0, -1).y, -13);
}

TEST_F(MenuNodes, OpenChildKeepsThePlaceOnlyForAnAdoptedChild)
{
    auto opener = make_menu({}, 5);
    opener->list->grid().Advance(0);
    opener->list->grid().SetCursor(0, 3);
    inputter::state_t input;
    input.fresh_input = true;

    const std::int32_t live = detail::live_node_count();
    EXPECT_FALSE(opener->open_child<fake_menu_t>(input, -1));
    EXPECT_TRUE(input.fresh_input);
    EXPECT_EQ(opener->anchor.row, widget::menu::cursor_row);
    EXPECT_EQ(detail::live_node_count(), live);

    EXPECT_TRUE(opener->open_child<fake_menu_t>(input, 2));
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(opener->anchor.row, 3);
    EXPECT_EQ(detail::live_node_count(), live + 1);
}

TEST_F(MenuNodes, DecisionsReachChooseAndCancel)
{
    orvane::test::fake_shell_port recorder;
    auto menu = make_menu({});
    std::shared_ptr<widget::menu::menu_t> list = menu->list;
    inputter::state_t input;
    input.fresh_input = true;
    const any::CAny value(std::int64_t(20));
    EXPECT_TRUE(list->on_decide(input, nullptr, &value, true));
    EXPECT_EQ(menu->chosen, std::vector<std::int64_t>{20});

    // A decision without a value does nothing unless the grid treats it as a cancel.
    EXPECT_TRUE(list->on_decide(input, nullptr, nullptr, true));
    EXPECT_TRUE(recorder.sounds.empty());
    list->grid().SetValuelessDecisionCancels(true);
    std::weak_ptr<fake_menu_t> watched = menu;
    menu.reset();
    EXPECT_TRUE(list->on_decide(input, nullptr, nullptr, true));
    EXPECT_EQ(recorder.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(input.fresh_input);
    EXPECT_TRUE(watched.expired());
    // The list outlived its menu: its callbacks no longer reach it.
    EXPECT_TRUE(list->on_cancel(input, nullptr, nullptr, true));
    EXPECT_EQ(recorder.sounds.size(), 1u);
}

TEST_F(MenuNodes, FocusOrderRefreshesTheLastFocusedLiveMenu)
{
    auto a = make_menu({});
    auto b = make_menu(a->path);
    refresh_focused_menu();
    EXPECT_EQ(a->cursor_values.size(), 1u);
    EXPECT_EQ(b->cursor_values.size(), 2u);

    focus_menu(*a);
    refresh_focused_menu();
    EXPECT_EQ(a->cursor_values.size(), 2u);

    a->suicide();
    a.reset();
    refresh_focused_menu();
    EXPECT_EQ(b->cursor_values.size(), 3u);

    // A member switch shows the cursor row again.
    b->on_switch_player(20);
    EXPECT_EQ(b->cursor_values.size(), 4u);
}

} // namespace
} // namespace orvane::camp::test
