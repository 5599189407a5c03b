// The shortcut keys, the shortcut registration and the shortcut list over a fake party interface
// inside a real camp.
#include "camp/menus/skills/skill_menu_fixture.h"

#include "camp/menus/items/item_pickers.h"
#include "camp/menus/skills/shortcut_keys.h"
#include "camp/menus/skills/shortcut_list.h"
#include "camp/menus/skills/shortcut_registration.h"
#include "data/record/game_record.h"
#include "data/record/run_records.h"

#include <cstdio>

namespace orvane::camp::test {
namespace {

using orvane::test::herb;
using orvane::test::sword;

constexpr std::int32_t appraise_goods = 0x0A100001; // use kind 1
constexpr std::int32_t type_2_goods = 0x0A300001;
constexpr std::int32_t extra_goods = 0x0A400001;    // use kind 3
constexpr std::int32_t transfer_goods = 0x0A500001; // use kind 6
constexpr std::int32_t direct_goods = 0x0A200001;   // use kind 4
constexpr std::int32_t no_direct_goods = 0x0A600001; // use kind 4, flags71 bit 2

// A pad whose buttons report fresh presses like the keys do.
struct pad_port_t : orvane::test::fake_input_port {
    bool pad_button_pressed(int index) const override { return pad[std::size_t(index)] && !prev_pad[std::size_t(index)]; }
};

TEST(ShortcutKeyIndex, KeysAlwaysCountAndPadButtonsByTheHeldTriggers)
{
    struct case_t {
        const char* name;
        int triggers;
        int key_slot;   // the shortcut key held down, -1 none
        int pad_button; // -1 none
        int expected;
    };
    const case_t cases[] = {
        {"the third key", 0, 2, -1, 2},
        {"the tenth key", 0, 9, -1, 9},
        {"a pad button without a trigger", 0, -1, 0, -1},
        {"first trigger, button 0", 1, -1, 0, 0},
        {"first trigger, button 3", 1, -1, 3, 3},
        {"first trigger, button 4", 1, -1, 4, 4},
        {"first trigger, button 5", 1, -1, 5, 4},
        {"second trigger, button 0", 2, -1, 0, 5},
        {"second trigger, button 5", 2, -1, 5, 9},
        {"both triggers", 3, -1, 0, -1},
        {"a key with a trigger held", 1, 6, -1, 6},
        {"nothing", 0, -1, -1, -1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        pad_port_t port;
        port.triggers = c.triggers;
        if (c.key_slot >= 0)
            port.keys[std::size_t(0x02 + c.key_slot)] = true;
        if (c.pad_button >= 0)
            port.pad[std::size_t(c.pad_button)] = true;
        EXPECT_EQ(shortcut_key_index(), c.expected);
        // Held since the frame before: no fresh press.
        port.next_frame();
        EXPECT_EQ(shortcut_key_index(), -1);
    }
}

class Shortcuts : public SkillMenus {
protected:
    void SetUp() override
    {
        SkillMenus::SetUp();
        open_camp();
        item_picker_maker() = nullptr;
    }
    void TearDown() override
    {
        item_picker_maker() = nullptr;
        SkillMenus::TearDown();
    }

    static void set_entry(std::int32_t member, int slot, data::shortcut_t entry)
    {
        ASSERT_TRUE(data::set_shortcut({1, member == 20 ? 1 : 0, slot}, entry));
    }
    static data::shortcut_t entry(std::int32_t member, int slot)
    {
        return data::unpack_shortcuts()[(member == 20 ? 10 : 0) + std::size_t(slot)];
    }
    std::shared_ptr<register_shortcut_menu_t> open_registration(int slot, data::shortcut_t key)
    {
        auto made = pre_shared::make_pre_shared<register_shortcut_menu_t>(camp(), opener.lock()->path, slot, key,
                                                                           menu_node_t::holders_t{});
        return made && made->list ? made : nullptr;
    }
    std::shared_ptr<itemlike_menu_t> open_list(int slot = 0) { return open_menu<shortcuts_menu_t::plugin_t>(slot); }

    // The registration rows as "text|colour" (grey or white).
    static std::vector<std::string> rows_of(widget::menu::menu_t& list)
    {
        std::vector<std::string> rows{list.title()};
        for (int row = 0; row < list.row_count(); ++row) {
            const menu2::CMenu2Item* item = list.grid().GetItem(0, row);
            rows.push_back(item->text + (item->colour == 0xFF808080 ? "|grey" : ""));
        }
        return rows;
    }
};

TEST_F(Shortcuts, TheLastSlotReadsZeroInTheHeadingTheViewersAndTheList)
{
    set_entry(10, 9, {std::uint32_t(herb), 0});
    set_inventory({stack(herb, 2)});
    auto registration = open_registration(9, {cost_2_skill, 0});
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->list->title(), "0 Slash");
    EXPECT_EQ(registration->viewers[0]->line(0).text, "Ayla's keys");
    EXPECT_EQ(registration->viewers[0]->line(10).text, "0 Herb");
    EXPECT_EQ(registration->viewers[1]->line(10).text, "0 (none)");
    EXPECT_EQ(registration->viewers[0]->line(1).text, "1 (none)");
    registration->apply_result(result::close, input);

    auto list = open_list(9);
    ASSERT_TRUE(list && list->list);
    const std::vector<std::string> rows = named_rows(*list->list);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], "1 {00}(none)||grey");
    EXPECT_EQ(rows[9], "0 {00}herb|");
    EXPECT_EQ(list->list->title(), "Shortcuts");
}

