// The save and load menus on the null device: their tabs and side menus, the pages and what each
// slot shows, the page keys, cancelling, wrapping between pages, switching between saving and
// loading, and saving and loading a chosen slot.
#include "front/save_load/save_load_fixture.h"

#include "adv/save/scenario_progress.h"
#include "app/window/window_services.h"
#include "data/saves/save_store.h"
#include "data/saves/slot_thumbnail.h"
#include "foundation/files/write_folder.h"
#include "front/toplevel/messagebox.h"
#include "front/save_load/save_load_menu.h"
#include "front/system_menu/shell_services.h"
#include "front/system_menu/system_menu.h"
#include "platform/dinput/dik.h"

#include <cstring>
#include <filesystem>

namespace orvane::test {
namespace {

TEST_F(SaveLoadMenu, TheSaveMenuHasTenTabsAndTheLoadMenuTwelve)
{
    struct tab_case {
        bool save;
        std::vector<std::string> labels;
    };
    const tab_case cases[] = {
        {true, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {false, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "Auto", cp("中断")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.save);
        ASSERT_TRUE(c.save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        front::save_load_menu_t& menu = front_menu();
        EXPECT_EQ(labels(menu.menu()), c.labels);
        EXPECT_EQ(menu.config().page_count, int(c.labels.size()));
        EXPECT_EQ(labels(menu.operation_menu()), (std::vector<std::string>{cp("コピー"), cp("移動"), cp("削除")}));
        EXPECT_EQ(menu.current_page(), 0);
        EXPECT_EQ(menu.menu().GetItem(0, 0)->colour, 0xFF7FF4FFu); // the shown page's tab
        EXPECT_EQ(menu.menu().GetItem(1, 0)->colour, 0xFFFFFFFFu);
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveLoadMenu, TheOtherModeIsGreyUnlessTheMenuMaySwitch)
{
    struct mode_case {
        const char* name;
        bool save, standalone, forced, other_allowed;
        bool can_switch;
        int cursor_row;
    };
    const mode_case cases[] = {
        {"system menu's save menu", true, false, false, true, true, 1},
        {"system menu's save menu, loading barred", true, false, false, false, false, 2},
        {"script's save menu", true, true, false, true, false, 2},
        {"script's save menu, forced", true, true, true, false, true, 1},
        {"system menu's load menu", false, false, false, true, true, 0},
        {"script's load menu", false, true, false, true, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        allow(c.save ? c.other_allowed : true, c.save ? true : c.other_allowed);
        ASSERT_TRUE(c.save ? front::open_save_menu(c.standalone, c.forced) : front::open_load_menu(c.standalone));
        front::save_load_menu_t& menu = front_menu();
        EXPECT_EQ(menu.can_switch(), c.can_switch);
        menu2::CMenu2& modes = menu.mode_menu();
        EXPECT_EQ(labels(modes), (std::vector<std::string>{cp("セーブ"), cp("ロード"), cp("もどる")}));
        const int own_row = c.save ? 0 : 1;
        const int other_row = 1 - own_row;
        EXPECT_EQ(modes.GetItem(0, own_row)->colour, 0xFF7FF4FFu);
        EXPECT_EQ(modes.GetItem(0, other_row)->colour, c.can_switch ? 0xFFFFFFFFu : 0xFF808080u);
        EXPECT_EQ(modes.GetCursor().row, c.cursor_row);

        sounds.sounds.clear();
        decide(modes, 0, own_row); // the current mode's own item, no file operation
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se003"});
        if (!c.can_switch) {
            sounds.sounds.clear();
            decide(modes, 0, other_row);
            EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se003"});
            EXPECT_EQ(&front_menu(), &menu);
        }
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveLoadMenu, CancelAndBackCloseTheMenuFromOperationZero)
{
    const auto cancels = std::vector<std::function<void(front::save_load_menu_t&)>>{
        [](front::save_load_menu_t& menu) { menu.menu().Input(menu2::input_cancel); },
        [](front::save_load_menu_t& menu) { menu.mode_menu().Input(menu2::input_cancel); },
        [](front::save_load_menu_t& menu) { menu.operation_menu().Input(menu2::input_cancel); },
        [](front::save_load_menu_t& menu) { menu.page_grid(menu.current_page())->Input(menu2::input_cancel); },
        [](front::save_load_menu_t& menu) { decide(menu.mode_menu(), 0, 2); },
    };
    for (std::size_t i = 0; i < cancels.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(front::open_system_menu());
        ASSERT_TRUE(front::open_load_menu(false));
        sounds.sounds.clear();
        cancels[i](front_menu());
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"});
        EXPECT_FALSE(front::is_save_load_menu_open());
        EXPECT_TRUE(front::is_system_menu_open()); // only the menu itself closes
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveLoadMenu, APageKeyTurnsToItsPageAndMinusShowsAutoOnlyInTheLoadMenu)
{
    struct key_case {
        bool save;
        std::uint8_t key;
        int page_after;
        std::vector<std::string> sounds;
    };
    const key_case cases[] = {
        {false, key_minus, 10, {"se001"}},
        {true, key_minus, 0, {}},
        {true, key_1, 0, {"se001"}}, // the page already shown
        {true, std::uint8_t(key_1 + 9), 9, {"se001"}},
        {false, std::uint8_t(key_1 + 2), 2, {"se001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        ASSERT_TRUE(c.save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        front::save_load_menu_t& menu = front_menu();
        menu.page_grid(0)->SetCursor(1, 3);
        sounds.sounds.clear();
        press(menu, c.key);
        EXPECT_EQ(menu.current_page(), c.page_after);
        EXPECT_EQ(sounds.sounds, c.sounds);
        // The cursor cell goes along and the shown grid takes the input.
        EXPECT_EQ(menu.page_grid(c.page_after)->GetCursor(), (menu2::GridT{1, 3}));
        if (!c.sounds.empty()) {
            EXPECT_TRUE(menu.page_grid(c.page_after)->IsActive());
        }
        EXPECT_EQ(menu.page_grid(0)->IsVisible(), c.page_after == 0);
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveLoadMenu, PageKeysWaitWhileAQuestionIsOverTheMenu)
{
    ASSERT_TRUE(front::open_save_menu(false, 0));
    front::save_load_menu_t& menu = front_menu();
    front::push_toplevel_menu(std::make_shared<front::messagebox_t>(true, "q", nullptr, MB_YESNO, [](int) {}));
    sounds.sounds.clear();
    press(menu, std::uint8_t(key_1 + 2));
    EXPECT_EQ(menu.current_page(), 0);
    EXPECT_TRUE(sounds.sounds.empty());
    EXPECT_FALSE(menu.page_grid(0)->IsActive()) << "the question keeps the input";
    front::close_all_toplevel_menus();
}

TEST_F(SaveLoadMenu, LeavingPageZerosLeftColumnWrapsToTheLastPageUnlessTold)
{
    struct wrap_case {
        bool save;
        bool no_wrap;
        int page_after;
    };
    const wrap_case cases[] = {{true, false, 9}, {false, false, 11}, {true, true, 0}, {false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.save << c.no_wrap);
        ASSERT_TRUE(c.save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        front::save_load_menu_t& menu = front_menu();
        menu2::CMenu2& first = *menu.page_grid(0);
        first.SetCursor(0, 2);
        EXPECT_TRUE(first.Input(menu2::input_left, c.no_wrap));
        EXPECT_EQ(menu.current_page(), c.page_after);
        EXPECT_EQ(menu.page_grid(c.page_after)->GetCursor(), (menu2::GridT{c.page_after == 0 ? 0 : 1, 2}));
        front::close_all_toplevel_menus();
    }

    // Right from the right column, and the tab row's own turning.
    ASSERT_TRUE(front::open_load_menu(false));
    front::save_load_menu_t& menu = front_menu();
    menu.page_grid(0)->SetCursor(1, 4);
    menu.page_grid(0)->Input(menu2::input_right);
    EXPECT_EQ(menu.current_page(), 1);
    EXPECT_EQ(menu.page_grid(1)->GetCursor(), (menu2::GridT{0, 4}));
    menu.page_grid(1)->Input(menu2::input_up); // not the top row: moves within the page
    EXPECT_EQ(menu.page_grid(1)->GetCursor(), (menu2::GridT{0, 3}));
    menu.page_grid(1)->SetCursor(0, 0);
    menu.page_grid(1)->Input(menu2::input_up); // to the tabs
    EXPECT_TRUE(menu.menu().IsActive());
    EXPECT_EQ(menu.menu().GetCursor().column, 1);
    menu.menu().Input(menu2::input_left);
    menu.menu().Input(menu2::input_left);
    EXPECT_EQ(menu.current_page(), 11);
    EXPECT_TRUE(menu.menu().IsActive());
    menu.menu().Input(menu2::input_down);
    EXPECT_TRUE(menu.page_grid(11)->IsActive());
    EXPECT_EQ(menu.page_grid(11)->GetCursor().row, 0);
    // Paging keys wrap; the wheel stops at the ends.
    menu.page_grid(11)->Input(menu2::input_page_down);
    EXPECT_EQ(menu.current_page(), 0);
    menu.page_grid(0)->Input(menu2::input_wheel_up);
    EXPECT_EQ(menu.current_page(), 0);
    menu.page_grid(0)->Input(menu2::input_last);
    EXPECT_EQ(menu.current_page(), 11);
}

TEST_F(SaveLoadMenu, SwitchingFromTheInterruptPageOpensTheSaveMenuOnItsLastPage)
{
    stamp(110, "中断した章", 500);
    ASSERT_TRUE(front::open_system_menu());
    ASSERT_TRUE(front::open_load_menu(false));
    front::save_load_menu_t& load = front_menu();
    EXPECT_EQ(load.current_page(), 11); // the newest save's page
    load.page_grid(11)->SetCursor(1, 1);
    sounds.sounds.clear();
    decide(load.mode_menu(), 0, 0); // "セーブ"
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se001"});
    front::save_load_menu_t& save = front_menu();
    EXPECT_TRUE(save.config().is_save);
    EXPECT_TRUE(save.grouped());
    EXPECT_EQ(save.current_page(), 9);
    EXPECT_EQ(save.page_grid(9)->GetCursor(), (menu2::GridT{1, 1}));
    EXPECT_TRUE(save.mode_menu().IsActive()); // the input stays beside the grid
    EXPECT_EQ(front::open_toplevel_menus().size(), 2u); // the system menu and the save menu

    // Back to loading, then loading barred meanwhile: a notice, and the menu stays.
    decide(save.mode_menu(), 0, 1);
    allow(true, false);
    front::save_load_menu_t& again = front_menu();
    EXPECT_EQ(again.current_page(), 9);
    decide(again.mode_menu(), 0, 0);
    EXPECT_EQ(answer_boxes(), std::vector<std::string>{cp("セーブ禁止です。")});
    EXPECT_EQ(&front_menu(), &again);
}

TEST_F(SaveLoadMenu, SlotsShowTheirSaveOrEmptinessAndWhetherTheyMayBeChosen)
{
    stamp(0, "早い章", 900);  // the quick save, newest of all
    stamp(5, "六番の章", 300); // the newest elsewhere
    stamp(7, "八番の章", 300); // as new: the lower slot stays newest
    stamp(103, "自動の章", 100);
    struct slot_case {
        bool save;
        int slot;
        bool used, selectable;
        int kind;
        const char* title;
        const char* number;
        const char* marker;
    };
    const slot_case cases[] = {
        {true, 0, true, true, front::quick_slot_kind, "早い章", "001", "Quick"},
        {true, 5, true, true, front::newest_slot_kind, "六番の章", "006", "New"},
        {true, 7, true, true, front::ordinary_slot_kind, "八番の章", "008", ""},
        {true, 1, false, true, front::ordinary_slot_kind, "データ無し", "002", ""},
        {false, 1, false, false, front::ordinary_slot_kind, "データ無し", "002", ""},
        {false, 7, true, true, front::ordinary_slot_kind, "八番の章", "008", ""},
        {false, 103, true, true, front::newest_slot_kind, "自動の章", "104", "New"},
        {false, 110, false, false, front::ordinary_slot_kind, "データ無し", "111", ""},
        {false, 111, false, false, front::ordinary_slot_kind, "データ無し", "112", ""},
        {false, 119, false, false, front::ordinary_slot_kind, "データ無し", "120", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.save << " " << c.slot);
        ASSERT_TRUE(c.save ? front::open_save_menu(false, 0) : front::open_load_menu(false));
        front::save_load_menu_t& menu = front_menu();
        EXPECT_EQ(menu.newest_slot(), 5);
        EXPECT_EQ(menu.newest_auto_slot(), 103);
        const int page = c.slot / 10;
        menu2::CMenu2& grid = menu.show_page(page);
        const front::slot_view_t* view = menu.slot_view(c.slot);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->used, c.used);
        EXPECT_EQ(view->selectable, c.selectable);
        EXPECT_EQ(view->kind, c.kind);
        EXPECT_EQ(view->texts[front::slot_element_title].text, cp(c.title));
        EXPECT_EQ(view->texts[front::slot_element_number].text, c.number);
        EXPECT_EQ(view->texts[front::slot_element_marker].text, c.marker); // no marker pictures here
        EXPECT_EQ(view->texts[front::slot_element_date].text.empty(), !c.used);
        EXPECT_TRUE(view->texts[front::slot_element_thumbnail_text].text.empty()); // no picture file
        const int cell = c.slot % 10;
        const menu2::CMenu2Item* item = grid.GetItem(cell / 5, cell % 5);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->colour, c.selectable ? 0xFFFFFFFFu : 0xFF808080u);
        EXPECT_EQ((item->layout_flags & menu2::item_decide_selects_nothing) != 0, !c.selectable);
        front::close_all_toplevel_menus();
    }
}

TEST_F(SaveLoadMenu, ALongPageTextIsCutBetweenCharactersBeforeThePicture)
{
    stamp(12, "長い章", 10);
    std::string page_text;
    for (int i = 0; i < 60; ++i)
        page_text += cp("ソ");
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3D_GetDevice()->CreateTexture(32, 18, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(texture->GetSurfaceLevel(0, &surface), S_OK);
    ASSERT_EQ(data::write_slot_thumbnail(surface, page_text, 12), 0);
    surface->Release();
    texture->Release();

    ASSERT_TRUE(front::open_load_menu(false));
    front::save_load_menu_t& menu = front_menu();
    menu.show_page(1);
    const front::slot_view_t* view = menu.slot_view(12);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->thumbnail, nullptr);
    EXPECT_TRUE(view->point_filter);
    const std::string& shown = view->texts[front::slot_element_thumbnail_text].text;
    ASSERT_FALSE(shown.empty());
    EXPECT_LT(shown.size(), page_text.size());
    EXPECT_EQ(shown.size() % 2, 0u); // whole two-byte characters
    EXPECT_EQ(page_text.compare(0, shown.size(), shown), 0);
}

TEST_F(SaveLoadMenu, ChoosingASlotSavesOrLoadsAndClosesOnSuccess)
{
    stamp(3, "古い章", 10);
    ASSERT_TRUE(front::open_system_menu());
    ASSERT_TRUE(front::open_save_menu(false, 0));
    decide(*front_menu().page_grid(0), 0, 3);
    EXPECT_EQ(answer_boxes({IDNO}).size(), 1u); // the overwrite question, declined
    EXPECT_TRUE(saved.empty());
    EXPECT_TRUE(front::is_save_load_menu_open());

    decide(*front_menu().page_grid(0), 0, 3);
    answer_boxes({IDYES});
    EXPECT_EQ(saved, std::vector<int>{data::first_save_command + 3});
    EXPECT_TRUE(front::open_toplevel_menus().empty()); // the system menu's group closed

    // A script's load menu: a failed load keeps it open, a done one closes everything.
    ASSERT_TRUE(front::open_load_menu(true));
    load_result = 2;
    decide(*front_menu().page_grid(0), 0, 3);
    answer_boxes({IDYES}); // then the failure's notice
    EXPECT_EQ(loaded, std::vector<int>{data::first_load_command + 3});
    EXPECT_TRUE(front::is_standalone_save_load_menu_open());
    // A done load resets the scenario, which closes every menu.
    front::system_action_ports().load_game = [this](int command) {
        loaded.push_back(command);
        front::close_all_toplevel_menus();
        return 0;
    };
    decide(*front_menu().page_grid(0), 0, 3);
    answer_boxes({IDYES});
    EXPECT_TRUE(front::open_toplevel_menus().empty());
    EXPECT_EQ(loaded.size(), 2u);

    // An empty slot of the load menu cannot be chosen.
    ASSERT_TRUE(front::open_load_menu(true));
    sounds.sounds.clear();
    decide(*front_menu().page_grid(0), 0, 4);
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se003"});
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(SaveLoadMenu, TheQuickSaveIsAskedOfTheStoresKeptStateNotOfTheDisk)
{
    front::install_shell_services();
    data::refresh_quick_save_state();
    EXPECT_FALSE(app::window_services().quick_save_exists());
    data::save_image_t image;
    image.header.title = "quick";
    ASSERT_TRUE(data::write_save_file(data::quick_save_slot, image));
    EXPECT_TRUE(app::window_services().quick_save_exists());
    // The button bar asks every frame: a file removed behind the store's back counts from the
    // store's next pass over its files.
    std::filesystem::remove_all(write_folder() / "save");
    EXPECT_TRUE(app::window_services().quick_save_exists());
    data::list_save_files(nullptr);
    EXPECT_FALSE(app::window_services().quick_save_exists());
}

TEST_F(SaveLoadMenu, OnlyOneStandaloneMenuOpensAndTheResetFindsIt)
{
    front::install_shell_services();
    EXPECT_FALSE(app::window_services().save_load_menu_open()); // the window greys its items by it
    ASSERT_TRUE(front::open_save_menu(true, 0));
    EXPECT_TRUE(app::window_services().save_load_menu_open());
    EXPECT_FALSE(front::open_load_menu(true));
    EXPECT_FALSE(front::open_save_menu(false, 0));
    EXPECT_EQ(front::find_standalone_save_menu(), front::open_toplevel_menus().front());
    EXPECT_EQ(front::find_standalone_load_menu(), nullptr);
    front::close_all_toplevel_menus();

    ASSERT_TRUE(front::open_load_menu(false)); // grouped: not standalone
    EXPECT_EQ(front::find_standalone_load_menu(), nullptr);
    ASSERT_TRUE(front::open_load_menu(true));
    EXPECT_EQ(front::find_standalone_load_menu(), front::open_toplevel_menus().front());
}

TEST_F(SaveLoadMenu, ATabDecisionTurnsThePageWithTheCursorCell)
{
    ASSERT_TRUE(front::open_load_menu(false));
    front::save_load_menu_t& menu = front_menu();
    menu.page_grid(0)->SetCursor(1, 2);
    sounds.sounds.clear();
    menu.menu().SetCursor(10, 0); // pointing at a tab shows its page
    EXPECT_EQ(menu.current_page(), 10);
    EXPECT_EQ(menu.page_grid(10)->GetCursor(), (menu2::GridT{0, 0}));
    menu.page_grid(10)->SetCursor(1, 2);
    const menu2::GridT tab{4, 0};
    menu.on_decide(menu.menu(), true, &tab);
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se001"});
    EXPECT_EQ(menu.current_page(), 4);
    EXPECT_EQ(menu.page_grid(4)->GetCursor(), (menu2::GridT{1, 2}));
    EXPECT_EQ(menu.menu().GetItem(4, 0)->colour, 0xFF7FF4FFu);
    EXPECT_EQ(menu.menu().GetItem(10, 0)->colour, 0xFFFFFFFFu);
    EXPECT_EQ(menu.tab_count(), 12);
}

} // namespace
} // namespace orvane::test
