// The effect suite's recorded run: numbered effects played alone on the effect stage (with the
// default catalogue, playing every id but those that build the engine's own parts leaves the
// screen and the log as they were; three of those shown alone against their pictures), then the
// scripts' ambient scene over the scenario, shown until it is released.
#include "e2e/golden_check.h"
#include "e2e/run_expectations.h"
#include "e2e/script_checks.h"
#include "e2e/suite_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

using namespace orvane;

namespace {

struct effect_suite_run_t {
    e2e::sample_install_t install;
    e2e::program_run_t run;
    std::vector<tools::rgba_image_t> shots;
};

class EffectStage : public testing::Test {
protected:
    // One run serves every test of the suite.
    static void SetUpTestSuite()
    {
        suite = std::make_unique<effect_suite_run_t>();
        suite->run = e2e::run_suite(suite->install, "effects",
                                    std::string(e2e::until_the_script_quits) +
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
                                        "551 key PrintScreen up\n");
        for (const auto& file : suite->install.screenshots())
            suite->shots.push_back(e2e::read_screenshot(file));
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
    ASSERT_NE(std::next(playing), lines.end());
    EXPECT_EQ(*std::next(playing), "effects: played") << "nothing is logged while the ids play";

    ASSERT_GE(suite->shots.size(), 2u);
    const auto& before = suite->shots[0];
    const auto& after = suite->shots[1];
    // The stage's own background, not the title or the scenario beneath it.
    EXPECT_EQ(before.pixel(640, 360) >> 8, 0x203040u);
    EXPECT_EQ(before.pixels, after.pixels);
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

} // namespace
