#pragma once
#include "e2e/child_process.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::e2e {

// The program with the sample game in a temporary folder, and a fresh home folder for it: the
// data tool builds the game there and the program is linked (or copied) beside it, so the
// program folder is the temporary one. The runs stay offline: the settings store holds the
// answer No to the network question (ConnectNetwork and AutoUpdate 0), so the launcher shows
// the sample game's local news page and no update check is made. The floor's water views (its
// reflection and the view under it), shadow map and glare are switched off (ReflectLevel,
// ShadowEnable and GlareEnable 0) for their cost; a test of the floor's look sets them back.
class sample_install_t {
public:
    sample_install_t();

    const std::filesystem::path& program_folder() const { return program_folder_; }
    const std::filesystem::path& home() const { return home_; }
    std::filesystem::path write_folder() const;
    std::filesystem::path log_file() const;
    // Screenshots the program saved into the write folder's "ss" folder, in the order taken.
    std::vector<std::filesystem::path> screenshots() const;
    // The save files in the write folder's "save" folder, in name order.
    std::vector<std::filesystem::path> saves() const;
    // Packs a suite of test scripts (tests/e2e/suites/<suite>, sources as the data tool takes
    // them) into a test archive beside the program, with tests/e2e/suites/checks.lua put before
    // its entry script. Its entries are stamped later than any of the game's, so its
    // "script\start" replaces the game's entry script. A suite's "script\_global" is added to
    // the sample's global script (the sample's, the checks, then the suite's), so its hooks live
    // in every Lua state; a suite without "script\start" starts at the sample's title. The files
    // of a second suite, `overlay`, when given, are put over the first's (a broken data table for
    // a suite's script, say), except that the overlay's part of the global script comes after the
    // first's instead of replacing it.
    void add_test_archive(std::string_view suite, std::string_view overlay = {}) const;
    // Copies the game (the program, its data and any test archive) into another folder and
    // removes the first, as a player who moves the installation; the home folder with the
    // settings and the saves stays.
    void move_game_elsewhere();
    // When the running test has failed: the log, the screenshots and the saves are copied
    // into "e2e_output/<test name>" below the test's working folder, for a look afterwards.
    void keep_output_of_failure() const;
    // The settings store's value of the sub-key "main", read through the store's own code.
    std::optional<std::uint32_t> main_setting(std::string_view name) const;
    void set_main_setting(std::string_view name, std::uint32_t value) const;
    // The same of the sub-key "voice" (the speakers' settings).
    std::optional<std::uint32_t> voice_setting(std::string_view name) const;
    // The runs from now on write their sound output into the file answered, mixed in step with
    // the recording's clock (interleaved stereo floats at 44.1 kHz); each run starts it afresh.
    std::filesystem::path capture_sound();
    // The environment of a headless run: this home, the offscreen video driver, no sound device
    // (or the capture of the sound output), UTC as the time zone.
    std::map<std::string, std::string> environment() const;

private:
    std::optional<std::uint32_t> stored_dword(std::string_view key, std::string_view name) const;

    test::temp_folder folder_;
    std::filesystem::path program_folder_;
    std::filesystem::path home_;
    std::filesystem::path sound_capture_;
};

// The software renderer's cost is mostly its pixels, and the rules do not depend on the
// window. A run whose picture goldens need not be finer plays in the small window, a quarter of
// the standard one's pixels; a run that compares no picture with a golden plays in the least
// window, a quarter of the small one's. A recording's pointer moves are in the window's pixels.
struct window_size_t {
    std::uint32_t width;
    std::uint32_t height;
};
inline constexpr window_size_t standard_window{1280, 720};
inline constexpr window_size_t small_window{640, 360};
inline constexpr window_size_t least_window{320, 180};
void use_window(const sample_install_t& install, window_size_t size);
void use_small_window(const sample_install_t& install);
void use_least_window(const sample_install_t& install);

// The answers of the program's dialogs and menus for the runs while it lives, in order (the
// launcher's first), through the variable the dialogs read.
class dialog_answers_t {
public:
    explicit dialog_answers_t(const char* answers) { setenv("ORVANE_DIALOG_ANSWERS", answers, 1); }
    ~dialog_answers_t() { unsetenv("ORVANE_DIALOG_ANSWERS"); }
    dialog_answers_t(const dialog_answers_t&) = delete;
    dialog_answers_t& operator=(const dialog_answers_t&) = delete;
};

struct program_run_t {
    exit_t exit;
    std::vector<std::string> log_lines; // UTF-8, without line ends
    bool asked_to_close = false;
};

// How long a run of the recording may take before it counts as hung: a start-up allowance and a
// share for each of the recording's ticks. A replay draws its frames as fast as it can, and under
// the software renderer a dungeon frame takes about 60 ms of processor time, so a loaded machine
// needs nearly 100 ms a tick; the limit grows with the frames so that a long recording on a slow
// machine runs slower instead of failing. The test build stretches it further by its own factor.
std::chrono::milliseconds recording_limit(std::string_view replay);

// Runs the program on a recording of input and clock (platform/win/replay.h), written into the
// program folder as "replay.txt"; the recording ends the run with the desktop's close request and
// answers the quit question with Yes.
program_run_t run_replay(const sample_install_t& install, std::string_view replay);

// Starts the program on a recording and waits until its log holds a line starting with
// `ready_line` and the program has taken over the system's end request (SIGTERM, which ends it
// without a question); then sends it `signal` (by default that end request) and waits for its
// end. A program that ends by itself before gets nothing.
// The recording's ticks bound the wait, as for `run_replay`.
program_run_t run_until_ready(const sample_install_t& install, std::string_view replay, std::string_view ready_line,
                              int signal = SIGTERM);

// The log file's lines (code page 932 converted to UTF-8, CR LF taken off).
std::vector<std::string> read_log_lines(const std::filesystem::path& file);

} // namespace orvane::e2e