TEST_F(Shortcuts, AKeyOneMemberHoldsOffersItsRemovalAndTheOthersRegistration)
{
    set_entry(10, 3, {std::uint32_t(herb), 0});
    auto registration = open_registration(3, {std::uint32_t(herb), 0});
    ASSERT_TRUE(registration);
    EXPECT_EQ(rows_of(*registration->list), (std::vector<std::string>{"4 Herb", "Set everyone|grey", "Clear Ayla",
                                                                      "Set Bram", "Clear everyone|grey", "T58"}));
    const registration_flags_t& flags = registration->flags;
    EXPECT_FALSE(flags.members[0].can_register);
    EXPECT_TRUE(flags.members[0].holds);
    EXPECT_TRUE(flags.members[1].can_register);
    EXPECT_FALSE(flags.all_can_register);
    EXPECT_FALSE(flags.all_hold);
    // The cursor starts on the present member's row.
    EXPECT_EQ(registration->list->initial_row(), 1);

    // The viewers show what the row under the cursor would do.
    registration->on_cursor(registration->list->row_data(1), registration->holders);
    EXPECT_EQ(registration->viewers[0]->line(4).text, "4 (none)");
    EXPECT_EQ(registration->viewers[0]->line(4).colour, shortcut_viewer_t::changed_colour);
    EXPECT_EQ(registration->viewers[1]->line(4).text, "4 (none)");
    EXPECT_EQ(registration->viewers[1]->line(4).colour, shortcut_viewer_t::slot_colour);
    registration->on_cursor(registration->list->row_data(2), registration->holders);
    EXPECT_EQ(registration->viewers[0]->line(4).text, "4 Herb");
    EXPECT_EQ(registration->viewers[1]->line(4).text, "4 Herb");
    EXPECT_EQ(registration->viewers[1]->line(4).colour, shortcut_viewer_t::changed_colour);
}

TEST_F(Shortcuts, RegistrationFlagsFollowTheMastersAndTheEquipTest)
{
    struct case_t {
        const char* name;
        data::shortcut_t key;
        bool member_10;
        bool member_20;
    };
    const case_t cases[] = {
        {"a basic skill is always allowed", {basic_skill_key, 0}, true, true},
        {"a skill of member 10's master row", {member_10_skill, 0}, true, false},
        {"a skill of no master row", {cost_2_skill, 0}, false, false},
        {"goods", {std::uint32_t(herb), 0}, true, true},
        {"armour every member may wear", {std::uint32_t(orvane::test::armour), 0}, true, true},
        {"a sword no member's row may wear", {std::uint32_t(sword), 0}, false, false},
        {"equipment id without a row", {0x02000009, 0}, true, true},
        {"a devil skill", {devil_3, 0}, true, true},
        {"nothing", {0, 0}, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const registration_flags_t flags = registration_flags(c.key, 0);
        EXPECT_EQ(flags.members[0].can_register, c.member_10);
        EXPECT_EQ(flags.members[1].can_register, c.member_20);
        EXPECT_EQ(flags.all_can_register, c.member_10 && c.member_20);
    }
}

TEST_F(Shortcuts, ChoosingARowWritesOrClearsTheEntriesAndAGreyRowChangesNothing)
{
    set_entry(10, 3, {member_10_skill, 0});
    (void)data::game_record().shortcut.encoded();
    ASSERT_TRUE(data::game_record().shortcut.bytes_valid());
    auto registration = open_registration(3, {member_10_skill, 0});
    ASSERT_TRUE(registration);
    // Member 20 may not take it: the everybody and member 20 rows are grey and change nothing.
    for (const int row : {0, 2, 3}) {
        shell.sounds.clear();
        registration->choose(nullptr, *registration->list->row_data(row), input, true);
        EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"})) << row;
    }
    EXPECT_TRUE(data::game_record().shortcut.bytes_valid());
    EXPECT_EQ(entry(10, 3).id, member_10_skill);
    EXPECT_EQ(entry(20, 3).id, 0u);
    ASSERT_TRUE(registration->list);

    shell.sounds.clear();
    const std::weak_ptr<register_shortcut_menu_t> watched = registration;
    registration->choose(nullptr, *registration->list->row_data(1), input, true);
    registration.reset();
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));
    EXPECT_EQ(entry(10, 3).id, 0u);
    EXPECT_FALSE(data::game_record().shortcut.bytes_valid());

    auto everybody = open_registration(5, {std::uint32_t(herb), 0});
    ASSERT_TRUE(everybody);
    EXPECT_EQ(everybody->list->initial_row(), 0);
    everybody->choose(nullptr, *everybody->list->row_data(0), input, true);
    EXPECT_EQ(entry(10, 5).id, std::uint32_t(herb));
    EXPECT_EQ(entry(20, 5).id, std::uint32_t(herb));

    // Only from-everybody is left: the cursor starts there.
    auto both_hold = open_registration(5, {std::uint32_t(herb), 0});
    ASSERT_TRUE(both_hold);
    EXPECT_EQ(both_hold->list->initial_row(), 3);
    // A slot outside the ten is refused and changes nothing.
    EXPECT_FALSE(data::set_shortcut({1, 0, 10}, {std::uint32_t(herb), 0}));
    EXPECT_FALSE(data::set_shortcut({1, 0, -1}, {std::uint32_t(herb), 0}));
}

