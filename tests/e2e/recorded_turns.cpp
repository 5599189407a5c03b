#include "e2e/recorded_turns.h"

#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "foundation/ovd/ovd_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <utility>

namespace orvane::e2e {

namespace {

// A monster's skill choice draws from its controller's second and third generators and clears
// its counter; where the turns leave them shows that the choice replays. Positions in the saved
// "ai" array, the format version first.
std::string monster_choice_streams(const ovd::value_t& ai)
{
    constexpr std::size_t random_2 = 10;
    constexpr std::size_t counter_b = 15;
    constexpr std::size_t random_3 = 32;
    const auto state = [&](std::size_t position) {
        return std::to_string(std::uint64_t(ai[position].view().as_int64()));
    };
    return " random_2 " + state(random_2) + " random_3 " + state(random_3) + " counter_b " +
           std::to_string(ai[counter_b].view().int_or(-1));
}

} // namespace

std::string paced(const std::string& recording, long factor, long after)
{
    constexpr long burst_gap = 25;
    std::istringstream lines(recording);
    std::string line;
    std::string out;
    long first = -1, last = -1, burst_start = 0, burst_moved = 0, ticks = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string head;
        fields >> head;
        if (head == "ticks") {
            fields >> ticks;
            continue;
        }
        const long tick = std::stol(head);
        if (first < 0)
            first = tick;
        if (last < 0 || tick - last > burst_gap) {
            burst_start = tick;
            burst_moved = first + (tick - first) * factor;
        }
        last = tick;
        out += std::to_string(burst_moved + (tick - burst_start)) + line.substr(head.size()) + "\n";
    }
    return "ticks " + std::to_string(first + (ticks - first) * factor + after) + "\n" + out;
}

std::string at_half_frame_rate(const std::string& recording)
{
    std::istringstream lines(recording);
    std::string line;
    std::string out;
    double step = 1.0 / 60.0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string head;
        fields >> head;
        if (head.empty() || head[0] == '#') {
            out += line + "\n";
        } else if (head == "step") {
            fields >> step;
        } else if (head == "ticks") {
            long ticks = 0;
            fields >> ticks;
            out += "ticks " + std::to_string((ticks + 1) / 2) + "\n";
        } else {
            // A release rounds up, so a tap one tick long still spans a frame.
            const long tick = std::stol(head);
            const bool release = line.size() >= 3 && line.compare(line.size() - 3, 3, " up") == 0;
            out += std::to_string(release ? (tick + 1) / 2 : tick / 2) + line.substr(head.size()) + "\n";
        }
    }
    std::ostringstream doubled;
    doubled.precision(17);
    doubled << "step " << 2 * step << "\n";
    return doubled.str() + out;
}

std::string with_screenshot_at(long tick, const std::string& recording)
{
    const std::size_t first_event = recording.find('\n') + 1;
    const std::string at = std::to_string(tick);
    return recording.substr(0, first_event) + at + " key PrintScreen down\n" + std::to_string(tick + 1) +
           " key PrintScreen up\n" + recording.substr(first_event);
}

shot_plan_t with_screenshots(std::string recording, const std::vector<std::pair<long, std::string_view>>& shots)
{
    shot_plan_t plan{std::move(recording), {}};
    for (const auto& [tick, golden] : shots) {
        plan.recording = with_screenshot_at(tick, plan.recording);
        plan.goldens.push_back(golden);
    }
    return plan;
}

std::filesystem::path newest_automatic_save(const std::vector<std::filesystem::path>& saves)
{
    std::filesystem::path newest;
    for (const auto& save : saves) {
        const std::string name = save.filename().string();
        if (name.size() == 11 && name.starts_with("save1") && name.ends_with(".dat") && name.substr(4, 3) <= "109")
            newest = save;
    }
    return newest;
}

std::string without_line_end(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::vector<std::string> battle_golden_lines(const std::filesystem::path& save)
{
    const std::filesystem::path scratch = save.parent_path();
    const std::vector<std::uint8_t> battle = record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& units = state["units"];
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const ovd::value_t& unit = units[index];
        const auto number = [&](std::string_view key) { return std::to_string(unit[key].view().int_or(-1)); };
        std::string line = "unit race " + number("race") + " type " + number("type") + " cell " + number("x") + "," +
                           number("z") + " facing " + number("r");
        if (const ovd::binary_t own = unit["npc"].view().as_binary(); own.ok && own.first != own.end) {
            line += " state " + without_line_end(dump_document({own.first, own.end}, scratch));
            if (unit["ai"].is_array())
                line += monster_choice_streams(unit["ai"]);
        }
        lines.push_back(line);
    }
    lines.push_back("party " + without_line_end(dump_document(record_member(save, "status"), scratch)));
    return lines;
}

turns_golden_t suite_lines_then(std::string prefix, std::vector<std::string> (*saved)(const std::filesystem::path&))
{
    return [prefix = std::move(prefix), saved](const std::vector<std::string>& log_lines,
                                              const std::filesystem::path& newest) {
        std::vector<std::string> lines = lines_starting(log_lines, prefix);
        std::ranges::copy(saved(newest), std::back_inserter(lines));
        return lines;
    };
}

std::vector<std::string> expect_turns_replay(std::string_view suite, std::string_view recording,
                                             std::string_view golden, const turns_golden_t& golden_lines,
                                             const std::vector<std::string_view>& shot_goldens,
                                             std::string_view second_recording)
{
    sample_install_t install;
    if (shot_goldens.empty())
        use_least_window(install);
    else
        use_small_window(install);
    const auto one = run_suite(install, suite, recording);
    expect_normal_run(install, one);
    expect_script_passed(read_script_report(one.log_lines));
    expect_no_missing_port(one.log_lines);
    expect_first_pass_ended(one.log_lines);
    const auto saves = named_contents(install.saves());
    const std::filesystem::path newest = newest_automatic_save(install.saves());
    if (newest.empty()) {
        ADD_FAILURE() << "no automatic save\n" << joined(one.log_lines);
        return one.log_lines;
    }
    try {
        expect_matches_text_golden(golden_lines(one.log_lines, newest), golden);
        expect_shots_match_goldens(install.screenshots(), shot_goldens);
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();

    std::filesystem::remove_all(install.write_folder());
    // The second run is compared by what its saves hold, not by its pictures, so it plays in the
    // least window.
    use_least_window(install);
    if (second_recording.empty()) {
        const auto two = run_replay(install, recording);
        expect_normal_run(install, two);
        EXPECT_TRUE(without_thumbnails(named_contents(install.saves())) == without_thumbnails(saves))
            << "the second run's saves differ";
    } else {
        // Another frame rate shows other frames: the saves' pictures differ, the state does not.
        const auto two = run_replay(install, second_recording);
        expect_normal_run(install, two);
        const std::filesystem::path newest_two = newest_automatic_save(install.saves());
        EXPECT_EQ(newest_two.filename(), newest.filename());
        if (!newest_two.empty()) {
            EXPECT_EQ(golden_lines(two.log_lines, newest_two), golden_lines(one.log_lines, newest));
        }
    }
    install.keep_output_of_failure();
    return one.log_lines;
}

} // namespace orvane::e2e
