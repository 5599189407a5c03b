// The shop's goods and the shop buying the party's items, in a camp whose facility is a shop,
// over the game record's own party-state answers.
#include "camp/menus/items/item_menu_fixture.h"
#include "camp/menus/money_log.h"

#include "camp/menus/shop/buy_menu.h"
#include "camp/menus/command/command_menu.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/shop/sell_menu.h"
#include "camp/system/facilities.h"
#include "data/items/item_prices.h"
#include "data/items/item_storage.h"
#include "script/script_variables.h"

#include <bit>

namespace orvane::camp::test {
namespace {

using namespace orvane::test;

constexpr std::int32_t salve = 0x0B000001;    // stacks of 99, 300 money or 3 tokens
constexpr std::int32_t sample = 0x0B000002;   // free
constexpr std::int32_t map_good = 0x0B000003; // unlock bit 1, 500 money
constexpr std::int32_t expansion = 0x0B000004;
constexpr std::int32_t expansion_prices[] = {1000, 2000, 4000};

constexpr std::int32_t salve_price = 300;
constexpr std::int32_t salve_tokens = 3;
constexpr std::int32_t map_price = 500;
constexpr std::int32_t map_bit = 0x2;

// Storage: 10 slots, 5 more per expansion, at most 30.
constexpr data::storage_settings_t storage{10, 5, 30};

// A shop selling the goods of the given item rows in that order.
class shop_facility_t : public shop_t {
public:
    shop_facility_t(log_t& log, std::int32_t mode, const std::vector<std::int32_t>& items, std::uint32_t limit)
        : shop_t(mode, {}), log(log)
    {
        for (const std::int32_t id : items) {
            const info::unitinf_t* row = info::find_unitinf(id);
            if (row->kind == 11 && row->use_kind() == 7) {
                expansion_row = std::make_unique<info::unitinf_t>(*row);
                expansion_limit = limit;
                row = expansion_row.get();
            }
            goods.push_back(row);
        }
    }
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
        return with_money ? pre_shared::make_pre_shared<money_log_t>(system, log, currency_kind) : nullptr;
    }
    void open_first_menu(system_t& system) override { first_menu(system); }

    log_t& log;
    bool with_money = true;
    std::function<void(system_t&)> first_menu;
};

class ShopMenus : public ItemMenus {
protected:
    void SetUp() override
    {
        ItemMenus::SetUp();
        names[salve] = "salve";
        names[sample] = "sample";
        names[map_good] = "map";
        names[expansion] = "shelf";
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> shop_texts[] = {
            {188, "empty"},         {60, "Goods"},          {61, "Buy in"},       {68, "Wares"},        {190, "for money"},
            {191, "for tokens"},    {192, "we pay"},      {167, "purse full"},  {168, "too little money"},
            {169, "too few tokens"}, {170, "no room"},    {171, "none held"},   {174, "%d pcs"},
            {175, "sell %d"},       {177, "%d for tokens"}, {248, "sell it"},   {258, "storage holds %d"}};
        for (const auto& [id, text] : shop_texts)
            texts.texts[id] = string_t(text);
        data::set_storage_settings_source([] { return std::optional<data::storage_settings_t>(storage); });
        data::item_list_t::change(data::item_list_id::storage).limit = storage.base;
        quantity_rows_filled = false;
    }
    void TearDown() override
    {
        data::set_storage_settings_source(nullptr);
        ItemMenus::TearDown();
    }

