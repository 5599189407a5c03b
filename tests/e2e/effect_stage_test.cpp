// The effect suite's recorded run: numbered effects played alone on the effect stage (with the
// default catalogue, playing every id but those that build the engine's own parts leaves the
// screen as it was and logs nothing but the sounds each id asks for, in their order; three of
// those shown alone against their pictures), then the scripts' ambient scene over the scenario,
// shown until it is released. A second run of the same recording logs the same.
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

// The effect stage's recording: pictures at the frames the suite's script names.
std::string effect_stage_recording()
{
    return e2e::until_the_script_quits(1100) +
           "60 key PrintScreen down\n"
           "61 key PrintScreen up\n"
           "120 key PrintScreen down\n"
           "121 key PrintScreen up\n"
           "180 key PrintScreen down\n"
           "181 key PrintScreen up\n"
           "240 key PrintScreen down\n"
           "241 key PrintScreen up\n"
           "360 key PrintScreen down\n"
           "361 key PrintScreen up\n"
           "430 key PrintScreen down\n"
           "431 key PrintScreen up\n"
           "490 key PrintScreen down\n"
           "491 key PrintScreen up\n"
           "550 key PrintScreen down\n"
           "551 key PrintScreen up\n";
}

// Per id named in the log ("effects: id N"), the sounds logged right after its name.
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
        } else {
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
    EXPECT_EQ(suite->shots.size(), 8u);
}

TEST_F(EffectStage, PlayingEveryIdLeavesTheScreenAndTheLogAsTheyWere)
{
    const auto& lines = suite->run.log_lines;
    const auto playing = std::find(lines.begin(), lines.end(), "effects: playing");
    ASSERT_NE(playing, lines.end());
    const auto played = std::find(playing, lines.end(), "effects: played");
    ASSERT_NE(played, lines.end());
    for (auto line = std::next(playing); line != played; ++line)
        EXPECT_TRUE(line->starts_with("effects: id ") || line->starts_with("sound: "))
            << "nothing but the ids and their sounds is logged while the ids play: " << *line;

    ASSERT_GE(suite->shots.size(), 2u);
    const auto& before = suite->shots[0];
    const auto& after = suite->shots[1];
    // The stage's own background, not the title or the scenario beneath it.
    EXPECT_EQ(before.pixel(640, 360) >> 8, 0x203040u);
    EXPECT_EQ(before.pixels, after.pixels);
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

// Past the machine's description at its head (free disc space, the installation's folders).
TEST_F(EffectStage, TwoRunsOfTheRecordingLogTheSame)
{
    e2e::expect_normal_run(suite->second_install, suite->second_run);
    auto after_machine = [](const std::vector<std::string>& lines) {
        return std::vector<std::string>(std::find(lines.begin(), lines.end(), "[DirectSound]"), lines.end());
    };
    const std::vector<std::string> first = after_machine(suite->run.log_lines);
    EXPECT_GT(first.size(), 716u);
    EXPECT_EQ(after_machine(suite->second_run.log_lines), first);
}

TEST_F(EffectStage, TheIdsBuildingTheEnginesOwnPartsShowAloneWithTheDefaultCatalogue)
{
    ASSERT_EQ(suite->shots.size(), 8u);
    const auto& empty = suite->shots[1];
    struct shown_t {
        std::size_t shot;
        const char* golden;
    };
    for (const shown_t& shown : {shown_t{2, "effects_id6"}, shown_t{3, "effects_id36"}, shown_t{4, "effects_id320"}}) {
        EXPECT_NE(suite->shots[shown.shot].pixels, empty.pixels) << shown.golden << " shows";
        e2e::expect_matches_golden(suite->shots[shown.shot], shown.golden);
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

    ASSERT_EQ(suite->shots.size(), 8u);
    const auto& bare = suite->shots[5];
    const auto& scene = suite->shots[6];
    const auto& released = suite->shots[7];
    EXPECT_NE(scene.pixels, bare.pixels) << "the flakes show";
    e2e::expect_matches_golden(scene, "effects_ambient_scene");
    EXPECT_EQ(released.pixels, bare.pixels) << "no flake is left";
}

// Under the sanitizers the stage's first ids and pictures.
INSTANTIATE_TEST_SUITE_P(EffectStage, SanitizedRoad,
                         testing::Values(e2e::sanitized_road_t{"effects", effect_stage_recording(), 600}),
                         e2e::road_name);

} // namespace
