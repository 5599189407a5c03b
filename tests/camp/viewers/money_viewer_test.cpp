#include "camp/viewers/dynamic_money_viewer.h"

#include "camp/system/camp_facility.h"
#include "camp/system/facilities.h"
#include "camp/viewers/panel_makers.h"
#include "camp/viewers/status_panel.h"
#include "data/items/item_list.h"
#include "data/record/game_variables.h"
#include "panel_fixture.h"
#include "ui/widget/globals.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvane::camp::test {
namespace {

// Rows of the dynamic panels, from their top.
constexpr float amount_y = 6, change_y = 30, result_y = 62;

class MoneyViewerTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        open();
    }
    void TearDown() override
    {
        viewer.reset();
        youkon.reset();
        PanelTest::TearDown();
    }

    system_t& camp() { return *running_camp(); }
    std::vector<line_t> values() const
    {
        return lines_of(youkon ? youkon->value_widgets : viewer->value_widgets);
    }
    std::string value_at(float x, float y) const
    {
        const auto line = line_at(values(), x, y);
        return line ? line->text : "(none)";
    }
    static void hold_tickets(std::vector<data::item_t> slots)
    {
        data::item_list_t::change(data::item_list_id::inventory).slots = std::move(slots);
    }
    static data::item_t slot(std::int32_t id, std::uint32_t flags, std::int32_t count)
    {
        data::item_t made;
        made.id = id;
        made.flags = flags;
        made.owner_or_count = count;
        return made;
    }

    std::shared_ptr<dynamic_money_viewer_t> viewer;
    std::shared_ptr<dynamic_youkon_viewer_t> youkon;
};

TEST_F(MoneyViewerTest, APendingPaymentShowsTheAmountTheChangeAndTheResult)
{
    data::set_variable(data::var_money, 1000);
    viewer = pre_shared::make_pre_shared<dynamic_money_viewer_t>(camp(), currency_money, 0.0f, true);
    const std::vector<line_t> labels = lines_of(viewer->holders);
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "Money");
    EXPECT_EQ(labels[0].y, amount_y);
    EXPECT_EQ(labels[1].text, "Change");
    EXPECT_EQ(labels[1].y, change_y);
    EXPECT_EQ(labels[2].text, "After");
    EXPECT_EQ(labels[2].y, result_y);
    EXPECT_EQ(values().size(), 1u);
    EXPECT_EQ(value_at(290, amount_y), "1000");

    struct case_t {
        std::int32_t delta;
        const char* change;
        const char* result;
    };
    const case_t cases[] = {
        {-300, "[ffff796a]300", "[ffffc060]700"},
        {0, "[ffffffff]0", "[ffffc060]1000"},
        {250, "[ff6ab5ff]250", "[ffffc060]1250"},
        {INT_MIN, "[ffff796a]2147483648", "[ffffc060]-2147482648"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.delta);
        const auto pending = viewer->preview_change(c.delta);
        EXPECT_EQ(value_at(290, amount_y), "1000");
        EXPECT_EQ(value_at(290, change_y), c.change);
        EXPECT_EQ(value_at(290, result_y), c.result);
        EXPECT_EQ(line_at(values(), 290, result_y)->halign, 1);
    }
}

TEST_F(MoneyViewerTest, ReleasedPreviewsFallBackInOrderAtTheNextAdvance)
{
    data::set_variable(data::var_money, 500);
    viewer = pre_shared::make_pre_shared<dynamic_money_viewer_t>(camp(), currency_money, 0.0f, true);
    auto older = viewer->preview_change(-100);
    auto newer = viewer->preview_change(-200);
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]300");
    newer.reset();
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]300");
    advance(*viewer);
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]400");
    older.reset();
    advance(*viewer, false);
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]400");
    advance(*viewer);
    EXPECT_EQ(values().size(), 1u);
    EXPECT_EQ(value_at(290, amount_y), "500");
}

