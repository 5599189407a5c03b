// The key configuration menus over the live key configuration, with the boxes recorded and the
// key file in the test's write folder.
#include "settings_fixture.h"

#include "camp/settings/kc_reception.h"
#include "camp/settings/kc_target_sub_menu.h"
#include "camp/settings/kc_targets_menu.h"
#include "camp/settings/key_config_menu.h"
#include "camp/system/message_boxes.h"
#include "foundation/files/path_table.h"
#include "foundation/settings/key_binding_file.h"
#include "platform/fs/native_path.h"

#include <filesystem>

#include <functional>
#include <optional>

namespace orvane::camp::test {
namespace {

class recorded_boxes_t : public message_box_port_t {
public:
    recorded_boxes_t() { install_message_box_port(this); }
    ~recorded_boxes_t() override { install_message_box_port(nullptr); }
    std::shared_ptr<void> notice(core::core_t&, const string_t& text, const std::function<void()>& on_close,
                                 float) override
    {
        shown.push_back(std::string(text.view()));
        closed = on_close;
        return std::make_shared<int>(0);
    }
    std::shared_ptr<void> query(core::core_t&, const string_t& question, const string_t&,
                                const std::function<void(bool)>& on_close, bool) override
    {
        shown.push_back(std::string(question.view()));
        answer = on_close;
        return std::make_shared<int>(0);
    }
    std::vector<std::string> shown;
    std::function<void()> closed;
    std::function<void(bool)> answer;
};

class KeyConfigMenus : public SettingsMenus {
protected:
    void SetUp() override
    {
        SettingsMenus::SetUp();
        battle::bt_text_table_t& table = battle::bt_text_table();
        for (const std::int32_t id : {25, 83, 84, 85, 87, 103, 104, 105, 391, 392}) {
            const std::string name = "T" + std::to_string(id);
            table.groups[0].texts[id] = string_t(name);
            table.groups[0].lists[id] = {string_t(name), string_t("help " + std::to_string(id))};
        }
        for (const std::int32_t id : {103, 104, 105})
            table.groups[0].lists[id][1] = string_t("%s: %s (" + std::to_string(id) + ")");
        table.groups[0].texts[389] = string_t("Reset %s?");
        table.groups[0].texts[390] = string_t("%s reset.");
        table.groups[0].texts[394] = string_t("Slot %d");
        table.groups[0].texts[395] = string_t("Now %s");
        for (const kc_target_t& target : kc_targets) {
            const std::string name = "C" + std::to_string(target.command);
            table.groups[4].texts[target.command] = string_t(name);
            table.groups[4].lists[target.command] = {string_t(name), string_t("does " + name)};
        }
        for (const int key : {0x1C, 0x1D, 0x2E, 0xC7, 0x39, 0x0F})
            table.groups[5].texts[key] = string_t("K" + std::to_string(key));
        for (const int button = 0; const int b : {0, 1, 2, 3})
            table.groups[6].texts[button + b] = string_t("B" + std::to_string(b));
        data::key_config().assign(keycfg_t::defaults());
        data::key_config().rebuild_overlaps();
        remove_key_file();
    }
    void TearDown() override
    {
        remove_key_file();
        data::key_config().assign(keycfg_t::defaults());
        data::key_config().rebuild_overlaps();
        SettingsMenus::TearDown();
    }
    // Save file 910 of the write folder.
    static void remove_key_file()
    {
        std::filesystem::remove(platform::fs::native_path(resolve_write_path(write_path_table, 1, 910)));
    }
    // The key file as the record's loader reads it back, or none.
    static std::optional<keycfg_t> saved_record()
    {
        const auto triples = load_key_binding_triples();
        if (!triples)
            return std::nullopt;
        keycfg_t record = keycfg_t::defaults();
        record.load(triples);
        return record;
    }

