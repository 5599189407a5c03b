// Recorded player turns on the sample dungeon's first floor: the radar and arrow keys, and the
// battle suites' monsters, traps and runes acting beside the player. A replay's log lines and
// automatic saves make its golden, and a second run of the same recording gives the same saves.
// A recording's frame count ends it about a second after its last turn has played (the floor
// ready for the player's input again, as a trial run logging each change of that found) or after
// its last screenshot, whichever comes later.
#include "e2e/golden_check.h"
#include "e2e/recorded_turns.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/saved_sections.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"
#include "foundation/ovd/ovd_value.h"
#include "images/golden_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

using e2e::battle_golden_lines;
using e2e::expect_first_pass_ended;
using e2e::expect_no_missing_port;
using e2e::expect_turns_replay;
using e2e::lines_starting;
using e2e::newest_automatic_save;
using e2e::paced;
using e2e::run_suite;
using e2e::shot_plan_t;
using e2e::suite_lines_then;
using e2e::turns_golden_t;
using e2e::use_least_window;
using e2e::use_small_window;
using e2e::with_screenshot_at;
using e2e::with_screenshots;
using e2e::without_line_end;

// The recorded player turns of the suite "battle" on the sample dungeon's first floor: with Tab
// held, Up turns the player towards the foe to the north; Return attacks it twice;
// Space with Return stays; Down held for a moment steps south.
constexpr char battle_turns[] = "ticks 750\n"
                                "200 key Tab down\n"
                                "202 key Up down\n"
                                "207 key Up up\n"
                                "210 key Tab up\n"
                                "300 key Return down\n"
                                "301 key Return up\n"
                                "400 key Return down\n"
                                "401 key Return up\n"
                                "500 key Space down\n"
                                "500 key Return down\n"
                                "501 key Return up\n"
                                "504 key Space up\n"
                                "600 key Down down\n"
                                "608 key Down up\n";

// What the floor script says when the dungeon tells it of a capture, youkon or a kotodama.
std::vector<std::string> map_event_lines(const std::vector<std::string>& log_lines)
{
    std::vector<std::string> lines;
    for (const auto& line : log_lines)
        for (const char* told : {"grotto: captured ", "grotto: youkon ", "grotto: kotodama "})
            if (line.starts_with(told))
                lines.push_back(line);
    return lines;
}

constexpr std::int64_t player_type = 1;
constexpr std::int64_t companion_type = 2;

// The units in a save's battle state: their rows, side flags and cells of the floor grid.
struct saved_unit_t {
    std::int64_t race;
    std::int64_t type;
    std::int64_t x;
    std::int64_t z;
};
std::vector<saved_unit_t> saved_units(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& units = state["units"];
    std::vector<saved_unit_t> found;
    for (std::size_t index = 0; index < units.size(); ++index) {
        const auto number = [&](std::string_view key) { return units[index][key].view().int_or(-1); };
        found.push_back({number("race"), number("type"), number("x"), number("z")});
    }
    return found;
}

// Those of one side (`type`).
std::vector<saved_unit_t> saved_units(const std::filesystem::path& save, std::int64_t type)
{
    std::vector<saved_unit_t> units = saved_units(save);
    std::erase_if(units, [type](const saved_unit_t& unit) { return unit.type != type; });
    return units;
}

// The cell of the first unit of the type in a save's battle state, as "x,z" of the floor grid.
std::string saved_unit_cell(const std::filesystem::path& save, std::int64_t type)
{
    const std::vector<saved_unit_t> units = saved_units(save, type);
    return units.empty() ? "none" : std::to_string(units[0].x) + "," + std::to_string(units[0].z);
}

// How many things (floor items, traps, marks) lie on the floor in a save's battle state.
std::size_t saved_lower_count(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    return ovd::decode(battle.data(), battle.data() + battle.size(), false)["lowers"].size();
}

// The thing at hand on the sample dungeon's first floor (suite camp_dungeon_items): a buckler laid
// under the player is listed by the camp's command for what lies underfoot (Escape, Down, Return)
// and picked up (Up three times, from equip round past the close marker and the swap, Return);
// the camp then closes (Escape). The cursor does not pass the throws: the sample's throw preview
// has no reach row for the buckler and would log a fault. The pick-up takes no
// turn and is saved at once: the newest automatic save holds one thing fewer on the floor than the
// floor's own first save, and the scripts find the buckler in the bag. Then the party's reading
// scroll appraises its unidentified ring through the first shortcut key: the camp (Escape), the
// belongings (Return), the scroll (Down), its registration for everyone (1, Return), the list and
// the camp closed (Escape twice); on the floor the key opens the shortcut list and again chooses
// the scroll, whose appraisal picker opens on the scroll itself: Down reaches the ring and Return
// identifies it, using the scroll up (the scripts read both).
const std::string camp_items_turns = "ticks 700\n"
                                     "300 key Escape down\n302 key Escape up\n"
                                     "330 key Down down\n332 key Down up\n"
                                     "340 key Return down\n342 key Return up\n"
                                     "350 key Up down\n352 key Up up\n"
                                     "356 key Up down\n358 key Up up\n"
                                     "362 key Up down\n364 key Up up\n"
                                     "390 key Return down\n392 key Return up\n"
                                     "420 key Escape down\n422 key Escape up\n" +
                                     e2e::tap(450, "Escape") + e2e::tap(480, "Return") + e2e::tap(490, "Down") +
                                     e2e::tap(500, "1") + e2e::tap(510, "Return") + e2e::tap(520, "Escape") +
                                     e2e::tap(530, "Escape") + e2e::tap(560, "1") + e2e::tap(590, "1") +
                                     e2e::tap(620, "Down") + e2e::tap(632, "Return");

TEST(ScriptSuites, TheCampPicksUpTheItemUnderfootAndSavesAtOnce)
{
    e2e::sample_install_t install;
    use_least_window(install);
    const auto run = run_suite(install, "camp_dungeon_items", camp_items_turns);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    EXPECT_EQ(lines_starting(run.log_lines, "camp items: "), std::vector<std::string>{"camp items: buckler laid true"});
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    EXPECT_EQ(saved_lower_count(saves[1]) + 1, saved_lower_count(saves[0]));
    install.keep_output_of_failure();
}

// A cell of the floor grid as "x,z".
std::string cell_text(std::pair<int, int> cell)
{
    return std::to_string(cell.first) + "," + std::to_string(cell.second);
}

