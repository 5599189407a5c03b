// The stable log: nothing for an empty history, the list of the sorted history under its
// heading (hostile templates shown as text), scrolling, the cancel closing it with its
// continuation, the teardown closing it without; the dumps of the history; and the control
// port's log view through the presentation port.
#include "interface/hud/hud_fixture.h"

#include "battle/text/bt_text.h"
#include "interface/commands/presentation/presentation_port.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/log/stable_log.h"
#include "support/temp_folder.h"
#include "ui/widget/globals.h"
#include "ui/widget/list_menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::stable_log_t;

TEST(StableLogHeading, FillsTwoNumbersAndShowsAnythingElseAsText)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Battle log - %d messages", "Battle log - 3 messages"},
        {"%d of %d", "3 of -1"},
        {"%d%% %d %d", "3% -1 %d"},
        {"%s %n %x %p", "%s %n %x %p"},
        {"%5d %-d %ld %", "%5d %-d %ld %"},
        {"%", "%"},
        {"%%%", "%%"},
        {"", ""},
    };
    for (const auto& [format, heading] : cases)
        EXPECT_EQ(stable_log_t::heading(format, 3), heading) << format;
}

class StableLog : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        battle::reset_bt_text();
        battle::bt_text_table().needs_load = false;
        battle::bt_text_table().groups[0].texts[33] = string_t("Log %d (%d) %s");
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        HudTest::TearDown();
    }
    Interface::cockpit_t& cockpit() { return *facade->impl->cockpit; }
    void add(std::uint64_t key, const char* text) { cockpit().add_log(key, string_t(text), {}); }
    static std::string row_text(widget::menu::menu_t& menu, int row)
    {
        return menu.grid().GetItem(0, row)->text;
    }
    template <class T>
    bool listed(T& container, const void* node)
    {
        bool found = false;
        container.for_each([&](auto& one) { found = found || static_cast<const void*>(&one) == node; });
        return found;
    }
};

TEST_F(StableLog, AnEmptyHistoryOpensNothing)
{
    int closed = 0;
    EXPECT_EQ(cockpit().open_stable_log(0, [&] { ++closed; }), nullptr);
    EXPECT_EQ(closed, 0);
}

TEST_F(StableLog, ListsTheSortedHistoryUnderItsHeading)
{
    add(2, "second");
    add(1, "first");
    add(2, "third");
    widget::default_row_colour = 0xFFFFFFFF;
    const auto log = cockpit().open_stable_log(0, {});
    ASSERT_NE(log, nullptr);
    widget::menu::menu_t& menu = *log->menu;
    EXPECT_EQ(widget::default_row_colour, 0xFF000000u);
    EXPECT_EQ(menu.title(), "Log 3 (-1) %s");
    ASSERT_EQ(menu.row_count(), 3);
    EXPECT_EQ(row_text(menu, 0), "first");
    EXPECT_EQ(row_text(menu, 1), "second");
    EXPECT_EQ(row_text(menu, 2), "third");
    // Light text on the log's dark frame.
    EXPECT_EQ(menu.grid().GetItem(0, 0)->colour, 0xFFFFFFFFu);
    EXPECT_EQ(menu.grid().GetCursor().row, 2); // the newest line
    EXPECT_TRUE(menu.shown());
    EXPECT_EQ(static_cast<const draw::node_t&>(menu).priority(), 0x7fff800f);
    EXPECT_EQ(menu.depth(), 1.0f);
    EXPECT_EQ(static_cast<const inputter::node_t&>(menu).priority, static_cast<std::int32_t>(0x80000005u));
    EXPECT_TRUE(listed(mode->draws, static_cast<const draw::node_t*>(&menu)));
    EXPECT_TRUE(listed(mode->inputters, static_cast<const inputter::node_t*>(&menu)));

    const auto at_top = cockpit().open_stable_log(1, {});
    EXPECT_EQ(at_top->menu->grid().GetCursor().row, 0);
}