TEST_F(MoneyViewerTest, EachCurrencyIsReadAndWrittenInItsOwnPlace)
{
    data::set_variable(data::var_money, 70);
    script::SetScriptVar(kotodama_variable, 9);
    // A worn or flagged ticket counts once, a stack by its count; other items not at all.
    hold_tickets({slot(ticket_item, 0, 4), slot(0x7000001, 0, 5), slot(ticket_item, 1, 0), slot(ticket_item, 0, 2)});
    struct case_t {
        std::int32_t currency;
        std::int32_t held;
        std::int32_t written;
        std::int32_t after;
    };
    const case_t cases[] = {
        {currency_money, 70, -20, -20},
        {currency_kotodama, 9, 40, 40},
        {currency_tickets, 7, 30, 7}, // more tickets than held: nothing changes
        {currency_tickets, 7, 5, 5},
        {currency_tickets, 5, -3, 0}, // a negative amount counts as none
        {3, 0, 100, 0},               // outside the three: reads 0, writes nothing
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.currency);
        viewer = pre_shared::make_pre_shared<dynamic_money_viewer_t>(camp(), c.currency, 0.0f, true);
        EXPECT_EQ(get_currency_amount(*viewer), c.held);
        EXPECT_EQ(value_at(290, amount_y), std::to_string(c.held));
        viewer->set_amount(c.written);
        EXPECT_EQ(get_currency_amount(*viewer), c.after);
        EXPECT_EQ(value_at(290, amount_y), std::to_string(c.held)); // the menus refresh afterwards
    }
    EXPECT_EQ(data::get_variable(data::var_money), -20);
    EXPECT_EQ(script::GetScriptVar(kotodama_variable), 40);
    EXPECT_EQ(lines_of(viewer->holders)[0].text, ""); // no label outside the three
}

TEST_F(MoneyViewerTest, TheBarnsMoneyColumnMovesOverWhileAPoolEntryLives)
{
    data::set_variable(data::var_money, 800);
    data::set_variable(data::var_youkon, 60);
    youkon = pre_shared::make_pre_shared<dynamic_youkon_viewer_t>(camp(), currency_money);
    EXPECT_EQ(values().size(), 1u);
    EXPECT_EQ(value_at(290, amount_y), "800");

    // A menu's own registration: money at 177.5, the pool's label at 248 and the pool at 290.
    auto menu_entry = youkon->add_race(std::make_shared<std::int32_t>(dynamic_youkon_viewer_t::pool_race), true);
    EXPECT_EQ(value_at(177.5f, amount_y), "800");
    EXPECT_EQ(value_at(248, amount_y), "{1}Youkon");
    EXPECT_EQ(value_at(290, amount_y), "60");

    // A pending distribution over it.
    auto spent = youkon->modify(-45);
    EXPECT_EQ(value_at(290, change_y), "[ffff796a]45");
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]15");
    EXPECT_EQ(value_at(177.5f, change_y), "(none)");

    // Released: the change goes at the next advance, the pool stays for the menu's entry.
    spent.reset();
    EXPECT_EQ(value_at(290, change_y), "[ffff796a]45");
    advance(*youkon);
    EXPECT_EQ(value_at(290, change_y), "(none)");
    EXPECT_EQ(value_at(290, amount_y), "60");

    // Without the menu's entry a modify's own race keeps the column only while it lives.
    menu_entry.reset();
    advance(*youkon);
    EXPECT_EQ(value_at(290, amount_y), "800");
    spent = youkon->modify(10);
    EXPECT_EQ(value_at(290, result_y), "[ffffc060]70");
    spent.reset();
    advance(*youkon);
    EXPECT_EQ(values().size(), 1u);
    EXPECT_EQ(value_at(290, amount_y), "800");
}

