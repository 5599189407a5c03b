#include "e2e/sample_run.h"

#include "platform/registry/registry.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace orvane::e2e {

namespace {

namespace fs = std::filesystem;

const char settings_key[] = "Software\\MarlinnWorks\\lorvik_1_trial\\main";
const char voice_key[] = "Software\\MarlinnWorks\\lorvik_1_trial\\voice";
// 2100-01-01 00:00:00 UTC: later than any source of the game was written.
const char test_archive_time[] = "4102444800";

// The sample game as the data tool builds it, made once for the test program's cases: each
// install copies it, so a case that changes its game's files leaves the next one's alone.
const fs::path& built_sample_game()
{
    static const test::temp_folder folder;
    static const fs::path game = [] {
        const fs::path built_game = folder / "game";
        const exit_t built = run_to_end({ORVANE_DATA_TOOL, "build-game", ORVANE_SAMPLE_DATA, built_game.string()},
                                        current_environment(), std::chrono::seconds(60));
        if (built.status != 0)
            throw std::runtime_error("the sample game did not build:\n" + built.output);
        return built_game;
    }();
    return game;
}

void place_program(const fs::path& folder)
{
    const fs::path program(ORVANE_PROGRAM);
    std::error_code error;
    fs::create_hard_link(program, folder / program.filename(), error);
    if (error)
        fs::copy_file(program, folder / program.filename());
}

// The game asks before it ends on a close request: the recording answers "はい" with its key Y
// a few ticks after its own close request. An end signal from outside asks nothing.
constexpr std::uint64_t answer_delay_ticks = 10;

std::string tap_yes(std::uint64_t tick)
{
    return std::to_string(tick) + " key Y down\n" + std::to_string(tick + 2) + " key Y up\n";
}

// The count of a line "ticks <count>", the last one as the recording's reader takes it (the
// words may also stand in a comment).
std::uint64_t recorded_ticks(std::string_view replay)
{
    std::istringstream lines{std::string(replay)};
    std::uint64_t ticks = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("ticks ", 0) == 0)
            ticks = std::stoull(line.substr(6));
    return ticks;
}

std::string answering_quit_question(std::string_view replay)
{
    std::string answered(replay);
    if (!answered.empty() && answered.back() != '\n')
        answered += '\n';
    return answered + tap_yes(recorded_ticks(replay) + answer_delay_ticks);
}

// The program started on a recording, which is written into the program folder.
child_process_t start_program(const sample_install_t& install, std::string_view replay)
{
    const fs::path file = install.program_folder() / "replay.txt";
    test::write_file_bytes(file, answering_quit_question(replay));
    auto environment = install.environment();
    environment["ORVANE_REPLAY"] = file.string();
    return child_process_t({(install.program_folder() / "lorvik_1").string()}, environment, install.program_folder());
}

// A folder's files in name order; none when there is no such folder.
std::vector<fs::path> files_in(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Where a screenshot stands in the order they were taken: the program names a shot by the second
// it was taken in ("260101_000006.png") and a later one of the same second with a count after it
// ("260101_000006(1).png"), which a plain name order would put first.
std::pair<std::string, long> shot_order(const fs::path& shot)
{
    const std::string stem = shot.stem().string();
    const std::size_t open = stem.find('(');
    if (open == std::string::npos || stem.back() != ')')
        return {stem, 0};
    return {stem.substr(0, open), std::strtol(stem.c_str() + open + 1, nullptr, 10)};
}

void read_log(const sample_install_t& install, program_run_t& run)
{
    if (fs::exists(install.log_file()))
        run.log_lines = read_log_lines(install.log_file());
}

} // namespace

sample_install_t::sample_install_t()
    : program_folder_(folder_ / "program"), home_(folder_ / "home")
{
    fs::create_directories(home_);
    fs::copy(built_sample_game(), program_folder_, fs::copy_options::recursive);
    place_program(program_folder_);
    set_main_setting("ConnectNetwork", 0);
    set_main_setting("AutoUpdate", 0);
    // The floor's water views, shadow map and glare more than double a dungeon frame's time
    // under the software renderer; only the test of the floor's look switches them back on.
    set_main_setting("ReflectLevel", 0);
    set_main_setting("ShadowEnable", 0);
    set_main_setting("GlareEnable", 0);
}

fs::path sample_install_t::write_folder() const
{
    return home_ / "Documents" / "MarlinnWorks" / "lorvik_1_trial";
}

fs::path sample_install_t::log_file() const
{
    return write_folder() / "lorvik_1.log";
}

std::vector<fs::path> sample_install_t::screenshots() const
{
    std::vector<fs::path> shots = files_in(write_folder() / "ss");
    std::stable_sort(shots.begin(), shots.end(),
                     [](const fs::path& a, const fs::path& b) { return shot_order(a) < shot_order(b); });
    return shots;
}

std::vector<fs::path> sample_install_t::saves() const
{
    return files_in(write_folder() / "save");
}

