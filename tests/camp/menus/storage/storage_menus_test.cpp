// The storage's lists (entrust, withdraw, deliveries), the exchange list of the thing at hand and
// the command menu's storage commands, over the game record's own moves.
#include "camp/menus/items/item_menu_fixture.h"

#include "camp/menus/command/command_menu.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/items/lower_menu.h"
#include "camp/menus/storage/storage_menus.h"
#include "camp/menus/storage/swap_menu.h"
#include "camp/system/facilities.h"
#include "platform/dinput/dik.h"

#include <functional>
#include <set>

namespace orvane::camp::test {
namespace storage_lists {

using namespace orvane::test;
using data::item_list_id;

// Boxes that keep their texts and callbacks for the test to answer.
class answered_boxes_t : public message_box_port_t {
public:
    answered_boxes_t() { install_message_box_port(this); }
    ~answered_boxes_t() override { install_message_box_port(nullptr); }

    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>& on_close,
                                 float) override
    {
        shown.push_back(std::string(text.view()));
        close_notice = on_close;
        return std::make_shared<int>(0);
    }
    std::shared_ptr<void> query(core::core_t&, const string_t& question, const string_t&,
                                const std::function<void(bool)>& on_close, bool) override
    {
        shown.push_back(std::string(question.view()) + "?");
        answer = on_close;
        return std::make_shared<int>(0);
    }

    std::vector<std::string> shown;
    std::function<void()> close_notice;
    std::function<void(bool)> answer;
};

// The game record's answers, with the exchange of the thing at hand as told.
class swap_io_t : public item_io_t {
public:
    using item_io_t::item_io_t;

    bool item_usable_at(std::int32_t index) override { return usable_at.contains(index); }
    result_id swap_with_underfoot(const data::item_t& slot, bool& sound, std::int32_t index) override
    {
        log.push_back("swap " + hex(slot.id) + " for " + std::to_string(index));
        if (plays_own_sound)
            sound = false;
        return answer;
    }

    std::set<std::int32_t> usable_at;
};

class StorageMenus : public ItemMenus {
protected:
    void SetUp() override
    {
        ItemMenus::SetUp();
        io = swaps;
        names[potion] = "potion";
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        const std::pair<int, const char*> storage_texts[] = {
            {62, "Entrust"},         {63, "Withdraw"},         {64, "Deliveries"},
            {67, "Store all"},       {202, "%s: bag %d/%d"},   {203, "%s: storage %d of %d"},
            {259, "Store them all"}, {260, "All stored"},      {261, "Store what fits"},
            {262, "Some stored"},    {263, "Nothing came"},    {264, "The storage is full"}};
        for (const auto& [id, text] : storage_texts)
            texts.texts[id] = string_t(text);
        set_list(item_list_id::storage, {}, 4);
        set_list(item_list_id::delivery, {}, -1);
        keys.keys.fill(false);
    }

    static void set_list(item_list_id id, std::vector<data::item_t> slots, std::int32_t limit)
    {
        data::item_list_t& list = data::item_list_t::change(id);
        list.slots = std::move(slots);
        list.limit = limit;
    }
    // The list as "name xcount" entries.
    std::string contents(item_list_id id)
    {
        std::string text;
        for (const data::item_t& slot : data::item_list_t::unpack(id).slots) {
            text += (text.empty() ? "" : ", ") + names[slot.id];
            if (!slot.is_equipment())
                text += " x" + std::to_string(slot.count());
        }
        return text;
    }

    template <class Plugin, class... Args>
    std::shared_ptr<itemlike_menu_t> open_list(Args&&... args)
    {
        return pre_shared::make_pre_shared<itemlike_menu_t>(
            camp(), opener.lock()->path, std::make_unique<Plugin>(camp(), std::forward<Args>(args)...), plain_choice());
    }
    // Chooses the list's row as its decision would.
    void choose_row(itemlike_menu_t& menu, int row)
    {
        const any::CAny value = *menu.list->row_data(row);
        menu.choose(nullptr, value, input, false);
    }
    // The list's first row holding the item, or -1.
    static int row_of(widget::menu::menu_t& list, std::int32_t id)
    {
        for (int row = 0; row < list.row_count(); ++row) {
            const any::CAny* value = list.row_data(row);
            const item_row_value_t* held = value ? any::any_cast<item_row_value_t>(*value) : nullptr;
            if (held && held->first && held->first->key().first == std::uint32_t(id))
                return row;
        }
        return -1;
    }
    // The delivery list's command row.
    static int command_row(widget::menu::menu_t& list)
    {
        for (int row = 0; row < list.row_count(); ++row)
            if (const any::CAny* value = list.row_data(row); value && any::holds<command_row_value_t>(*value))
                return row;
        return -1;
    }

