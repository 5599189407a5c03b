// The item-like list menu over fake plugins and rows, on the real list widget inside a real camp.
#include "camp_fixture.h"
#include "camp/menus/items/item_order_fixture.h"

#include "battle/text/bt_text.h"
#include "camp/menus/command/command_services.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/lists/itemlike_submenu.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_viewer.h"
#include "core/fake_ports.h"
#include "data/party/data_io.h"
#include "foundation/settings/settings.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::camp::test {
namespace {

using orvane::test::herb;
using orvane::test::potion;

class list_io_t : public data::io_t {
public:
    bool in_dungeon() override { return dungeon; }
    bool dungeon = false;
};

// A row that counts what the menu asks of it.
class counted_row_t : public itemlike_data_t {
public:
    counted_row_t(std::string label, bool can_choose, result_id answer = 0)
        : label(std::move(label)), can_choose(can_choose), answer(answer)
    {
    }
    row_key_t key() const override { return {}; }
    string_t name() const override { return string_t(label.c_str()); }
    string_t count_text() const override { return string_t("x1"); }
    bool selectable() const override { return can_choose; }
    void show_details(holders_t&, int) const override {}
    void on_focus(holders_t& holders) const override
    {
        ++focused;
        holders.push_back(std::make_shared<int>(0));
    }
    result_id choose(itemlike_menu_t&, menu2::CMenu2Item*, const inputter::state_t&, bool) const override
    {
        ++chosen;
        return answer;
    }
    std::unique_ptr<itemlike_data_t> clone() const override { return std::make_unique<counted_row_t>(*this); }

    std::string label;
    bool can_choose;
    result_id answer;
    mutable int focused = 0;
    mutable int chosen = 0;
};

// A plugin over an item list: one row per slot, named after the slot's item.
class item_plugin_t : public itemlike_plugin_t, public organizable_t {
public:
    string_t title() override { return string_t("Bag"); }
    string_t caption() override { return string_t(caption_text.c_str()); }
    std::string command_prefix() override { return prefix; }
    void fill(widget::menu::menu_t& list, itemlike_menu_t&) override
    {
        if (with_caption)
            add_item_row(list, std::make_shared<itemlike_example_data_t>(string_t("Caption")));
        for (const data::item_t& slot : items.slots)
            add_item_row(list, std::make_shared<counted_row_t>(slot.id == herb ? "herb" : "potion", true, answer));
        for (const std::shared_ptr<const itemlike_data_t>& row : extra_rows)
            add_item_row(list, row);
    }
    int initial_row() override { return first_row; }
    bool has_close_row() override { return close_row; }
    int auto_sort_policy() override { return policy; }
    result_id close_result(const inputter::state_t&) override { return close_answer; }

    std::vector<text_id> sort_modes() const override { return modes; }
    data::item_list_t* item_list() override { return offers_items ? &items : nullptr; }
    void sort_by(text_id mode) override { sorted_by.push_back(mode); }

    data::item_list_t items;
    std::vector<std::shared_ptr<const itemlike_data_t>> extra_rows;
    std::vector<text_id> modes;
    std::vector<text_id> sorted_by;
    std::string caption_text;
    std::string prefix;
    bool with_caption = false;
    bool offers_items = true;
    bool close_row = false;
    int first_row = -1;
    int policy = 0;
    result_id answer = 0;
    result_id close_answer = keep_result;
};

// Counts the immediate saves into a shared log.
class save_log_t : public command_services_t {
public:
    explicit save_log_t(std::vector<std::string>& log) : log(log) { install_command_services(this); }
    ~save_log_t() override { install_command_services(nullptr); }
    void save_now() override { log.push_back("save"); }
    std::vector<std::string>& log;
};

class notice_log_t : public message_box_port_t {
public:
    notice_log_t() { install_message_box_port(this); }
    ~notice_log_t() override { install_message_box_port(nullptr); }
    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>&, float) override
    {
        notices.push_back(std::string(text.view()));
        return std::make_shared<int>(0);
    }
    std::shared_ptr<void> query(core::core_t&, const string_t&, const string_t&, const std::function<void(bool)>&,
                                bool) override
    {
        return nullptr;
    }
    std::vector<std::string> notices;
};