    recorded_boxes_t boxes;
};

TEST_F(KeyConfigMenus, TheDeviceChoiceOpensTheDevicesCommandListAndAnythingElseGoesBack)
{
    for (const bool dungeon : {false, true}) {
        SCOPED_TRACE(dungeon ? "dungeon" : "town");
        io->dungeon = dungeon;
        open();
        auto menu = open_menu<key_config_menu_t>();
        EXPECT_EQ(menu->list->title(), "T83");
        const std::vector<std::string> town = {"T84|1", "T85|2", "T58|-1"};
        const std::vector<std::string> in_dungeon = {"T84|1", "T85|2", "|-1"};
        EXPECT_EQ(rows_of(*menu->list), dungeon ? in_dungeon : town);
        menu->apply_result(result::close_all, input);
        menu.reset();
        EXPECT_TRUE(camp_ended());
    }
    open();
    const auto menu = open_menu<key_config_menu_t>();
    menu2::CMenu2Item* const pad_row = menu->list->grid().GetItem(0, 1);
    EXPECT_FALSE(choose(*menu, any::CAny(std::int64_t{2}), pad_row));
    EXPECT_EQ(pad_row->colour, 0xFF40FF80u);
    ASSERT_NE(newest_owned<kc_targets_menu_t>(), nullptr);
    EXPECT_EQ(newest_owned<kc_targets_menu_t>()->device, 2);
    shell.sounds.clear();
    EXPECT_FALSE(choose(*menu, any::CAny("1")));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(menu->owner);
}

TEST_F(KeyConfigMenus, TheCommandListsShowEachCommandsBindingThenTheResetAndBackRows)
{
    open();
    const auto keyboard = open_menu<kc_targets_menu_t>(kc_keyboard);
    const std::vector<std::string> keyboard_rows = rows_of(*keyboard->list);
    ASSERT_EQ(keyboard_rows.size(), 34u);
    EXPECT_EQ(keyboard->list->title(), "T84");
    EXPECT_EQ(keyboard_rows[0], "C2|2");
    EXPECT_EQ(keyboard->list->right_text(0), "K28");
    // Command 7 has two keys; command 54 (the second direction keys) none.
    EXPECT_EQ(keyboard->list->right_text(15), "K46 / K199");
    EXPECT_EQ(keyboard_rows[6], "C54|54");
    EXPECT_EQ(keyboard->list->right_text(6), "T25");
    EXPECT_EQ(keyboard_rows[32], "T87|" + std::to_string(INT32_MIN));
    EXPECT_EQ(keyboard_rows[33], "T58|0");

    const auto pad = open_menu<kc_targets_menu_t>(kc_pad);
    const std::vector<std::string> pad_rows = rows_of(*pad->list);
    ASSERT_EQ(pad_rows.size(), 16u);
    EXPECT_EQ(pad->list->title(), "T85");
    EXPECT_EQ(pad_rows[0], "C2|2");
    EXPECT_EQ(pad->list->right_text(0), "B0");
    EXPECT_EQ(pad_rows[2], "C1|1");
    EXPECT_EQ(pad->list->right_text(2), "B1");
}

TEST_F(KeyConfigMenus, AOneSlotCommandOpensASingleColumnAndATwoSlotCommandNumbersItsSlots)
{
    open();
    const auto list = open_menu<kc_targets_menu_t>(kc_keyboard);
    const auto single = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_keyboard, 1,
                                                                          0.0f);
    EXPECT_TRUE(single->single);
    EXPECT_EQ(rows_of(*single->list).size(), 3u);
    EXPECT_EQ(single->list->grid().GetItem(0, 0)->text, "T104");
    EXPECT_EQ(single->list->grid().GetItem(0, 1)->text, "T105");
    EXPECT_EQ(single->list->grid().GetItem(0, 1)->colour, 0xFFFFFFFFu);
    EXPECT_EQ(rows_of(*single->list)[2], "T58|58");
    single->apply_result(result::close, input);

    const auto pair = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_keyboard, 2,
                                                                        0.0f);
    EXPECT_FALSE(pair->single);
    widget::menu::menu_t& rows = *pair->list;
    ASSERT_EQ(rows.row_count(), 5);
    EXPECT_EQ(rows.grid().GetItem(0, 0)->text, "Slot 1");
    EXPECT_EQ(rows.right_text(0), "T104");
    EXPECT_EQ(rows.grid().GetItem(0, 2)->text, "Slot 2");
    EXPECT_EQ(rows.right_text(2), "T103");
    // The clear row of the empty second slot is grey.
    EXPECT_EQ(rows.grid().GetItem(0, 3)->colour, 0xFF808080u);
}

