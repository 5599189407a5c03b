#include "platform/win/dialog.h"
#include "platform/win/message_box.h"

#include "platform/sys/timer_table.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace orvane::platform;
using namespace orvane::platform::win;

constexpr UINT private_message = WM_USER + 22;
constexpr int keep_open = 100; // a button that does not end the dialog

std::vector<UINT> dispatched;

LRESULT dialog_recording_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    dispatched.push_back(message);
    return DefWindowProc(window, message, wparam, lparam);
}

class Dialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_headless_video();
        window = create_main_window("dialogs", 320, 200, dialog_recording_procedure);
        ASSERT_NE(window, nullptr);
        MSG drained;
        while (PeekMessage(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
        dispatched.clear();
        clear_dialog_answers();
        clear_shown_dialogs();
    }
    void TearDown() override { clear_dialog_answers(); }

    // A dialog with a button that keeps it open and one (IDOK) that ends it.
    static dialog_t two_buttons(std::function<void(dialog_frame_t&)> extra = {})
    {
        dialog_t dialog;
        dialog.title = "two";
        dialog.body = [extra](dialog_frame_t& frame) {
            if (extra)
                extra(frame);
            frame.button(keep_open, "keep");
            if (frame.button(IDOK, "OK"))
                frame.end(IDOK);
        };
        return dialog;
    }

    HWND window = nullptr;
};

TEST_F(Dialog, MessageBoxTakesTheScriptedAnswerAndIsRecorded)
{
    const std::string caption = text::utf8_to_cp932("確認");
    const std::string question = text::utf8_to_cp932("接続しますか？\r\n二行目");
    queue_dialog_answer(IDNO);
    EXPECT_EQ(MessageBox(nullptr, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(pending_dialog_answers(), 0u);
    ASSERT_EQ(shown_dialogs().size(), 1u);
    EXPECT_EQ(shown_dialogs()[0].title, caption);
    EXPECT_EQ(shown_dialogs()[0].text, text::utf8_to_cp932("接続しますか？\n二行目"));
    EXPECT_EQ(shown_dialogs()[0].result, IDNO);
}

TEST_F(Dialog, NobodyOnAHeadlessDisplayPressesTheDefaultButton)
{
    struct case_t {
        UINT type;
        int expected;
    };
    const case_t cases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_RETRYCANCEL | MB_DEFBUTTON3, IDCANCEL}, // beyond the buttons: the last one
    };
    for (const auto& entry : cases)
        EXPECT_EQ(MessageBox(window, "text", "caption", entry.type), entry.expected) << entry.type;
}

TEST_F(Dialog, ButtonsThatKeepTheDialogOpenRunAndTheLoopGoesOn)
{
    int kept = 0;
    dialog_t dialog = two_buttons();
    dialog.body = [&kept](dialog_frame_t& frame) {
        if (frame.button(keep_open, "keep"))
            ++kept;
        if (frame.button(IDOK, "OK"))
            frame.end(IDOK);
    };
    for (int answer : {keep_open, keep_open, IDOK})
        queue_dialog_answer(answer);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK);
    EXPECT_EQ(kept, 2);
}

TEST_F(Dialog, AScriptedCommandNoButtonTakesEndsTheDialogWithIt)
{
    queue_dialog_answer(41028);
    EXPECT_EQ(run_modal_dialog(window, two_buttons()), 41028);
}

TEST_F(Dialog, FirstTurnRunsOnceAndCheckBoxesToggle)
{
    int first_turns = 0;
    bool checked = false;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        first_turns += frame.first_turn() ? 1 : 0;
        frame.check_box(30, "check", checked);
    });
    for (int answer : {30, keep_open, IDOK})
        queue_dialog_answer(answer);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(first_turns, 1);
    EXPECT_TRUE(checked);
}

TEST_F(Dialog, GreyedControlsIgnoreTheirPressesAndTheNextTurnStartsEnabled)
{
    bool greyed_box = false;
    bool live_box = false;
    int greyed_clicks = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        frame.set_enabled(false);
        frame.check_box(30, "greyed", greyed_box);
        greyed_clicks += frame.button(31, "greyed button") ? 1 : 0;
        frame.set_enabled(true);
        frame.check_box(32, "live", live_box);
        frame.set_enabled(false); // left greyed: the dialog closes it at the end of the turn
    });
    for (int answer : {30, 31, 32, IDOK})
        queue_dialog_answer(answer);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK) << "a greyed control's press keeps the dialog";
    EXPECT_FALSE(greyed_box);
    EXPECT_EQ(greyed_clicks, 0);
    EXPECT_TRUE(live_box);
}