    void open_shop(std::int32_t mode, const std::vector<std::int32_t>& items, std::uint32_t limit = 2,
                   bool with_money = true)
    {
        shop = std::make_shared<shop_facility_t>(log, mode, items, limit);
        shop->with_money = with_money;
        shop->first_menu = [this](system_t& system) {
            auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            opener = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
        };
        ASSERT_EQ(open_camp_process(io, shop), 1);
        input.fresh_input = true;
        log.clear();
    }
    std::shared_ptr<itemlike_menu_t> open_goods(std::int32_t currency = 0)
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, std::make_unique<sell_menu_t::plugin_t>(camp(), currency), plain_choice());
    }
    std::shared_ptr<itemlike_menu_t> open_sale()
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, std::make_unique<buy_menu_t::plugin_t>(camp()), plain_choice());
    }
    // The row of the list at `index` as the row class T.
    template <class T>
    static const T& row_at(itemlike_menu_t& list, int index)
    {
        const item_row_value_t* value = any::any_cast<item_row_value_t>(*list.list->row_data(index));
        return dynamic_cast<const T&>(*value->first);
    }
    template <class T>
    std::shared_ptr<T> open_quantities(itemlike_menu_t& list, int index)
    {
        return pre_shared::make_pre_shared<T>(camp(), list.path, row_at<typename T::data_t>(list, index));
    }
    static std::int32_t money() { return data::get_variable(data::var_money); }
    static std::int32_t unlocks() { return data::get_variable(data::var_unlocks); }
    static const std::vector<data::item_t>& inventory()
    {
        return data::item_list_t::unpack(data::item_list_id::inventory).slots;
    }

    std::shared_ptr<shop_facility_t> shop;
};

// A list's rows as "text|right text", with "|grey" for rows that cannot be chosen; the title
// first.
std::vector<std::string> shown_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows{"title " + list.title()};
    for (int row = 0; row < list.row_count(); ++row) {
        const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
        rows.push_back((item ? item->text : std::string("marker")) + "|" + list.right_text(row) +
                       (item && item->colour == 0xFF808080 ? "|grey" : ""));
    }
    return rows;
}

std::string counts(std::uint32_t held, std::int32_t price)
{
    char text[64];
    std::snprintf(text, sizeof text, "    %u %6d", held, price);
    return text;
}

// The expected quantity rows from `most` down ("%d pcs" when buying, "sell %d" when selling),
// then the close row.
std::vector<std::string> expected_quantities(std::int32_t most, bool buying = true)
{
    std::vector<std::string> rows;
    for (std::int32_t q = most; q >= 1; --q)
        rows.push_back((buying ? std::to_string(q) + " pcs" : "sell " + std::to_string(q)) + "|" + std::to_string(q));
    rows.push_back("T58|true");
    return rows;
}