TEST_F(KeyConfigMenus, AClearIsSavedAndTheCommandListShowsItWithoutBeingOpenedAgain)
{
    open();
    const auto list = open_menu<kc_targets_menu_t>(kc_keyboard);
    auto sub = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_keyboard, 7, 0.5f);
    const widget::menu::menu_t* before = list->list.get();
    EXPECT_FALSE(choose(*sub, any::CAny::hold(kc_slot_row_t{kc_action::clear, 1})));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_FALSE(sub->owner);
    EXPECT_EQ(data::key_config().pairs[6][1].key, 0);
    EXPECT_NE(list->list.get(), before);
    EXPECT_EQ(list->list->right_text(15), "K46");
    const std::optional<keycfg_t> saved = saved_record();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->pairs[6][0].key, 0x2E);
    EXPECT_EQ(saved->pairs[6][1].key, 0);

    // The grey clear row of an empty slot still clears (nothing) and closes.
    shell.sounds.clear();
    sub = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_keyboard, 7, 0.5f);
    EXPECT_FALSE(choose(*sub, any::CAny::hold(kc_slot_row_t{kc_action::clear, 1})));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_FALSE(sub->owner);

    // A pad clear.
    sub = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_pad, 2, 0.5f);
    choose(*sub, any::CAny::hold(kc_slot_row_t{kc_action::clear, 0}));
    EXPECT_EQ(data::key_config().pairs[0][0].pad, 0);
    EXPECT_EQ(saved_record()->pairs[0][0].pad, 0);
}

TEST_F(KeyConfigMenus, OtherSubMenuValuesRefuseOrGoBack)
{
    open();
    const auto list = open_menu<kc_targets_menu_t>(kc_keyboard);
    const auto sub = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, kc_keyboard, 2,
                                                                       0.0f);
    for (const any::CAny& value : {any::CAny("x"), any::CAny(std::int64_t{77})}) {
        shell.sounds.clear();
        EXPECT_TRUE(choose(*sub, value));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    }
    EXPECT_FALSE(choose(*sub, 58));
    EXPECT_FALSE(sub->owner);
    EXPECT_FALSE(saved_record());
}

TEST_F(KeyConfigMenus, TheResetAsksFirstAndPutsTheDevicesBuiltInAssignmentBackOnYes)
{
    open();
    const auto list = open_menu<kc_targets_menu_t>(kc_keyboard);
    data::key_config().pairs[0][0].key = 0x30;
    data::key_config().pairs[0][0].pad = 9;

    EXPECT_TRUE(choose(*list, std::int64_t{INT32_MIN}));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Reset T84?"});
    ASSERT_TRUE(boxes.answer);
    boxes.answer(false);
    EXPECT_EQ(data::key_config().pairs[0][0].key, 0x30);
    EXPECT_FALSE(saved_record());

    choose(*list, std::int64_t{INT32_MIN});
    boxes.answer(true);
    EXPECT_EQ(data::key_config().pairs[0][0].key, 0x1C);
    EXPECT_EQ(data::key_config().pairs[0][0].pad, 9); // the pad keeps its own
    EXPECT_EQ(boxes.shown.back(), "T84 reset.");
    EXPECT_EQ(list->list->right_text(0), "K28");
    ASSERT_TRUE(saved_record());
    EXPECT_EQ(saved_record()->pairs[0][0].key, 0x1C);
    ASSERT_TRUE(boxes.closed);
    boxes.closed();
}

TEST_F(KeyConfigMenus, TheBindingBalloonNamesTheSlotTheActionAndWhatTheSlotHolds)
{
    install_balloon_viewer();
    open();
    system_t& camp = *running_camp();
    balloon_viewer_t& viewer = *camp.balloon_viewer;
    const std::map<int, bool> two = {{0, true}, {1, false}};
    const std::map<int, bool> one = {{0, true}};
    struct case_t {
        std::map<int, bool> slots;
        std::int32_t action;
        int device;
        std::int32_t command;
        int slot;
        std::string shown;
    };
    const case_t cases[] = {
        {two, 104, kc_keyboard, 7, 0, "Slot 1 T104|C7: Now K46 (104)"},
        {two, 103, kc_keyboard, 2, 1, "Slot 2 T103|C2: T391 (103)"},
        {one, 105, kc_pad, 1, 0, "T105|C1: Now B1 (105)"},
        {one, 103, kc_pad, 7, 0, "T103|C7: T392 (103)"},
    };
    for (const case_t& c : cases) {
        EXPECT_TRUE(kc_binding_balloon(camp, c.slots, c.action, c.device, c.command, c.slot));
        EXPECT_EQ(newest_balloon_text(viewer), c.shown);
    }
}

