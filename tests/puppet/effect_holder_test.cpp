// The effect holder against a recording effect port: started at the first visible placement,
// moved and sized with the puppet, removed at alpha 16 or below and started again afterwards.
#include "puppet_node.h"
#include "recording_effect_port.h"
#include "scene/puppet/effect_holder.h"

#include <gtest/gtest.h>

#include <limits>

namespace orvane::test {
namespace {

class PuppetEffectHolder : public testing::Test {
protected:
    void SetUp() override { core::install_effect_port(&port); }
    void TearDown() override { core::install_effect_port(nullptr); }

    void place(puppet::holder_t& holder, std::uint32_t alpha, float x = 1, float scale_y = 2, float scale_x = 1)
    {
        const float position[3] = {x, 0, 0};
        const float scale[2] = {scale_x, scale_y};
        const float extra[3] = {0, 0, std::numeric_limits<float>::quiet_NaN()};
        holder.place(nullptr, position, scale, extra, alpha << 24 | 0xFFFFFF);
    }

    recording_effect_port_t port;
};

TEST_F(PuppetEffectHolder, StartsAtTheFirstVisiblePlacement)
{
    puppet::effect_t holder(42, false, 3, 0.5f, 0.25f);
    holder.direction = 1.5f;
    place(holder, 16);
    EXPECT_EQ(port.take(), ""); // created invisible: nothing yet
    EXPECT_EQ(holder.request().id, 42);
    place(holder, 17);
    EXPECT_EQ(port.take(), "play 42 at 1 scale 2 facing 1.5 variant 3 overlay 1;adopt;move 1;param 2;");
    EXPECT_EQ(holder.request().id, 0);
    EXPECT_EQ(holder.request().param1.f, 0.5f);
    EXPECT_FALSE(port.overlay) << "the overlay switch is put back";
    place(holder, 255);
    EXPECT_EQ(port.take(), "") << "nothing moved";
}

TEST_F(PuppetEffectHolder, MovesAndSizesByTheSecondScaleValueOnly)
{
    puppet::effect_t holder(7, true, 0, 0, 0);
    place(holder, 255);
    EXPECT_EQ(port.take(), "play 7 at 1 scale 2 facing 0 variant 0 overlay 0;adopt;move 1;param 2;");
    place(holder, 255, 1, 2, 5);
    EXPECT_EQ(port.take(), "");
    place(holder, 255, 3, 4);
    EXPECT_EQ(port.take(), "move 3;param 4;");
}

TEST_F(PuppetEffectHolder, HiddenRemovesTheEffectAndShownStartsItAgain)
{
    {
        puppet::effect_t holder(9, true, 0, 0, 0);
        place(holder, 255);
        port.take();
        place(holder, 17);
        EXPECT_EQ(port.take(), "");
        place(holder, 16);
        EXPECT_EQ(port.take(), "remove;");
        EXPECT_EQ(holder.request().id, 9);
        EXPECT_EQ(holder.effect(), nullptr);
        place(holder, 0);
        EXPECT_EQ(port.take(), "");
        place(holder, 200);
        EXPECT_EQ(port.take(), "play 9 at 1 scale 2 facing 0 variant 0 overlay 0;adopt;move 1;param 2;");
    }
    EXPECT_EQ(port.take(), "remove;") << "the holder's end removes its effect";
}

TEST_F(PuppetEffectHolder, AnIdWithoutAnEffectIsNotAskedAgainUntilShownAnew)
{
    port.answer = nullptr;
    puppet::effect_t holder(5, true, 0, 0, 0);
    place(holder, 255);
    EXPECT_EQ(port.take(), "play 5 at 1 scale 2 facing 0 variant 0 overlay 0;");
    place(holder, 255, 2);
    EXPECT_EQ(port.take(), "");
    place(holder, 10);
    place(holder, 255);
    EXPECT_EQ(port.take(), "play 5 at 1 scale 2 facing 0 variant 0 overlay 0;");
}

TEST_F(PuppetEffectHolder, HasNoMotions)
{
    puppet::effect_t holder(5, true, 0, 0, 0);
    EXPECT_FALSE(holder.play("RUN", true));
    EXPECT_FALSE(holder.play_from("RUN", 0));
    EXPECT_FALSE(holder.play_times("RUN", 0, 1));
    EXPECT_EQ(holder.motion_length("RUN"), 0);
    EXPECT_EQ(holder.clone(), nullptr);
    EXPECT_FALSE(holder.needs_fine_steps());
    puppet_node_t node;
    render::params_t params;
    holder.render(params, 255, node);
    EXPECT_EQ(port.take(), "");
}

} // namespace
} // namespace orvane::test