class ItemlikeMenus : public orvane::test::ItemOrder {
protected:
    void SetUp() override
    {
        ItemOrder::SetUp();
        battle::bt_text_table().needs_load = false;
        battle::bt_text_group_t& texts = battle::bt_text_table().groups[0];
        for (const auto& [id, text] : {std::pair{58, "Close"}, {66, "Sort"}, {188, "Empty"}, {190, "Nothing"}})
            texts.texts[id] = string_t(text);
        texts.lists[80] = {string_t("Use"), string_t(""), string_t(""), string_t("Cannot use")};
        kept_settings = settings;
        auto facility = std::make_shared<fake_facility_t>([this](system_t& system) {
            auto command = pre_shared::make_pre_shared<fake_menu_t>(system, node_path_t{}, 3, true);
            first = pre_shared::make_pre_shared<fake_menu_t>(system, command->path, 4);
            command_menu = command;
        });
        ASSERT_EQ(open_camp_process(io, facility), 1);
        ASSERT_TRUE(first.lock());
        input.fresh_input = true;
    }
    void TearDown() override
    {
        settings = kept_settings;
        battle::reset_bt_text();
        if (camp_holder().body)
            camp_holder().body->Release();
        EXPECT_EQ(detail::live_node_count(), 0);
        ItemOrder::TearDown();
    }

    std::unique_ptr<item_plugin_t> plugin_over(std::vector<std::int32_t> ids)
    {
        auto made = std::make_unique<item_plugin_t>();
        for (const std::int32_t id : ids)
            made->items.slots.push_back(slot(id));
        return made;
    }
    std::shared_ptr<itemlike_menu_t> open(std::unique_ptr<item_plugin_t> made,
                                          itemlike_menu_t::choice_t choice = plain_choice())
    {
        plugin = made.get();
        return pre_shared::make_pre_shared<itemlike_menu_t>(*running_camp(), first.lock()->path, std::move(made),
                                                           std::move(choice));
    }

    std::shared_ptr<list_io_t> io = std::make_shared<list_io_t>();
    std::weak_ptr<fake_menu_t> command_menu;
    std::weak_ptr<fake_menu_t> first;
    item_plugin_t* plugin = nullptr;
    settings_t kept_settings;
    inputter::state_t input;
    orvane::test::fake_shell_port shell;
    orvane::test::fake_input_port keys;
};

// A row as "text|value|colour|flags"; the value as #n, an item row's name or "?".
std::string describe_row(widget::menu::menu_t& list, int row)
{
    const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
    const any::CAny* value = list.row_data(row);
    std::string shown = "-";
    if (value && value->kind() == any::CAny::kind_int)
        shown = "#" + std::to_string(value->integer());
    else if (const item_row_value_t* held = value ? any::any_cast<item_row_value_t>(*value) : nullptr)
        shown = std::string(held->first->name().view()) + (held->second ? "" : "(off)");
    char colour[16];
    std::snprintf(colour, sizeof colour, "%08X", item->colour);
    return item->text + "|" + shown + "|" + colour + "|" + std::to_string(list.row_flags(row));
}

std::vector<std::string> describe_rows(widget::menu::menu_t& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.row_count(); ++row)
        rows.push_back(describe_row(list, row));
    return rows;
}

