#include "platform/win/window.h"

#include "platform/win/end_signals.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/time.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

using namespace orvane::platform::win;

std::vector<MSG> handled;

LRESULT recording_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    handled.push_back(MSG{window, message, wparam, lparam});
    return DefWindowProc(window, message, wparam, lparam);
}

class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        use_headless_video();
        handled.clear();
        window = create_main_window("test", 320, 200, recording_procedure);
        ASSERT_NE(window, nullptr);
        MSG drained;
        while (PeekMessage(&drained, nullptr, 0, 0, PM_REMOVE)) {
        }
        handled.clear();
    }

    std::vector<MSG> drain()
    {
        std::vector<MSG> messages;
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE))
            messages.push_back(message);
        return messages;
    }

    static void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
    }

    HWND window = nullptr;
};

} // namespace

TEST_F(Window, CreationSendsCreateAndShowsTheEarlyWindow)
{
    EXPECT_EQ(early_window(), window);
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(Window, PostedPrivateMessagesComeBackInOrderAndPeekCanLeaveThemQueued)
{
    PostMessage(window, WM_USER + 10, 7, 0);
    PostMessage(window, WM_USER + 23, 0, 5);
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(message.message, 1034u);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].message, 1034u);
    EXPECT_EQ(messages[0].wParam, 7u);
    EXPECT_EQ(messages[1].message, 1047u);
    EXPECT_EQ(messages[1].lParam, 5);
}

TEST_F(Window, KeysBecomeVirtualKeyMessagesAndAltMakesThemSystemKeys)
{
    push_key(SDLK_PAUSE);
    push_key(SDLK_SPACE);
    push_key(SDLK_F12);
    push_key(SDLK_q);
    push_key(SDLK_F4, KMOD_LALT);
    push_key(SDLK_UNKNOWN);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 5u);
    const std::vector<std::pair<UINT, WPARAM>> expected{
        {WM_KEYDOWN, VK_PAUSE}, {WM_KEYDOWN, VK_SPACE}, {WM_KEYDOWN, VK_F1 + 11}, {WM_KEYDOWN, 'Q'},
        {WM_SYSKEYDOWN, VK_F1 + 3}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(messages[i].message, expected[i].first) << i;
        EXPECT_EQ(messages[i].wParam, expected[i].second) << i;
    }
}

TEST_F(Window, TypedTextBecomesOneCharacterMessageEach)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", "a\xE3\x81\x82!");
    SDL_PushEvent(&event);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].wParam, u'a');
    EXPECT_EQ(messages[1].wParam, u'\u3042');
    EXPECT_EQ(messages[2].wParam, u'!');
    for (const auto& message : messages)
        EXPECT_EQ(message.message, WM_CHAR);
}

TEST_F(Window, WindowEventsBecomeActivationSizePaintAndClose)
{
    const std::vector<std::pair<Uint8, std::vector<UINT>>> cases{
        {SDL_WINDOWEVENT_FOCUS_GAINED, {WM_ACTIVATE, WM_ACTIVATEAPP}},
        {SDL_WINDOWEVENT_MINIMIZED, {WM_SIZE}},
        {SDL_WINDOWEVENT_EXPOSED, {WM_PAINT}},
        {SDL_WINDOWEVENT_CLOSE, {WM_CLOSE}},
    };
    for (const auto& [kind, messages] : cases) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        SDL_PushEvent(&event);
        std::vector<UINT> got;
        for (const auto& message : drain())
            got.push_back(message.message);
        EXPECT_EQ(got, messages) << int(kind);
    }
    SDL_Event focus_lost{};
    focus_lost.type = SDL_WINDOWEVENT;
    focus_lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus_lost);
    auto messages = drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].message, WM_ACTIVATEAPP);
    EXPECT_EQ(messages[1].wParam, 0u);
}

TEST_F(Window, CloseDestroysThroughTheDefaultProcedureAndQuitEndsGetMessage)
{
    PostMessage(window, WM_CLOSE, 0, 0);
    PostQuitMessage(0);
    MSG message;
    ASSERT_TRUE(GetMessage(&message, nullptr, 0, 0));
    DispatchMessage(&message);
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(handled[0].message, WM_CLOSE);
    EXPECT_EQ(handled[1].message, WM_DESTROY);
    EXPECT_FALSE(IsWindowVisible(window));
    EXPECT_FALSE(GetMessage(&message, nullptr, 0, 0));
    EXPECT_EQ(message.message, WM_QUIT);
    // A destroyed window's procedure hears nothing more.
    SendMessage(window, WM_PAINT, 0, 0);
    EXPECT_EQ(handled.size(), 2u);
}

TEST_F(Window, AnEndSignalBecomesOneEndOfSessionAndASecondWouldEndTheProcess)
{
    install_end_signals();
    EXPECT_FALSE(session_ended());
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        std::raise(signal);
        std::vector<UINT> got;
        for (const auto& message : drain()) {
            got.push_back(message.message);
            EXPECT_EQ(message.wParam, WPARAM(TRUE));
        }
        EXPECT_EQ(got, std::vector<UINT>{WM_ENDSESSION});
        EXPECT_TRUE(drain().empty()) << "one request, one message";
        EXPECT_TRUE(session_ended());
        struct sigaction now {};
        sigaction(signal, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << "the next one ends the process";
        itimerval grace{}, off{};
        setitimer(ITIMER_PROF, &off, &grace);
        EXPECT_GT(grace.it_value.tv_sec + grace.it_value.tv_usec, 0) << "a shutdown that hangs is ended by the timer";
    }
}
