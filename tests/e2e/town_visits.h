#pragma once
// Recordings of visits from the sample town's square (script "town"), whose choice lists
// "丘へ戻る" first and then the camp and the facilities.
#include <string>

namespace orvane::e2e {

// A visit from the square at tick `from`: Down `row` times and Return choose it, and the facility
// opens over its page at once; `keys` (given the tick of that Return) play there. From
// `opened + leave_at` Escape twice closes the list and the facility, Return twice leaves the
// page and once more the page that tells what the visit left. Answers the tick the square is
// back.
int add_town_visit(std::string& recording, int from, int row, std::string (*keys)(int opened), int leave_at);

// The recording's frame count for visits that end with the square's first answer at `last_tick`:
// long enough for the town to be left and the suite to quit, short enough that a recording
// running out early ends the run soon with the suite's failed check instead of a time-out.
std::string town_ticks(int last_tick);

} // namespace orvane::e2e