// The radar keys and the arrow keys on the sample dungeon's first floor. End steps the radar mode
// forward (from the unset 2 to 3) and C back to 2: each writes the automatic save at once, with
// game variable 5 as it now stands and no turn taken. Then Down and Left, each held for a moment,
// walk the player south and then west, a cell a turn while the key is held, each step ending in
// its save; the floor's script functions read the player's cell where the newest save has it
// (less the margin of 2). The recording is paced like the other recorded turns, so the second
// step's key does not come while the first step still plays on screen. Screenshots show the
// whole floor's map after End and the small map after C; one while the first step south plays
// shows the player between two cells, and one after the walk the companion come after it.
TEST(ScriptSuites, TheRadarKeysSaveAtOnceAndTheArrowKeysWalkThePlayer)
{
    constexpr std::size_t radar_variable = 5;
    constexpr long full_map = 500;
    constexpr long small_map = 800;
    constexpr long mid_step = 906;
    constexpr long after_walk = 1320;
    e2e::sample_install_t install;
    use_small_window(install);
    const std::string walk = with_screenshot_at(mid_step, with_screenshot_at(after_walk, paced("ticks 800\n"
                                                                                                "300 key End down\n"
                                                                                                "301 key End up\n"
                                                                                                "400 key C down\n"
                                                                                                "401 key C up\n"
                                                                                                "500 key Down down\n"
                                                                                                "506 key Down up\n"
                                                                                                "600 key Left down\n"
                                                                                                "606 key Left up\n")));
    const std::string recording = with_screenshot_at(full_map, with_screenshot_at(small_map, walk));
    const auto run = run_suite(install, "battle", recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    std::vector<std::int64_t> radar_modes;
    std::vector<std::string> cells;
    for (const auto& save : e2e::automatic_saves(install.saves())) {
        radar_modes.push_back(e2e::saved_game_variable(save, radar_variable));
        cells.push_back(saved_unit_cell(save, player_type));
    }
    // The floor's own save, one for each radar key, then one for each step.
    ASSERT_GE(radar_modes.size(), 5u) << e2e::joined(run.log_lines);
    EXPECT_EQ(std::vector<std::int64_t>(radar_modes.begin(), radar_modes.begin() + 3), (std::vector<std::int64_t>{0, 3, 2}));
    EXPECT_EQ(std::count(radar_modes.begin() + 3, radar_modes.end(), 2), std::ptrdiff_t(radar_modes.size() - 3));
    ASSERT_NE(cells.front(), "none");
    const std::size_t comma = cells.front().find(',');
    std::pair<int, int> at{std::stoi(cells.front().substr(0, comma)), std::stoi(cells.front().substr(comma + 1))};
    EXPECT_EQ(cells[1], cells[0]);
    EXPECT_EQ(cells[2], cells[0]);
    // Each step's save is one cell on from the one before: south while Down was held, then west.
    std::vector<std::string> walked;
    std::size_t south_steps = 0;
    for (std::size_t index = 3; index < cells.size(); ++index) {
        const std::pair<int, int> south{at.first, at.second + 1};
        const std::pair<int, int> west{at.first - 1, at.second};
        const bool going_south = index == 3 || (cells[index] == cell_text(south) && south_steps == index - 3);
        at = going_south ? south : west;
        south_steps += going_south;
        walked.push_back(cell_text(at));
    }
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 3, cells.end()), walked);
    EXPECT_LT(south_steps, walked.size()) << "Left walks too";
    EXPECT_EQ(lines_starting(run.log_lines, "battle: the player stands at "),
              std::vector<std::string>{"battle: the player stands at " + cell_text({at.first - 2, at.second - 2})});
    e2e::expect_shots_match_goldens(install.screenshots(),
                                    {"battle_radar_full", "battle_radar_mini", "battle_mid_step",
                                     "battle_companion_trail"});
    install.keep_output_of_failure();
}

