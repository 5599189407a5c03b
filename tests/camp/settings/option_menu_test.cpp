// The battle options of the settings menu: the rows, the store rule against a fresh settings
// store, the sorting rows' help and the settings-changed message.
#include "settings_fixture.h"

#include "camp/settings/option_menu.h"
#include "camp/settings/sort_mode_help.h"
#include "foundation/log/log.h"
#include "foundation/settings/dword_settings.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <optional>

namespace orvane::camp::test {
namespace {

using platform::text::utf8_to_cp932;

constexpr std::uint32_t settings_changed = 1046;

class OptionMenu : public SettingsMenus {
protected:
    static std::optional<std::uint32_t> stored(const char* name)
    {
        if (!reg_value_exists("main", name))
            return std::nullopt;
        return reg_read_dword("main", name);
    }
    static std::string mode_row(const char* name, bool marked)
    {
        return "{00}{00} " + utf8_to_cp932(name) + (marked ? "`{00}{20}" : "");
    }
};

TEST_F(OptionMenu, LabelsIndentTheSortingRowsAndMarkWhatIsOn)
{
    EXPECT_EQ(any_config_menu_t::format_option_label("Skip", false, false), "{00} Skip");
    EXPECT_EQ(any_config_menu_t::format_option_label("Skip", true, false), "{00} Skip`{20}");
    EXPECT_EQ(any_config_menu_t::format_option_label("Mode", false, true), "{00}{00} Mode");
    EXPECT_EQ(any_config_menu_t::format_option_label("Mode", true, true), "{00}{00} Mode`{00}{20}");
    // A text is never a format: its conversions stay as they are.
    EXPECT_EQ(any_config_menu_t::format_option_label("%s %d%%", false, false), "{00} %s %d%%");
}

TEST_F(OptionMenu, TheRowsShowTheLiveSettingsAndTheCloseRowOnlyOutsideTheDungeon)
{
    for (const bool dungeon : {false, true}) {
        SCOPED_TRACE(dungeon ? "dungeon" : "town");
        io->dungeon = dungeon;
        open();
        auto menu = open_menu<any_config_menu_t>();
        widget::menu::menu_t& list = *menu->list;
        EXPECT_EQ(list.title(), "T88");
        std::vector<std::string> rows = {"{00} T90|90",
                                         "{00} T91`{20}|91",
                                         "{00} T93`{20}|93",
                                         "{00} T257|-",
                                         mode_row("整頓しない", false) + "|-1",
                                         mode_row("ダンジョンでは整頓しない", false) + "|-2",
                                         mode_row("整頓できる", true) + "|-3",
                                         mode_row("自動で整頓する", false) + "|-4",
                                         dungeon ? "|58" : "{00} T58|58"};
        EXPECT_EQ(rows_of(list), rows);
        EXPECT_EQ(list.grid().GetLayout().rows, dungeon ? 8 : 9);
        EXPECT_EQ(list.row_flags(3), 26u);
        EXPECT_EQ(list.grid().GetItem(0, 3)->colour, 0xFF8CFF8Cu);
        menu->apply_result(result::close_all, input);
        menu.reset();
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(OptionMenu, EachChoiceChangesTheLiveSettingAndStoresItUnlessItIsAnUnstoredDefault)
{
    struct step_t {
        std::int64_t row;
        const char* name;
        std::uint32_t live;
        std::optional<std::uint32_t> stored;
    };
    struct case_t {
        const char* name;
        std::vector<step_t> steps;
    };
    const case_t cases[] = {
        // Off is no default, so it is written; on is the default but a value now exists.
        {"text visible off and on", {{91, "BtlTextVisible", 0, 0}, {91, "BtlTextVisible", 1, 1}}},
        {"skip on and off", {{90, "BtlSkipEnable", 1, 1}, {90, "BtlSkipEnable", 0, 0}}},
        {"exclamation off", {{93, "BtlExclamation", 0, 0}}},
        {"the default sorting mode, nothing stored", {{-3, "BtlSortMode", 2, std::nullopt}}},
        {"another mode, then the default", {{-4, "BtlSortMode", 3, 3}, {-3, "BtlSortMode", 2, 2}}},
        {"no sorting", {{-1, "BtlSortMode", 0, 0}}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        settings = settings_t{};
        for (const char* name : {"BtlSkipEnable", "BtlTextVisible", "BtlExclamation", "BtlSortMode"})
            ASSERT_TRUE(reg_delete_value(settings_key::product, "main", name));
        open();
        auto menu = open_menu<any_config_menu_t>();
        for (const step_t& step : c.steps) {
            SCOPED_TRACE(step.row);
            shell.sounds.clear();
            choose(*menu, step.row);
            EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
            const dword_setting_t* setting = nullptr;
            for (const dword_setting_t& s : startup_dwords)
                if (std::string_view(s.name) == step.name)
                    setting = &s;
            ASSERT_NE(setting, nullptr);
            EXPECT_EQ(settings.*setting->value, step.live);
            EXPECT_EQ(stored(step.name), step.stored);
        }
        // The marks follow the live values.
        const std::vector<std::string> rows = rows_of(*menu->list);
        EXPECT_EQ(rows[0].find("`") != std::string::npos, settings.btl_skip_enable != 0);
        EXPECT_EQ(rows[1].find("`") != std::string::npos, settings.btl_text_visible != 0);
        EXPECT_EQ(std::count_if(rows.begin() + 4, rows.begin() + 8,
                                [](const std::string& row) { return row.find("`") != std::string::npos; }),
                  1);
        EXPECT_NE(rows[4 + settings.btl_sort_mode].find("`"), std::string::npos);
        EXPECT_TRUE(menu->owner);
        menu->apply_result(result::close_all, input);
        menu.reset();
        EXPECT_TRUE(camp_ended());
    }
}

TEST_F(OptionMenu, OtherValuesRefuseAndChangeNothing)
{
    open();
    const auto menu = open_menu<any_config_menu_t>();
    for (const any::CAny& value : {any::CAny(std::int64_t{0}), any::CAny(std::int64_t{92}), any::CAny("91"),
                                   any::CAny(std::int64_t{-5}), any::CAny(std::int64_t{INT32_MIN}),
                                   any::CAny(std::int64_t{1} << 40)}) {
        shell.sounds.clear();
        EXPECT_TRUE(choose(*menu, value));
        EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    }
    EXPECT_EQ(settings.btl_sort_mode, 2u);
    EXPECT_EQ(settings.btl_text_visible, 1u);
    EXPECT_FALSE(stored("BtlSortMode"));
}

TEST_F(OptionMenu, AFailedStoreKeepsTheLiveChangeAndLogsOneLine)
{
    // A store whose folder cannot be made: every write fails.
    orvane::test::write_file_bytes(store / "file", "not a folder");
    platform::registry::set_root(store / "file" / "below");
    open();
    const auto menu = open_menu<any_config_menu_t>();
    log_start();
    const std::string before = read_log_file().value_or("");
    choose(*menu, 91);
    const std::string added = read_log_file().value_or("").substr(before.size());
    EXPECT_EQ(settings.btl_text_visible, 0u);
    EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 1) << added;
    EXPECT_NE(added.find("BtlTextVisible"), std::string::npos) << added;
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(rows_of(*menu->list)[1], "{00} T91|91");
}

TEST_F(OptionMenu, ASettingsChangeElsewhereMovesTheMarksUntilTheCloseRow)
{
    open();
    const auto menu = open_menu<any_config_menu_t>();
    ASSERT_TRUE(menu->settings_subscription);
    settings.btl_text_visible = 0;
    settings.btl_sort_mode = 0;
    running_camp()->on_message(nullptr, settings_changed, 0, 0);
    std::vector<std::string> rows = rows_of(*menu->list);
    EXPECT_EQ(rows[1], "{00} T91|91");
    EXPECT_EQ(rows[4], mode_row("整頓しない", true) + "|-1");
    EXPECT_TRUE(shell.sounds.empty());

    // A rebuild keeps the cursor where it was.
    menu->list->set_row(6);
    settings.btl_text_visible = 1;
    running_camp()->on_message(nullptr, settings_changed, 0, 0);
    EXPECT_EQ(rows_of(*menu->list)[1], "{00} T91`{20}|91");

    EXPECT_FALSE(choose(*menu, 58));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_FALSE(menu->settings_subscription);
    EXPECT_FALSE(menu->owner);
    // The closed menu no longer hears changes.
    settings.btl_text_visible = 0;
    const widget::menu::menu_t* list = menu->list.get();
    running_camp()->on_message(nullptr, settings_changed, 0, 0);
    EXPECT_EQ(menu->list.get(), list);
}

TEST(SortModeHelp, EachModeShowsItsLineAndAllButTheOfferingModeTheShiftNote)
{
    const std::string shift = "Shiftキーを押しながら道具一覧を開いたときは この設定を無視し、整頓コマンドを表示します。";
    EXPECT_EQ(sort_mode_help_body(0), "{00}整頓コマンドが表示されません。/{00}" + shift);
    EXPECT_EQ(sort_mode_help_body(1), "{00}ダンジョン内では整頓コマンドが表示されません。/{00}" + shift);
    EXPECT_EQ(sort_mode_help_body(2), "{00}整頓コマンドが表示されます。");
    EXPECT_EQ(sort_mode_help_body(3), "{00}道具一覧を開くたびに自動で整頓します。/{00}" + shift);
    EXPECT_EQ(sort_mode_help_body(4), shift);
}

TEST_F(OptionMenu, TheCursorExplainsSwitchesByTheirTextAndSortingRowsByTheirHelpLine)
{
    install_balloon_viewer();
    open();
    const auto menu = open_menu<any_config_menu_t>();
    balloon_viewer_t& viewer = *running_camp()->balloon_viewer;
    EXPECT_EQ(viewer.show(), menu->balloon_shown);
    // The balloon breaks the body into its lines at "/".
    const auto lines = [](std::string body) {
        std::replace(body.begin(), body.end(), '/', '|');
        return body;
    };
    struct case_t {
        std::int64_t row;
        std::string shown;
    };
    const case_t cases[] = {
        {91, "T91|help 91"},
        {-3, utf8_to_cp932("整頓できる") + "|" + utf8_to_cp932(sort_mode_help_body(2))},
        {-4, utf8_to_cp932("自動で整頓する") + "|" + lines(utf8_to_cp932(sort_mode_help_body(3)))},
    };
    for (const case_t& c : cases) {
        menu_node_t::holders_t holders;
        const any::CAny value(c.row);
        menu->on_cursor(&value, holders);
        EXPECT_EQ(holders.size(), 1u);
        EXPECT_EQ(newest_balloon_text(viewer), c.shown) << c.row;
    }
    menu_node_t::holders_t holders;
    const any::CAny heading;
    menu->on_cursor(&heading, holders);
    menu->on_cursor(nullptr, holders);
    EXPECT_TRUE(holders.empty());
}

} // namespace
} // namespace orvane::camp::test