class KeyReception : public KeyConfigMenus {
protected:
    void SetUp() override
    {
        KeyConfigMenus::SetUp();
        battle::bt_text_table_t& table = battle::bt_text_table();
        table.groups[0].texts[384] = string_t("Key for %s");
        table.groups[0].texts[385] = string_t("Button for %s");
        table.groups[0].texts[386] = string_t("%s cannot be used.");
        table.groups[0].texts[393] = string_t("Waiting");
        table.groups[5].texts[0x3B] = string_t("F1");
        open();
        list = open_menu<kc_targets_menu_t>(kc_keyboard);
    }
    void TearDown() override
    {
        list.reset();
        KeyConfigMenus::TearDown();
    }
    // Opens the reception from a slot row of the command's sub-menu, which closes.
    std::shared_ptr<kc_reception_node_t> receive(int device, std::int32_t command, int slot)
    {
        auto sub = pre_shared::make_pre_shared<kc_target_sub_menu_t>(*running_camp(), list->path, device, command,
                                                                     0.0f);
        const int refreshes = input_port.refreshes;
        EXPECT_FALSE(choose(*sub, any::CAny::hold(kc_slot_row_t{kc_action::change, unsigned(slot)})));
        EXPECT_FALSE(sub->owner);
        EXPECT_GT(input_port.refreshes, refreshes);
        shell.sounds.clear();
        auto* reception = newest_owned<kc_reception_node_t>();
        EXPECT_NE(reception, nullptr);
        return reception ? std::dynamic_pointer_cast<kc_reception_node_t>(reception->shared_self()) : nullptr;
    }
    // A step in which the keys went down (and the ones held before stay down).
    bool step(kc_reception_node_t& reception, std::initializer_list<int> keys, std::initializer_list<int> held = {})
    {
        input_port.prev_keys = {};
        input_port.keys = {};
        for (const int key : held)
            input_port.prev_keys[std::size_t(key)] = input_port.keys[std::size_t(key)] = true;
        for (const int key : keys)
            input_port.keys[std::size_t(key)] = true;
        inputter::state_t state;
        state.fresh_input = true;
        reception.on_input(state);
        return state.fresh_input;
    }
    bool press_button(kc_reception_node_t& reception, int button)
    {
        input_port.prev_pad = {};
        input_port.pad = {};
        input_port.pad[std::size_t(button)] = true;
        inputter::state_t state;
        state.fresh_input = true;
        reception.on_input(state);
        return state.fresh_input;
    }

    orvane::test::fake_input_port input_port;
    std::shared_ptr<kc_targets_menu_t> list;
};

TEST_F(KeyReception, TheReceptionWaitsUnderItsPromptAndEscapeCancelsWithoutABinding)
{
    const auto reception = receive(kc_keyboard, 2, 1);
    ASSERT_TRUE(reception);
    EXPECT_EQ(reception->list->title(), "Key for C2");
    EXPECT_EQ(rows_of(*reception->list), std::vector<std::string>{"Waiting|58"});
    // The key that chose the slot is still held: it is not taken.
    EXPECT_TRUE(step(*reception, {}, {0x1C}));
    EXPECT_TRUE(reception->owner);
    EXPECT_FALSE(step(*reception, {1}));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(reception->owner);
    EXPECT_EQ(data::key_config().pairs[0][1].key, 0);
    EXPECT_FALSE(saved_record());
}

