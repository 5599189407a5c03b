#include "platform/win/replay.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using orvane::platform::win::replay_t;

namespace {

TEST(Replay, ReadsItsEntriesInTickOrder)
{
    std::string error;
    const auto replay = replay_t::parse("# a recording\n"
                                        "step 0.02\n"
                                        "ticks 50\n"
                                        "30 key Left Ctrl down   # with a blank in the name\n"
                                        "5 move 100 -20\n"
                                        "5 button right up\n"
                                        "7 wheel -2\n",
                                        error);
    ASSERT_TRUE(replay) << error;
    EXPECT_DOUBLE_EQ(replay->step(), 0.02);
    EXPECT_EQ(replay->ticks(), 50u);
    const auto& events = replay->events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, orvane::platform::win::replay_event_t::kind_t::move);
    EXPECT_EQ(events[0].y, -20);
    EXPECT_EQ(events[1].code, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(events[1].down);
    EXPECT_EQ(events[2].code, -2);
    EXPECT_EQ(events[3].code, SDL_SCANCODE_LCTRL);
    EXPECT_TRUE(events[3].down);
}

TEST(Replay, FaultsNameTheirLine)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"step 0\n", "line 1: \"step <seconds>\" takes a step above 0 and up to 1"},
        {"\nticks many\n", "line 2: \"ticks <count>\" takes a whole number"},
        {"3 key Nokey down\n", "line 1: \"Nokey\" is not a key name"},
        {"3 key Return pressed\n", "line 1: a key goes \"down\" or \"up\""},
        {"3 button fourth down\n", "line 1: a button is \"left\", \"right\" or \"middle\""},
        {"3 move 1\n", "line 1: unknown event or wrong number of fields: \"move\""},
        {"x move 1 2\n", "line 1: expected \"<tick> <event> ...\""},
        {"3 text 0123456789012345678901234567890x\n", "line 1: typed text holds at most 31 bytes"},
        {"3 pad z down\n", "line 1: \"z\" is not a pad button or axis"},
        {"3 pad a 1\n", "line 1: a pad button goes \"down\" or \"up\""},
        {"3 pad leftx 32768\n", "line 1: a pad axis takes a whole number from -32768 to 32767"},
        {"3 pad leftx down\n", "line 1: a pad axis takes a whole number from -32768 to 32767"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(replay_t::parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(Replay, TicksMoveTheClockHandOverEventsAndEndWithTheCloseRequest)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::string error;
    auto replay = replay_t::parse("step 0.5\nticks 2\n2 key Return down\n", error);
    ASSERT_TRUE(replay) << error;
    SDL_Event event;
    EXPECT_DOUBLE_EQ(replay->next_tick(), 0.5);
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    EXPECT_DOUBLE_EQ(replay->next_tick(), 1.0);
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    EXPECT_EQ(event.key.keysym.scancode, SDL_SCANCODE_RETURN);
    EXPECT_DOUBLE_EQ(replay->next_tick(), 1.5);
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
    replay->next_tick();
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 0); // asked once only
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(Replay, TypedTextReachesTheWindowAsTextInput)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    std::string error;
    auto replay = replay_t::parse("ticks 3\n1 text 12f\n2 text no  more\n", error);
    ASSERT_TRUE(replay) << error;
    SDL_Event event;
    replay->next_tick();
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT), 1);
    EXPECT_STREQ(event.text.text, "12f");
    replay->next_tick();
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT), 1);
    EXPECT_STREQ(event.text.text, "no more");
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(Replay, RecordedModifierKeysAreHeldUntilTheirUp)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_SetModState(KMOD_NONE);
    std::string error;
    auto replay = replay_t::parse("ticks 4\n1 key Left Shift down\n2 key I down\n3 key Left Shift up\n4 key I up\n", error);
    ASSERT_TRUE(replay) << error;
    SDL_Event event;
    replay->next_tick();
    EXPECT_NE(SDL_GetModState() & KMOD_LSHIFT, 0);
    replay->next_tick();
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1); // the Shift
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
    EXPECT_EQ(event.key.keysym.scancode, SDL_SCANCODE_I);
    EXPECT_NE(event.key.keysym.mod & KMOD_LSHIFT, 0);
    replay->next_tick();
    EXPECT_EQ(SDL_GetModState(), KMOD_NONE);
    replay->next_tick();
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYUP, SDL_KEYUP), 1); // the Shift
    ASSERT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYUP, SDL_KEYUP), 1);
    EXPECT_EQ(event.key.keysym.mod, KMOD_NONE);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(Replay, ARecordingWithPadEventsPlugsInAPadThatTheyMove)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    std::string error;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    auto replay = replay_t::parse("ticks 3\n2 pad a down\n2 pad lefty -32768\n3 pad a up\n", error);
    ASSERT_TRUE(replay) << error;
    const int pads_before = SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0;
    replay->next_tick();
    ASSERT_EQ(SDL_NumJoysticks(), pads_before + 1);
    const int device = SDL_NumJoysticks() - 1;
    ASSERT_TRUE(SDL_IsGameController(device));
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    ASSERT_NE(pad, nullptr);
    SDL_GameControllerUpdate();
    EXPECT_EQ(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A), 0);
    replay->next_tick();
    SDL_GameControllerUpdate();
    EXPECT_EQ(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A), 1);
    EXPECT_EQ(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B), 0);
    EXPECT_EQ(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY), -32768);
    replay->next_tick();
    SDL_GameControllerUpdate();
    EXPECT_EQ(SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A), 0);
    // No key, button or text event stands for the pad's own changes.
    SDL_Event event;
    EXPECT_EQ(SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_TEXTINPUT), 0);
    SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