TEST_F(Shortcuts, ShortcutKeysRegisterTheFocusedRowAndAnotherKeyMovesTheRegistration)
{
    skills->own[10] = {entry_of(basic_skill)};
    auto menu = open_menu<skill_menu_t::plugin_t>();
    ASSERT_TRUE(menu && menu->list);
    shell.sounds.clear();
    press_shortcut_key(2);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));
    // The registration menu whose list is open, the newest one.
    const auto top = [&] {
        std::shared_ptr<register_shortcut_menu_t> found;
        for (const auto& [node, owner] : camp().owned_nodes)
            if (auto* menu = dynamic_cast<register_shortcut_menu_t*>(node); menu && menu->list)
                found = std::static_pointer_cast<register_shortcut_menu_t>(menu->shared_self());
        return found;
    };
    std::shared_ptr<register_shortcut_menu_t> first = top();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->slot, 2);
    EXPECT_EQ(first->key.id, basic_skill_key);

    shell.sounds.clear();
    press_shortcut_key(2);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(top(), first);

    press_shortcut_key(7);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));
    const std::shared_ptr<register_shortcut_menu_t> second = top();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->slot, 7);
    EXPECT_FALSE(first->list);
    first.reset();
    second->apply_result(result::close, input);

    menu->apply_result(result::close, input);

    // A notice skill cannot be registered.
    skills->own[10] = {entry_of(notice_skill)};
    auto notices = open_menu<skill_menu_t::plugin_t>();
    ASSERT_TRUE(notices && notices->list);
    shell.sounds.clear();
    press_shortcut_key(4);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"}));
    EXPECT_FALSE(top());
}

TEST_F(Shortcuts, TheSmallerIdentifiedStackIsUsedAndEquipmentByItsPlusValue)
{
    struct case_t {
        const char* name;
        std::vector<data::item_t> slots;
        std::uint32_t id;
        std::uint32_t sub;
        std::optional<std::int32_t> expected;
    };
    data::item_t hidden = stack(herb, 1);
    hidden.set_identified(false);
    const case_t cases[] = {
        {"the smaller of two stacks", {stack(herb, 5), stack(herb, 2)}, std::uint32_t(herb), 0, 1},
        {"the earlier on a tie", {stack(herb, 3), stack(herb, 3)}, std::uint32_t(herb), 0, 0},
        {"an unidentified stack is passed over", {hidden, stack(herb, 4)}, std::uint32_t(herb), 0, 1},
        {"equipment by its plus value", {worn(sword, 0, 1), worn(sword, 0, 3)}, std::uint32_t(sword), 3, 1},
        {"no such plus value", {worn(sword, 0, 1)}, std::uint32_t(sword), 2, std::nullopt},
        {"nothing held", {}, std::uint32_t(herb), 0, std::nullopt},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        set_inventory(c.slots);
        EXPECT_EQ(find_shortcut_slot(c.id, c.sub), c.expected);
    }
}