// Left held walks the player west onto its companion's cell and one cell on: the companion takes
// the player's footprint in the same turn, so that no save of the walk has the two on one cell.
TEST(ScriptSuites, APlayerWalkingOntoItsCompanionTradesCellsWithIt)
{
    e2e::sample_install_t install;
    use_least_window(install);
    // Two taps, the second once the first step has played: a step taken in the moment the last
    // one's playback ends would defer that one's save to the end of the walk.
    const auto run = run_suite(install, "battle",
                               "ticks 600\n300 key Left down\n306 key Left up\n400 key Left down\n406 key Left up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    std::vector<std::string> player, companion;
    for (const auto& save : e2e::automatic_saves(install.saves())) {
        player.push_back(saved_unit_cell(save, player_type));
        companion.push_back(saved_unit_cell(save, companion_type));
    }
    // The floor's own save, then one for each step.
    ASSERT_EQ(player.size(), 3u) << e2e::joined(run.log_lines);
    EXPECT_EQ(companion[0], player[1]) << "the player's first step goes onto the companion's cell";
    EXPECT_EQ(companion[1], player[0]) << "the companion takes the player's footprint";
    EXPECT_EQ(companion[2], player[1]);
    install.keep_output_of_failure();
}

// The rules' turns: the recording plays the player's steps, a turn towards a foe, attacks and a
// standstill on the sample dungeon's first floor through the floor controller, the turn step
// and the rules; every turn ends in an automatic save. The newest holds the golden's units and
// party record, no battle port is missing, and a second run of the recording gives the same
// save bytes. A screenshot before the first turn shows the party and the monsters standing on
// their cells.
TEST(ScriptSuites, TheRulesPlayRecordedPlayerTurnsOnTheDungeonsFirstFloorTheSameOnEveryRun)
{
    expect_turns_replay(
        "battle", with_screenshot_at(150, paced(battle_turns)), "battle_turns",
        [](const std::vector<std::string>&, const std::filesystem::path& newest) { return battle_golden_lines(newest); },
        {"battle_floor_start"});
}

// With the option to always show the battle's texts off, the name of the trap beside the player
// stands under it only while Ctrl, the fast-forward key, is held: a screenshot before it is
// held and one while it is, each against its golden; the monsters' HP gauges show in both. The
// name is small text, which the small window would leave to a single golden cell, so this run
// keeps the standard window.
TEST(ScriptSuites, WithTheTextsOptionOffCtrlShowsTheTrapsName)
{
    e2e::sample_install_t install;
    install.set_main_setting("BtlTextVisible", 0);
    const auto run = run_suite(install, "battle",
                               "ticks 300\n"
                               "150 key PrintScreen down\n"
                               "151 key PrintScreen up\n"
                               "200 key Left Ctrl down\n"
                               "205 key PrintScreen down\n"
                               "206 key PrintScreen up\n"
                               "210 key Left Ctrl up\n");
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    e2e::expect_shots_match_goldens(install.screenshots(), {"battle_texts_off", "battle_texts_ctrl"});
    install.keep_output_of_failure();
}

// The recorded player turns of the suite "battle_effects", on the first floor with the effects'
// monsters placed around the player: Return strikes the ooze ahead (south), which splits; with
// Tab held, Down turns the player south again (a bitten player faces its biter), and Return
// strikes the half that took the ooze's place, which falls; Space with Return stays three times; then
// the developers' word "win" (typed with the Applications key held) fells every enemy left, and a
// last stay starts the turn whose automatic save shows the floor without them.
// A standstill recorded at the tick: Space held while Return is tapped.
std::string standstill_at(int tick)
{
    const auto at = [tick](int offset) { return std::to_string(tick + offset); };
    return at(0) + " key Space down\n" + at(0) + " key Return down\n" + at(1) + " key Return up\n" + at(4) +
           " key Space up\n";
}

// Many monsters act between the player's turns here: each press comes a second after the turn
// before has played at either frame rate (the longest, the monsters' answers to the third stay,
// takes 7.2 s at 30 frames a second); the run ends 1.5 s after the last turn's start, whose
// save is written within 0.3 s. The fifteen deaths the word shows hold no turn up.
const std::string effect_turns = std::string("ticks 2720\n"
                                             "300 key Return down\n"
                                             "301 key Return up\n"
                                             "750 key Tab down\n"
                                             "752 key Down down\n"
                                             "757 key Down up\n"
                                             "760 key Tab up\n"
                                             "790 key Return down\n"
                                             "791 key Return up\n") +
                                 standstill_at(1190) + standstill_at(1600) + standstill_at(2010) +
                                 "2510 key Application down\n"
                                 "2530 text win\n"
                                 "2550 key Application up\n" + standstill_at(2630);

// What the effects' golden holds besides the units and the party record: the party's inventory,
// the floor's objects (row, cell and, for an item, its count) and the floor's alarm.
std::vector<std::string> floor_effect_lines(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    std::vector<std::string> lines{"inventory " +
                                   without_line_end(e2e::dump_document(e2e::record_member(save, "items"), save.parent_path()))};
    const ovd::value_t& lowers = state["lowers"];
    for (std::size_t index = 0; index < lowers.size(); ++index) {
        const ovd::value_t& lower = lowers[index];
        const auto number = [&](std::string_view key) { return std::to_string(lower[key].view().int_or(-1)); };
        std::string line = "floor object race " + number("race") + " cell " + number("x") + "," + number("z");
        if (lower["item"].is_object())
            line += " count " + std::to_string(lower["item"]["count"].view().int_or(-1));
        lines.push_back(line);
    }
    const ovd::value_t& alert = state["alert"];
    std::string line = "alert";
    for (std::size_t index = 0; index < alert.size(); ++index) {
        std::ostringstream value;
        value << ' ' << alert[index].view().as_double(-1.0);
        line += value.str();
    }
    lines.push_back(line);
    return lines;
}

// What the party keeps of a fight: the player's level record (level, best level, experience),
// the money (game variable 3), the kinds remembered as felled and the experience noted by kind.
std::vector<std::string> reward_lines(const std::filesystem::path& save)
{
    std::vector<std::string> lines;
    for (const char* member : {"pc", "kill", "bexp"})
        lines.push_back(std::string(member) + " " +
                        without_line_end(e2e::dump_document(e2e::record_member(save, member), save.parent_path())));
    constexpr std::size_t money = 3;
    lines.push_back("money " + std::to_string(e2e::saved_game_variable(save, money)));
    return lines;
}

// A save after a fight: its units and party record, inventory, floor objects and alarm, and what
// the party keeps of the fight.
std::vector<std::string> saved_fight_lines(const std::filesystem::path& save)
{
    std::vector<std::string> lines = battle_golden_lines(save);
    std::ranges::copy(floor_effect_lines(save), std::back_inserter(lines));
    std::ranges::copy(reward_lines(save), std::back_inserter(lines));
    return lines;
}

// The effects' turns: beside the player the pickpocket robs the party, the jostler knocks the
// rest of its items onto the floor, the howler calls rats and raises the alarm, and the ooze the
// player strikes splits into halves, one of which falls. The floor script's counts of the units
// that fell (told by the "kill" event with "BtlParam" and "BtlResult"), its answer to a youkon a
// fall leaves (the "youkon" event with its amount in "BtlArg1"; none is left in this run), the
// newest automatic save's units and party record, the inventory, the floor's objects and its alarm
// make the golden, and a second run at 30 frames a second instead of 60 gives the same: the
// effects draw from a generator of their own, so neither their plays nor the frame rate move the
// rules' outcome.
TEST(ScriptSuites, TheEffectsMonstersActBesideThePlayerTheSameAtEitherFrameRate)
{
    expect_turns_replay("battle_effects", effect_turns, "battle_effects",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_effects: ");
                            std::ranges::copy(map_event_lines(log_lines), std::back_inserter(lines));
                            std::ranges::copy(saved_fight_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        {}, e2e::at_half_frame_rate(effect_turns));
}

// Player turns that strike once at what lies ahead (Return), then stay (Space with Return).
const std::string strike_then_stay_turns = std::string("ticks 520\n"
                                                       "300 key Return down\n"
                                                       "301 key Return up\n") +
                                           standstill_at(400);

// The fight's player turns: Return strikes the half ahead (south); with Tab held, Right and Down
// turn the player south-east, and Return strikes the half there; Down steps onto the salve the
// first half left, which the player picks up.
const std::string fight_turns = "ticks 600\n"
                                "300 key Return down\n301 key Return up\n"
                                "400 key Tab down\n402 key Right down\n402 key Down down\n"
                                "407 key Right up\n407 key Down up\n410 key Tab up\n"
                                "430 key Return down\n431 key Return up\n"
                                "530 key Down down\n536 key Down up\n";

// A fight to its end: the player fells the two mutant ooze halves beside it, and the party keeps
// what the defeats give, the experience, level, money and deviltry points and the kind remembered
// as felled; the first fall lifts the player, one point short of it, to level 2. The first half
// leaves its family's word, which the floor script keeps as found, so the
// second leaves youkon; both rise over the player's cell with their log lines, and the floor
// script tells of each. The first half's salve lies where it fell until the player steps onto it
// and picks it up, its picture rising over the cell. The taunter beside the player jeers at it and
// stirs its fury (kept in the saves), a drain flying from the player back to the taunter and a red
// column rising on the player; the drowsy grub dozes with the sleep icon beside its head;
// the archer shoots arrows at the companion rat between it and the player, and the spitter
// poisons the player, who shows the poison mark and loses points every turn.
// Screenshots show the player's swing with the spark of its hit (0.15 s after the blow lands at
// tick 319), the level gained (the word with its echoes and the rising number), the floor after
// the first half has fallen (the salve's bag where it stood), an arrow arriving at the companion
// while a jeer's drain homes in on the taunter over the player's red column,
// the word rising over the poisoned player while the second half's number rises, the youkon
// rising with the player's gauge and number fallen after the monsters' blows and the damage and
// poison lines logged, the salve's picture and a blow's miss word. The placement,
// the floor script's map events, the newest automatic save's units, party record, inventory, floor
// objects and rewards make the golden, and a second run gives the same saves.
TEST(ScriptSuites, TheFoeThePlayerFellsLeavesItsRewardsAndItsItemTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {
        {328, "battle_fight_attack"}, {376, "battle_fight_level"},  {430, "battle_fight_fallen"},
        {508, "battle_fight_arrow"},  {700, "battle_fight_word"},   {900, "battle_fight_youkon"},
        {1025, "battle_fight_item"},  {1156, "battle_fight_miss"}};
    const shot_plan_t plan = with_screenshots(paced(fight_turns), shots);
    expect_turns_replay("battle_fight", plan.recording, "battle_fight",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_fight: ");
                            std::ranges::copy(map_event_lines(log_lines), std::back_inserter(lines));
                            std::ranges::copy(saved_fight_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// A held machine gun in a fight: the spark gunner south of the player is an effect puppet whose
// body is the machine gun (effect 209), handed back unregistered. The puppet's holder registers it
// once as the gunner shows on the floor's first frames, the loops let it go when its strip has
// grown, and the holder deletes it as the gunner the player fells fades out; the run ends normally
// with every check passed. A screenshot while the gun flashes (its flash, glow and bullet last a
// quarter of a second from the third frame on), and the newest automatic save's units, make the
// goldens; a second run gives the same saves.
TEST(ScriptSuites, TheSparkGunnersHeldMachineGunShowsAndGoesWithItsGunner)
{
    constexpr long gun_flashing = 10;
    expect_turns_replay("battle_gun", with_screenshot_at(gun_flashing, paced(strike_then_stay_turns)), "battle_gun",
                        suite_lines_then("battle_gun: ", battle_golden_lines), {"battle_gun_flash"});
}

// A monster's death on screen: the ooze half the player strikes (south, carrying nothing, so no
// dropped item covers its cell) fades out over half a second after its blow and is gone from the
// floor. Screenshots halfway through the fade and after it, and the newest automatic save's units,
// make the goldens.
TEST(ScriptSuites, TheFoeThePlayerFellsFadesOutOnScreen)
{
    constexpr long mid_fade = 364;
    constexpr long after_fade = 420;
    expect_turns_replay("battle_fade", with_screenshot_at(mid_fade, with_screenshot_at(after_fade, paced(strike_then_stay_turns))),
                        "battle_fade", suite_lines_then("battle_fade: ", battle_golden_lines),
                        {"battle_fade_mid", "battle_fade_after"});
}

// The recorded player turns of the suite "battle_capture", on the first floor with a cave
// pickpocket beside the grotto tamer: Space with Return stays four times.
const std::string capture_turns =
    "ticks 700\n" + standstill_at(300) + standstill_at(400) + standstill_at(500) + standstill_at(600);

// The capture's turns: the tamer binds the pickpocket beside it, which joins the party as a
// companion. The floor script's count of the seized and the party's companions, its answer to the
// capture (the "capture" event with the kind in "BtlArg0"), the newest automatic save's units and
// party record, the valet records and the capture counts make the golden, and a second run gives
// the same saves. A screenshot as the bind lands shows the capture on the pickpocket: the square
// ring turning round it and the first burst rising.
TEST(ScriptSuites, TheTamerCapturesTheMonsterBesideItTheSameOnEveryRun)
{
    constexpr long bound = 360;
    expect_turns_replay("battle_capture", with_screenshot_at(bound, capture_turns), "battle_capture",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_capture: ");
                            std::ranges::copy(map_event_lines(log_lines), std::back_inserter(lines));
                            std::ranges::copy(battle_golden_lines(newest), std::back_inserter(lines));
                            for (const char* member : {"valet", "cvalet", "dung2"})
                                lines.push_back(std::string(member) + " " +
                                                without_line_end(e2e::dump_document(e2e::record_member(newest, member),
                                                                                    newest.parent_path())));
                            return lines;
                        },
                        {"battle_capture_bound"});
}

// The recorded player turns of the suite "battle_actions", on the first floor with a grotto guard
// ahead of the player (south): X, the first action key, swaps places with it; Delete, the
// second, rallies a companion; Space with Return stays.
const std::string action_turns = std::string("ticks 580\n"
                                             "300 key X down\n"
                                             "301 key X up\n"
                                             "400 key Delete down\n"
                                             "401 key Delete up\n") +
                                 standstill_at(500);

// The party's actions: the player and the guard ahead trade cells, the player turning to face
// it, and the cave rat companion left at home is called onto the floor beside the party. The
// floor script's placements and the player's cell at the start and the end, the companions'
// count, the newest automatic save's units and party record and the valet records make the
// golden, and a second run gives the same saves.
TEST(ScriptSuites, TheActionKeysSwapThePlayerWithTheUnitAheadAndRallyACompanionTheSameOnEveryRun)
{
    expect_turns_replay("battle_actions", paced(action_turns), "battle_actions",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_actions: ");
                            std::ranges::copy(battle_golden_lines(newest), std::back_inserter(lines));
                            lines.push_back("valet " + without_line_end(e2e::dump_document(
                                                           e2e::record_member(newest, "valet"), newest.parent_path())));
                            return lines;
                        });
}

// What each automatic save of a run, turn by turn, gives of its units and party (the newest save's
// folder holds them all), each line led by the save's name.
std::vector<std::string> turn_by_turn_lines(const std::filesystem::path& newest)
{
    const std::vector<std::filesystem::path> written(std::filesystem::directory_iterator(newest.parent_path()), {});
    std::vector<std::string> lines;
    for (const auto& save : e2e::automatic_saves(written))
        for (const auto& line : battle_golden_lines(save))
            lines.push_back(save.stem().string() + ": " + line);
    return lines;
}

// The recorded player turns of the suite "battle_revival", on the first floor with a grotto
// spitter ahead of the player (south): Space with Return stays, then the first shortcut key
// pressed twice (the list, then its first slot) uses the antidote and the second key pressed twice
// rings the bell.
const std::string revival_turns = "ticks 640\n" + standstill_at(300) + e2e::tap(400, "1") + e2e::tap(430, "1") +
                                  e2e::tap(530, "2") + e2e::tap(560, "2");

// A cure and a revival: the spitter's spit poisons the player, the antidote takes the poison away
// under the white cure, and the bell calls the cave rat left at home back onto the floor under the
// revival's pillar and burst. Screenshots show the cure rising around the player and the
// revival's burst; each automatic save of the run, turn by turn, gives its units' condition lists
// and hit points and the party record, and with the floor script's lines and the valet records
// make the golden; a second run gives the same saves.
TEST(ScriptSuites, AnAntidoteCuresThePoisonAndABellCallsTheCompanionBackTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{750, "battle_revival_cure"},
                                                                  {1160, "battle_revival_burst"}};
    const shot_plan_t plan = with_screenshots(paced(revival_turns), shots);
    expect_turns_replay("battle_revival", plan.recording, "battle_revival",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_revival: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            lines.push_back("valet " + without_line_end(e2e::dump_document(
                                                           e2e::record_member(newest, "valet"), newest.parent_path())));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_sword", on the first floor with a cave rat ahead
// of the player (south): the first shortcut key pressed twice (the list, then its first slot) uses
// Piercing Bolt, then Space with Return stays.
const std::string sword_turns = "ticks 470\n" + e2e::tap(300, "1") + e2e::tap(330, "1") + standstill_at(400);

// A sword skill: Piercing Bolt strikes the rat under the sword skill with lightning, laid from the
// player's cell toward the rat. Screenshots show the lightning arcing over the stroke, then the
// bands rising over the rat; each automatic save of the run, turn by turn, gives its units' hit
// points and the party's SP (two less after the skill), and with the floor script's lines make
// the golden; a second run gives the same saves.
TEST(ScriptSuites, ASwordSkillStrikesUnderItsBandsAndLightningTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{424, "battle_sword_lightning"},
                                                                  {436, "battle_sword_bands"}};
    const shot_plan_t plan = with_screenshots(paced(sword_turns), shots);
    expect_turns_replay("battle_sword", plan.recording, "battle_sword",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_sword: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_knife", on the first floor with a cave rat ahead
// of Bram (south): the first shortcut key pressed twice (the list, then its first slot) uses his
// skill, the second pressed twice his knife flurry, then Space with Return stays.
const std::string knife_turns = "ticks 700\n" + e2e::tap(300, "1") + e2e::tap(330, "1") + e2e::tap(400, "2") +
                                e2e::tap(430, "2") + standstill_at(500);

// A knife skill and a knife flurry: Bram's skill plays the blue knife skill on the rat's cell, his
// flurry sixteen knife strikes round it. Screenshots show the knife's flash across the rat, then
// its violet rings widening, then the flurry's strikes; each automatic save of the run, turn by
// turn, gives its units' hit points and the party's SP, and with the floor script's lines make the
// golden; a second run gives the same saves.
TEST(ScriptSuites, AKnifeSkillAndAKnifeFlurryStrikeTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{418, "battle_knife_flash"},
                                                                  {430, "battle_knife_rings"},
                                                                  {720, "battle_knife_flurry"},
                                                                  {735, "battle_knife_flurry_late"}};
    const shot_plan_t plan = with_screenshots(paced(knife_turns), shots);
    expect_turns_replay("battle_knife", plan.recording, "battle_knife",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_knife: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_bomb", on the first floor with a grotto spitter
// ahead of the player (south): Space with Return stays, then the first shortcut key pressed twice
// (the list, then its first slot) throws a fire bomb at it.
const std::string bomb_turns = "ticks 540\n" + standstill_at(300) + e2e::tap(400, "1") + e2e::tap(430, "1");

// A fire bomb: the bomb thrown at the spitter ahead strikes it under the fire bomb's closing ring,
// its 33 fires and the meteors they throw. Screenshots show the meteors in flight over the fires
// and the middle meteor's explosion; each automatic save of the run, turn by turn, gives its
// units' hit points and the party record, and with the floor script's lines make the golden; a
// second run gives the same saves.
TEST(ScriptSuites, AFireBombStrikesTheFoeAheadUnderItsMeteorsTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{890, "battle_bomb_meteors"},
                                                                  {990, "battle_bomb_explosion"}};
    const shot_plan_t plan = with_screenshots(paced(bomb_turns), shots);
    expect_turns_replay("battle_bomb", plan.recording, "battle_bomb",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_bomb: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_mending", on the first floor with a grotto
// spitter ahead of the player (south): Space with Return stays twice, then the first shortcut key
// pressed twice (the list, then its first slot) drinks the healing draught.
const std::string mending_turns = "ticks 610\n" + standstill_at(300) + standstill_at(400) + e2e::tap(500, "1") +
                                  e2e::tap(530, "1");

// A poisoning and a mending: the spitter's spit strikes the player green and leaves the poison
// cloud on her, twice, and the healing draught mends her under the healing rain. Screenshots show
// the poison strike on the player and the rain over her (after the line of the hit points she
// recovers); each automatic save of the run, turn by turn, gives its units' condition lists and
// hit points and the party record (the hit points falling to the spit and the poison, then rising
// by the draught's amount), and with the floor script's lines make the golden; a second run gives
// the same saves.
TEST(ScriptSuites, ASpitPoisonsThePlayerAndAHealingDraughtMendsHerTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{400, "battle_mending_spit"},
                                                                  {1040, "battle_mending_rain"}};
    const shot_plan_t plan = with_screenshots(paced(mending_turns), shots);
    expect_turns_replay("battle_mending", plan.recording, "battle_mending",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_mending: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_ailments", on the first floor with a grotto
// glarer ahead of the player (south) and a grotto sapper east of her: Space with Return stays three
// times.
const std::string ailment_turns = "ticks 580\n" + standstill_at(300) + standstill_at(400) + standstill_at(500);

// A blinding and a weakening: the glarer's glare blinds the player under bursts of orange smoke and
// the sapper's touch weakens her attack under red streaks raining down. Screenshots show the smoke
// bursts on the player at the glare's hit and the streaks raining on her once blind, the monsters
// beside her no longer shown; each automatic save of the run, turn by turn, gives its units'
// condition lists and hit points and the party record (blindness and weakness held), and with the
// floor script's lines make the golden; a second run gives the same saves.
TEST(ScriptSuites, AGlareBlindsThePlayerAndASapWeakensHerTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{420, "battle_ailments_glare"},
                                                                  {480, "battle_ailments_sap"}};
    const shot_plan_t plan = with_screenshots(paced(ailment_turns), shots);
    expect_turns_replay("battle_ailments", plan.recording, "battle_ailments",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_ailments: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_pan", on the first floor with a cave rat ahead of
// Ayla (south): the first shortcut key pressed twice (the list, then its first slot) throws the
// frying pan, then Space with Return stays.
const std::string pan_turns = "ticks 515\n" + e2e::tap(300, "1") + e2e::tap(330, "1") + standstill_at(450);

// A frying pan thrown at a foe: the pan drops onto the rat's cell and bursts there twice.
// Screenshots show the pan falling and its burst; each automatic save of the run, turn by turn,
// gives its units' hit points and the party's, and with the floor script's lines make the
// golden; a second run gives the same saves.
TEST(ScriptSuites, AThrownFryingPanDropsAndBurstsOnTheFoeTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{430, "battle_pan_fall"},
                                                                  {446, "battle_pan_burst"}};
    const shot_plan_t plan = with_screenshots(paced(pan_turns), shots);
    expect_turns_replay("battle_pan", plan.recording, "battle_pan",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_pan: ");
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        },
                        plan.goldens);
}

// The recorded player turns of the suite "battle_reach": the player stands (Space with Return)
// five times while the special ranges' monsters strike.
const std::string reach_turns = "ticks 730\n" + standstill_at(300) + standstill_at(380) + standstill_at(460) +
                                standstill_at(540) + standstill_at(620);

// The special ranges' turns: two cells from the player the rumbler quakes the whole floor, the
// flicker moth strikes a random cell of its room and the stalker shade the cells around the
// party's members. The placements, the newest automatic save's units and party record make the
// golden, and a second run gives the same saves. A screenshot halfway through the moth's first
// throw (0.6 s from tick 420) shows the item bag at the top of its arc between the moth and the
// struck cell below the companion.
TEST(ScriptSuites, TheSpecialRangesMonstersStrikeThePartyTheSameOnEveryRun)
{
    constexpr long mid_throw = 438;
    expect_turns_replay("battle_reach", with_screenshot_at(mid_throw, paced(reach_turns)), "battle_reach",
                        suite_lines_then("battle_reach: ", battle_golden_lines), {"battle_reach_thrown"});
}

// The recorded player turns of the suite "battle_boss": the player stands (Space with Return)
// five times beside the warden.
const std::string boss_turns = "ticks 690\n" + standstill_at(300) + standstill_at(380) + standstill_at(460) +
                               standstill_at(540) + standstill_at(620);

// The sample's boss at work: the stone warden, south of the player and placed as a boss, strikes
// with its own two blows in turn, first the talismans calling thunder round the player, then the
// volley of burning spears (a boss keeps the blow it used last out of its next choice). The
// placements, the newest automatic save's units (the warden a strong foe) and party record make
// the golden, and a second run gives the same saves. Screenshots show the thunderbolts and
// thunder balls falling round the player under the talismans (tick 520) and the spears hanging
// behind the warden in their fire before they are hurled (tick 760).
TEST(ScriptSuites, TheWardenStrikesWithItsSpearVolleyAndItsTalismanThunderTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{520, "battle_boss_thunder"},
                                                                  {760, "battle_boss_volley"}};
    const shot_plan_t plan = with_screenshots(paced(boss_turns), shots);
    expect_turns_replay("battle_boss", plan.recording, "battle_boss",
                        suite_lines_then("battle_boss: ", battle_golden_lines), plan.goldens);
}

// The recorded player turns of the suite "battle_storm": the player stands (Space with Return)
// three times while the storm caller two cells south of her calls its spells down.
const std::string storm_turns = "ticks 700\n" + standstill_at(300) + standstill_at(380) + standstill_at(460);

// A boss's spells: the grotto storm caller, placed as a boss, calls a diamond of lightning bolts
// down round the player from two cells away, each cell under its ground flash and thunder ball,
// and on its next turn (a boss keeps the spell it used last out of its next choice) its curse
// rain, dark streaks falling round her and splashing on the floor. The placement, the newest
// automatic save's units (the caller a strong foe, its curse the last spell it used) and party
// record make the golden, and a second run gives the same saves. Screenshots show the bolts over
// the player's cell (tick 710), the rain's streaks falling (950) and its splashes (1070).
TEST(ScriptSuites, TheStormCallerABossCallsItsLightningAndThenItsCurseRainDownOnThePlayerTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{710, "battle_storm_lightning"},
                                                                  {950, "battle_storm_curse_rain"},
                                                                  {1070, "battle_storm_curse_splashes"}};
    const shot_plan_t plan = with_screenshots(paced(storm_turns), shots);
    expect_turns_replay("battle_storm", plan.recording, "battle_storm",
                        suite_lines_then("battle_storm: ", battle_golden_lines), plan.goldens);
}

// The recorded player turns of the suite "battle_catastrophe": the player stands (Space with
// Return) once while the grotto colossus strikes.
const std::string catastrophe_turns = "ticks 540\n" + standstill_at(300);

// A boss's big spell: two cells east of the player the grotto colossus, placed as a boss, brings
// the catastrophe down on the whole floor (it starts near tick 447), its rocks rising and its
// blasts going off around the player. Screenshots show the spell's first blasts (tick 485), its
// last ones fading (830) and the floor after it with nothing of it left (1000). At the recording's
// end the suite checks that no effect is left registered and that the camera work's hold count is
// back at 0; both counts, the placements, the newest automatic save's units (the colossus a strong
// foe) and party record make the golden, and a second run gives the same saves.
TEST(ScriptSuites, ABossBringsItsCatastropheDownOnTheFloorTheSameOnEveryRun)
{
    const std::vector<std::pair<long, std::string_view>> shots = {{485, "battle_catastrophe_first"},
                                                                  {830, "battle_catastrophe_last"},
                                                                  {1000, "battle_catastrophe_after"}};
    const shot_plan_t plan = with_screenshots(paced(catastrophe_turns), shots);
    expect_turns_replay("battle_catastrophe", plan.recording, "battle_catastrophe",
                        suite_lines_then("battle_catastrophe: ", battle_golden_lines), plan.goldens);
}

// The recorded player turns of the suite "battle_hazards", on the first floor with the chieftain
// ahead of the player (south), a guard behind it, the trap weaver and the cave bomber near: Space
// with Return stays once, Return strikes the chieftain three times, and Space with Return stays.
// Each press comes once the last turn has played and its save is written.
const std::string hazard_turns = std::string("ticks 930\n") + standstill_at(300) +
                                 "450 key Return down\n"
                                 "451 key Return up\n"
                                 "600 key Return down\n"
                                 "601 key Return up\n"
                                 "750 key Return down\n"
                                 "751 key Return up\n" +
                                 standstill_at(900);

// A save's units, party record, inventory, floor objects and alarm, each line headed by `head`.
std::vector<std::string> headed_floor_lines(std::string_view head, const std::filesystem::path& save)
{
    if (!std::filesystem::exists(save))
        return {std::string(head) + "no save " + save.filename().string()};
    std::vector<std::string> lines;
    for (const auto& line : battle_golden_lines(save))
        lines.push_back(std::string(head) + line);
    for (const auto& line : floor_effect_lines(save))
        lines.push_back(std::string(head) + line);
    return lines;
}

// The hazards' turns: in the first the chieftain rams the player, whose flight pushes the guard
// behind it a cell on, both losing hit points in the crash; the weaver rings itself with snares
// and the bomber tosses a bomb. Then the player fells the chieftain, the last leader of its
// side, and the side leaves at once: every enemy and bomb, and the kind-4 traps (the snares among
// them), while the items the guards carried fall where they stood. The placements, the floor
// script's counts, the automatic save of the first turn (slot 101) and the newest make the
// golden, and a second run gives the same saves. A screenshot before the first strike shows the
// weaver's snares as laid traps darkening the floor round it and the bombs burning where they
// landed, each an effect its puppet keeps; one before the last stay shows the floor once the side
// has left, the traps and fires ended with their units.
TEST(ScriptSuites, TheHazardsLayTrapsRamThePlayerAndTheChieftainsSideLeavesWithItTheSameOnEveryRun)
{
    constexpr long traps_laid = 720, side_left = 2050;
    expect_turns_replay("battle_hazards", with_screenshot_at(traps_laid, with_screenshot_at(side_left, paced(hazard_turns))),
                        "battle_hazards",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_hazards: ");
                            std::ranges::copy(headed_floor_lines("after the ram: ", newest.parent_path() / "save101.dat"),
                                              std::back_inserter(lines));
                            std::ranges::copy(headed_floor_lines("at the end: ", newest), std::back_inserter(lines));
                            return lines;
                        },
                        {"battle_hazards_laid", "battle_hazards_left"});
}

// The recorded player turns of the suite "battle_warp", on the first floor with a shift rune
// ahead of the player (south): Down held for a moment steps onto it; Space with Return stays.
const std::string warp_turns = std::string("ticks 500\n"
                                           "300 key Down down\n"
                                           "306 key Down up\n") +
                               standstill_at(400);

// The shift rune warps the party: the player stepping onto it lands on a free spot away from it,
// the companion beside. The floor script's placement and the player's cell at the start and the
// end, the newest automatic save's units, party record, inventory, floor objects and alarm make
// the golden, and a second run gives the same saves. A screenshot before the step shows the rune
// as its trap marker, a violet glow with twinkling crosses on its cell, kept by its effect puppet.
TEST(ScriptSuites, TheShiftRuneWarpsThePartyThatStepsOntoItTheSameOnEveryRun)
{
    constexpr long before_step = 290;
    expect_turns_replay("battle_warp", with_screenshot_at(before_step, warp_turns), "battle_warp",
                        suite_lines_then("battle_warp: ", [](const std::filesystem::path& save) {
                            return headed_floor_lines("", save);
                        }),
                        {"battle_warp_rune"});
}

// The recorded player turns of the suite "battle_exit", on the first floor with a warp stone
// ahead of the player (south): Down held for a moment steps onto it and its question opens (a
// picture), N answers no (a second picture).
const std::string exit_turns = "ticks 600\n"
                               "300 key Down down\n"
                               "306 key Down up\n"
                               "420 key PrintScreen down\n"
                               "421 key PrintScreen up\n"
                               "450 key N down\n"
                               "452 key N up\n"
                               "520 key PrintScreen down\n"
                               "521 key PrintScreen up\n";

// A floor exit asks first: the player stepping onto the warp stone sees its question over the
// floor (against its golden); N closes it and the player stays on the stone, on the same floor.
TEST(ScriptSuites, AWarpStoneAsksBeforeLeavingAndNoKeepsThePlayerOnTheFloor)
{
    e2e::sample_install_t install;
    use_small_window(install);
    const auto run = run_suite(install, "battle_exit", exit_turns);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    expect_no_missing_port(run.log_lines);
    const auto placed = lines_starting(run.log_lines, "battle_exit: player at ");
    ASSERT_EQ(placed.size(), 2u) << e2e::joined(run.log_lines);
    EXPECT_NE(placed[0], placed[1]) << "the player stepped onto the stone";
    EXPECT_TRUE(lines_starting(run.log_lines, "grotto: entering floor 1002").empty()) << e2e::joined(run.log_lines);
    const auto shots = install.screenshots();
    ASSERT_EQ(shots.size(), 2u);
    try {
        e2e::expect_matches_golden(e2e::read_screenshot(shots[0]), "battle_exit_question");
        const tools::golden_image_t asked =
            tools::golden_from_image(e2e::read_screenshot(shots[0]), tools::default_golden_cell);
        const tools::golden_image_t answered =
            tools::golden_from_image(e2e::read_screenshot(shots[1]), tools::default_golden_cell);
        EXPECT_FALSE(tools::compare_golden(answered, asked, tools::default_golden_tolerance).matches())
            << "the box is gone once answered";
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    install.keep_output_of_failure();
}

// The traps of a save's floor (the sample's trap rows are 0x01xxxxxx), each with its row, its
// cell and whether it is still hidden (not yet ignited: the saved "ext" mark).
std::vector<std::string> saved_trap_lines(const std::filesystem::path& save)
{
    const std::vector<std::uint8_t> battle = e2e::record_member(save, "battle");
    const ovd::value_t state = ovd::decode(battle.data(), battle.data() + battle.size(), false);
    const ovd::value_t& lowers = state["lowers"];
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < lowers.size(); ++index) {
        const ovd::value_t& lower = lowers[index];
        const std::int64_t race = lower["race"].view().int_or(-1);
        if ((race >> 24) != 1)
            continue;
        const auto number = [&](std::string_view key) { return std::to_string(lower[key].view().int_or(-1)); };
        lines.push_back("trap race " + std::to_string(race) + " cell " + number("x") + "," + number("z") + " hidden " +
                        (lower["ext"].view().bool_or(false) ? "yes" : "no"));
    }
    return lines;
}

// The player's blow sweeps the cells it strikes: the hidden snare ahead (south) is ignited and
// stays on the floor, shown, while the traps elsewhere stay hidden. The placement and the traps of
// the newest automatic save make the golden, and a second run gives the same saves.
TEST(ScriptSuites, ThePlayersBlowIgnitesTheHiddenTrapItStrikesTheSameOnEveryRun)
{
    expect_turns_replay("battle_sweep", strike_then_stay_turns, "battle_sweep",
                        suite_lines_then("battle_sweep: ", saved_trap_lines));
}

// The recorded player turns of the suite "battle_curse", on the first floor with a hex wisp
// ahead of the player (south): Space with Return stays three times.
const std::string curse_turns =
    "ticks 580\n" + standstill_at(300) + standstill_at(400) + standstill_at(500);

// The hex wisp curses the armour Ayla wears: the inventory's armour carries the curse mark. The
// placement, the newest automatic save's units, party record, inventory and floor objects make
// the golden, and a second run gives the same saves.
TEST(ScriptSuites, TheHexWispCursesTheWornArmourTheSameOnEveryRun)
{
    expect_turns_replay("battle_curse", paced(curse_turns), "battle_curse",
                        suite_lines_then("battle_curse: ", [](const std::filesystem::path& save) {
                            return headed_floor_lines("", save);
                        }));
}

// The recorded player turns of the suite "battle_hold", on the first floor with a grotto
// strangler ahead of the player (south) and a moss crawler two cells off: Space with Return
// stays six times, the sixth once the turns the held player could not act in have played (a
// press while they play, 500 ticks after the fifth, is not taken). A stay's turn takes up to 207
// ticks, the fifth with the held turns 999 and the last, to the floor's end, 656.
const std::string hold_turns = "ticks 3040\n" + standstill_at(300) + standstill_at(525) + standstill_at(750) +
                               standstill_at(975) + standstill_at(1245) + standstill_at(1745) + standstill_at(2305);

// The strangler's grip holds the player, brought onto its cell, and the hold counts down its
// turns; when it ends the player is put down on a free cell off the strangler's, the hold gone
// from the party's conditions. The moss crawler near hides from the player meanwhile, and its
// spores then keep the player asleep until it falls: the floor ends there, with no turn driven
// after its result, and the walk leaves the dungeon. Each automatic save of the run, turn by
// turn, gives its units' condition lists and hit points and the party record; with the
// placements and the floor script's lines they make the golden, and a second run gives the same
// saves.
TEST(ScriptSuites, TheStranglersHoldEndsAfterItsTurnsAndAPlayerWhoFallsAsleepEndsTheFloorTheSameOnEveryRun)
{
    expect_turns_replay("battle_hold", hold_turns, "battle_hold",
                        [](const std::vector<std::string>& log_lines, const std::filesystem::path& newest) {
                            std::vector<std::string> lines = lines_starting(log_lines, "battle_hold: ");
                            for (const auto& line : lines_starting(log_lines, "grotto: "))
                                lines.push_back(line);
                            std::ranges::copy(turn_by_turn_lines(newest), std::back_inserter(lines));
                            return lines;
                        });
}

// A number of a dumped document: the digits after the first `"key":`, or -1.
long dumped_number(const std::string& dump, std::string_view key)
{
    const std::string field = "\"" + std::string(key) + "\":";
    const std::size_t at = dump.find(field);
    return at == std::string::npos ? -1 : std::stol(dump.substr(at + field.size()));
}

std::string dumped_member(const std::filesystem::path& save, std::string_view member)
{
    return without_line_end(e2e::dump_document(e2e::record_member(save, member), save.parent_path()));
}

// The camp's skill menu over the sample dungeon's first floor (suite camp_dungeon_skills, whose
// party has ten SP): Escape opens the camp, Down twice and Return open the skills, Down and
// Return use the second one (Slash, 2 SP). The camp closes and the skill is the player's turn:
// its automatic save follows the floor's first one with 8 SP and the inventory as it was; a
// screenshot shows the slash's sword-skill whirl ahead of the player.
const std::string skill_menu_turns = paced("ticks 495\n" + e2e::tap(300, "Escape") + e2e::tap(330, "Down") +
                                           e2e::tap(340, "Down") + e2e::tap(360, "Return") + e2e::tap(390, "Down") +
                                           e2e::tap(420, "Return"));

TEST(ScriptSuites, ASkillChosenInTheCampsSkillMenuIsThePlayersTurn)
{
    // Paced three times over from the Escape at 300: the Return at 420 comes at 660; the slash's
    // whirl shows a little after (golden).
    constexpr long slashing = 760;
    e2e::sample_install_t install;
    use_small_window(install);
    const auto run = run_suite(install, "camp_dungeon_skills", with_screenshot_at(slashing, skill_menu_turns));
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    constexpr long sp_maximum = 10;
    EXPECT_EQ(std::min(dumped_number(dumped_member(saves[0], "status"), "sp"), sp_maximum), sp_maximum);
    EXPECT_EQ(dumped_number(dumped_member(saves[1], "status"), "sp"), sp_maximum - 2);
    EXPECT_EQ(dumped_member(saves[1], "items"), dumped_member(saves[0], "items"));
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_dungeon_skill_slash"});
    install.keep_output_of_failure();
}

// A healing salve on the first shortcut key (suite camp_dungeon_skills, whose party holds two
// salves): Escape opens the camp, Return the belongings, whose cursor starts on the sort row; Down
// moves it to the salves and the first shortcut key opens their registration, whose cursor
// starts on the row for everyone: Return registers them for both members. Escape twice closes
// the belongings and the camp, which saves nothing. On the floor the first shortcut key opens the
// shortcut list on the first slot and pressing it again uses the salve as the player's turn: its
// automatic save follows the floor's first one, holds the salve in both members' first slots and
// one salve less in the inventory. A screenshot while the cursor rests on the salves shows the
// throw's targeting arrow ahead of the player (golden).
TEST(ScriptSuites, AShortcutRegisteredFromTheBelongingsIsUsedThroughItsKeyOnTheFloor)
{
    // Paced three times over from the Escape at 300: Down at 360 comes at 480, the 1 at 390 at 570.
    constexpr long on_the_salves = 540;
    const std::string recording = with_screenshot_at(
        on_the_salves, paced("ticks 655\n" + e2e::tap(300, "Escape") + e2e::tap(330, "Return") +
                                 e2e::tap(360, "Down") + e2e::tap(390, "1") + e2e::tap(420, "Return") +
                                 e2e::tap(450, "Escape") + e2e::tap(480, "Escape") + e2e::tap(540, "1") +
                                 e2e::tap(580, "1")));
    e2e::sample_install_t install;
    use_small_window(install);
    const auto run = run_suite(install, "camp_dungeon_skills", recording);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    std::vector<std::vector<long>> slots;
    for (const auto& save : saves) {
        // The ids of the shortcut record's 20 entries, member 10's ten first.
        const std::string shortcuts = dumped_member(save, "shortcut");
        std::vector<long> ids;
        for (std::size_t at = shortcuts.find("\"id\":"); at != std::string::npos; at = shortcuts.find("\"id\":", at + 1))
            ids.push_back(std::stol(shortcuts.substr(at + 5)));
        ASSERT_EQ(ids.size(), 20u) << shortcuts;
        slots.push_back(ids);
    }
    constexpr long salve = 0x02000007;
    EXPECT_EQ(slots[0][0], 0);
    EXPECT_EQ(slots[1][0], salve);
    EXPECT_EQ(slots[1][10], salve);
    EXPECT_EQ(std::ranges::count(slots[1], 0L), 18);
    EXPECT_EQ(dumped_number(dumped_member(saves[0], "items"), "count"), 2);
    EXPECT_EQ(dumped_number(dumped_member(saves[1], "items"), "count"), 1);
    e2e::expect_shots_match_goldens(install.screenshots(), {"camp_throw_arrow"});
    install.keep_output_of_failure();
}

// Call Companion from the camp's skill menu (suite camp_dungeon_summon, whose party is at level 5
// with ten SP and has the moss crawler 120 besides the cave rat 110 on the floor): Escape opens
// the camp, Down twice and Return the skills, Down three times and Return choose the call (after
// the basic attack, Slash and Bind), which opens the companion list: the cave rat on the floor
// first, grey, then the moss crawler, which Down and Return call. The camp closes and the call is
// the player's turn: the rat is sent back and the moss crawler stands beside the player in the
// turn's automatic save.
const std::string summon_menu_turns = paced("ticks 550\n" + e2e::tap(300, "Escape") + e2e::tap(330, "Down") +
                                            e2e::tap(340, "Down") + e2e::tap(360, "Return") + e2e::tap(390, "Down") +
                                            e2e::tap(396, "Down") + e2e::tap(402, "Down") + e2e::tap(430, "Return") +
                                            e2e::tap(460, "Down") + e2e::tap(490, "Return"));

TEST(ScriptSuites, CallCompanionNamesItsCompanionThroughTheCampsSummonList)
{
    e2e::sample_install_t install;
    use_least_window(install);
    const auto run = run_suite(install, "camp_dungeon_summon", summon_menu_turns);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    const std::vector<saved_unit_t> before = saved_units(saves[0], companion_type);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0].race, 110);
    const std::vector<saved_unit_t> after = saved_units(saves[1], companion_type);
    const std::vector<saved_unit_t> player = saved_units(saves[1], player_type);
    ASSERT_EQ(after.size(), 1u);
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(after[0].race, 120);
    EXPECT_LE(std::max(std::abs(after[0].x - player[0].x), std::abs(after[0].z - player[0].z)), 1)
        << "the moss crawler at " << after[0].x << "," << after[0].z << ", the player at " << player[0].x << ","
        << player[0].z;
    install.keep_output_of_failure();
}

// Piercing Bolt from the camp's skill menu (suite camp_dungeon_ranged, whose party is at level 5
// with ten SP and has a hidden snare two cells south of the player, the way it faces, and a foe
// one cell beyond it): Escape opens the camp, Down twice and Return the skills, Down four times and Return
// choose the bolt (after the basic attack, Slash, Bind and Call Companion). The camp closes and
// the bolt is the player's turn: it strikes the foe and sweeps the cells on its way, so the snare
// is shown in the turn's automatic save.
const std::string ranged_menu_turns = paced("ticks 480\n" + e2e::tap(300, "Escape") + e2e::tap(330, "Down") +
                                            e2e::tap(340, "Down") + e2e::tap(360, "Return") + e2e::tap(390, "Down") +
                                            e2e::tap(396, "Down") + e2e::tap(402, "Down") + e2e::tap(408, "Down") +
                                            e2e::tap(430, "Return"));

TEST(ScriptSuites, ARangedSkillChosenInTheCampsSkillMenuSweepsItsLine)
{
    e2e::sample_install_t install;
    use_least_window(install);
    const auto run = run_suite(install, "camp_dungeon_ranged", ranged_menu_turns);
    e2e::expect_normal_run(install, run);
    e2e::expect_script_passed(e2e::read_script_report(run.log_lines));
    EXPECT_EQ(lines_starting(run.log_lines, "camp ranged: "),
              (std::vector<std::string>{"camp ranged: unit 16777224 placed true", "camp ranged: unit 161 placed true"}));
    const auto saves = e2e::automatic_saves(install.saves());
    ASSERT_EQ(saves.size(), 2u) << e2e::joined(run.log_lines);
    const auto snare_line = [](const std::filesystem::path& save) {
        for (const std::string& line : saved_trap_lines(save))
            if (line.starts_with("trap race 16777224 "))
                return line;
        return std::string("none");
    };
    // The foe stands three cells south of the player, so the snare lies on the bolt's way.
    const std::vector<saved_unit_t> first = saved_units(saves[0]);
    const auto foe = std::ranges::find(first, 161, &saved_unit_t::race);
    const std::vector<saved_unit_t> player = saved_units(saves[0], player_type);
    ASSERT_NE(foe, first.end());
    ASSERT_EQ(player.size(), 1u);
    EXPECT_EQ(foe->x, player[0].x);
    EXPECT_EQ(foe->z, player[0].z + 3);
    const std::string before = snare_line(saves[0]);
    const std::string after = snare_line(saves[1]);
    EXPECT_TRUE(before.ends_with("hidden yes")) << before;
    EXPECT_TRUE(after.ends_with("hidden no")) << after;
    EXPECT_EQ(before.substr(0, before.size() - 3), after.substr(0, after.size() - 2)) << "the snare stays on its cell";
    EXPECT_NE(before.find(" cell " + std::to_string(player[0].x) + "," + std::to_string(player[0].z + 2) + " "),
              std::string::npos)
        << before;
    install.keep_output_of_failure();
}

// Under the sanitizers each battle suite's recording plays once: the floor's start and the first
// turns, where every part of the rules and the drawing has run.
constexpr long first_turns = 600;

INSTANTIATE_TEST_SUITE_P(BattleSuites, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"battle", battle_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_effects", effect_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_fight", paced(fight_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_fade", paced(strike_then_stay_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_capture", capture_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_actions", paced(action_turns), first_turns},
                                         // Whole: the cure and the revival come after the first turns.
                                         e2e::sanitized_road_t{"battle_revival", paced(revival_turns), e2e::whole_recording},
                                         e2e::sanitized_road_t{"battle_sword", paced(sword_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_knife", paced(knife_turns), first_turns},
                                         // Whole: the bomb's meteors come after the first turns.
                                         e2e::sanitized_road_t{"battle_bomb", paced(bomb_turns), e2e::whole_recording},
                                         // Whole: the gunner's fade and the held gun's deletion come after the blow.
                                         e2e::sanitized_road_t{"battle_gun", paced(strike_then_stay_turns), e2e::whole_recording},
                                         // Whole: the draught and the markers come after the first turns.
                                         e2e::sanitized_road_t{"battle_mending", paced(mending_turns), e2e::whole_recording},
                                         e2e::sanitized_road_t{"battle_ailments", paced(ailment_turns), e2e::whole_recording},
                                         e2e::sanitized_road_t{"battle_pan", paced(pan_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_reach", paced(reach_turns), first_turns},
                                         // Past the first turns: the storm call and the curse rain to its end.
                                         e2e::sanitized_road_t{"battle_storm", paced(storm_turns), 1100},
                                         e2e::sanitized_road_t{"battle_catastrophe", paced(catastrophe_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_hazards", paced(hazard_turns), first_turns},
                                         // Past the first turns: the warden's thunder and its volley's launches.
                                         e2e::sanitized_road_t{"battle_boss", paced(boss_turns), 900},
                                         e2e::sanitized_road_t{"battle_warp", warp_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_exit", exit_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_sweep", strike_then_stay_turns, first_turns},
                                         e2e::sanitized_road_t{"battle_curse", paced(curse_turns), first_turns},
                                         e2e::sanitized_road_t{"battle_hold", hold_turns, first_turns},
                                         e2e::sanitized_road_t{"camp_dungeon_items", camp_items_turns, first_turns},
                                         e2e::sanitized_road_t{"camp_dungeon_skills", skill_menu_turns, first_turns},
                                         e2e::sanitized_road_t{"camp_dungeon_summon", summon_menu_turns, first_turns},
                                         e2e::sanitized_road_t{"camp_dungeon_ranged", ranged_menu_turns, first_turns}),
                         e2e::road_name);

} // namespace
