#include "platform/win/replay.h"

#include "platform/sys/debug_output.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace orvane::platform::win {

namespace {

std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    for (std::size_t start = 0;;) {
        start = line.find_first_not_of(" \t\r", start);
        if (start == std::string_view::npos)
            return result;
        const auto end = std::min(line.find_first_of(" \t\r", start), line.size());
        result.push_back(line.substr(start, end - start));
        start = end;
    }
}

template <typename Number>
bool number(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size();
}

bool down_or_up(std::string_view text, bool& down)
{
    down = text == "down";
    return down || text == "up";
}

// Everything after the tick and the kind, joined again: SDL key names may hold blanks.
std::string rest_of(const std::vector<std::string_view>& fields, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last; ++i)
        text += (i > first ? " " : "") + std::string(fields[i]);
    return text;
}

// The bytes one text input event carries, without its terminating NUL.
constexpr std::size_t typed_text_capacity = sizeof(SDL_TextInputEvent::text) - 1;

std::optional<replay_event_t> parse_event(const std::vector<std::string_view>& f, std::string& error)
{
    replay_event_t event;
    if (!number(f[0], event.tick) || f.size() < 3) {
        error = "expected \"<tick> <event> ...\"";
        return std::nullopt;
    }
    const std::string_view kind = f[1];
    if (kind == "key" && f.size() >= 4) {
        event.kind = replay_event_t::kind_t::key;
        const std::string name = rest_of(f, 2, f.size() - 1);
        event.code = SDL_GetScancodeFromName(name.c_str());
        if (event.code == SDL_SCANCODE_UNKNOWN)
            error = "\"" + name + "\" is not a key name";
        else if (!down_or_up(f.back(), event.down))
            error = "a key goes \"down\" or \"up\"";
    } else if (kind == "move" && f.size() == 4) {
        event.kind = replay_event_t::kind_t::move;
        if (!number(f[2], event.x) || !number(f[3], event.y))
            error = "a move needs two whole numbers";
    } else if (kind == "button" && f.size() == 4) {
        event.kind = replay_event_t::kind_t::button;
        event.code = f[2] == "left" ? SDL_BUTTON_LEFT : f[2] == "right" ? SDL_BUTTON_RIGHT
                                                      : f[2] == "middle" ? SDL_BUTTON_MIDDLE : 0;
        if (event.code == 0)
            error = "a button is \"left\", \"right\" or \"middle\"";
        else if (!down_or_up(f[3], event.down))
            error = "a button goes \"down\" or \"up\"";
    } else if (kind == "wheel" && f.size() == 3) {
        event.kind = replay_event_t::kind_t::wheel;
        if (!number(f[2], event.code))
            error = "a wheel turn is a whole number of notches";
    } else if (kind == "pad" && f.size() == 4) {
        const std::string name(f[2]);
        if (const auto button = SDL_GameControllerGetButtonFromString(name.c_str()); button != SDL_CONTROLLER_BUTTON_INVALID) {
            event.kind = replay_event_t::kind_t::pad_button;
            event.code = button;
            if (!down_or_up(f[3], event.down))
                error = "a pad button goes \"down\" or \"up\"";
        } else if (const auto axis = SDL_GameControllerGetAxisFromString(name.c_str()); axis != SDL_CONTROLLER_AXIS_INVALID) {
            event.kind = replay_event_t::kind_t::pad_axis;
            event.code = axis;
            if (!number(f[3], event.x) || event.x < SDL_JOYSTICK_AXIS_MIN || event.x > SDL_JOYSTICK_AXIS_MAX)
                error = "a pad axis takes a whole number from -32768 to 32767";
        } else {
            error = "\"" + name + "\" is not a pad button or axis";
        }
    } else if (kind == "text") {
        event.kind = replay_event_t::kind_t::text;
        event.text = rest_of(f, 2, f.size());
        if (event.text.size() > typed_text_capacity)
            error = "typed text holds at most " + std::to_string(typed_text_capacity) + " bytes";
    } else {
        error = "unknown event or wrong number of fields: \"" + std::string(kind) + "\"";
    }
    if (!error.empty())
        return std::nullopt;
    return event;
}

// The modifier a key is, or none.
SDL_Keymod modifier_of(int scancode)
{
    switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
        return KMOD_LSHIFT;
    case SDL_SCANCODE_RSHIFT:
        return KMOD_RSHIFT;
    case SDL_SCANCODE_LCTRL:
        return KMOD_LCTRL;
    case SDL_SCANCODE_RCTRL:
        return KMOD_RCTRL;
    case SDL_SCANCODE_LALT:
        return KMOD_LALT;
    case SDL_SCANCODE_RALT:
        return KMOD_RALT;
    case SDL_SCANCODE_LGUI:
        return KMOD_LGUI;
    case SDL_SCANCODE_RGUI:
        return KMOD_RGUI;
    default:
        return KMOD_NONE;
    }
}

// SDL keeps its modifier state only from keys it read itself, so a recorded modifier key sets
// it when handed over: from then on Shift, Ctrl and Alt count as held, as on a keyboard.
void hold_modifier(const replay_event_t& event)
{
    const SDL_Keymod modifier = modifier_of(event.code);
    if (event.kind != replay_event_t::kind_t::key || modifier == KMOD_NONE)
        return;
    const int held = SDL_GetModState();
    SDL_SetModState(SDL_Keymod(event.down ? held | modifier : held & ~modifier));
}

