// The refinery's list and step menu in a camp whose facility is a refinery, over the game
// record's own party-state answers; the prices come from the shared price table.
#include "camp/menus/items/item_menu_fixture.h"
#include "camp/menus/money_log.h"

#include "camp/menus/command/command_menu.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/shop/refine_menu.h"
#include "camp/system/facilities.h"
#include "data/party/progression.h"

#include <algorithm>

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

// The price of reaching level `level` in the fixture's table, where level 1 is free: the menus'
// weapons start at level 1.
std::int64_t cost(std::int32_t level)
{
    return data::refine_costs()[std::size_t(level)];
}

std::int32_t highest_level()
{
    return std::int32_t(data::refine_costs().size()) - 1;
}

class refinery_facility_t : public refinery_t {
public:
    explicit refinery_facility_t(log_t& log) : log(log) {}
    std::shared_ptr<status_viewer_t> make_status_viewer(system_t&) override
    {
        return std::make_shared<status_log_t>(log);
    }
    std::shared_ptr<balloon_viewer_t> make_balloon_viewer(system_t& system) override
    {
        return pre_shared::make_pre_shared<balloon_log_t>(system, log);
    }
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t& system) override
    {
        return with_money ? pre_shared::make_pre_shared<money_log_t>(system, log, currency()) : nullptr;
    }
    void open_first_menu(system_t& system) override { first_menu(system); }

    log_t& log;
    bool with_money = true;
    std::function<void(system_t&)> first_menu;
};

// Adds at most `limit` levels whatever is asked.
class capped_io_t : public item_io_t {
public:
    using item_io_t::item_io_t;
    count_result_t adjust_plus(list_t list, std::int32_t index, std::int32_t delta) override
    {
        return item_io_t::adjust_plus(list, index, std::min(delta, limit));
    }
    std::int32_t limit = 1;
};

class RefineMenus : public ItemMenus {
protected:
    void SetUp() override
    {
        ItemMenus::SetUp();
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> refine_texts[] = {{59, "Refine"},       {168, "too little money"},
                                                            {171, "none held"},   {172, "at the top"},
                                                            {176, "%d up"},       {242, "not here"}};
        for (const auto& [id, text] : refine_texts)
            texts.texts[id] = string_t(text);
        refine_rows_filled = false;
    }

    void open_refinery(bool with_money = true)
    {
        refinery = std::make_shared<refinery_facility_t>(log);
        refinery->with_money = with_money;
        refinery->first_menu = [this](system_t& system) {
            auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            opener = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
        };
        ASSERT_EQ(open_camp_process(refine_io, refinery), 1);
        input.fresh_input = true;
        log.clear();
    }
    std::shared_ptr<itemlike_menu_t> open_list()
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, std::make_unique<refine_menu_t::plugin_t>(camp()), plain_choice());
    }
    // The slot's row; the sort row comes first.
    static const refine_menu_t::data_t& row_of(itemlike_menu_t& list, int slot)
    {
        const item_row_value_t* value = any::any_cast<item_row_value_t>(*list.list->row_data(slot + 1));
        return dynamic_cast<const refine_menu_t::data_t&>(*value->first);
    }
    std::shared_ptr<refine_menu_t> open_steps(itemlike_menu_t& list, int slot)
    {
        return pre_shared::make_pre_shared<refine_menu_t>(camp(), list.path, row_of(list, slot));
    }
    static std::int64_t money() { return data::get_variable(data::var_money); }
    static const data::item_t& held(int slot)
    {
        return data::item_list_t::unpack(data::item_list_id::inventory).slots[std::size_t(slot)];
    }

    std::shared_ptr<capped_io_t> refine_io = std::make_shared<capped_io_t>(log);
    std::shared_ptr<refinery_facility_t> refinery;
};

