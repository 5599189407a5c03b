#include "adv/layers/scenario_layers.h"

#include "adv/message/scenario_message_port.h"
#include "script/message_port.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

#include <string>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class SpriteLayers : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_message_port();
        data = sprites.add("icon");
        data->labels = {"RUN", "IDLE"};
    }
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        script::ports::message.uninstall();
        message_window_test::TearDown();
    }
    static script::message_port& messages() { return script::ports::message.get(); }
    static void queue(adv::CSprite& sprite, std::vector<adv::layer_command_t> list)
    {
        adv::SetLayerCommands(sprite.queue, list, 0);
    }
    static adv::layer_command_t command(std::int32_t type, adv::command_value_t v1, double duration,
                                        adv::command_value_t v2 = {})
    {
        adv::layer_command_t made = adv::MakeLayerCommand(type, v1, duration);
        made.value2 = v2;
        return made;
    }

    test::fake_sprite_port_t sprites;
    std::shared_ptr<test::fake_sprite_data_t> data;
};

using value = adv::command_value_t;

TEST_F(SpriteLayers, ASpriteLayerTakesTheScreenScaleAndPriorityAndACopyTakesItsState)
{
    core::view_scale() = 1.5;
    adv::CSprite* made = adv::CreateSpriteLayer("Bird", "icon");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sprite().scale[0], 1.5f);
    EXPECT_EQ(made->sprite().scale[2], 1.0f);
    const adv::layer_entry_t* entry = adv::FindLayerEntry("bird");
    EXPECT_EQ(entry->kind, adv::layer_sprite);
    EXPECT_EQ(entry->priority, 110);
    made->sprite().x = 40;

    adv::CSprite* copy = adv::CreateSpriteLayer("Bird2", "#BIRD");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite().x, 40);
    EXPECT_EQ(copy->baseX, 40);
    // A missing file or source leaves no layer, and the old one of that name is gone.
    EXPECT_EQ(adv::CreateSpriteLayer("Bird2", "#None"), nullptr);
    EXPECT_EQ(adv::CreateSpriteLayer("Fish", "fish"), nullptr);
    EXPECT_EQ(adv::FindLayerEntry("Bird2"), nullptr);
    // A plane layer of the same name replaces a sprite.
    ASSERT_EQ(adv::CreateColorLayer("Bird", 0xFF000000, 1, 10, 10), S_OK);
    EXPECT_EQ(adv::FindLayerSprite("Bird"), nullptr);
    EXPECT_NE(adv::FindLayerPlane("Bird"), nullptr);
}

TEST_F(SpriteLayers, TheScriptsSeeSpriteLayersAndWaitForTheirQueues)
{
    adv::CSprite* bird = adv::CreateSpriteLayer("Bird", "icon");
    EXPECT_TRUE(messages().is_exist("bird", 4));
    EXPECT_FALSE(messages().is_exist("bird", 3));
    EXPECT_EQ(messages().wait("Bird", 0, false), 1);
    queue(*bird, {command(adv::command_alpha, value::of_int(0), 1), command(adv::command_remove, {}, 0)});
    EXPECT_EQ(messages().wait("Bird", 0, false), 2);
    adv::UpdateLayers(0.0);
    adv::UpdateLayers(0.5);
    EXPECT_EQ((bird->sprite().color >> 24), 127u);
    adv::UpdateLayers(0.5);
    EXPECT_EQ(adv::FindLayerSprite("Bird"), nullptr);
}

TEST_F(SpriteLayers, CommandsMoveScaleColourAndPlayTheSprite)
{
    core::view_scale() = 2.0;
    adv::CSprite* bird = adv::CreateSpriteLayer("Bird", "icon");
    queue(*bird, {command(adv::command_move_to, value::of_float(100), -1, value::of_float(50)),
                  command(adv::command_scale, value::of_float(2), -1, value::of_float(3)),
                  command(adv::command_colour, value::of_int(std::int32_t(0x80FF0000)), -1),
                  command(adv::command_blend, value::of_int(2), -1),
                  command(adv::command_priority, value::of_int(7), 0)});
    std::vector<adv::layer_command_t> motion{command(adv::command_motion, value::of_int(1), 0)};
    motion[0].label = "RUN";
    adv::SetLayerCommands(bird->queue, motion, 2);
    adv::UpdateLayers(0.0);
    adv::UpdateLayers(0.5);
    const core::sprite_t& shown = bird->sprite();
    EXPECT_FLOAT_EQ(shown.x, 50);
    EXPECT_FLOAT_EQ(shown.y, 25);
    EXPECT_EQ(bird->baseX, shown.x);
    EXPECT_FLOAT_EQ(shown.scale[0], 2 + (4 - 2) * 0.5f);
    EXPECT_FLOAT_EQ(shown.scale[1], 2 + (6 - 2) * 0.5f);
    EXPECT_EQ(shown.color, 0xBFFF7F7Fu);
    EXPECT_EQ(shown.blend, 2); // the sprite's own mode, not a plane's pair of factors
    EXPECT_EQ(adv::FindLayerEntry("Bird")->priority, 7);
    EXPECT_EQ(data->plays, std::vector<std::string>{"RUN/25"});
}

TEST_F(SpriteLayers, AShakeMovesTheSpriteAroundItsBaseAndStopsThere)
{
    adv::CSprite* bird = adv::CreateSpriteLayer("Bird", "icon");
    bird->sprite().x = bird->baseX = 200;
    queue(*bird, {command(adv::command_shake, value::of_float(4), 0, value::of_float(4))});
    for (int step = 0; step < 10; ++step) {
        adv::UpdateLayers(1.0 / 60);
        EXPECT_LE(std::abs(bird->sprite().x - 200), 4.0f);
    }
    queue(*bird, {command(adv::command_shake, value::of_float(0), 0, value::of_float(0))});
    adv::UpdateLayers(1.0 / 60);
    EXPECT_EQ(bird->sprite().x, 200);
}

} // namespace
