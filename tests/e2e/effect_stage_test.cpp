// The effect suite's recorded run: every numbered effect played once on the effect stage asks for
// the sounds of its id, in their order; then the scripts' ambient scene over the scenario, shown
// until it is released; then the shown rows, each effect alone on an emptied stage with the
// effects' generator set, against its golden. A second run of the same recording logs the same.
#include "e2e/golden_check.h"
#include "e2e/numbered_effect_sounds.h"
#include "e2e/run_expectations.h"
#include "e2e/sanitized_roads.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace orvane;

namespace {

struct effect_suite_run_t {
    e2e::sample_install_t install;
    e2e::program_run_t run;
    std::vector<tools::rgba_image_t> shots;
    e2e::sample_install_t second_install;
    e2e::program_run_t second_run;
};

// The ambient scene's pictures, then one picture per shown row (the first of the empty stage) 10
// frames after the script plays it, rows 20 frames apart from frame 600; pictures past the
// script's last row never come, as the program has quit.
constexpr int ambient_shots = 3;
constexpr int most_shown_rows = 400;
constexpr int first_row_tick = 610;
constexpr int row_ticks = 20;

std::string effect_stage_recording()
{
    std::string recording = e2e::until_the_script_quits(first_row_tick + row_ticks * (most_shown_rows + 2)) +
                            e2e::tap(430, "PrintScreen") +
                            e2e::tap(490, "PrintScreen") + e2e::tap(550, "PrintScreen");
    for (int row = 0; row <= most_shown_rows; ++row)
        recording += e2e::tap(first_row_tick + row_ticks * row, "PrintScreen");
    return recording;
}

// The pictures a row of several calls takes while it builds up: not compared.
constexpr std::string_view building_picture = "-";

// The goldens of the shown rows, in the order the script named them.
std::vector<std::string> shown_goldens(const std::vector<std::string>& lines)
{
    std::vector<std::string> goldens;
    constexpr std::string_view showing = "effects: showing ";
    for (const std::string& line : lines)
        if (line.starts_with(showing))
            goldens.push_back(line.substr(showing.size()));
    return goldens;
}

// Per id named in the log ("effects: id N"), the sounds logged after its name until the next line
// of the script ("effects: ...").
std::map<std::int32_t, std::vector<std::string>> logged_sounds(const std::vector<std::string>& lines)
{
    std::map<std::int32_t, std::vector<std::string>> sounds;
    std::vector<std::string>* current = nullptr;
    for (const std::string& line : lines) {
        if (line.starts_with("effects: id ")) {
            current = &sounds[std::stoi(line.substr(12))];
            EXPECT_TRUE(current->empty()) << "named twice: " << line;
        } else if (line.starts_with("sound: ") && current) {
            current->push_back(line.substr(7));
        } else if (line.starts_with("effects: ")) {
            current = nullptr;
        }
    }
    return sounds;
}

class EffectStage : public testing::Test {
protected:
    // One run serves every test of the suite.
    static void SetUpTestSuite()
    {
        suite = std::make_unique<effect_suite_run_t>();
        suite->run = e2e::run_suite(suite->install, "effects", effect_stage_recording());
        for (const auto& file : suite->install.screenshots())
            suite->shots.push_back(e2e::read_screenshot(file));
        // The second run is compared by its log alone, so it plays in the least window, a
        // sixteenth of the first one's drawing.
        e2e::use_least_window(suite->second_install);
        suite->second_run = e2e::run_suite(suite->second_install, "effects", effect_stage_recording());
    }
    static void TearDownTestSuite() { suite.reset(); }

    void TearDown() override { suite->install.keep_output_of_failure(); }