TEST_F(ShopMenus, TheGoodsListShowsPricesAndHeldCountsInTheShopsCurrency)
{
    struct case_t {
        const char* name;
        std::int32_t mode;
        std::vector<std::string> rows;
        const char* caption;
    };
    set_inventory({stack(salve, 95), stack(salve, 4), stack(herb, 2)});
    data::set_variable(data::var_unlocks, map_bit | 0x1000); // the map and one expansion are owned
    const case_t cases[] = {
        {"money",
         0,
         {"title Goods 3/15", "{00}salve|" + counts(99, salve_price), "{00}sample|" + counts(0, 0) + "|grey",
          "{00}map|" + counts(1, map_price), "{00}shelf|" + counts(1, expansion_prices[1]), "{00}{00}T58|"},
         "for money"},
        // The exchange's prices are the high bits of the price word; no expansion is skipped.
        {"tokens",
         2,
         {"title Wares 3/15", "{00}salve|" + counts(99, salve_tokens), "{00}sample|" + counts(0, 0) + "|grey",
          "{00}map|" + counts(1, 0) + "|grey", "{00}shelf|" + counts(1, 0) + "|grey", "{00}{00}T58|"},
         "for tokens"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        open_shop(c.mode, {salve, sample, map_good, expansion});
        const camp_closer_t closer; // after the menus below are gone
        // The shop's own currency wins over the one the list was made with.
        const std::shared_ptr<itemlike_menu_t> list = open_goods(1 - c.mode / 2);
        EXPECT_EQ(shown_rows(*list->list), c.rows);
        EXPECT_EQ(list->plugin().caption().view(), c.caption);
        EXPECT_EQ(list->position, (list_position_t{359, 133}));
    }
}

TEST_F(ShopMenus, AListOutsideAShopIsEmpty)
{
    open_camp();
    const std::shared_ptr<itemlike_menu_t> list = open_goods();
    EXPECT_EQ(shown_rows(*list->list), (std::vector<std::string>{"title Goods 0/15", "{00}{00}empty|", "{00}{00}T58|"}));
}

TEST_F(ShopMenus, TheQuantitiesAreWhatTheMoneyAndTheRoomAllowTheCursorOnOne)
{
    struct case_t {
        const char* name;
        std::int32_t money;
        std::vector<data::item_t> inventory;
        std::int32_t good;
        std::int32_t room; // 0: the room message
    };
    std::vector<data::item_t> thirteen_slots(12, worn(sword, 0));
    thirteen_slots.push_back(stack(salve, 95));
    std::vector<data::item_t> full(14, worn(sword, 0));
    full.push_back(stack(salve, 95));
    const case_t cases[] = {
        {"money for three", 1000, {}, salve, 15 * 99},
        // Two free slots of 99 and a stack of 95 with room for 4.
        {"room for 202", 1000000, thirteen_slots, salve, 2 * 99 + 4},
        {"only the partial stack", 1000000, full, salve, 4},
        {"a full inventory", 1000000, std::vector<data::item_t>(15, worn(sword, 0)), salve, 0},
        {"equipment takes a slot each", 1000000, thirteen_slots, sword, 2},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory(c.inventory);
        data::set_variable(data::var_money, c.money);
        open_shop(0, {c.good});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
        const std::int32_t unit = data::item_price(*info::find_unitinf(c.good), nullptr);
        const std::int32_t most = std::min(c.money / unit, c.room);
        EXPECT_EQ(menu->room(), c.room);
        if (c.room == 0) {
            EXPECT_EQ(quantity_rows(*menu->list), std::vector<std::string>{"no room|-"});
            EXPECT_FALSE(quantity_rows_filled);
            EXPECT_TRUE(menu->list->grid().ValuelessDecisionCancels());
        } else {
            EXPECT_EQ(quantity_rows(*menu->list), expected_quantities(most));
            EXPECT_EQ(menu->list->grid().GetCursor().row, most - 1);
            EXPECT_TRUE(quantity_rows_filled);
            EXPECT_EQ(menu->base_position, list->position_beside_row(0, 1));
        }
    }
    // The example: 1000 money at 300 offers 3, 2, 1 and the close row.
    EXPECT_EQ(expected_quantities(std::min(1000 / salve_price, 15 * 99)),
              (std::vector<std::string>{"3 pcs|3", "2 pcs|2", "1 pcs|1", "T58|true"}));
}

TEST_F(ShopMenus, TooLittleToPayWithShowsTheCurrencysMessageAndChoosingSoundsARefusal)
{
    struct case_t {
        std::int32_t mode;
        const char* message;
    };
    for (const case_t& c : {case_t{0, "too little money|-"}, case_t{2, "too few tokens|-"}}) {
        SCOPED_TRACE(c.mode);
        data::set_variable(data::var_money, salve_price - 1);
        script::SetScriptVar(kotodama_variable, salve_tokens - 1);
        open_shop(c.mode, {salve});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        const std::int32_t nodes = detail::live_node_count();
        shell.sounds.clear();
        list->choose(list->list->grid().GetItem(0, 0), *list->list->row_data(0), input, false);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_EQ(detail::live_node_count(), nodes + 1);
        EXPECT_EQ(list->list->grid().GetItem(0, 0)->colour, 0xFF40FF80u);
        const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
        EXPECT_EQ(quantity_rows(*menu->list), std::vector<std::string>{c.message});
        // Opened at the screen's centre.
        EXPECT_NE(menu->list->outer_rect().top, float(menu->base_position.y));
    }
}

TEST_F(ShopMenus, AGoodPricedAtNothingIsGreyAndRefused)
{
    open_shop(0, {sample});
    const std::shared_ptr<itemlike_menu_t> list = open_goods();
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    list->choose(list->list->grid().GetItem(0, 0), *list->list->row_data(0), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(detail::live_node_count(), nodes);
}

TEST_F(ShopMenus, BuyingPaysPerUnitStacksTheUnitsAndBuildsTheListAgain)
{
    data::set_variable(data::var_money, 1000);
    set_inventory({stack(salve, 98)});
    open_shop(0, {salve});
    const std::shared_ptr<itemlike_menu_t> list = open_goods();
    const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
    log.clear();
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{3}), input, false);
    EXPECT_EQ(money(), 1000 - 3 * salve_price);
    ASSERT_EQ(inventory().size(), 2u);
    EXPECT_EQ(inventory()[0].count(), 99);
    EXPECT_EQ(inventory()[1].count(), 2);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se087"});
    EXPECT_TRUE(shop->bought);
    EXPECT_FALSE(shop->sold);
    EXPECT_EQ(std::count(log.begin(), log.end(), "money set 100"), 1);
    EXPECT_EQ(menu->owner, nullptr);
    EXPECT_EQ(list->list->right_text(0), counts(101, salve_price));
    EXPECT_FALSE(input.fresh_input);
}