void sample_install_t::add_test_archive(std::string_view suite, std::string_view overlay) const
{
    // The suite's own files (the overlay's over them), its entry script with the shared check
    // lines put before it, and its part of the global script after the sample's own global script
    // and those lines.
    const fs::path suites(ORVANE_E2E_SUITES);
    const fs::path source = folder_ / "suite";
    fs::remove_all(source);
    fs::copy(suites / suite, source, fs::copy_options::recursive);
    if (!overlay.empty())
        fs::copy(suites / overlay, source, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const std::string checks = test::read_file_bytes(suites / "checks.lua");
    const fs::path entry_script = fs::path("script") / "start.lua";
    if (fs::exists(source / entry_script))
        test::write_file_bytes(source / entry_script, checks + test::read_file_bytes(suites / suite / entry_script));
    const fs::path global_script = fs::path("script") / "_global.lua";
    if (fs::exists(source / global_script)) {
        std::string suite_part;
        for (const std::string_view part : {suite, overlay})
            if (!part.empty() && fs::is_regular_file(suites / part / global_script))
                suite_part += test::read_file_bytes(suites / part / global_script) + "\n";
        test::write_file_bytes(source / global_script,
                               test::read_file_bytes(fs::path(ORVANE_SAMPLE_DATA) / "game00" / global_script) + "\n" +
                                   checks + suite_part);
    }
    const exit_t built = run_to_end({ORVANE_DATA_TOOL, "build-archive", source.string(),
                                     (program_folder_ / "game90.pak").string(), "--time", test_archive_time},
                                    current_environment(), std::chrono::seconds(60));
    if (built.status != 0)
        throw std::runtime_error("the test archive did not build:\n" + built.output);
}

void sample_install_t::move_game_elsewhere()
{
    const fs::path moved = folder_ / "moved" / "game";
    fs::create_directories(moved.parent_path());
    fs::copy(program_folder_, moved, fs::copy_options::recursive);
    fs::remove_all(program_folder_);
    program_folder_ = moved;
}

void sample_install_t::keep_output_of_failure() const
{
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (!test || !testing::Test::HasFailure())
        return;
    const fs::path output = fs::current_path() / "e2e_output" / (std::string(test->test_suite_name()) + "." + test->name());
    std::error_code ignored;
    fs::remove_all(output, ignored);
    fs::create_directories(output);
    for (const char* kept : {"lorvik_1.log", "ss", "save"})
        if (fs::exists(write_folder() / kept))
            fs::copy(write_folder() / kept, output / kept, fs::copy_options::recursive, ignored);
    std::cerr << "kept the run's output in " << output.string() << "\n";
}

std::optional<std::uint32_t> sample_install_t::main_setting(std::string_view name) const
{
    return stored_dword(settings_key, name);
}

std::optional<std::uint32_t> sample_install_t::voice_setting(std::string_view name) const
{
    return stored_dword(voice_key, name);
}

std::optional<std::uint32_t> sample_install_t::stored_dword(std::string_view key, std::string_view name) const
{
    platform::registry::set_root(home_ / ".config");
    const auto value = platform::registry::query_value(key, name);
    platform::registry::set_root({});
    if (!value || value->type != platform::registry::REG_DWORD || value->data.size() != 4)
        return std::nullopt;
    std::uint32_t number = 0;
    std::memcpy(&number, value->data.data(), 4);
    return number;
}

void sample_install_t::set_main_setting(std::string_view name, std::uint32_t value) const
{
    std::string data(4, '\0');
    std::memcpy(data.data(), &value, 4);
    platform::registry::set_root(home_ / ".config");
    const bool stored = platform::registry::set_value(settings_key, name, platform::registry::REG_DWORD, data);
    platform::registry::set_root({});
    if (!stored)
        throw std::runtime_error("the setting " + std::string(name) + " cannot be stored");
}

void use_window(const sample_install_t& install, window_size_t size)
{
    install.set_main_setting("ScreenWidth", size.width);
    install.set_main_setting("ScreenHeight", size.height);
}

void use_small_window(const sample_install_t& install) { use_window(install, small_window); }

void use_least_window(const sample_install_t& install) { use_window(install, least_window); }

std::map<std::string, std::string> sample_install_t::environment() const
{
    auto environment = current_environment();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_DOCUMENTS_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.erase(name);
    environment["HOME"] = home_.string();
    environment["SDL_VIDEODRIVER"] = "offscreen";
    environment["SDL_AUDIODRIVER"] = "dummy";
    environment["ALSOFT_DRIVERS"] = "null";
    environment["TZ"] = "UTC";
    if (!sound_capture_.empty())
        environment["ORVANE_SOUND_CAPTURE"] = sound_capture_.string();
    return environment;
}

fs::path sample_install_t::capture_sound()
{
    sound_capture_ = folder_ / "sound.f32";
    return sound_capture_;
}

std::vector<std::string> read_log_lines(const fs::path& file)
{
    const std::string text = test::read_file_bytes(file);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        auto end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(platform::text::cp932_to_utf8(text.substr(start, end - start)));
        start = end + 2;
    }
    return lines;
}

std::chrono::milliseconds recording_limit(std::string_view replay)
{
    constexpr std::chrono::seconds start_up{60};
    constexpr std::chrono::milliseconds per_tick{100};
    return start_up + per_tick * recorded_ticks(replay);
}

program_run_t run_replay(const sample_install_t& install, std::string_view replay)
{
    program_run_t run;
    run.exit = start_program(install, replay).wait(recording_limit(replay));
    read_log(install, run);
    return run;
}

program_run_t run_until_ready(const sample_install_t& install, std::string_view replay, std::string_view ready_line,
                              int signal)
{
    program_run_t run;
    child_process_t child = start_program(install, replay);
    auto ready = [&] {
        if (run.asked_to_close || !child.catches(SIGTERM) || !fs::exists(install.log_file()))
            return false;
        for (const auto& line : read_log_lines(install.log_file()))
            if (line.rfind(ready_line, 0) == 0)
                return true;
        return false;
    };
    run.exit = child.wait(recording_limit(replay), [&] {
        if (ready()) {
            child.send(signal);
            run.asked_to_close = true;
        }
    });
    read_log(install, run);
    return run;
}

} // namespace orvane::e2e
