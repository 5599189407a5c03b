#include "app/window/dialog_mode.h"
#include "app/window/main_window.h"
#include "app/window/text_request.h"
#include "platform/win/dialog.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::platform::win;

class TextRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_headless_video();
        // Only the calls of the test reach the main window's procedure, not the messages its
        // dialogs' loops dispatch.
        window = create_main_window("text request", 320, 200, DefWindowProc);
        ASSERT_NE(window, nullptr);
        MSG drained;
        while (PeekMessage(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
        clear_dialog_answers();
        clear_shown_dialogs();
    }
    void TearDown() override { clear_dialog_answers(); }

    HWND window = nullptr;
};

TEST_F(TextRequest, RequestIsPostedAndShownByTheMainWindow)
{
    auto first = app::request_input_text("Name?", "Alice");
    auto second = app::request_input_text("Name again?", "Bob");
    EXPECT_EQ(first->state, app::INPUTTEXTINFO::replaced);
    EXPECT_EQ(app::current_text_request(), second);

    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, app::WM_APP_INPUT_TEXT);
    queue_dialog_answer(IDOK);
    app::main_wnd_proc(window, message.message, message.wParam, message.lParam);
    EXPECT_EQ(second->state, app::INPUTTEXTINFO::closed);
    EXPECT_EQ(second->ok, 1);
    EXPECT_EQ(second->text, "Bob");
    ASSERT_EQ(shown_dialogs().size(), 1u);
    EXPECT_EQ(shown_dialogs()[0].result, IDOK);
    EXPECT_NE(shown_dialogs()[0].text.find("Name again?"), std::string::npos);
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(TextRequest, CancelLeavesTheRecordAsItWasAndTheBoxRunsInDialogMode)
{
    std::vector<bool> modes;
    app::dialog_mode_parts().set_device_dialog_mode = [&](bool on) {
        modes.push_back(on);
        return S_OK;
    };
    auto request = app::request_input_text("Name?", "Alice");
    queue_dialog_answer(IDCANCEL);
    app::show_text_input(window);
    EXPECT_EQ(modes, (std::vector<bool>{true, false}));
    EXPECT_EQ(app::dialog_depth, 0);
    app::reset_dialog_mode();
    EXPECT_EQ(request->state, app::INPUTTEXTINFO::closed);
    EXPECT_EQ(request->ok, 0);
    EXPECT_EQ(request->text, "Alice");
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}