TEST_F(RefineMenus, TheOptionsClimbFromANegativeLevelAndStopWhereTheMoneyEnds)
{
    // Reaching level 1 costs 100, level 2 200, level 3 (the top) 400.
    const std::vector<std::int32_t> cost{0, 100, 200, 400};
    const std::vector<std::int32_t> priced_from_0{50, 100, 200, 400};
    struct case_t {
        const char* name;
        data::item_t slot;
        std::int64_t money;
        bool force_first;
        bool answer;
        refine_options_t options;
        const std::vector<std::int32_t>* table;
    };
    data::item_t rowless = worn(sword, 0);
    rowless.row = nullptr;
    const case_t cases[] = {
        {"two levels from 0", worn(sword, 0), 300, false, true, {{1, -100}, {2, -300}}, &cost},
        {"one short of the second level", worn(sword, 0), 299, false, true, {{1, -100}}, &cost},
        // Each level of the climb to 0 costs the first level's price, then level 1 its own.
        {"from level -2", worn(sword, 0, -2), 300, false, true, {{1, -100}, {2, -200}, {3, -300}}, &cost},
        {"the climb stops with the money", worn(sword, 0, -2), 199, false, true, {{1, -100}}, &cost},
        // A priced level 0 prices the climb instead.
        {"a climb priced by level 0", worn(sword, 0, -1), 349, false, true, {{1, -50}, {2, -150}}, &priced_from_0},
        {"one below the top", worn(sword, 0, 2), 1000, false, true, {{1, -400}}, &cost},
        {"at the top", worn(sword, 0, 3), 1000, false, false, {}, &cost},
        {"no money", worn(sword, 0), 0, false, true, {}, &cost},
        {"no money, the first step forced", worn(sword, 0), 0, true, true, {{1, -100}}, &cost},
        {"no money, the first of a climb forced", worn(sword, 0, -1), 0, true, true, {{1, -100}}, &cost},
        {"a stack counts as level 0", stack(herb, 2), 100, false, true, {{1, -100}}, &cost},
        {"no item row", rowless, 1000, false, false, {}, &cost},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        refine_options_t options{{7, 7}};
        EXPECT_EQ(compute_refine_options(c.slot, options, c.money, c.force_first, *c.table), c.answer);
        EXPECT_EQ(options, c.options);
    }
}

TEST_F(RefineMenus, OnlyWeaponsThatCanGoHigherAreWhite)
{
    set_inventory({worn(sword, 0), stack(herb, 2), worn(armour, 0), worn(sword, 0, highest_level())});
    open_refinery();
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    EXPECT_EQ(list_rows(*list->list), (std::vector<std::string>{"title Refine 4/15", "{00}{00}T66|66", "{00}sword|-",
                                                                "{00}herb|-|grey", "{00}armour|-|grey",
                                                                "{00}sword+99|-|grey", "{00}{00}T58|58"}));
}

TEST_F(RefineMenus, TheRowPreviewsOneLevelUpAndTheFirstStepsPriceEvenWithoutTheMoney)
{
    set_inventory({worn(sword, 0, 3)});
    data::set_variable(data::var_money, 0);
    open_refinery();
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    itemlike_data_t::holders_t holders;
    log.clear();
    row_of(*list, 0).on_focus(holders);
    EXPECT_EQ(log.front(), "status 7000001 owner 0 level 4 compared change 0");
    EXPECT_NE(std::find(log.begin(), log.end(), "money " + std::to_string(-cost(4))), log.end());
    // The step menu shows why, and choosing the row sounds a refusal.
    shell.sounds.clear();
    EXPECT_EQ(row_of(*list, 0).choose(*list, nullptr, input, false), result::nothing);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_FALSE(refine_rows_filled);
}