    std::shared_ptr<swap_io_t> swaps = std::make_shared<swap_io_t>(log);
    answered_boxes_t boxes;
};

TEST_F(StorageMenus, AStackGivesUpOneUnitAndAllOfItWhileEitherCtrlKeyIsHeld)
{
    struct case_t {
        const char* name;
        std::uint8_t held_key; // 0 none
        std::string bag;
        std::string storage;
    };
    const case_t cases[] = {
        {"no Ctrl key", 0, "herb x4", "herb x1"},
        {"the left Ctrl key", DIK_LCONTROL, "", "herb x5"},
        {"the right Ctrl key", DIK_RCONTROL, "", "herb x5"},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory({stack(herb, 5)});
        set_list(item_list_id::storage, {}, 4);
        keys.keys.fill(false);
        if (c.held_key != 0)
            keys.keys[c.held_key] = true;
        const std::shared_ptr<itemlike_menu_t> menu = open_list<entrust_menu_t::plugin_t>();
        shell.sounds.clear();
        choose_row(*menu, row_of(*menu->list, herb));
        EXPECT_EQ(contents(item_list_id::inventory), c.bag);
        EXPECT_EQ(contents(item_list_id::storage), c.storage);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        // The move rebuilt the list: its heading counts the storage's slots now.
        EXPECT_EQ(menu->list->title(), "Entrust: storage 1 of 4");
    }
}

TEST_F(StorageMenus, AWholeStackMovesOnlyWhatTheDestinationHasRoomFor)
{
    open_camp();
    set_inventory({stack(herb, 5)});
    set_list(item_list_id::storage, {stack(herb, 7)}, 1);
    keys.keys[DIK_LCONTROL] = true;
    const std::shared_ptr<itemlike_menu_t> menu = open_list<entrust_menu_t::plugin_t>();
    choose_row(*menu, row_of(*menu->list, herb));
    EXPECT_EQ(contents(item_list_id::inventory), "herb x3");
    EXPECT_EQ(contents(item_list_id::storage), "herb x9");
}

TEST_F(StorageMenus, ARefusedMoveSoundsSe003AndMovesNothing)
{
    open_camp();
    // A full storage with no stack the herbs could join.
    set_inventory({stack(herb, 2), worn(sword, 0)});
    set_list(item_list_id::storage, {stack(potion, 1)}, 1);
    const std::shared_ptr<itemlike_menu_t> full = open_list<entrust_menu_t::plugin_t>();
    shell.sounds.clear();
    choose_row(*full, row_of(*full->list, herb));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(contents(item_list_id::inventory), "herb x2, sword");
    EXPECT_EQ(contents(item_list_id::storage), "potion x1");

    // A row whose slot changed since the list was made.
    set_list(item_list_id::storage, {}, 4);
    const std::shared_ptr<itemlike_menu_t> stale = open_list<entrust_menu_t::plugin_t>();
    set_inventory({stack(herb, 1), worn(sword, 0)});
    shell.sounds.clear();
    choose_row(*stale, row_of(*stale->list, herb));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(contents(item_list_id::inventory), "herb x1, sword");
    EXPECT_EQ(contents(item_list_id::storage), "");
}

TEST_F(StorageMenus, WithdrawingAndTakingADeliveryMoveIntoTheBag)
{
    open_camp();
    set_inventory({stack(herb, 1)});
    set_list(item_list_id::storage, {stack(herb, 3), worn(sword, 0)}, 4);
    set_list(item_list_id::delivery, {stack(potion, 2)}, -1);
    const std::shared_ptr<itemlike_menu_t> withdraw = open_list<withdraw_menu_t::plugin_t>();
    choose_row(*withdraw, row_of(*withdraw->list, sword));
    choose_row(*withdraw, row_of(*withdraw->list, herb));
    EXPECT_EQ(contents(item_list_id::inventory), "herb x2, sword");
    EXPECT_EQ(contents(item_list_id::storage), "herb x2");
    EXPECT_EQ(withdraw->list->title(), "Withdraw: bag 2/15");

    const std::shared_ptr<itemlike_menu_t> deliveries = open_list<delivery_menu_t::plugin_t>();
    keys.keys[DIK_RCONTROL] = true;
    choose_row(*deliveries, row_of(*deliveries->list, potion));
    EXPECT_EQ(contents(item_list_id::inventory), "herb x2, sword, potion x2");
    EXPECT_EQ(contents(item_list_id::delivery), "");
    EXPECT_EQ(deliveries->list->title(), "Deliveries: bag 3/15");
}

TEST_F(StorageMenus, TheListsStandInTheMiddleAndTakeTheAlternativeChoice)
{
    open_camp();
    set_inventory({stack(herb, 1)});
    const std::shared_ptr<itemlike_menu_t> menu = open_list<entrust_menu_t::plugin_t>();
    // (1280 - 337) / 2 - 50 = 421.5, to the even 422.
    EXPECT_EQ(menu->position, (list_position_t{422, 133}));
    EXPECT_TRUE(menu->plugin().accepts_alternative_choice());
    EXPECT_EQ(list_rows(*menu->list), (std::vector<std::string>{"title Entrust: storage 0 of 4", "{00}{00}T66|66",
                                                                "{00}herb|-", "{00}{00}T58|58"}));
}

TEST_F(StorageMenus, TheStoreAllRowIsGreyWithNothingDeliveredOrNoRoomAndSaysWhy)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> storage;
        std::int32_t storage_limit;
        std::vector<data::item_t> delivered;
        std::string notice;
    };
    const case_t cases[] = {
        {"nothing delivered", {}, 4, {}, "Nothing came"},
        {"a full storage that nothing joins", {stack(potion, 9)}, 1, {stack(herb, 1), stack(potion, 1)},
         "The storage is full"},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_list(item_list_id::storage, c.storage, c.storage_limit);
        set_list(item_list_id::delivery, c.delivered, -1);
        const std::shared_ptr<itemlike_menu_t> menu = open_list<delivery_menu_t::plugin_t>();
        const int row = command_row(*menu->list);
        ASSERT_NE(row, -1);
        EXPECT_EQ(list_rows(*menu->list)[std::size_t(row) + 1], "{00}{00}Store all|-|grey");
        shell.sounds.clear();
        boxes.shown.clear();
        choose_row(*menu, row);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
        EXPECT_EQ(boxes.shown, std::vector<std::string>{c.notice});
        log.clear();
        boxes.close_notice();
        // Closing the notice announces the cursor row again.
        EXPECT_FALSE(log.empty());
    }
}

