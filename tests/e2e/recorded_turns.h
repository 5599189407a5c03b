#pragma once
// Recorded player turns on the sample dungeon: recordings paced and given screenshots, the
// replay of a suite checked against its text and picture goldens, and what a save holds of the
// floor's units.
#include "e2e/sample_run.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane::e2e {

// A recording of turns played slower: each burst of input (events at most 25 ticks apart) keeps its
// own timing, and the time from the first burst to each later one and to the end grows by the
// factor. The actors' motions take their time on screen, and a key pressed while the presentation
// still plays is not taken as the next turn's. `after` ticks more play at the end.
std::string paced(const std::string& recording, long factor = 3, long after = 0);

// The recording played at half its frame rate (30 frames a second for the usual 60): every event
// at half its tick (a key's release rounded up) and the step doubled, the same seconds in all.
std::string at_half_frame_rate(const std::string& recording);

// The recording with a screenshot taken at the tick, before its first event.
std::string with_screenshot_at(long tick, const std::string& recording);

// A recording with a screenshot at each shot's tick, and the shots' goldens in the order given.
struct shot_plan_t {
    std::string recording;
    std::vector<std::string_view> goldens;
};
shot_plan_t with_screenshots(std::string recording, const std::vector<std::pair<long, std::string_view>>& shots);

// The newest automatic save of a run (slots 100-109, written in turn while fewer than ten).
std::filesystem::path newest_automatic_save(const std::vector<std::filesystem::path>& saves);

std::string without_line_end(std::string text);

// What the golden holds of a save: each unit of the battle state with its row, kind, cell and
// facing, and the dump of its own state (level, hit points, conditions) where it keeps one, with a
// monster's choice streams; then the dump of the party record.
std::vector<std::string> battle_golden_lines(const std::filesystem::path& save);

// What a recorded run of turns gives its golden: the run's log lines and its newest automatic save.
using turns_golden_t = std::function<std::vector<std::string>(const std::vector<std::string>& log_lines,
                                                               const std::filesystem::path& newest_save)>;

// A golden of a suite's own log lines (those that start with `prefix`) followed by what `saved`
// reads of the newest save.
turns_golden_t suite_lines_then(std::string prefix, std::vector<std::string> (*saved)(const std::filesystem::path&));

// A suite's recorded turns on the sample dungeon: the run ends normally with every check passed
// and no battle port missing, its golden holds what `golden_lines` reads, its screenshots match
// `shot_goldens` in order, taken in the small window (a run without any plays in the least one),
// and a second run of the recording, in the least window, gives the same save bytes (the
// thumbnails aside); where `second_recording` is given, the second run plays it instead and must
// give the same golden lines. Answers the first run's log lines.
std::vector<std::string> expect_turns_replay(std::string_view suite, std::string_view recording,
                                             std::string_view golden, const turns_golden_t& golden_lines,
                                             const std::vector<std::string_view>& shot_goldens = {},
                                             std::string_view second_recording = {});

} // namespace orvane::e2e