    static inline std::unique_ptr<effect_suite_run_t> suite;
};

TEST_F(EffectStage, TheRunEndsNormallyWithEveryCheckPassed)
{
    e2e::expect_normal_run(suite->install, suite->run);
    e2e::expect_script_passed(e2e::read_script_report(suite->run.log_lines));
    const std::size_t rows = shown_goldens(suite->run.log_lines).size();
    ASSERT_LT(rows, std::size_t(most_shown_rows)) << "the recording takes pictures of this many rows at most";
    EXPECT_EQ(suite->shots.size(), ambient_shots + 1 + rows);
}

TEST_F(EffectStage, EveryIdAsksForItsSoundsInTheirOrder)
{
    const auto sounds = logged_sounds(suite->run.log_lines);
    const auto& expected = e2e::numbered_effect_sounds();
    for (std::int32_t id = 1; id <= 716; ++id) {
        const auto logged = sounds.find(id);
        ASSERT_NE(logged, sounds.end()) << "id " << id << " is not played";
        const auto wanted = expected.find(id);
        const std::vector<std::string> none;
        const std::vector<std::string>& want = wanted == expected.end() ? none : wanted->second;
        bool same = logged->second.size() == want.size();
        for (std::size_t i = 0; same && i < want.size(); ++i)
            same = e2e::sound_matches(want[i], logged->second[i]);
        EXPECT_TRUE(same) << "id " << id << " asks for " << e2e::joined(logged->second) << " instead of "
                          << e2e::joined(want);
    }
    EXPECT_EQ(sounds.size(), 716u) << "only the table's ids are named";
}

// Past the machine's description at its head (the window's size there is the second run's small
// one).
TEST_F(EffectStage, TwoRunsOfTheRecordingLogTheSame)
{
    e2e::expect_normal_run(suite->second_install, suite->second_run);
    const std::vector<std::string> first = e2e::past_machine_description(suite->run.log_lines);
    EXPECT_GT(first.size(), 716u);
    EXPECT_EQ(e2e::past_machine_description(suite->second_run.log_lines), first);
}

// Each row's effect alone on an emptied stage with the effects' generator set: it shows, and its
// picture is its golden's.
TEST_F(EffectStage, EachShownRowMatchesItsGolden)
{
    const std::vector<std::string> goldens = shown_goldens(suite->run.log_lines);
    ASSERT_EQ(suite->shots.size(), ambient_shots + 1 + goldens.size());
    const auto& empty = suite->shots[ambient_shots];
    // The stage's own background, not the title or the scenario beneath it.
    EXPECT_EQ(empty.pixel(640, 360) >> 8, 0x203040u);
    for (std::size_t row = 0; row < goldens.size(); ++row) {
        if (goldens[row] == building_picture)
            continue;
        const auto& shot = suite->shots[ambient_shots + 1 + row];
        EXPECT_NE(shot.pixels, empty.pixels) << goldens[row] << " shows";
        e2e::expect_matches_golden(shot, goldens[row]);
    }
}

TEST_F(EffectStage, TheAmbientSceneShowsOverTheScenarioUntilItIsReleased)
{
    const auto& lines = suite->run.log_lines;
    const auto shown = std::find(lines.begin(), lines.end(), "effects: scene");
    ASSERT_NE(shown, lines.end());
    const auto released_line = std::find(shown, lines.end(), "effects: scene released");
    ASSERT_NE(released_line, lines.end());
    for (auto line = std::next(shown); line != released_line; ++line)
        EXPECT_TRUE(line->starts_with("check: ")) << "nothing but the checks is logged while the scene runs: " << *line;

    ASSERT_GE(suite->shots.size(), std::size_t(ambient_shots));
    const auto& bare = suite->shots[0];
    const auto& scene = suite->shots[1];
    const auto& released = suite->shots[2];
    EXPECT_NE(scene.pixels, bare.pixels) << "the flakes show";
    e2e::expect_matches_golden(scene, "effects_ambient_scene");
    EXPECT_EQ(released.pixels, bare.pixels) << "no flake is left";
}

// Under the sanitizers the stage's every id and the ambient scene's first picture.
INSTANTIATE_TEST_SUITE_P(EffectStage, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"effects", effect_stage_recording(), 600}),
                         e2e::road_name);

} // namespace