TEST_F(ShopMenus, APurchaseStopsWhereTheMoneyOrTheRoomEnds)
{
    struct case_t {
        const char* name;
        std::int32_t units_paid_for; // money for so many units, and a little more
        std::size_t free_slots;
        std::int32_t asked;
        std::int32_t bought;
        const char* sound;
    };
    const case_t cases[] = {
        {"the money ran out", 2, 5, 4, 2, "se087"},
        {"the inventory filled", 100, 2, 4, 2, "se087"},
        {"nothing could be added", 100, 0, 1, 0, "se003"},
    };
    const std::int32_t unit = data::item_price(*info::find_unitinf(sword), nullptr);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        // Swords fill the inventory; each bought sword takes a slot.
        set_inventory(std::vector<data::item_t>(15 - c.free_slots, worn(sword, 0)));
        const std::int32_t start = c.units_paid_for * unit + unit - 1;
        data::set_variable(data::var_money, start);
        open_shop(0, {sword});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        const sell_menu_t::data_t& row = row_at<sell_menu_t::data_t>(*list, 0);
        ASSERT_EQ(row.price, -unit);
        const std::shared_ptr<sell_menu_t> menu = pre_shared::make_pre_shared<sell_menu_t>(camp(), list->path, row);
        shell.sounds.clear();
        menu->trade(c.asked, input);
        EXPECT_EQ(money(), start - c.bought * unit);
        EXPECT_EQ(inventory().size(), 15 - c.free_slots + std::size_t(c.bought));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{c.sound});
        EXPECT_EQ(shop->bought, c.bought > 0);
    }
}

TEST_F(ShopMenus, WithoutAMoneyPanelNothingIsBought)
{
    data::set_variable(data::var_money, 1000);
    open_shop(0, {salve}, 2, false);
    const std::shared_ptr<itemlike_menu_t> list = open_goods();
    const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
    // No money is read without the panel.
    EXPECT_EQ(quantity_rows(*menu->list), std::vector<std::string>{"too little money|-"});
    shell.sounds.clear();
    menu->trade(1, input);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_TRUE(inventory().empty());
    EXPECT_EQ(money(), 1000);
}