// The pool after a pending change stays inside [0, the cap of 999], as the change will leave it.
TEST_F(MoneyViewerTest, ThePoolAfterAPendingChangeStaysInsideItsBounds)
{
    struct case_t {
        std::int32_t pool;
        std::int32_t delta;
        const char* after;
    };
    const case_t cases[] = {{990, 35, "[ffffc060]999"}, {999, 26, "[ffffc060]999"}, {100, 35, "[ffffc060]135"},
                            {10, -45, "[ffffc060]0"},   {60, -45, "[ffffc060]15"}};
    youkon = pre_shared::make_pre_shared<dynamic_youkon_viewer_t>(camp(), currency_money);
    for (const case_t& c : cases) {
        data::set_variable(data::var_youkon, c.pool);
        auto change = youkon->modify(c.delta);
        EXPECT_EQ(value_at(290, result_y), c.after) << c.pool << " " << c.delta;
        change.reset();
        advance(*youkon);
    }
}

TEST_F(MoneyViewerTest, TheStaticPanelsKeepTheAmountsTheyWereMadeWith)
{
    data::set_variable(data::var_money, 1200);
    data::set_variable(data::var_youkon, 33);
    const auto plain = pre_shared::make_pre_shared<static_money_viewer_t>(camp(), 0.0f);
    const auto with_pool = pre_shared::make_pre_shared<static_youkon_viewer_t>(camp());
    data::set_variable(data::var_money, 1);
    data::set_variable(data::var_youkon, 2);
    plain->refresh();
    with_pool->refresh();
    const auto plain_lines = lines_of(plain->holders);
    ASSERT_EQ(plain_lines.size(), 2u);
    EXPECT_EQ(plain_lines[0].text, "Money");
    EXPECT_EQ(line_at(plain_lines, 290, 10)->text, "1200");
    const auto pool_lines = lines_of(with_pool->holders);
    EXPECT_EQ(line_at(pool_lines, 177.5f, 10)->text, "1200");
    EXPECT_EQ(line_at(pool_lines, 248, 10)->text, "{1}Youkon");
    EXPECT_EQ(line_at(pool_lines, 290, 10)->text, "33");
    EXPECT_EQ(plain->preview_change(-5).use_count(), 1);
    EXPECT_EQ(lines_of(plain->holders).size(), 2u);
}

TEST_F(MoneyViewerTest, EachFacilityMakesItsPanels)
{
    install_panel_viewers();
    const bool skin = widget::frame_style_flag;
    struct case_t {
        const char* name;
        std::shared_ptr<facilitator_t> facility;
        const char* label; // null: no money panel
        bool dynamic;
        bool status;
    };
    const case_t cases[] = {
        {"camp", std::make_shared<camp_t>(camp_t::opened_t::from_dungeon), "Money", false, true},
        {"shop", std::make_shared<shop_t>(0, std::vector<std::int32_t>{}), "Money", true, true},
        {"exchange", std::make_shared<shop_t>(2, std::vector<std::int32_t>{}), "Tickets", true, true},
        {"refinery", std::make_shared<refinery_t>(), "Money", true, true},
        {"storage", std::make_shared<storage_t>(), "Money", false, true},
        {"delivery", std::make_shared<delivery_t>(), "Money", false, true},
        {"barn", std::make_shared<barn_t>(), "Money", true, true},
        {"shortcut", std::make_shared<shortcut_t>(1), nullptr, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<money_viewer_t> made = c.facility->make_money_viewer(camp());
        ASSERT_EQ(made != nullptr, c.label != nullptr);
        EXPECT_EQ(c.facility->make_status_viewer(camp()) != nullptr, c.status);
        if (!made)
            continue;
        EXPECT_EQ(lines_of(made->holders)[0].text, c.label);
        EXPECT_EQ(dynamic_cast<dynamic_money_viewer_t*>(made.get()) != nullptr, c.dynamic);
    }
    EXPECT_NE(dynamic_cast<static_youkon_viewer_t*>(cases[0].facility->make_money_viewer(camp()).get()), nullptr);
    EXPECT_EQ(dynamic_cast<dynamic_money_viewer_t&>(*cases[2].facility->make_money_viewer(camp())).currency, 2);
    EXPECT_NE(dynamic_cast<dynamic_youkon_viewer_t*>(cases[6].facility->make_money_viewer(camp()).get()), nullptr);
    panel_makers() = {};
    widget::frame_style_flag = skin;
}

} // namespace
} // namespace orvane::camp::test
