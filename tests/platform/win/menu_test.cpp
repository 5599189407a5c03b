#include "platform/win/menu.h"

#include "platform/win/dialog.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace orvane::platform::win;

constexpr UINT load = 100, quit = 101, full_screen = 200, refused_by_init = 201;

std::vector<MSG> received;
HMENU grey_on_init = nullptr; // the procedure greys `refused_by_init` in this menu when it opens

LRESULT menu_recording_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_ENTERMENULOOP || message == WM_INITMENUPOPUP || message == WM_EXITMENULOOP)
        received.push_back(MSG{window, message, wparam, lparam});
    if (message == WM_INITMENUPOPUP && grey_on_init)
        EnableMenuItem(grey_on_init, refused_by_init, MF_BYCOMMAND | MF_GRAYED);
    return DefWindowProc(window, message, wparam, lparam);
}

// File: load, separator, quit (greyed). View: full screen (checked), the item greyed on opening.
HMENU make_menu(HMENU& file, HMENU& view)
{
    HMENU bar = CreateMenu();
    file = CreatePopupMenu();
    AppendMenu(file, MF_STRING, load, "&Load");
    AppendMenu(file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file, MF_STRING | MF_GRAYED, quit, "&Quit");
    view = CreatePopupMenu();
    AppendMenu(view, MF_STRING | MF_CHECKED, full_screen, "Full screen\tAlt+Enter");
    AppendMenu(view, MF_STRING, refused_by_init, "Refused");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<std::uintptr_t>(file), "&File");
    AppendMenu(bar, MF_POPUP, reinterpret_cast<std::uintptr_t>(view), "&View");
    return bar;
}

std::vector<UINT> posted_commands()
{
    std::vector<UINT> commands;
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
        if (message.message == WM_COMMAND)
            commands.push_back(static_cast<UINT>(message.wParam));
    return commands;
}

class Menu : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_headless_video();
        window = create_main_window("menus", 320, 200, menu_recording_procedure);
        ASSERT_NE(window, nullptr);
        posted_commands();
        received.clear();
        clear_dialog_answers();
        bar = make_menu(file, view);
    }
    void TearDown() override
    {
        grey_on_init = nullptr;
        DestroyMenu(bar);
        clear_dialog_answers();
    }
    HWND window = nullptr;
    HMENU bar = nullptr, file = nullptr, view = nullptr;
};

} // namespace

TEST_F(Menu, ItemsAreFoundByCommandInSubmenusAndByPosition)
{
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetSubMenu(bar, 1), view);
    EXPECT_EQ(GetMenuItemID(bar, 0), MENU_ITEM_NOT_FOUND);
    EXPECT_EQ(GetMenuItemID(file, 2), quit);

    EXPECT_EQ(CheckMenuItem(bar, full_screen, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(CheckMenuItem(bar, full_screen, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(EnableMenuItem(bar, quit, MF_BYCOMMAND | MF_ENABLED), static_cast<BOOL>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(file, 2, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(GetMenuState(bar, 999, MF_BYCOMMAND), MENU_ITEM_NOT_FOUND);

    EXPECT_TRUE(ModifyMenu(bar, full_screen, MF_BYCOMMAND | MF_STRING, full_screen, "Window\tAlt+Enter"));
    EXPECT_EQ(menu_item_text(bar, full_screen, MF_BYCOMMAND), "Window\tAlt+Enter");
    EXPECT_TRUE(DeleteMenu(bar, load, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuItemCount(file), 2);
    EXPECT_FALSE(DeleteMenu(bar, load, MF_BYCOMMAND));
}

TEST_F(Menu, APopupMenuAnnouncesItselfAndPostsTheChosenCommand)
{
    queue_dialog_answer(load);
    EXPECT_TRUE(TrackPopupMenuEx(bar, TPM_CENTERALIGN, 100, 0, window, nullptr));
    EXPECT_EQ(posted_commands(), std::vector<UINT>{load});

    ASSERT_EQ(received.size(), 5u);
    EXPECT_EQ(received[0].message, WM_ENTERMENULOOP);
    EXPECT_EQ(received[0].wParam, WPARAM{TRUE});
    EXPECT_EQ(received[1].message, WM_INITMENUPOPUP);
    EXPECT_EQ(received[1].wParam, reinterpret_cast<WPARAM>(bar));
    EXPECT_EQ(received[2].wParam, reinterpret_cast<WPARAM>(file));
    EXPECT_EQ(received[3].wParam, reinterpret_cast<WPARAM>(view));
    EXPECT_EQ(received[3].lParam, 1);
    EXPECT_EQ(received[4].message, WM_EXITMENULOOP);
}

TEST_F(Menu, GreyedItemsUnknownCommandsAndNobodyChooseNothing)
{
    grey_on_init = view;
    for (const int answer : {static_cast<int>(quit), static_cast<int>(refused_by_init), 4711}) {
        queue_dialog_answer(answer);
        EXPECT_EQ(TrackPopupMenuEx(bar, TPM_RETURNCMD, 0, 0, window, nullptr), 0) << answer;
    }
    EXPECT_EQ(TrackPopupMenuEx(bar, TPM_RETURNCMD, 0, 0, window, nullptr), 0); // headless: closed
    EXPECT_TRUE(posted_commands().empty());

    queue_dialog_answer(full_screen);
    EXPECT_EQ(TrackPopupMenuEx(bar, TPM_RETURNCMD, 0, 0, window, nullptr), static_cast<BOOL>(full_screen));
    EXPECT_TRUE(posted_commands().empty());
}

TEST_F(Menu, F10OpensTheWindowsMenuBar)
{
    SendMessage(window, WM_KEYDOWN, VK_F10, 0);
    EXPECT_TRUE(received.empty()); // no menu attached yet

    SetMenu(window, bar);
    queue_dialog_answer(full_screen);
    SendMessage(window, WM_KEYDOWN, VK_F10, 0);
    EXPECT_EQ(posted_commands(), std::vector<UINT>{full_screen});
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(received.front().message, WM_ENTERMENULOOP);
    EXPECT_EQ(received.front().wParam, WPARAM{FALSE});
    EXPECT_EQ(received[1].wParam, reinterpret_cast<WPARAM>(file)); // the bar itself is not announced

    DestroyMenu(std::exchange(bar, nullptr));
    EXPECT_EQ(GetMenu(window), nullptr);
}