TEST_F(RefineMenus, TheStepMenuOffersWhatTheMoneyBuysOrSaysWhyNot)
{
    struct case_t {
        const char* name;
        data::item_t slot;
        std::int64_t money;
        std::vector<std::string> rows;
        bool filled;
    };
    const std::int32_t top = highest_level();
    const case_t cases[] = {
        {"three steps", worn(sword, 0, 1), cost(2) + cost(3) + cost(4), {"1 up|1", "2 up|2", "3 up|3", "T58|true"}, true},
        {"one below the top", worn(sword, 0, top - 1), 1LL << 30, {"1 up|1", "T58|true"}, true},
        {"at the top", worn(sword, 0, top), 1LL << 30, {"at the top|-"}, false},
        {"too little money", worn(sword, 0, 1), cost(2) - 1, {"too little money|-"}, false},
        {"not a weapon", worn(armour, 0), 1LL << 30, {"not here|-"}, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory({c.slot});
        data::set_variable(data::var_money, std::int32_t(std::min<std::int64_t>(c.money, 99999999)));
        open_refinery();
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_list();
        const std::shared_ptr<refine_menu_t> menu = open_steps(*list, 0);
        EXPECT_EQ(quantity_rows(*menu->list), c.rows);
        EXPECT_EQ(refine_rows_filled, c.filled);
        // Every row is in view, the close row too.
        menu2::CMenu2& grid = menu->list->grid();
        grid.ApplyPendingChanges();
        EXPECT_FLOAT_EQ(grid.OuterRect().height(), float(c.rows.size()) * menu->list->row_pitch());
        if (c.filled) { // the cursor on the most steps
            EXPECT_EQ(menu->list->grid().GetCursor().row, int(c.rows.size()) - 2);
        }
    }
}

TEST_F(RefineMenus, RefiningPaysTheLevelsAddedFlashesAndTellsTheRefinery)
{
    struct case_t {
        const char* name;
        std::int32_t limit; // levels the interface adds at most
        std::int32_t level_after;
        std::int64_t paid;
    };
    const case_t cases[] = {
        {"both levels", 2, 3, cost(2) + cost(3)},
        // Only the level added is paid for.
        {"one of two", 1, 2, cost(2)},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory({worn(sword, 0, 1)});
        const std::int64_t before = cost(2) + cost(3) + 5;
        data::set_variable(data::var_money, std::int32_t(before));
        refine_io->limit = c.limit;
        open_refinery();
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_list();
        const std::shared_ptr<refine_menu_t> menu = open_steps(*list, 0);
        shell.sounds.clear();
        menu->choose(nullptr, any::CAny(std::int64_t{2}), input, false);
        EXPECT_EQ(held(0).level, c.level_after);
        EXPECT_EQ(money(), before - c.paid);
        EXPECT_EQ(shell.sounds, (std::vector<std::string>{"ef014", "ef228"}));
        EXPECT_TRUE(refinery->refined);
        EXPECT_EQ(menu->owner, nullptr);
        // The list shows the new level.
        EXPECT_EQ(row_of(*list, 0).slot.level, c.level_after);
    }
}

TEST_F(RefineMenus, StepsTheMoneyNoLongerCoversAreRefused)
{
    set_inventory({worn(sword, 0, 1)});
    data::set_variable(data::var_money, std::int32_t(cost(2)));
    open_refinery();
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    const std::shared_ptr<refine_menu_t> menu = open_steps(*list, 0);
    data::set_variable(data::var_money, std::int32_t(cost(2) - 1));
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{1}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(held(0).level, 1);
    EXPECT_EQ(money(), cost(2) - 1);
    EXPECT_FALSE(refinery->refined);
    EXPECT_EQ(quantity_rows(*menu->list), std::vector<std::string>{"too little money|-"});
}

TEST_F(RefineMenus, TheCloseRowOtherValuesAndAMissingMoneyPanel)
{
    set_inventory({worn(sword, 0, 1)});
    data::set_variable(data::var_money, std::int32_t(cost(2)));
    struct case_t {
        const char* name;
        any::CAny value;
        bool with_money;
        std::vector<std::string> sounds;
        bool closes;
    };
    const case_t cases[] = {
        {"close row", any::CAny(true), true, {"se002"}, true},
        {"false", any::CAny(false), true, {}, false},
        {"zero steps", any::CAny(std::int64_t{0}), true, {}, true},
        {"no money panel", any::CAny(std::int64_t{1}), false, {"se003"}, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        open_refinery(c.with_money);
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_list();
        const std::shared_ptr<refine_menu_t> menu = open_steps(*list, 0);
        shell.sounds.clear();
        menu->choose(nullptr, c.value, input, false);
        EXPECT_EQ(shell.sounds, c.sounds);
        EXPECT_EQ(menu->owner == nullptr, c.closes);
        EXPECT_EQ(held(0).level, 1);
    }
}

TEST_F(RefineMenus, AStepPreviewsItsPriceTheRaisedItemAndItsPassives)
{
    set_inventory({worn(sword, 0, 1)});
    data::set_variable(data::var_money, std::int32_t(cost(2) + cost(3)));
    open_refinery();
    const std::shared_ptr<itemlike_menu_t> list = open_list();
    const std::shared_ptr<refine_menu_t> menu = open_steps(*list, 0);
    itemlike_menu_t::holders_t holders;
    log.clear();
    const any::CAny two(std::int64_t{2});
    menu->on_cursor(&two, holders);
    EXPECT_EQ(log, (log_t{"money " + std::to_string(-(cost(2) + cost(3))), "can equip 0",
                          "status 7000001 owner 0 level 3 compared change 0", "passives 7000001 +2"}));
    log.clear();
    const any::CAny close(true);
    menu->on_cursor(&close, holders);
    EXPECT_EQ(log, (log_t{"money 0", "text 58"}));
}

TEST_F(RefineMenus, TheCommandOpensTheRefineryList)
{
    set_inventory({worn(sword, 0, 1)});
    open_refinery();
    const std::shared_ptr<command_menu_t> commands = pre_shared::make_pre_shared<command_menu_t>(camp(), node_path_t{});
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    commands->choose(nullptr, any::CAny(std::int64_t{59}), input, false);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
}

} // namespace
} // namespace orvane::camp::test