TEST_F(ShopMenus, StorageExpansionsAreBoughtOneAtATimeUntilTheLimit)
{
    notices_t notices;
    data::set_variable(data::var_money, 100000);
    open_shop(0, {salve, expansion}, 2);
    std::int32_t paid = 0;
    for (std::int32_t bought = 0; bought < 2; ++bought) {
        SCOPED_TRACE(bought);
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        ASSERT_EQ(list->list->row_count(), 3);
        const std::int32_t next_bit = 1 << (12 + bought);
        EXPECT_EQ(shop->expansion_row->unlock_mask(), next_bit);
        EXPECT_EQ(list->list->right_text(1), counts(std::uint32_t(bought), expansion_prices[bought]));
        const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 1);
        EXPECT_EQ(quantity_rows(*menu->list), expected_quantities(1));
        notices.shown.clear();
        shell.sounds.clear();
        // Asking for more still buys one.
        menu->trade(5, input);
        paid += expansion_prices[bought];
        EXPECT_EQ(unlocks(), (1 << (12 + bought + 1)) - (1 << 12));
        EXPECT_EQ(money(), 100000 - paid);
        const std::int32_t capacity = storage.base + storage.step * (bought + 1);
        EXPECT_EQ(data::item_list_t::unpack(data::item_list_id::storage).limit, capacity);
        EXPECT_EQ(notices.shown, std::vector<std::string>{"storage holds " + std::to_string(capacity)});
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se087"});
        EXPECT_EQ(menu->owner, nullptr);
    }
    {
        // The limit of two is reached: the good is gone.
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        EXPECT_EQ(shown_rows(*list->list), (std::vector<std::string>{"title Goods 0/15", "{00}salve|" + counts(0, 300),
                                                                     "{00}{00}T58|"}));
    }

    // Without a limit the expansion table's end ends the offer too.
    camp_holder().body->Release();
    data::set_variable(data::var_unlocks, 0x7000);
    open_shop(0, {expansion}, 0xFFFFFFFF);
    EXPECT_EQ(open_goods()->list->row_count(), 2);
    EXPECT_EQ(shop->expansion_row->unlock_mask(), 0);
    data::set_variable(data::var_unlocks, 0x3000);
    EXPECT_EQ(shown_rows(*open_goods()->list),
              (std::vector<std::string>{"title Goods 0/15", "{00}shelf|" + counts(2, expansion_prices[2]),
                                        "{00}{00}T58|"}));
}

TEST_F(ShopMenus, AnOwnedUnlockIsListedButOffersNoRoom)
{
    data::set_variable(data::var_money, 100000);
    open_shop(0, {map_good});
    std::shared_ptr<itemlike_menu_t> list = open_goods();
    std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
    menu->trade(1, input);
    EXPECT_EQ(unlocks(), map_bit);
    EXPECT_EQ(money(), 100000 - map_price);
    // No box for an unlock.
    list = open_goods();
    EXPECT_EQ(list->list->right_text(0), counts(1, map_price));
    menu = open_quantities<sell_menu_t>(*list, 0);
    EXPECT_EQ(quantity_rows(*menu->list), std::vector<std::string>{"no room|-"});
    shell.sounds.clear();
    list->choose(list->list->grid().GetItem(0, 0), *list->list->row_data(0), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    // Asked anyway, it is not bought again.
    shell.sounds.clear();
    menu->trade(1, input);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(money(), 100000 - map_price);
}

TEST_F(ShopMenus, TheQuantityRowsPreviewTheirTotalAndLeftAndRightPageByTen)
{
    data::set_variable(data::var_money, 30 * salve_price);
    open_shop(0, {salve});
    const std::shared_ptr<itemlike_menu_t> list = open_goods();
    const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
    widget::menu::menu_t& rows = *menu->list;
    ASSERT_EQ(rows.row_count(), 31);
    log.clear();
    menu->on_cursor(rows.row_data(29), menu->holders); // quantity 1
    menu->on_cursor(rows.row_data(0), menu->holders);  // quantity 30
    menu->on_cursor(rows.row_data(30), menu->holders); // the close row
    std::erase_if(log, [](const std::string& line) { return line.rfind("money", 0) != 0 && line.rfind("text", 0) != 0; });
    EXPECT_EQ(log, (std::vector<std::string>{"money -300", "money -9000", "money 0", "text 58"}));
    EXPECT_EQ(data::item_price(*info::find_unitinf(salve), nullptr), salve_price);

    struct step_t {
        menu2::Input_ID input;
        int row;
    };
    rows.grid().SetCursor(0, 29);
    for (const step_t& step : {step_t{menu2::input_right, 19}, step_t{menu2::input_right, 9},
                               step_t{menu2::input_right, 0}, step_t{menu2::input_left, 10},
                               step_t{menu2::input_page_down_alt, 20}, step_t{menu2::input_left, 30}}) {
        menu2::Input_ID id = step.input;
        bool no_wrap = false, keep_pointer = false;
        ASSERT_TRUE(rows.on_key(input, rows.grid(), id, no_wrap, keep_pointer));
        EXPECT_EQ(rows.grid().GetCursor().row, step.row);
    }
    menu2::Input_ID up = menu2::input_up;
    bool no_wrap = false, keep_pointer = false;
    EXPECT_FALSE(rows.on_key(input, rows.grid(), up, no_wrap, keep_pointer));
}

TEST_F(ShopMenus, TheCloseRowAndOtherValuesCloseTheQuantityMenu)
{
    struct case_t {
        const char* name;
        any::CAny value;
        std::vector<std::string> sounds;
        bool stays_open;
    };
    const case_t cases[] = {
        {"the close row", any::CAny(true), {"se002"}, false},
        {"false", any::CAny(false), {}, true},
        {"quantity 0", any::CAny(std::int64_t{0}), {}, false},
        {"a text", any::CAny("x"), {}, false},
    };
    data::set_variable(data::var_money, 1000);
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        open_shop(0, {salve});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_goods();
        const std::shared_ptr<sell_menu_t> menu = open_quantities<sell_menu_t>(*list, 0);
        shell.sounds.clear();
        menu->choose(nullptr, c.value, input, false);
        EXPECT_EQ(shell.sounds, c.sounds);
        EXPECT_EQ(menu->owner != nullptr, c.stays_open);
        EXPECT_EQ(money(), 1000);
    }
}

