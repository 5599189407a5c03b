#include "adv/layers/layer_commands.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "foundation/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

using namespace orvane;
using namespace orvane::adv;

namespace {

// A layer that knows three types: move to, move by and alpha.
struct fake_layer_t : command_target_t {
    void capture_start(layer_command_t& command) override
    {
        ++captures;
        command.start1 = command_value_t::of_float(command.type == command_alpha ? float(alpha) : x);
        command.start2 = command_value_t::of_float(y);
    }
    void apply(const layer_command_t& command, double h) override
    {
        const float s1 = command.start1.as_float(), s2 = command.start2.as_float();
        switch (command.type) {
        case command_move_to:
            x = s1 + (command.value1.as_float() - s1) * float(h);
            y = s2 + (command.value2.as_float() - s2) * float(h);
            break;
        case command_move_by:
            x = s1 + command.value1.as_float() * float(h);
            y = s2 + command.value2.as_float() * float(h);
            break;
        case command_alpha: alpha = int(s1 + float(command.value1.as_int() - s1) * float(h)); break;
        default: break;
        }
    }

    float x = 0, y = 0;
    int alpha = 255;
    int captures = 0;
};

layer_command_t move_to(float x, float y, double duration, int easing = 0)
{
    layer_command_t command = MakeLayerCommand(command_move_to, command_value_t::of_float(x), duration);
    command.value2 = command_value_t::of_float(y);
    command.easing = easing;
    return command;
}

layer_command_t fade_to(int alpha, double duration)
{
    return MakeLayerCommand(command_alpha, command_value_t::of_int(alpha), duration);
}

layer_command_t plain(layer_command_type_t type, const char* label = "")
{
    layer_command_t command = MakeLayerCommand(type, {}, 0);
    command.label = label;
    return command;
}

class LayerCommands : public testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        scenario_state() = {};
        scenario_progress() = {};
    }
    void TearDown() override
    {
        scenario_state() = {};
        scenario_progress() = {};
    }

    void install(std::vector<layer_command_t> list) { SetLayerCommands(queue, list, 0); }
    // Steps of 1/8 s (exact in binary); the step results.
    std::vector<int> run(int steps)
    {
        std::vector<int> results;
        for (int i = 0; i < steps; ++i)
            results.push_back(RunCommandQueue(queue, layer, 0.125));
        return results;
    }

    command_queue_t queue;
    fake_layer_t layer;
};

TEST_F(LayerCommands, ProgressAtHalfTimeFollowsTheEasingCurve)
{
    for (int easing : {0, 1, 2, -1, -3}) {
        layer_command_t command = move_to(0, 0, 1.0, easing);
        EXPECT_EQ(CommandProgress(command, 0.25), 0) << "the first step shows the start";
        const double half = CommandProgress(command, 0.25);
        const double n = easing < 0 ? 1.0 - easing : 1.0 / (easing + 1.0);
        const double expected = easing == 0 ? 0.5 : 1 - (n / ((n - 1) * 0.5 + 1) - 1) / (n - 1);
        EXPECT_DOUBLE_EQ(half, expected) << easing;
        if (easing > 0) {
            EXPECT_LT(half, 0.5);
        }
        if (easing < 0) {
            EXPECT_GT(half, 0.5);
        }
        EXPECT_EQ(CommandProgress(command, 0.5), 1);
        EXPECT_EQ(CommandProgress(command, -1), 0);
        EXPECT_EQ(command.elapsed, 0);
    }
}