TEST_F(StorageMenus, StoringAllAsksFirstAndTellsWhetherEverythingFitted)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> storage;
        std::int32_t storage_limit;
        bool yes;
        std::vector<std::string> boxes;
        std::string stored;
        std::string left;
    };
    const std::vector<data::item_t> delivered{stack(herb, 1), worn(sword, 0), stack(potion, 2)};
    const case_t cases[] = {
        {"room for everything", {}, 4, true, {"Store them all?", "All stored"}, "herb x1, sword, potion x2", ""},
        // Full, but one delivery joins a stack: the row stays open and stores what fits.
        {"a full storage one delivery joins", {stack(herb, 7)}, 1, true, {"Store what fits?", "Some stored"},
         "herb x8", "sword, potion x2"},
        {"the answer no", {stack(herb, 7)}, 1, false, {"Store what fits?"}, "herb x7", "herb x1, sword, potion x2"},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_list(item_list_id::storage, c.storage, c.storage_limit);
        set_list(item_list_id::delivery, delivered, -1);
        const std::shared_ptr<itemlike_menu_t> menu = open_list<delivery_menu_t::plugin_t>();
        const int row = command_row(*menu->list);
        EXPECT_EQ(list_rows(*menu->list)[std::size_t(row) + 1], "{00}{00}Store all|-");
        const std::string stored_before = contents(item_list_id::storage);
        shell.sounds.clear();
        boxes.shown.clear();
        choose_row(*menu, row);
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        // Nothing moves before the answer.
        EXPECT_EQ(contents(item_list_id::storage), stored_before);
        EXPECT_EQ(data::item_list_t::unpack(item_list_id::delivery).size(), 3u);
        boxes.answer(c.yes);
        EXPECT_EQ(boxes.shown, c.boxes);
        EXPECT_EQ(contents(item_list_id::storage), c.stored);
        EXPECT_EQ(contents(item_list_id::delivery), c.left);
        // The list was built again from what the deliveries hold now.
        EXPECT_EQ(row_of(*menu->list, sword) != -1, c.left.find("sword") != std::string::npos);
    }
}

TEST_F(StorageMenus, AnAnswerAfterTheMenuClosedStillStoresAndSkipsTheMenu)
{
    open_camp();
    set_list(item_list_id::delivery, {stack(herb, 1)}, -1);
    std::shared_ptr<itemlike_menu_t> menu = open_list<delivery_menu_t::plugin_t>();
    choose_row(*menu, command_row(*menu->list));
    menu->cancel(input, false);
    menu.reset();
    boxes.answer(true);
    EXPECT_EQ(contents(item_list_id::storage), "herb x1");
    ASSERT_TRUE(boxes.close_notice);
    boxes.close_notice();
}