TEST_F(ShopMenus, TheSaleListPricesEverySlotAndSortsLikeTheItemLists)
{
    set_inventory({stack(herb, 3), worn(sword, 0), stack(sample, 1)});
    open_shop(0, {});
    const std::shared_ptr<itemlike_menu_t> list = open_sale();
    const std::int32_t herb_price = data::item_sale_price(*info::find_unitinf(herb), nullptr);
    const data::item_t sword_slot = worn(sword, 0);
    const std::int32_t sword_price = data::item_sale_price(*info::find_unitinf(sword), &sword_slot);
    char herb_text[32], sword_text[32];
    std::snprintf(herb_text, sizeof herb_text, "x3 %6d", herb_price);
    std::snprintf(sword_text, sizeof sword_text, "%6d", sword_price);
    EXPECT_EQ(shown_rows(*list->list),
              (std::vector<std::string>{"title Buy in 3/15", "{00}{00}T66|", std::string("{00}herb|") + herb_text,
                                        std::string("{00}sword|") + sword_text, "{00}sample|x1      0|grey",
                                        "{00}{00}T58|"}));
    EXPECT_EQ(list->position, (list_position_t{390, 133}));
    EXPECT_EQ(list->sort_modes(),
              (std::vector<text_id>{124, 130, 129, 127, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
                                    144, 145, 146, 147, 148}));
    EXPECT_EQ(list->item_list(), &data::item_list_t::change(data::item_list_id::inventory));
}

TEST_F(ShopMenus, SellingTakesUnitsSlotAfterSlotOfTheSameItem)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> inventory;
        int chosen;
        std::int32_t sold;
        std::vector<std::int32_t> counts_after; // of every slot left
    };
    const case_t cases[] = {
        // 3 from the chosen stack (its slot goes), then 2 of the other.
        {"across two stacks", {stack(herb, 3), worn(sword, 0), stack(herb, 4)}, 0, 5, {0, 2}},
        // The loop goes back to an earlier slot when none follows.
        {"back to an earlier stack", {stack(herb, 4), worn(sword, 0), stack(herb, 3)}, 2, 5, {2, 0}},
        {"part of a stack", {stack(herb, 10)}, 0, 2, {8}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory(c.inventory);
        data::set_variable(data::var_money, 100);
        open_shop(0, {});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_sale();
        // The sort row comes first.
        const std::shared_ptr<buy_menu_t> menu = open_quantities<buy_menu_t>(*list, c.chosen + 1);
        std::int32_t held = 0;
        for (const data::item_t& slot : c.inventory)
            held += slot.id == herb ? slot.count() : 0;
        EXPECT_EQ(quantity_rows(*menu->list), expected_quantities(held, false));
        shell.sounds.clear();
        log.clear();
        menu->choose(nullptr, any::CAny(std::int64_t{c.sold}), input, false);
        EXPECT_EQ(money(), 100 + c.sold * menu->sale_row.price);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se087"});
        EXPECT_EQ(std::count(log.begin(), log.end(), "money set " + std::to_string(money())), 1);
        EXPECT_TRUE(shop->sold);
        EXPECT_FALSE(shop->bought);
        EXPECT_EQ(menu->owner, nullptr);
        std::vector<std::int32_t> after;
        for (const data::item_t& slot : inventory())
            after.push_back(slot.is_equipment() ? 0 : slot.count());
        EXPECT_EQ(after, c.counts_after);
    }
}