TEST_F(Shortcuts, SlotsShowHeldMissingAndUnknownItemsAndUnknownSkills)
{
    set_entry(10, 0, {std::uint32_t(herb), 0});
    set_entry(10, 1, {std::uint32_t(sword), 2});
    set_entry(10, 2, {0x0AFFFFFF, 0});
    set_entry(10, 3, {0x10FFFFFF, 0});
    set_entry(10, 4, {basic_skill_key, 0});
    set_entry(10, 5, {devil_3, 0});
    set_inventory({stack(herb, 4), stack(herb, 2)});
    skills->castable = {std::int32_t(basic_skill), std::int32_t(0x10FFFFFF)};
    auto list = open_list();
    ASSERT_TRUE(list && list->list);
    const std::vector<std::string> rows = named_rows(*list->list);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].substr(0, 6), "1 {00}");
    EXPECT_NE(rows[0].find("|"), std::string::npos);
    EXPECT_EQ(rows[1], "2 {00}Sword +2||grey");
    EXPECT_EQ(rows[2], "3 {00}(none)||grey");
    EXPECT_EQ(rows[3], "4 {00}" + std::string(battle::get_bt_text(1, 0x10FFFFFF).view()) + "||grey");
    // Without a basic skill the basic key is not available.
    EXPECT_EQ(rows[4], "5 {00}" + std::string(battle::get_bt_text(1, std::int32_t(basic_skill_key)).view()) + "||grey");
    EXPECT_EQ(rows[5], "6 {00}Hex||grey");
    const auto* held = dynamic_cast<const shortcuts_menu_t::have_data_t*>(row_at(*list->list, 0));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->slot_index, 1);

    // The basic key follows the member's present basic skill.
    skills->own[10] = {entry_of(cost_2_skill), entry_of(basic_skill)};
    list->rebuild();
    EXPECT_EQ(named_rows(*list->list)[4], "5 {00}Strike|");
    EXPECT_EQ(row_at(*list->list, 4)->key(), (row_key_t{basic_skill_key, 0}));
}

TEST_F(Shortcuts, HeldGoodsActByTheirUseType)
{
    struct case_t {
        std::int32_t id;
        std::int32_t usability;
        shortcut_item_state_t state;
        std::string call; // what choosing it asks for
    };
    const case_t cases[] = {
        {appraise_goods, 1, shortcut_item_state_t::appraise, "picker 1"},
        {type_2_goods, 1, shortcut_item_state_t::use_type_2, "use 0"},
        {extra_goods, 1, shortcut_item_state_t::extra, "picker 3"},
        {direct_goods, 1, shortcut_item_state_t::use, "use 0"},
        {transfer_goods, 1, shortcut_item_state_t::transfer, "picker 6"},
        {no_direct_goods, 1, shortcut_item_state_t::second_action, "action 0 1"},
        {direct_goods, -1, shortcut_item_state_t::refused, ""},
    };
    item_picker_maker() = [this](system_t&, std::int32_t kind, const picker_source_t& source) {
        log.push_back("picker " + std::to_string(kind) + " for " + std::to_string(source.inventory_index));
        return std::unique_ptr<itemlike_plugin_t>();
    };
    auto list = open_list();
    for (const case_t& c : cases) {
        SCOPED_TRACE(hex(c.id) + " usability " + std::to_string(c.usability));
        set_inventory({stack(c.id, 1)});
        skills->usability = {{0, c.usability}};
        const shortcuts_menu_t::have_data_t row(camp(), stack(c.id, 1), 0, 1);
        EXPECT_EQ(row.state(), c.state);
        EXPECT_EQ(row.selectable(), c.state != shortcut_item_state_t::refused);
        log.clear();
        shell.sounds.clear();
        const result_id result = row.choose(*list, nullptr, input, false);
        if (c.call.empty()) {
            EXPECT_EQ(result, -1);
            EXPECT_TRUE(log.empty());
        } else {
            EXPECT_EQ(log.front().substr(0, c.call.size()), c.call);
        }
    }
    // An io action that acts closes every camp menu with "se001".
    set_inventory({stack(direct_goods, 1)});
    skills->usability = {{0, 1}};
    skills->answer = 6;
    shell.sounds.clear();
    EXPECT_EQ(shortcuts_menu_t::have_data_t(camp(), stack(direct_goods, 1), 0, 1).choose(*list, nullptr, input, false),
              result::close_all);
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se001"}));
}

TEST_F(Shortcuts, AShortcutKeyInTheListChoosesTheRowOfItsSlot)
{
    set_entry(10, 2, {cost_2_skill, 0});
    skills->own[10] = {entry_of(cost_2_skill)};
    skills->castable = {std::int32_t(cost_2_skill)};
    skills->answer = -1;
    auto list = open_list(2);
    ASSERT_TRUE(list && list->list);
    log.clear();
    press_shortcut_key(2);
    EXPECT_EQ(log, (log_t{"use skill 10010001"}));
    log.clear();
    shell.sounds.clear();
    press_shortcut_key(0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003"}));
}

} // namespace
} // namespace orvane::camp::test