TEST_F(StorageMenus, InTownEverySwapRowIsGreyAndRefused)
{
    open_camp();
    set_inventory({stack(herb, 2), worn(sword, 0)});
    const auto lying = std::make_shared<const data::item_t>(stack(potion, 1));
    const std::shared_ptr<itemlike_menu_t> menu = open_list<swap_menu_t::plugin_t>(lying);
    EXPECT_EQ(list_rows(*menu->list), (std::vector<std::string>{"title potion", "{00}{00}T66|66", "{00}herb|-|grey",
                                                                "{00}sword|-|grey", "{00}{00}T58|58"}));
    log.clear();
    shell.sounds.clear();
    choose_row(*menu, row_of(*menu->list, herb));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("swap"); }), 0);
    EXPECT_EQ(contents(item_list_id::inventory), "herb x2, sword");
}

TEST_F(StorageMenus, ASwapSoundsOnlyWhenTheInterfaceLeftTheSoundToTheRow)
{
    struct case_t {
        const char* name;
        result_id answer;
        bool own_sound;
        std::vector<std::string> sounds;
    };
    const case_t cases[] = {
        {"exchanged", exchanged, false, {"se001"}},
        {"exchanged with the interface's own sound", exchanged, true, {}},
        {"refused", refused, false, {"se003"}},
    };
    open_camp();
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory({stack(herb, 2), worn(sword, 0)});
        swaps->usable_at = {1};
        swaps->answer = c.answer;
        swaps->plays_own_sound = c.own_sound;
        const std::shared_ptr<itemlike_menu_t> menu =
            open_list<swap_menu_t::plugin_t>(std::make_shared<const data::item_t>(stack(potion, 1)));
        log.clear();
        shell.sounds.clear();
        choose_row(*menu, row_of(*menu->list, sword));
        EXPECT_EQ(log.front(), "swap 6000002 for 1");
        EXPECT_EQ(shell.sounds, c.sounds);
        camp_holder().body->Release();
        open_camp();
    }
}

TEST_F(StorageMenus, TheLowerMenusExchangeOpensTheSwapListForTheThingAtHand)
{
    open_camp();
    io->dungeon = true;
    set_inventory({stack(herb, 2)});
    underfoot_t at_hand;
    at_hand.items.push_back(stack(potion, 1));
    const std::shared_ptr<lower_menu_t> lower =
        pre_shared::make_pre_shared<lower_menu_t>(camp(), opener.lock()->path, at_hand);
    const std::int32_t nodes = detail::live_node_count();
    shell.sounds.clear();
    lower->choose(nullptr, any::CAny(std::int64_t{117}), input, false);
    EXPECT_EQ(detail::live_node_count(), nodes + 1);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
}

// A storage counter over a logged balloon; its first menus are a stand-in command menu and a
// list, as the item menus' camp has them.
class counter_t : public storage_t {
public:
    explicit counter_t(log_t& log) : log(log) {}
    std::shared_ptr<balloon_viewer_t> make_balloon_viewer(system_t& system) override
    {
        return pre_shared::make_pre_shared<balloon_log_t>(system, log);
    }
    std::shared_ptr<status_viewer_t> make_status_viewer(system_t&) override { return nullptr; }
    std::shared_ptr<money_viewer_t> make_money_viewer(system_t&) override { return nullptr; }
    void open_first_menu(system_t& system) override
    {
        auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
        pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
    }
    log_t& log;
};

// The titles of the camp's open lists.
std::vector<std::string> list_titles(system_t& system)
{
    std::vector<std::string> titles;
    system.draws.for_each([&](draw::node_t& node) {
        if (auto* list = dynamic_cast<widget::menu::menu_t*>(&node))
            titles.push_back(list->title());
    });
    return titles;
}

TEST_F(StorageMenus, TheCommandMenuOpensTheStorageListsAndTheSummonList)
{
    struct case_t {
        std::int64_t command;
        std::string title;
    };
    const case_t cases[] = {{62, "Entrust: storage 0 of 4"},
                            {63, "Withdraw: bag 1/15"},
                            {64, "Deliveries: bag 1/15"},
                            {119, "Call"}};
    battle::bt_text_table().groups[1].texts[0x1000002C] = string_t("Call");
    set_inventory({stack(herb, 1)});
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(open_camp_process(io, std::make_shared<counter_t>(log)), 1);
        {
            const std::shared_ptr<command_menu_t> commands =
                pre_shared::make_pre_shared<command_menu_t>(camp(), node_path_t{});
            shell.sounds.clear();
            commands->choose(nullptr, any::CAny(c.command), input, false);
            EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
            const std::vector<std::string> titles = list_titles(camp());
            EXPECT_NE(std::find(titles.begin(), titles.end(), c.title), titles.end());
        }
        camp_holder().body->Release();
    }
}

} // namespace storage_lists
} // namespace orvane::camp::test