TEST_F(KeyReception, ReservedKeysAreRefusedWithANoticeAndTheNextKeyOfTheStepIsTried)
{
    const auto reception = receive(kc_keyboard, 2, 1);
    ASSERT_TRUE(reception);
    EXPECT_TRUE(step(*reception, {0x3B}));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"F1 cannot be used."});
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_TRUE(reception->owner);
    EXPECT_FALSE(saved_record());
    // F1 (0x3B) and numpad 4 (0x4B) in one step: the notice, then numpad 4 taken.
    shell.sounds.clear();
    EXPECT_FALSE(step(*reception, {0x3B, 0x4B}));
    EXPECT_EQ(shell.sounds, (std::vector<std::string>{"se003", "se001"}));
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(reception->owner);
    EXPECT_EQ(data::key_config().pairs[0][1].key, 0x4B);
    ASSERT_TRUE(saved_record());
    EXPECT_EQ(saved_record()->pairs[0][1].key, 0x4B);
}

TEST_F(KeyReception, AnAssignedKeyLeavesEveryOtherCommandThatMayNotShareItWhicheverSlotItSatIn)
{
    struct case_t {
        const char* name;
        std::int32_t command;
        int slot;
        int key;
        std::function<void(const keycfg_t&)> expect;
    };
    const case_t cases[] = {
        {"Space from turning in place (group 3); the dungeon's command 6 may share it", 2, 1, 0x39,
         [](const keycfg_t& r) {
             EXPECT_EQ(r.pairs[0][1].key, 0x39);
             EXPECT_EQ(r.pairs[1][0].key, 0);
             EXPECT_EQ(r.pairs[5][0].key, 0x39);
         }},
        {"Home from the second slot of command 7", 8, 0, 0xC7,
         [](const keycfg_t& r) {
             EXPECT_EQ(r.pairs[7][0].key, 0xC7);
             EXPECT_EQ(r.pairs[6][0].key, 0x2E);
             EXPECT_EQ(r.pairs[6][1].key, 0);
         }},
        {"the command's own key stays in its other slot", 2, 1, 0x1C,
         [](const keycfg_t& r) {
             EXPECT_EQ(r.pairs[0][0].key, 0x1C);
             EXPECT_EQ(r.pairs[0][1].key, 0x1C);
         }},
        {"right Ctrl is stored as left Ctrl", 2, 1, 157,
         [](const keycfg_t& r) {
             EXPECT_EQ(r.pairs[0][1].key, 29);
             EXPECT_EQ(r.single.key, 0); // the fast-forward key gave it up
         }},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        data::key_config().assign(keycfg_t::defaults());
        data::key_config().rebuild_overlaps();
        remove_key_file();
        shell.sounds.clear();
        const auto reception = receive(kc_keyboard, c.command, c.slot);
        ASSERT_TRUE(reception);
        EXPECT_FALSE(step(*reception, {c.key}));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
        EXPECT_FALSE(reception->owner);
        c.expect(data::key_config());
        const std::optional<keycfg_t> saved = saved_record();
        ASSERT_TRUE(saved);
        c.expect(*saved);
    }
    // The command list shows the last assignment.
    EXPECT_EQ(list->list->right_text(0), "K28 / K29");
}

TEST_F(KeyReception, APadButtonLeavesTheCommandsThatMayNotShareIt)
{
    const auto reception = receive(kc_pad, 2, 1);
    ASSERT_TRUE(reception);
    EXPECT_EQ(reception->list->title(), "Button for C2");
    // Button 4 is stored as 5, the diagonal command's (group 4) button.
    EXPECT_FALSE(press_button(*reception, 4));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(data::key_config().pairs[0][1].pad, 5);
    EXPECT_EQ(data::key_config().pairs[2][0].pad, 0);
    ASSERT_TRUE(saved_record());
    EXPECT_EQ(saved_record()->pairs[0][1].pad, 5);
    EXPECT_EQ(saved_record()->pairs[2][0].pad, 0);
}

TEST_F(KeyReception, TheListOnlyClosesOnItsRowAndIgnoresDecisionsThatAreNotFreshOnTheKeyboard)
{
    const auto reception = receive(kc_keyboard, 2, 1);
    ASSERT_TRUE(reception);
    input.fresh_input = true;
    reception->choose(nullptr, any::CAny(std::int64_t{58}), input, false);
    EXPECT_TRUE(reception->owner);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_TRUE(choose(*reception, any::CAny(std::int64_t{7})));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_FALSE(choose(*reception, 58));
    EXPECT_FALSE(reception->owner);
}

} // namespace
} // namespace orvane::camp::test