bool is_pad(const replay_event_t& event)
{
    return event.kind == replay_event_t::kind_t::pad_button || event.kind == replay_event_t::kind_t::pad_axis;
}

// A virtual game controller with every button and axis, opened so that the recording can move
// them; SDL reports their changes as a real pad's.
SDL_Joystick* plug_in_pad()
{
    // SDL drops pad changes while no window has the keyboard focus, and a recorded run's window
    // on the offscreen driver never has it; the recording stands for a player at the window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
        sys::debug_output(std::string("win: replay: no pad: ") + SDL_GetError() + "\n");
        return nullptr;
    }
    const int device =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    SDL_Joystick* pad = device >= 0 ? SDL_JoystickOpen(device) : nullptr;
    if (!pad)
        sys::debug_output(std::string("win: replay: no pad: ") + SDL_GetError() + "\n");
    return pad;
}

void move_pad(SDL_Joystick* pad, const replay_event_t& event)
{
    if (!pad)
        return;
    if (event.kind == replay_event_t::kind_t::pad_button)
        SDL_JoystickSetVirtualButton(pad, event.code, event.down ? SDL_PRESSED : SDL_RELEASED);
    else
        SDL_JoystickSetVirtualAxis(pad, event.code, Sint16(event.x));
}

SDL_Event sdl_event(const replay_event_t& event)
{
    SDL_Event sdl{};
    SDL_Window* window = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetMouseFocus();
    const Uint32 window_id = window ? SDL_GetWindowID(window) : 0;
    switch (event.kind) {
    case replay_event_t::kind_t::key:
        sdl.type = event.down ? SDL_KEYDOWN : SDL_KEYUP;
        sdl.key.windowID = window_id;
        sdl.key.state = event.down ? SDL_PRESSED : SDL_RELEASED;
        sdl.key.keysym.scancode = SDL_Scancode(event.code);
        sdl.key.keysym.sym = SDL_GetKeyFromScancode(SDL_Scancode(event.code));
        sdl.key.keysym.mod = Uint16(SDL_GetModState());
        break;
    case replay_event_t::kind_t::move:
        sdl.type = SDL_MOUSEMOTION;
        sdl.motion.windowID = window_id;
        sdl.motion.x = event.x;
        sdl.motion.y = event.y;
        break;
    case replay_event_t::kind_t::button:
        sdl.type = event.down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        sdl.button.windowID = window_id;
        sdl.button.button = Uint8(event.code);
        sdl.button.state = event.down ? SDL_PRESSED : SDL_RELEASED;
        sdl.button.clicks = 1;
        break;
    case replay_event_t::kind_t::wheel:
        sdl.type = SDL_MOUSEWHEEL;
        sdl.wheel.windowID = window_id;
        sdl.wheel.y = event.code;
        sdl.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        break;
    case replay_event_t::kind_t::text:
        sdl.type = SDL_TEXTINPUT;
        sdl.text.windowID = window_id;
        event.text.copy(sdl.text.text, typed_text_capacity);
        break;
    case replay_event_t::kind_t::pad_button:
    case replay_event_t::kind_t::pad_axis:
        break; // the pad's own changes
    }
    return sdl;
}

} // namespace

std::optional<replay_t> replay_t::parse(std::string_view text, std::string& error)
{
    replay_t replay;
    std::size_t number_of_line = 0;
    for (std::size_t start = 0; start < text.size();) {
        auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number_of_line;
        const auto fields = words(line.substr(0, line.find('#')));
        if (fields.empty())
            continue;
        std::string fault;
        if (fields[0] == "step") {
            if (fields.size() != 2 || !number(fields[1], replay.step_) || !(replay.step_ > 0 && replay.step_ <= 1))
                fault = "\"step <seconds>\" takes a step above 0 and up to 1";
        } else if (fields[0] == "ticks") {
            if (fields.size() != 2 || !number(fields[1], replay.ticks_))
                fault = "\"ticks <count>\" takes a whole number";
        } else if (auto event = parse_event(fields, fault)) {
            replay.events_.push_back(*event);
        }
        if (!fault.empty()) {
            error = "line " + std::to_string(number_of_line) + ": " + fault;
            return std::nullopt;
        }
    }
    std::stable_sort(replay.events_.begin(), replay.events_.end(),
                     [](const auto& a, const auto& b) { return a.tick < b.tick; });
    return replay;
}

double replay_t::next_tick()
{
    if (++tick_ == 1 && std::any_of(events_.begin(), events_.end(), is_pad))
        pad_ = plug_in_pad();
    for (; next_event_ < events_.size() && events_[next_event_].tick <= tick_; ++next_event_) {
        const replay_event_t& recorded = events_[next_event_];
        if (is_pad(recorded)) {
            move_pad(pad_, recorded);
            continue;
        }
        hold_modifier(recorded);
        SDL_Event event = sdl_event(recorded);
        SDL_PushEvent(&event);
    }
    if (tick_ > ticks_ && !closed_) {
        closed_ = true;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return seconds();
}

replay_t* environment_replay()
{
    static std::optional<replay_t> replay = [] () -> std::optional<replay_t> {
        const char* file = std::getenv("ORVANE_REPLAY");
        if (!file || !*file)
            return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error = in ? "" : "cannot be read";
        std::optional<replay_t> parsed;
        if (error.empty())
            parsed = replay_t::parse(text, error);
        if (!parsed)
            sys::debug_output(std::string("win: replay ") + file + ": " + error + "\n");
        return parsed;
    }();
    return replay ? &*replay : nullptr;
}

} // namespace orvane::platform::win
