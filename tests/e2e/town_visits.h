#pragma once
// Recordings of visits from the sample town's square (script "town"), whose choice lists
// "丘へ戻る" first and then the camp and the facilities, written as tables of key steps.
#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// One step of a recording: `key` tapped (down, up two ticks later), pressed or let go of `wait`
// ticks after the step before it. A modifier key counts as held from its press to its release.
struct key_step_t {
    enum class action_t { tap, press, release };
    int wait = 0;
    std::string_view key;
    action_t action = action_t::tap;
};
using key_steps_t = std::vector<key_step_t>;

// Adds the steps, the first `wait` ticks after `tick`; answers the tick of the last.
int add_key_steps(std::string& recording, int tick, const key_steps_t& steps);

// A visit from the square at tick `from`: Down `row` times and Return choose it, and the facility
// opens over its page at once; `steps` play from the tick of that Return. `settle` ticks after
// the last step Escape twice closes the list and the facility, Return leaves the facility's page
// and once more the page that tells what the visit left; `after_close` plays from the facility's
// close, before those Returns (40 ticks). Answers the tick the square is back.
int add_town_visit(std::string& recording, int from, int row, const key_steps_t& steps, int settle,
                   const key_steps_t& after_close = {});

// The recording's frame count for visits that end with the square's first answer at `last_tick`:
// long enough for the town to be left and the suite to quit, short enough that a recording
// running out early ends the run soon with the suite's failed check instead of a time-out.
std::string town_ticks(int last_tick);

} // namespace orvane::e2e