TEST_F(LayerCommands, ABlockingFadeThenRemoveGoesInTheStepTheFadeEnds)
{
    install({fade_to(0, 0.5), plain(command_remove)});
    EXPECT_EQ(run(4), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(layer.alpha, 0);
}

TEST_F(LayerCommands, NonBlockingMovesRunTogetherAndBlockingOnesInTurn)
{
    install({move_to(100, 0, -1.0), fade_to(0, -1.0)});
    EXPECT_TRUE(queue.hasMoves);
    run(5); // the first step shows the start; its time counts
    EXPECT_FLOAT_EQ(layer.x, 62.5f);
    EXPECT_EQ(layer.alpha, int(255 - 255 * 0.625f));
    run(3);
    EXPECT_FLOAT_EQ(layer.x, 100);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_TRUE(queue.commands.empty());
    EXPECT_FALSE(queue.hasMoves);

    // A blocking move of 1 s, then a fade of 0.5 s: done after 1.5 s.
    layer = {};
    install({move_to(100, 0, 1.0), fade_to(0, 0.5)});
    run(11);
    EXPECT_FLOAT_EQ(layer.x, 100);
    EXPECT_FALSE(queue.commands.empty());
    EXPECT_GT(layer.alpha, 0);
    run(1);
    EXPECT_TRUE(queue.commands.empty());
    EXPECT_EQ(layer.alpha, 0);
}

TEST_F(LayerCommands, SkippingAndNoDurationFinishInTheFirstStep)
{
    install({move_to(40, 0, 0)});
    run(1);
    EXPECT_FLOAT_EQ(layer.x, 40);
    EXPECT_TRUE(queue.commands.empty());

    scenario_state().skipActive = 1;
    install({move_to(100, 0, 1.0), fade_to(0, 2.0), move_to(7, 3, 0.5)});
    run(1);
    EXPECT_FLOAT_EQ(layer.x, 7);
    EXPECT_EQ(layer.alpha, 0);
    EXPECT_TRUE(queue.commands.empty());
}

TEST_F(LayerCommands, ARewindWithoutALabelSwingsForever)
{
    install({move_to(100, 0, 1.0), move_to(0, 0, 1.0), plain(command_rewind)});
    run(16); // out and back
    EXPECT_FLOAT_EQ(layer.x, 0);
    run(5);
    EXPECT_GT(layer.x, 0);
    run(200);
    EXPECT_FALSE(queue.commands.empty());
    EXPECT_TRUE(queue.anyActive);
}

TEST_F(LayerCommands, ARewindWithALabelGoesBackToItsMarker)
{
    install({move_to(10, 0, 0), plain(command_label, "loop"), MakeLayerCommand(command_move_by, command_value_t::of_float(1), 0),
             plain(command_rewind, "loop")});
    run(3);
    EXPECT_FLOAT_EQ(layer.x, 13); // the first move once, the step by one in every step

    install({move_to(10, 0, 0), MakeLayerCommand(command_move_by, command_value_t::of_float(1), 0),
             plain(command_rewind, "nowhere")});
    layer = {};
    run(2);
    EXPECT_FLOAT_EQ(layer.x, 11); // no marker: the whole queue again, from the first move
    std::ifstream in(log_file_path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("rewind error. is not found label [nowhere]"), std::string::npos);
}

TEST_F(LayerCommands, SetLayerCommandsReplacesInsertsOrAppends)
{
    std::vector<layer_command_t> list{fade_to(0, 1.0)};
    EXPECT_EQ(SetLayerCommands(queue, list, 0), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(queue.hasMoves);
    list = {move_to(1, 1, 1.0)};
    EXPECT_EQ(SetLayerCommands(queue, list, 1), 2);
    EXPECT_EQ(queue.commands.front().type, command_move_to);
    EXPECT_TRUE(queue.hasMoves);
    list = {plain(command_label, "end")};
    EXPECT_EQ(SetLayerCommands(queue, list, 2), 3);
    EXPECT_EQ(queue.commands.back().type, command_label);
}

TEST_F(LayerCommands, ConstructionAndTheReplaysSceneTime)
{
    const layer_command_t blocking = fade_to(0, 0.5);
    EXPECT_EQ(blocking.flags, layer_command_t::active | layer_command_t::blocking);
    const layer_command_t alongside = fade_to(0, -0.25);
    EXPECT_EQ(alongside.flags, layer_command_t::active);
    EXPECT_EQ(alongside.duration, 0.25);
    scenario_progress().replayActive = true;
    fade_to(0, -0.75);
    EXPECT_EQ(scenario_state().skippedSeconds, 0.75);
}

} // namespace
