#include "adv/layers/effect_commands.h"

#include "device/sound/volume.h"

#include "adv/fake_sprite.h"
#include "adv/layers/picture_fixture.h"

#include <string>
#include <vector>

using namespace orvane;

namespace {

using value = adv::command_value_t;

class EffectCommands : public test::picture_test {
protected:
    void TearDown() override
    {
        se_level = saved_level_;
        test::picture_test::TearDown();
    }
    static adv::effect_arguments_t arguments(int type, double x = 1.5, double y = 2.75)
    {
        return {type, x, y, 0x180, 0x112, 0x34, 0x56, "name", 2.0, 1000};
    }
    static void effect(int type, double x = 0, double y = 0, double seconds = 1000, const char* name = "")
    {
        pictures().effect(type, x, y, 0, 0, 0, 0, name, seconds, 1000);
    }
    static std::vector<int> types(const adv::command_queue_t& queue)
    {
        std::vector<int> out;
        for (const adv::layer_command_t& command : queue.commands)
            out.push_back(command.type);
        return out;
    }

    std::int32_t saved_level_ = se_level;
};

TEST_F(EffectCommands, EachTypeTurnsTheScriptValuesIntoScreenValues)
{
    se_level = 8000;
    for (const bool wide : {false, true}) {
        if (wide)
            core::apply_letterbox(2000, 1080); // scale 1.5, 40 pixels in from the left
        const double s = core::view_scale(), left = core::view_rect().left, top = core::view_rect().top;
        ASSERT_EQ(s, wide ? 1.5 : 1.0);
        const double x = 1.5, y = 2.75;
        const auto f = [](double v) { return value::of_float(float(v)); };
        const auto i = [](std::int32_t v) { return value::of_int(v); };
        struct case_t {
            int type;
            value v1, v2;
            std::string label;
        };
        const case_t cases[] = {
            {1, f(x * 1280 * s), f(y * 720 * s), ""},
            {2, f(x * 1280 * s + left), f(y * 720 * s + top), ""},
            {3, f(x * 1280 * s), f(y * 720 * s), ""},
            {4, i(std::int32_t(x * 255)), {}, ""},
            {5, f(x), f(y), ""},
            {6, f(x * 360), {}, ""},
            {7, {}, {}, ""},
            {8, f(x * s), f(y * s), ""},
            {9, i(1), i(2), ""},
            {10, {}, {}, ""},
            {11, i(1), {}, "name"},
            {12, {}, {}, "name"},
            {13, i(1), {}, ""},
            {14, f(x), f(y), ""},
            {15, i(std::int32_t(8000 * x / 100)), {}, "name"},
            {16, i(std::int32_t(0x80123456u)), {}, ""},
            {17, {}, {}, "name"},
        };
        for (const case_t& c : cases) {
            const auto made = adv::MakeEffectCommand(arguments(c.type, x, y));
            ASSERT_TRUE(made) << c.type;
            EXPECT_EQ(made->type, c.type);
            EXPECT_EQ(made->value1, c.v1) << "type " << c.type << (wide ? " at 1.5" : "");
            EXPECT_EQ(made->value2, c.v2) << "type " << c.type << (wide ? " at 1.5" : "");
            EXPECT_EQ(made->label, c.label) << c.type;
            EXPECT_EQ(made->duration, 2.0);
            EXPECT_EQ(made->easing, 0) << "1000 keeps the linear curve";
        }
    }
}

TEST_F(EffectCommands, AnAlphaOfAHalfIs127)
{
    EXPECT_EQ(adv::MakeEffectCommand(arguments(4, 0.5))->value1.as_int(), 127);
}

TEST_F(EffectCommands, TheDurationTheEasingAndTheReplaysSceneTime)
{
    struct case_t {
        double seconds;
        int accel;
        bool effects;
        double duration;
        bool blocking;
        int easing;
    };
    const case_t cases[] = {
        {2.0, 3, true, 2.0, true, 3},     {-2.0, -1, true, 2.0, false, -1}, {1000, 0, true, 0, false, 0},
        {2.0, 1000, false, 0, false, 0},  {0, 2, true, 0, false, 2},
    };
    for (const case_t& c : cases) {
        settings.adv_effect_enable = c.effects;
        adv::effect_arguments_t e = arguments(6);
        e.seconds = c.seconds;
        e.accel = c.accel;
        const auto made = adv::MakeEffectCommand(e);
        EXPECT_EQ(made->duration, c.duration) << c.seconds;
        EXPECT_EQ(bool(made->flags & adv::layer_command_t::blocking), c.blocking) << c.seconds;
        EXPECT_EQ(made->easing, c.easing) << c.seconds;
    }
    settings.adv_effect_enable = 1;
    adv::scenario_progress().replayActive = true;
    effect(4, 0.5, 0, -1.5);
    EXPECT_EQ(adv::scenario_state().skippedSeconds, 1.5);
}

TEST_F(EffectCommands, TypeZeroHandsTheCommandsToTheLayerInTheInstallModeAndRunsThemOnce)
{
    pictures().layer("", "Sky", 255, 0, 0, 0, -1, -1, -1);
    effect(4, 0, 0, 1000);
    effect(0);
    EXPECT_EQ(adv::FindLayerPlane("Sky")->color >> 24, 0u) << "the last layer, run once at once";
    EXPECT_TRUE(adv::pending_commands().empty());

    struct case_t {
        double mode;
        std::vector<int> queue;
    };
    const case_t cases[] = {{0.5, {6}}, {1, {6, 5}}, {2, {5, 6}}, {7, {5, 6}}};
    for (const case_t& c : cases) {
        effect(5, 1, 1, 1.0);
        effect(0, 0, 0, 1000, "sky");
        effect(6, 0.5, 0, 1.0);
        effect(0, c.mode, 0, 1000, "Sky");
        EXPECT_EQ(types(adv::FindLayerPlane("Sky")->queue), c.queue) << "mode " << c.mode;
    }

    effect(10);
    effect(0, 0, 0, 1000, "Sky");
    EXPECT_EQ(adv::FindLayerPlane("Sky"), nullptr) << "its run ended the layer";

    effect(4);
    effect(0, 0, 0, 1000, "Nowhere");
    EXPECT_TRUE(adv::pending_commands().empty()) << "dropped without a layer";
}

TEST_F(EffectCommands, ASpriteLayerTakesTheCommandsAndMarksItsMoves)
{
    test::fake_sprite_port_t sprites;
    sprites.add("BIRD");
    adv::CSprite* bird = adv::CreateSpriteLayer("Bird", "BIRD");
    effect(2, 0.5, 0.5, 1.0);
    effect(0, 0, 0, 1000, "bird");
    EXPECT_TRUE(bird->queue.hasMoves);
    EXPECT_EQ(types(bird->queue), std::vector<int>{2});
}

TEST_F(EffectCommands, AnUnknownTypeIsRefusedWithOneLogLine)
{
    for (const int type : {18, -1}) {
        pictures().effect(type, 0, 0, 0, 0, 0, 0, "Sky", 1, 1000);
        EXPECT_NE(log_text().find("_effect: unknown command type " + std::to_string(type) + " \"Sky\""),
                  std::string::npos);
    }
    EXPECT_TRUE(adv::pending_commands().empty());
}

} // namespace