TEST_F(Dialog, AScriptedPressOfADropDownListPicksTheNextItem)
{
    int selected = 1;
    int changes = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        changes += frame.combo(40, "list", {"a", "b", "c"}, selected) ? 1 : 0;
    });
    for (int answer : {40, keep_open, 40, IDOK})
        queue_dialog_answer(answer);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(selected, 0) << "b, then c, then round to a";
    EXPECT_EQ(changes, 2);
}

TEST_F(Dialog, AScriptedPressOfATrackbarStepsRightAndWrapsAtTheEnd)
{
    int position = 3;
    int changes = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        changes += frame.slider(41, "bar", 2, 4, position) ? 1 : 0;
    });
    for (int answer : {41, 41, keep_open, IDOK})
        queue_dialog_answer(answer);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(position, 2) << "4, then round to 2";
    EXPECT_EQ(changes, 2);
}

TEST_F(Dialog, AScriptedPressOfAnUpDownStepsUpAndStopsAtTheTop)
{
    int value = 2;
    int changes = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        changes += frame.up_down(43, -3, 3, value) ? 1 : 0;
    });
    for (int answer : {43, keep_open, 43, 43, IDOK})
        queue_dialog_answer(answer);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(value, 3) << "3, then held at the top";
    EXPECT_EQ(changes, 1);
}

// A scripted text replaces what the field holds and counts as a change once; the same text
// again changes nothing, and a bare press of the field neither changes it nor ends the dialog.
TEST_F(Dialog, AScriptedTextIsTypedIntoItsEditField)
{
    std::string text = "153";
    std::vector<std::string> changes;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        if (frame.edit_text(42, "field", text))
            changes.push_back(text);
    });
    queue_dialog_text(42, "128");
    queue_dialog_text(42, "128");
    queue_dialog_answer(42);
    queue_dialog_text(42, text::utf8_to_cp932("ａ"));
    queue_dialog_answer(IDOK);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK);
    EXPECT_EQ(changes, (std::vector<std::string>{"128", text::utf8_to_cp932("ａ")}));
}

// A tab asked for in the first turn is the only one reported until the bar shows it, and a
// pressed tab replaces it.
TEST_F(Dialog, ASelectedTabIsTheOneShownUntilAnotherIsPressed)
{
    std::vector<int> shown;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        if (frame.first_turn())
            frame.select_tab(52);
        int now = 0;
        if (frame.begin_tab_bar(50)) {
            for (int tab : {51, 52, 53})
                if (frame.tab(tab, "tab " + std::to_string(tab)))
                    now = tab;
            frame.end_tab_bar();
        }
        if (now != 0 && (shown.empty() || shown.back() != now))
            shown.push_back(now);
    });
    for (int answer : {keep_open, keep_open, 53, keep_open, keep_open, IDOK})
        queue_dialog_answer(answer);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(shown, (std::vector<int>{52, 53}));
}

TEST_F(Dialog, TheNestedLoopDispatchesPostedMessagesAndFiresTimersButNotPaint)
{
    int fired = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        if (!frame.first_turn())
            return;
        PostMessage(window, private_message, 0, 0);
        PostMessage(window, WM_PAINT, 0, 0);
        sys::main_thread_timers().set_timer(0, [&fired](std::uint32_t id) {
            ++fired;
            sys::main_thread_timers().kill_timer(id);
        }, sys::timer_clock_ms());
    });
    for (int answer : {keep_open, keep_open, IDOK})
        queue_dialog_answer(answer);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), private_message), 1);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_PAINT), 0);
    EXPECT_EQ(fired, 1);
}

TEST_F(Dialog, AQuitMessageCancelsTheDialogAndIsPostedAgain)
{
    dialog_t dialog = two_buttons([](dialog_frame_t& frame) {
        if (frame.first_turn())
            PostQuitMessage(3);
    });
    queue_dialog_answer(keep_open);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDCANCEL);
    MSG message{};
    ASSERT_TRUE(PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Dialog, AProgramCloseRequestWaitsForTheEndOfTheDialog)
{
    dialog_t dialog = two_buttons([](dialog_frame_t& frame) {
        if (!frame.first_turn())
            return;
        SDL_Event event{};
        event.type = SDL_QUIT; // what a SIGTERM becomes
        SDL_PushEvent(&event);
    });
    dialog.cancel_command = 0; // a Yes/No box: nothing can cancel it
    for (int answer : {keep_open, keep_open, IDOK})
        queue_dialog_answer(answer);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK);
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_CLOSE), 0);
    MSG message{};
    EXPECT_TRUE(PeekMessage(&message, nullptr, WM_CLOSE, WM_CLOSE, PM_REMOVE));
}