TEST_F(StableLog, UpAndDownScrollAndOtherInputsAreLeftToTheList)
{
    for (const char* text : {"a", "b", "c"})
        add(1, text);
    const auto log = cockpit().open_stable_log(0, {});
    menu2::CMenu2& grid = log->menu->grid();
    const inputter::state_t state;
    bool no_wrap = false, keep_pointer = false;
    menu2::Input_ID id = menu2::input_up;
    EXPECT_TRUE(log->menu->on_key(state, grid, id, no_wrap, keep_pointer));
    EXPECT_EQ(static_cast<int>(id), -1);
    EXPECT_EQ(grid.GetCursor().row, 1);
    id = menu2::input_down;
    EXPECT_TRUE(log->menu->on_key(state, grid, id, no_wrap, keep_pointer));
    EXPECT_EQ(grid.GetCursor().row, 2);
    EXPECT_FALSE(no_wrap || keep_pointer);
    id = menu2::input_page_up;
    EXPECT_FALSE(log->menu->on_key(state, grid, id, no_wrap, keep_pointer));
    EXPECT_EQ(id, menu2::input_page_up);
    EXPECT_TRUE(no_wrap && keep_pointer);
}

TEST_F(StableLog, CancelClosesItWithItsContinuationOnce)
{
    add(1, "a");
    int closed = 0;
    std::weak_ptr<stable_log_t> weak = cockpit().open_stable_log(0, [&] { ++closed; });
    ASSERT_FALSE(weak.expired()); // the core keeps it
    const std::shared_ptr<widget::menu::menu_t> menu = weak.lock()->menu;
    const inputter::state_t state;
    EXPECT_TRUE(menu->on_cancel(state, nullptr, nullptr, true));
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se002"}));
    EXPECT_FALSE(menu->shown());
    // The list outlives its own input handling until the frame's end.
    EXPECT_EQ(mode->graveyard.back(), menu);
    EXPECT_TRUE(menu->on_cancel(state, nullptr, nullptr, true));
    EXPECT_EQ(closed, 1);
}

TEST_F(StableLog, TheCoresTeardownClosesItWithoutItsContinuation)
{
    add(1, "a");
    int closed = 0;
    std::weak_ptr<stable_log_t> weak = cockpit().open_stable_log(0, [&] { ++closed; });
    suicider::flush(mode->owned_nodes);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(closed, 0);
}

TEST_F(StableLog, TheDumpsListTheSortedHistoryWithoutMarkup)
{
    add(7, "[80FF0000]Rat[] bites {1F}you.");
    add(3, "You <90:50>swing.");
    add(7, "Rat falls.");
    add(3, "You\\[ swing again.");
    add(12, "Rat bites you.");
    add(7, "Rat bites you.");
    std::ostringstream out;
    facade->dump_log(out);
    const std::filesystem::path golden = ORVANE_TEST_GOLDENS "/battle_log_dump.txt";
    if (std::getenv("ORVANE_REGENERATE_GOLDENS"))
        write_file_bytes(golden, out.str());
    EXPECT_EQ(out.str(), read_file_bytes(golden));

    std::ostringstream floor_dump;
    for (const battle::battle_log_entry_t& entry : facade->battle_log_entries())
        floor_dump << entry.key << ": " << entry.text << "\r\n";
    EXPECT_EQ(floor_dump.str(), out.str());
}

TEST_F(StableLog, TheLogViewOfThePresentationPortOpensTheList)
{
    Interface::install_presentation();
    EXPECT_EQ(battle::presentation_port().open_log_view(*facade, 0), nullptr);
    add(1, "a");
    add(2, "b");
    const std::shared_ptr<void> view = battle::presentation_port().open_log_view(*facade, 1);
    battle::install_presentation_port(nullptr);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(static_cast<stable_log_t*>(view.get())->menu->grid().GetCursor().row, 0);
    EXPECT_EQ(battle::presentation_port().open_log_view(*facade, 0), nullptr); // the null presentation's
}

} // namespace