TEST_F(ItemlikeMenus, RowsSortingAndCursorFollowTheSettingThePluginAndTheShiftKeys)
{
    struct case_t {
        const char* name;
        std::vector<std::int32_t> items;
        bool dungeon = false;
        std::uint32_t sort_setting = 2;
        bool shift = false;
        bool with_modes = true;
        int policy = 0;
        bool close_row = false;
        std::string prefix;
        int first_row = -1;
        bool with_caption = false;
        std::vector<std::string> rows;
        int cursor = 0;
    };
    const std::string sort = "{00}Sort|#66|FFFFFFFF|512";
    const std::string herb_row = "herb|herb|FFFFFFFF|0";
    const std::string potion_row = "potion|potion|FFFFFFFF|0";
    const case_t cases[] = {
        {"empty plugin in town", {}, false, 2, false, false, 0, false, "{00}", -1, false,
         {"Empty|#188|FFA0A0A0|514"}},
        {"empty plugin with a close row in town", {}, false, 2, false, true, 0, true, "{00}", -1, false,
         {"{00}Empty|#188|FFA0A0A0|522", "{00}Close|#58|FFFFFFFF|512"}},
        {"empty plugin with a close row in the dungeon", {}, true, 2, false, true, 0, true, "{00}", -1, false,
         {"Empty|#188|FFA0A0A0|514", "|#58|FF000000|0"}},
        {"setting 2 offers the sort row, the cursor on it", {herb, potion}, false, 2, false, true, 0, false, "{00}",
         -1, false, {sort, herb_row, potion_row}},
        {"setting 0 offers none", {herb, potion}, false, 0, false, true, 0, false, "{00}", -1, false,
         {herb_row, potion_row}},
        {"setting 1 in the dungeon offers none", {herb, potion}, true, 1, false, true, 0, false, "{00}", -1, false,
         {herb_row, potion_row}},
        {"setting 1 in town offers it", {herb, potion}, false, 1, false, true, 0, false, "{00}", -1, false,
         {sort, herb_row, potion_row}},
        {"setting 3 sorts a plugin with sort modes", {herb, potion}, false, 3, false, true, 0, false, "{00}", -1,
         false, {potion_row, herb_row}},
        {"setting 3 without sort modes neither sorts nor offers", {herb, potion}, false, 3, false, false, 0, false,
         "{00}", -1, false, {herb_row, potion_row}},
        {"setting 3 with policy 2 sorts without sort modes", {herb, potion}, false, 3, false, false, 2, false, "{00}",
         -1, false, {potion_row, herb_row}},
        {"setting 3 with policy 1 never sorts", {herb, potion}, false, 3, false, true, 1, false, "{00}", -1, false,
         {sort, herb_row, potion_row}},
        {"setting 3 with Shift held offers the row unsorted", {herb, potion}, false, 3, true, true, 0, false, "{00}",
         -1, false, {sort, herb_row, potion_row}},
        {"a given first row and a caption row", {herb}, false, 2, false, true, 0, false, "", 2, true,
         {"Sort|#66|FFFFFFFF|512", "Caption|Caption(off)|FF808080|26", herb_row}, 2},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        io->dungeon = c.dungeon;
        settings.btl_sort_mode = c.sort_setting;
        keys.keys[0x36] = c.shift;
        auto made = plugin_over(c.items);
        made->modes = c.with_modes ? std::vector<text_id>{124, 125} : std::vector<text_id>{};
        made->policy = c.policy;
        made->close_row = c.close_row;
        made->prefix = c.prefix;
        made->first_row = c.first_row;
        made->with_caption = c.with_caption;
        std::shared_ptr<itemlike_menu_t> menu = open(std::move(made));
        ASSERT_TRUE(menu->list);
        EXPECT_EQ(describe_rows(*menu->list), c.rows);
        EXPECT_EQ(menu->list->grid().GetCursor().row, c.cursor);
        EXPECT_EQ(menu->list->title(), "Bag");
        EXPECT_EQ(menu->list->grid().ChoiceInputLimit(), 18);
        menu->suicide();
    }
}

TEST_F(ItemlikeMenus, TheEmptyRowClosesTheMenuWithTheBackSound)
{
    std::shared_ptr<itemlike_menu_t> menu = open(plugin_over({}));
    std::shared_ptr<widget::menu::menu_t> list = menu->list;
    EXPECT_TRUE(list->grid().ValuelessDecisionCancels());
    const std::weak_ptr<itemlike_menu_t> watched = menu;
    menu.reset();
    EXPECT_TRUE(list->on_decide(input, nullptr, list->row_data(0), false));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(first.lock());
}