TEST_F(Dialog, EscapeCancelsAndInputNeverReachesTheMainWindow)
{
    dialog_t dialog = two_buttons([](dialog_frame_t& frame) {
        if (!frame.first_turn())
            return;
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_ESCAPE;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&event);
    });
    queue_dialog_answer(keep_open);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDCANCEL);
    MSG message{};
    EXPECT_FALSE(PeekMessage(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(std::count(dispatched.begin(), dispatched.end(), WM_KEYDOWN), 0);
}

void push_key(SDL_Keycode key, SDL_Scancode code, bool down)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = code;
    SDL_PushEvent(&event);
}

void push_text(const char* utf8)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", utf8);
    SDL_PushEvent(&event);
}

// Keys typed into a field whose body refuses a letter: the field shows the text put back, with
// the caret where the letter went, so the next digit goes there.
TEST_F(Dialog, ATextPutBackWhileTypingShowsWithTheCaretOneBack)
{
    std::string text = "12";
    int turn = 0;
    dialog_t dialog = two_buttons([&](dialog_frame_t& frame) {
        if (frame.edit_text(44, "field", text) && text.find_first_not_of("0123456789") != std::string::npos)
            text = "12";
        // A key goes down in one turn and up in the next.
        const std::pair<SDL_Keycode, SDL_Scancode> keys[] = {{SDLK_TAB, SDL_SCANCODE_TAB}, // the field takes the keys
                                                             {SDLK_HOME, SDL_SCANCODE_HOME},
                                                             {SDLK_RIGHT, SDL_SCANCODE_RIGHT}};
        const int at = turn++;
        if (at < 6)
            push_key(keys[at / 2].first, keys[at / 2].second, at % 2 == 0);
        else if (at == 6)
            push_text("a"); // "1a2", put back to "12"
        else if (at == 8)
            push_text("3");
    });
    for (int k = 0; k < 11; ++k)
        queue_dialog_answer(keep_open);
    queue_dialog_answer(IDOK);
    run_modal_dialog(window, dialog);
    EXPECT_EQ(text, "132");
}

// A window-filling editor: its key presses its command, and a scripted text goes into its box.
TEST_F(Dialog, AWindowFillingEditorTakesItsAcceleratorAndScriptedText)
{
    std::string text = "memo";
    bool caret_asked = false;
    dialog_t dialog;
    dialog.title = "editor";
    dialog.fills_window = true;
    dialog.accelerators = {{static_cast<int>(VK_F1), 41027}};
    dialog.body = [&](dialog_frame_t& frame) {
        if (frame.begin_menu_bar()) {
            if (frame.begin_submenu("File", true)) {
                frame.menu_item(41003, "Exit\tAlt+F4", false, true);
                frame.end_submenu();
            }
            frame.end_menu_bar();
        }
        caret_asked = caret_asked || frame.first_turn();
        frame.edit_box(1300, text, frame.first_turn());
        if (frame.first_turn()) {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = SDLK_F1;
            event.key.keysym.scancode = SDL_SCANCODE_F1;
            SDL_PushEvent(&event);
        }
        if (frame.command(41027))
            frame.end(41027);
    };
    queue_dialog_text(1300, "typed");
    EXPECT_EQ(run_modal_dialog(window, dialog), 41027) << "F1, not nobody's default";
    EXPECT_EQ(text, "typed");
    EXPECT_TRUE(caret_asked);
}

TEST_F(Dialog, ADialogOpensAMessageBoxFromItsBody)
{
    int inner = 0;
    dialog_t dialog = two_buttons();
    dialog.body = [&inner](dialog_frame_t& frame) {
        if (frame.button(keep_open, "ask"))
            inner = MessageBox(nullptr, "inner", "inner", MB_YESNO | MB_DEFBUTTON2);
        if (frame.button(IDOK, "OK"))
            frame.end(IDOK);
    };
    for (int answer : {keep_open, IDYES, IDOK})
        queue_dialog_answer(answer);
    EXPECT_EQ(run_modal_dialog(window, dialog), IDOK);
    EXPECT_EQ(inner, IDYES);
    ASSERT_EQ(shown_dialogs().size(), 2u);
    EXPECT_EQ(shown_dialogs()[0].title, "inner");
}

TEST_F(Dialog, TheEarlyWindowIsShownForTheDialogOnlyWhileItRuns)
{
    ShowWindow(window, SW_HIDE);
    bool visible_inside = false;
    dialog_t dialog = two_buttons([&](dialog_frame_t&) { visible_inside = IsWindowVisible(window); });
    queue_dialog_answer(IDOK);
    run_modal_dialog(nullptr, dialog);
    EXPECT_TRUE(visible_inside);
    EXPECT_FALSE(IsWindowVisible(window));
}

} // namespace
