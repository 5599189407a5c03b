#pragma once
// A recorded run for tests and measurements: a simulated clock that moves on by a fixed step at
// every read, input events handed to the window layer at given ticks, and the desktop's close
// request after the last tick, so the same recording gives the same run every time. The frame
// reads the clock once per frame while the game runs (twice while it waits), so a tick is a
// frame in all that counts.
//
// Text form, one entry per line ('#' starts a comment):
//   step <seconds>                      the clock's step; 1/60 without it
//   ticks <count>                       the close request follows the last tick
//   <tick> key <SDL key name> down|up   a key, named as SDL names it ("Return", "Left Ctrl");
//                                       a modifier key counts as held from its down to its up
//   <tick> move <x> <y>                 the pointer moves to a client position
//   <tick> button left|right|middle down|up
//   <tick> wheel <notches>
//   <tick> text <characters>            characters typed, as the window's text input hands them
//                                       over (at most 31 bytes; blanks between words kept as one)
//   <tick> pad <button> down|up         a game pad's button, named as SDL names a controller's
//                                       ("a", "b", "start", "dpdown", "leftshoulder", ...)
//   <tick> pad <axis> <value>           a game pad's axis ("leftx", "lefty", ..., "righttrigger")
//                                       at -32768 to 32767
// A recording that uses the pad plugs one in at its first tick: a virtual game controller that
// the game finds as a player's pad.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _SDL_Joystick; // SDL_Joystick

namespace orvane::platform::win {

struct replay_event_t {
    enum class kind_t { key, move, button, wheel, text, pad_button, pad_axis };
    std::uint64_t tick = 0;
    kind_t kind = kind_t::key;
    int code = 0; // key: SDL scancode; button: SDL button number; wheel: notches; pad: SDL's
                  // controller button or axis
    bool down = false;
    int x = 0; // also a pad axis's value
    int y = 0;
    std::string text; // text: the characters
};

class replay_t {
public:
    // None for a damaged text, with the reason ("line N: ...") in `error`.
    static std::optional<replay_t> parse(std::string_view text, std::string& error);

    // The clock read of the next tick: hands over the events due at it, and the close request
    // once the last tick has passed; answers the simulated seconds.
    double next_tick();

    // The simulated seconds so far, without moving on.
    double seconds() const { return double(tick_) * step_; }
    double step() const { return step_; }
    std::uint64_t ticks() const { return ticks_; }
    const std::vector<replay_event_t>& events() const { return events_; }

private:
    double step_ = 1.0 / 60.0;
    std::uint64_t ticks_ = 0;
    std::vector<replay_event_t> events_; // in tick order
    std::uint64_t tick_ = 0;
    std::size_t next_event_ = 0;
    bool closed_ = false;
    ::_SDL_Joystick* pad_ = nullptr; // the plugged-in pad; it stays while the program runs
};

// The recording named by the environment variable ORVANE_REPLAY, read once; none without the
// variable. A recording that cannot be read is reported on the debug output and not used.
replay_t* environment_replay();

} // namespace orvane::platform::win