TEST_F(ItemlikeMenus, CloseResultsReplaceTheCloseOfCancelCloseRowsAndItemResults)
{
    struct case_t {
        result_id close_answer;
        bool first_lives;
        bool command_lives;
    };
    // The menu opened beside `first`, which the command menu opened.
    const case_t cases[] = {{keep_result, true, true}, {3, true, true}, {4, true, true}, {5, false, true},
                            {6, false, false}};
    enum how_t { cancel, close_row, item_result };
    for (const how_t how : {cancel, close_row, item_result}) {
        for (const case_t& c : cases) {
            SCOPED_TRACE(std::to_string(how) + " with close result " + std::to_string(c.close_answer));
            if (!first.lock()) {
                TearDown();
                SetUp();
            }
            auto made = plugin_over({herb});
            made->close_row = true;
            made->close_answer = c.close_answer;
            made->answer = 2;
            std::weak_ptr<itemlike_menu_t> menu = open(std::move(made));
            widget::menu::menu_t& list = *menu.lock()->list;
            if (how == cancel)
                menu.lock()->cancel(input, false);
            else
                menu.lock()->choose(nullptr, *list.row_data(how == close_row ? 1 : 0), input, false);
            EXPECT_TRUE(menu.expired());
            EXPECT_EQ(!first.expired(), c.first_lives);
            EXPECT_EQ(!command_menu.expired(), c.command_lives);
        }
    }
}