TEST_F(ShopMenus, TheSaleOffersWhatTheMoneyCapLeavesRoomFor)
{
    struct case_t {
        const char* name;
        data::item_t slot;
        std::int32_t below_cap;
        std::vector<std::string> rows;
        int visible_rows;
    };
    const data::item_t sword_slot = worn(sword, 0);
    const std::int32_t herb_price = data::item_sale_price(*info::find_unitinf(herb), nullptr);
    const case_t cases[] = {
        {"three units below the cap", stack(herb, 10), 3 * herb_price + herb_price - 1,
         {"sell 3|3", "sell 2|2", "sell 1|1", "T58|true"}, 1},
        {"all ten", stack(herb, 10), 100 * herb_price, expected_quantities(10, false), 1},
        {"no unit below the cap", stack(herb, 10), herb_price - 1, {"purse full|-"}, 1},
        {"one piece of equipment", sword_slot, 100000, {"sell it|1", "T58|true"}, 2},
    };
    constexpr std::int32_t cap = 99999999;
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory({c.slot});
        data::set_variable(data::var_money, cap - c.below_cap);
        open_shop(0, {});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<itemlike_menu_t> list = open_sale();
        const std::shared_ptr<buy_menu_t> menu = open_quantities<buy_menu_t>(*list, 1);
        EXPECT_EQ(quantity_rows(*menu->list), c.rows);
        EXPECT_EQ(menu->list->grid().GetLayout().rows, c.visible_rows);
        // Selling never passes the cap.
        menu->trade(10, input);
        EXPECT_LE(money(), cap);
    }
}

TEST_F(ShopMenus, ASaleOfASlotThatChangedIsRefused)
{
    set_inventory({stack(herb, 3)});
    data::set_variable(data::var_money, 100);
    open_shop(0, {});
    const std::shared_ptr<itemlike_menu_t> list = open_sale();
    const std::shared_ptr<buy_menu_t> menu = open_quantities<buy_menu_t>(*list, 1);
    set_inventory({stack(herb, 2)});
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{1}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(money(), 100);
    EXPECT_EQ(inventory()[0].count(), 2);
    EXPECT_FALSE(shop->sold);
    EXPECT_EQ(menu->owner, nullptr);
}

TEST_F(ShopMenus, TheCommandMenuOpensTheGoodsInTheShopsCurrencyAndTheSaleList)
{
    struct case_t {
        const char* name;
        std::int32_t mode;
        std::int64_t command;
        const char* first_preview; // what the opened list's first row shows
    };
    set_inventory({stack(herb, 3)});
    const case_t cases[] = {
        {"the goods for money", 0, 60, "money -300"},
        {"the goods for tokens", 2, 68, "money -3"},
        // The exchange's currency wins over the money command 60 names.
        {"the exchange's goods from command 60", 2, 60, "money -3"},
        // The sale list starts on its sort row.
        {"the sale list", 0, 61, "text 66"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        open_shop(c.mode, {salve});
        const camp_closer_t closer; // after the menus below are gone
        const std::shared_ptr<command_menu_t> commands =
            pre_shared::make_pre_shared<command_menu_t>(camp(), node_path_t{});
        const std::int32_t nodes = detail::live_node_count();
        shell.sounds.clear();
        log.clear();
        commands->choose(nullptr, any::CAny(c.command), input, false);
        EXPECT_EQ(detail::live_node_count(), nodes + 1);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        EXPECT_NE(std::find(log.begin(), log.end(), c.first_preview), log.end());
    }
}

} // namespace
} // namespace orvane::camp::test
