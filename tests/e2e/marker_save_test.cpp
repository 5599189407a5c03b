// The units the player has seen, as the dungeon's automatic saves keep them ("marker" in the
// battle state): gathered on a walk through two rooms of the sample dungeon's first floor, and
// kept through a load of the save and the next save.
#include "e2e/golden_check.h"
#include "e2e/recorded_turns.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "foundation/ovd/ovd_value.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

// A key held for a moment: one step.
std::string step_line(long tick, std::string_view key)
{
    const std::string name(key);
    return std::to_string(tick) + " key " + name + " down\n" + std::to_string(tick + 6) + " key " + name + " up\n";
}

// The window menu opened with Alt+F10 (the run's dialog answers pick its command).
std::string window_menu(long tick)
{
    const auto at = [tick](long offset) { return std::to_string(tick + offset); };
    return at(-2) + " key Left Alt down\n" + at(0) + " key F10 down\n" + at(1) + " key F10 up\n" + at(3) + " key Left Alt up\n";
}

// The walk on the first floor (ticks of the least window's run): Right and Up step to the east
// door of the player's room; Right held follows the passage east to its bend and Up held north to
// the next; three steps Right reach the passage north, Up held follows it and Right held the short
// stretch east; three steps Up reach the second room's southern edge. The window menu then
// quick-saves and quick-loads (Y answers the load's question), and a standstill (Space with
// Return) is the turn after the load.
const std::string marker_walk = "ticks 2500\n" + step_line(300, "Right") + step_line(400, "Up") +
                                "500 key Right down\n700 key Right up\n"
                                "800 key Up down\n900 key Up up\n" +
                                step_line(1000, "Right") + step_line(1080, "Right") + step_line(1160, "Right") +
                                "1250 key Up down\n1380 key Up up\n"
                                "1450 key Right down\n1550 key Right up\n" +
                                step_line(1650, "Up") + step_line(1730, "Up") + step_line(1810, "Up") + window_menu(1950) +
                                window_menu(2050) + "2090 key Y down\n2091 key Y up\n"
                                "2300 key Space down\n2300 key Return down\n2301 key Return up\n2304 key Space up\n";

// The units of a save's floor by serial: row and cell, as "race <row> cell <x>,<z>".
std::map<std::int64_t, std::string> floor_units(const ovd::value_t& state)
{
    std::map<std::int64_t, std::string> units;
    for (const char* list : {"units", "lowers"}) {
        const ovd::value_t& saved = state[list];
        for (std::size_t index = 0; index < saved.size(); ++index) {
            const ovd::value_t& unit = saved[index];
            const auto number = [&](std::string_view key) { return std::to_string(unit[key].view().int_or(-1)); };
            units[unit["unit"].view().int_or(-1)] = "race " + number("race") + " cell " + number("x") + "," + number("z");
        }
    }
    return units;
}

// The units a save's marker list names, each as its row and cell on the saved floor, sorted.
std::vector<std::string> marked_units(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::binary_t marker = state["marker"].view().as_binary();
    if (!marker.ok)
        return {"no marker list"};
    const ovd::value_t list = ovd::decode(marker.first, marker.end, false);
    const std::map<std::int64_t, std::string> units = floor_units(state);
    std::vector<std::string> marked;
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::int64_t serial = list[index].view().int_or(-1);
        const auto found = units.find(serial);
        marked.push_back(found != units.end() ? found->second : "unit " + std::to_string(serial) + " not on the floor");
    }
    std::ranges::sort(marked);
    return marked;
}

// The player's cell in a save's battle state, as "x,z" of the floor grid.
std::string player_cell(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& units = state["units"];
    for (std::size_t index = 0; index < units.size(); ++index)
        if (units[index]["type"].view().int_or(-1) == 1)
            return std::to_string(units[index]["x"].view().int_or(-1)) + "," + std::to_string(units[index]["z"].view().int_or(-1));
    return "none";
}

std::filesystem::file_time_type written_at(const std::filesystem::path& save)
{
    return std::filesystem::last_write_time(save);
}

// The walk ends at the edge of the floor's second room, far out of sight of the first room's
// objects. The newest automatic save before the quick save lists the units seen in both rooms;
// the quick save, loaded, rebuilds the floor, and the automatic save of the turn after it lists
// them all again. The walk's last cell and the two lists (each unit by its row and cell) make the
// golden.
TEST(ScriptSuites, TheSavedMarkersListEveryUnitSeenOnAWalkAndComeBackWithALoad)
{
    // The launcher's start, then the window menu's "クイックセーブ" and "クイックロード".
    const e2e::dialog_answers_t answers("1,41001,41000");
    e2e::sample_install_t install;
    e2e::use_least_window(install);
    const auto run = e2e::run_suite(install, "battle_markers", marker_walk);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const std::vector<std::filesystem::path> all = install.saves();
    const auto quick = std::ranges::find(all, "save000.dat", &std::filesystem::path::filename);
    ASSERT_NE(quick, all.end()) << e2e::joined(run.log_lines);
    std::vector<std::filesystem::path> before, after;
    for (const std::filesystem::path& save : e2e::automatic_saves(all))
        (written_at(save) < written_at(*quick) ? before : after).push_back(save);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty()) << e2e::joined(run.log_lines);
    const auto newest = [](const std::vector<std::filesystem::path>& saves) {
        return *std::ranges::max_element(saves, {}, written_at);
    };
    const std::filesystem::path walked_save = newest(before);
    const std::vector<std::string> walked = marked_units(walked_save);
    const std::vector<std::string> reloaded = marked_units(newest(after));
    EXPECT_EQ(reloaded, walked) << "the units known before the load are known after it";
    EXPECT_EQ(e2e::lines_starting(run.log_lines, "grotto: resuming floor ").size(), 1u) << "the load rebuilt the floor";
    std::vector<std::string> lines = e2e::lines_starting(run.log_lines, "battle_markers: ");
    lines.push_back("walked to " + player_cell(walked_save));
    for (const std::string& unit : walked)
        lines.push_back("walked: " + unit);
    for (const std::string& unit : reloaded)
        lines.push_back("after the load: " + unit);
    e2e::expect_matches_text_golden(lines, "battle_markers");
    install.keep_output_of_failure();
}

INSTANTIATE_TEST_SUITE_P(BattleMarkers, SanitizedRoad, testing::Values(e2e::sanitized_road_t{"battle_markers", marker_walk, 600}),
                         e2e::road_name);

} // namespace