TEST_F(ItemlikeMenus, ItemRowsReachTheCallbackOnlyWhenSelectable)
{
    auto made = plugin_over({});
    auto off = std::make_shared<counted_row_t>("off", false);
    auto on = std::make_shared<counted_row_t>("on", true, 1);
    made->extra_rows = {off, on};
    int calls = 0;
    std::shared_ptr<itemlike_menu_t> menu =
        open(std::move(made), [&calls](itemlike_menu_t& m, menu2::CMenu2Item* item, const itemlike_data_t& row,
                                       const inputter::state_t& in, bool alternative) {
            ++calls;
            return row.choose(m, item, in, alternative);
        });
    EXPECT_EQ(describe_row(*menu->list, 0), "off|off(off)|FF808080|0");
    menu->list->grid().SetChoiceInputLimit(19);
    menu->choose(nullptr, *menu->list->row_data(0), input, false);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(off->chosen, 0);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(menu->list->grid().ChoiceInputLimit(), 18);

    // Result 1 rebuilds the list; the rows are the plugin's again.
    const widget::menu::menu_t* before = menu->list.get();
    menu->choose(nullptr, *menu->list->row_data(1), input, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(on->chosen, 1);
    EXPECT_NE(menu->list.get(), before);
    EXPECT_EQ(describe_rows(*menu->list).size(), 2u);
    // The cursor row's details show at once.
    EXPECT_GE(off->focused, 1);
}

TEST_F(ItemlikeMenus, PluginCommandRowsAskThePlugin)
{
    std::shared_ptr<itemlike_menu_t> menu = open(plugin_over({herb}));
    // An enabled command keeps the caller's result: -2 is no result, the menu stays.
    menu->choose(nullptr, any::CAny::hold(command_row_value_t{80, true}), input, false);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_TRUE(input.fresh_input);
    menu->choose(nullptr, any::CAny::hold(command_row_value_t{80, false}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_FALSE(input.fresh_input);
    EXPECT_TRUE(menu->list);
}

TEST_F(ItemlikeMenus, TheSortRowSortsTheItemsAndSortByKeepsTheCursorAndHighlightsIt)
{
    auto made = plugin_over({herb, potion, herb});
    made->modes = {124};
    std::shared_ptr<itemlike_menu_t> menu = open(std::move(made));
    menu->choose(nullptr, *menu->list->row_data(0), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(describe_row(*menu->list, 1), "potion|potion|FFFFFFFF|0");

    menu->list->grid().Advance(0);
    menu->list->grid().SetCursor(0, 2);
    menu->sort_by(125);
    EXPECT_EQ(plugin->sorted_by, std::vector<text_id>{125});
    menu->list->grid().Advance(0);
    EXPECT_EQ(menu->list->grid().GetCursor().row, 2);
    EXPECT_EQ(menu->list->grid().GetItem(0, 0)->colour, 0xFF40FF80u);
    EXPECT_EQ(menu->list->grid().GetItem(0, 1)->colour, 0xFFFFFFFFu);

    plugin->offers_items = false;
    shell.sounds.clear();
    menu->choose(nullptr, any::CAny(std::int64_t{66}), input, false);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
}

TEST_F(ItemlikeMenus, OpenPluginMenuOpensBesideItsOpenerAndKeepsItsPlace)
{
    std::shared_ptr<fake_menu_t> opener = first.lock();
    opener->list->grid().Advance(0);
    opener->list->grid().SetCursor(0, 2);
    EXPECT_TRUE(open_plugin_menu(*opener, plugin_over({}), input));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_FALSE(input.fresh_input);
    EXPECT_EQ(opener->anchor.row, 2);
    EXPECT_EQ(detail::live_node_count(), 3);
}

TEST_F(ItemlikeMenus, TheClosingChoiceClosesEverythingUnlessRefused)
{
    const itemlike_menu_t::choice_t closing = closing_choice();
    std::shared_ptr<itemlike_menu_t> menu = open(plugin_over({}));
    for (const result_id answer : {-1, 0, 1, 2, 5}) {
        const counted_row_t row("row", true, answer);
        EXPECT_EQ(closing(*menu, nullptr, row, input, false), answer == -1 ? -1 : 6) << answer;
        EXPECT_EQ(plain_choice()(*menu, nullptr, row, input, false), answer);
    }
}

// A command sub-menu over rows 80 and 81 whose commands answer `answer`.
class command_submenu_t final : public itemlike_submenu_ex {
public:
    command_submenu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent,
                      const itemlike_data_t& row, std::vector<std::string>& log)
        : itemlike_submenu_ex(std::move(self), system, parent, row), log(log)
    {
        build();
    }
    void build() override
    {
        log.push_back("build");
        open_list_default({[](widget::menu::menu_t& list) {
            list.add_text_row(0, "use", any::CAny(std::int64_t{80}), 0xFFFFFFFF, 0);
        }});
    }
    result_id run_command(std::int32_t id, const inputter::state_t&, bool) override
    {
        log.push_back("run " + std::to_string(id));
        return answer;
    }
    void on_command_focus(std::int32_t id, holders_t&) override { log.push_back("focus " + std::to_string(id)); }

    std::vector<std::string>& log;
    result_id answer = 0;
};

TEST_F(ItemlikeMenus, CommandSubMenusSaveBeforeApplyingAndExplainARefusal)
{
    std::vector<std::string> log;
    save_log_t saves(log);
    notice_log_t notices;
    const counted_row_t row("herb", true);
    auto menu = pre_shared::make_pre_shared<command_submenu_t>(*running_camp(), first.lock()->path, row, log);
    EXPECT_EQ(menu->row->name().view(), "herb");
    EXPECT_EQ(log, (std::vector<std::string>{"build", "focus 80"}));

    log.clear();
    menu->answer = 1;
    menu->choose(nullptr, any::CAny(std::int64_t{80}), input, false);
    EXPECT_EQ(log, (std::vector<std::string>{"run 80", "save", "build", "focus 80"}));
    EXPECT_TRUE(notices.notices.empty());

    log.clear();
    menu->answer = -1;
    menu->choose(nullptr, any::CAny(std::int64_t{80}), input, false);
    EXPECT_EQ(log, (std::vector<std::string>{"run 80"}));
    EXPECT_EQ(notices.notices, std::vector<std::string>{"Cannot use"});
    EXPECT_TRUE(menu->box);

    // A value that is no command id runs command 0.
    log.clear();
    menu->choose(nullptr, any::CAny("text"), input, false);
    EXPECT_EQ(log, (std::vector<std::string>{"run 0"}));
    menu->suicide();
}

TEST_F(ItemlikeMenus, RowValuesReadOnlyAsTheirOwnPayload)
{
    const any::CAny command = any::CAny::hold(command_row_value_t{80, true});
    EXPECT_TRUE(any::holds<command_row_value_t>(command));
    EXPECT_EQ(any::get<command_row_value_t>(command).first, 80);
    EXPECT_FALSE(any::holds<item_row_value_t>(command));
    EXPECT_EQ(any::any_cast<item_row_value_t>(command), nullptr);
    EXPECT_THROW((void)any::get<item_row_value_t>(command), std::bad_cast);
    // An integer (the framework's own rows) is no payload.
    const any::CAny integer(std::int64_t{66});
    EXPECT_FALSE(any::holds<command_row_value_t>(integer));
    EXPECT_EQ(any::any_cast<command_row_value_t>(integer), nullptr);
    EXPECT_THROW((void)any::get<command_row_value_t>(integer), std::bad_cast);

    // The list shares its rows; they go with it.
    auto made = plugin_over({});
    auto row = std::make_shared<counted_row_t>("shared", true);
    const std::weak_ptr<counted_row_t> watched = row;
    made->extra_rows = {std::move(row)};
    std::shared_ptr<itemlike_menu_t> menu = open(std::move(made));
    EXPECT_EQ(any::get<item_row_value_t>(*menu->list->row_data(0)).first.get(), watched.lock().get());
    plugin->extra_rows.clear();
    menu->suicide();
    menu.reset();
    EXPECT_TRUE(watched.expired());
}

class ItemlikeMenusBalloon : public ItemlikeMenus {
protected:
    void SetUp() override
    {
        install_balloon_viewer();
        ItemlikeMenus::SetUp();
        battle::bt_text_table().groups[0].texts[80] = string_t("Use");
    }
    void TearDown() override
    {
        balloon_viewer_maker() = nullptr;
        ItemlikeMenus::TearDown();
    }
    balloon_viewer_t& viewer() { return *running_camp()->balloon_viewer; }
};

TEST_F(ItemlikeMenusBalloon, TheMenuKeepsTheBalloonAndInTheDungeonItsBackdrop)
{
    for (const bool dungeon : {false, true}) {
        io->dungeon = dungeon;
        std::shared_ptr<itemlike_menu_t> menu = open(plugin_over({herb}));
        EXPECT_EQ(menu->balloon_holders.size(), dungeon ? 2u : 1u) << dungeon;
        EXPECT_EQ(viewer().show(), menu->balloon_holders.front());
        EXPECT_EQ(viewer().target_alpha, dungeon ? 0.5 : 1.0);
        menu->apply_result(result::close, input);
        menu.reset();
        EXPECT_EQ(viewer().target_alpha, 1.0);
    }
}

TEST_F(ItemlikeMenusBalloon, CommandAndFrameworkRowsExplainThemselves)
{
    std::shared_ptr<itemlike_menu_t> menu = open(plugin_over({herb}));
    struct case_t {
        any::CAny value;
        std::size_t handles;
        const char* heading;
    } cases[] = {
        {any::CAny::hold(command_row_value_t{80, true}), 1, "Use"},
        {any::CAny(std::int64_t{66}), 1, "Sort"},
        {any::CAny(std::int64_t{0}), 0, nullptr},
    };
    for (const case_t& c : cases) {
        menu_node_t::holders_t holders;
        menu->on_cursor(&c.value, holders);
        ASSERT_EQ(holders.size(), c.handles);
        if (!c.heading)
            continue;
        const auto& parts = viewer().contents.rbegin()->second.parts;
        ASSERT_FALSE(parts.empty());
        EXPECT_EQ(static_cast<const balloon_viewer_t::text_part_t&>(*parts.front()).text.view(), c.heading);
    }
}

} // namespace
} // namespace orvane::camp::test
