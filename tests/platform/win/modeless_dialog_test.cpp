#include "platform/win/modeless_dialog.h"

#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvane::platform::win;

LRESULT plain_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    return DefWindowProc(window, message, wparam, lparam);
}

class ModelessDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_headless_video();
        ASSERT_NE(create_main_window("modeless", 320, 200, plain_procedure), nullptr);
    }
    void TearDown() override
    {
        for (const char* title : {"list", "other"})
            close_modeless_dialog(title);
        draw_modeless_dialogs();
    }

    // A dialog that counts its turns, shows a table and ends itself when told to.
    dialog_t counting(const char* title)
    {
        dialog_t dialog;
        dialog.title = title;
        dialog.body = [this](dialog_frame_t& frame) {
            ++turns;
            firsts += frame.first_turn() ? 1 : 0;
            frame.table(1, {{"No.", 0}, {"Name", 120}}, {{"0", "Alpha"}, {"1", "Beta"}});
            if (end_now)
                frame.end(IDOK);
        };
        return dialog;
    }

    int turns = 0;
    int firsts = 0;
    bool end_now = false;
};

TEST_F(ModelessDialog, ItsBodyRunsOnceADrawnFrameUntilItIsClosed)
{
    ASSERT_TRUE(open_modeless_dialog(counting("list")));
    EXPECT_FALSE(open_modeless_dialog(counting("list"))) << "one dialog of a title";
    EXPECT_TRUE(modeless_dialog_open("list"));
    draw_modeless_dialogs();
    draw_modeless_dialogs();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(firsts, 1);
    close_modeless_dialog("list");
    EXPECT_FALSE(modeless_dialog_open("list"));
    draw_modeless_dialogs();
    EXPECT_EQ(turns, 2);
    // Closed, the title may open again.
    EXPECT_TRUE(open_modeless_dialog(counting("list")));
}

TEST_F(ModelessDialog, TheBodyClosesItsDialogByEndingIt)
{
    ASSERT_TRUE(open_modeless_dialog(counting("list")));
    end_now = true;
    draw_modeless_dialogs();
    EXPECT_FALSE(modeless_dialog_open("list"));
    draw_modeless_dialogs();
    EXPECT_EQ(turns, 1);
}

TEST_F(ModelessDialog, TheProgramsEventFilterStaysInFrontAndComesBackAfterTheLastDialog)
{
    int seen = 0;
    set_event_filter([&seen](const SDL_Event& event) {
        seen += event.type == SDL_USEREVENT ? 1 : 0;
        return false;
    });
    ASSERT_TRUE(open_modeless_dialog(counting("list")));
    ASSERT_TRUE(open_modeless_dialog(counting("other")));
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    MSG message;
    PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);
    EXPECT_EQ(seen, 1);
    close_modeless_dialog("list");
    close_modeless_dialog("other");
    draw_modeless_dialogs();
    EXPECT_TRUE(static_cast<bool>(set_event_filter({}))) << "the program's filter is back";
}

} // namespace
