// The sprite shape of the character pop-ups: running when it cannot stand, its scale and
// registration, layout points turned into back-buffer pixels, the rounded alpha byte, drawing
// only while visible, and a sprite that does not load drawing nothing while its pop-up still
// ends on time.
#include "actor_rows_fixture.h"
#include "core/core.h"
#include "core/fake_ports.h"
#include "core/graphic_context.h"
#include "core/view_rect.h"
#include "d3d_app_fixture.h"
#include "interface/hud/popups/pop_any.h"
#include "interface/hud/popups/pop_shapes.h"
#include "unit_sprite_files.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace orvane::test {
namespace {

using namespace Interface::POP_ANY;

class SpriteShapes : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::view_scale() = 2.0;
        core::view_rect() = {40, 10, 2600, 1450};
    }
    void TearDown() override
    {
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        core.reset();
        d3d_app_test::TearDown();
    }

    void write_sprite(int number, const std::vector<std::string>& labels) { sprites.write(number, labels); }
    std::shared_ptr<sprite_shape_t> shape_of(int number, float scale = 3.0f)
    {
        return make_sprite_shape(*core, actor_row({.id = 70, .kind = 'S', .number = number, .scale = scale}));
    }
    bool drawn(const draw::node_t* node)
    {
        bool found = false;
        core->draws.for_each([&](draw::node_t& one) { found = found || &one == node; });
        return found;
    }
    // One running sub-step for every advance node of the core.
    void run(double dt)
    {
        advancer::state_t state;
        state.running = true;
        state.dt = state.advance_dt = dt;
        core->advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
    }

    fake_input_port input;
    fake_shell_port shell;
    std::shared_ptr<core::core_t> core;
    unit_sprite_files sprites{"poptest.png"};
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_F(SpriteShapes, WithoutStandingItRunsOnARegisteredHalfScaledSprite)
{
    // The fallbacks themselves are the unit sprite loader's, which the sprite figures test.
    write_sprite(931, {"BASIC_1", "RUN_1"});
    const auto shape = shape_of(931);
    ASSERT_NE(shape->sprite, nullptr);
    EXPECT_EQ(shape->sprite->motion(), "RUN_1");
    EXPECT_EQ(shape->sprite->flags & 0x18u, 0x18u);
    EXPECT_EQ(shape->sprite->filter, scene::ISprite::filter_linear);
    EXPECT_EQ(shape->base_scale, 2.0f * 3.0f * 0.5f);
    EXPECT_EQ(shape->priority(), 0x7fff8006);
    EXPECT_EQ(shape->depth(), 1.0f);
    EXPECT_TRUE(drawn(shape.get()));
}

TEST_F(SpriteShapes, LayoutPointsBecomeBackBufferPixelsAndTheAlphaByteIsRounded)
{
    write_sprite(940, {"STAND_1"});
    const auto shape = shape_of(940, 1.5f);
    scene::ISprite& sprite = *shape->sprite;
    sprite.z = 7;
    shape->set_position(100.25f, -50);
    EXPECT_EQ(std::tie(sprite.x, sprite.y, sprite.z), std::make_tuple(240.5f, -90.0f, 0.0f));
    shape->set_scale(0.8f);
    for (const float s : sprite.scale)
        EXPECT_EQ(s, 0.8f * 1.5f);
    const struct {
        double alpha;
        std::uint32_t byte;
    } alphas[] = {{0.0, 0}, {0.5, 128}, {0.499, 127}, {1.0, 255}, {1.5, 255}, {-0.5, 0}, {0.001, 0}, {0.002, 1}};
    for (const auto& a : alphas) {
        sprite.color = 0x12345678;
        shape->set_alpha(a.alpha);
        EXPECT_EQ(sprite.color, (a.byte << 24) | 0x345678u) << a.alpha;
    }
}

TEST_F(SpriteShapes, OnlyAVisibleSpriteDrawsAndItIsShownOnlyWhileItDraws)
{
    write_sprite(941, {"STAND_1"});
    const auto shape = shape_of(941);
    graphic::context_t context;
    shape->set_alpha(0.0);
    shape->draw(context);
    const RECT none{0, 0, -1, -1};
    RECT rect = shape->sprite->drawn_rect();
    EXPECT_EQ(std::tie(rect.left, rect.top, rect.right, rect.bottom),
              std::tie(none.left, none.top, none.right, none.bottom));
    shape->set_alpha(1.0);
    shape->draw(context);
    rect = shape->sprite->drawn_rect();
    EXPECT_LT(rect.left, rect.right);
    EXPECT_FALSE(shape->sprite->visible());
}

TEST_F(SpriteShapes, ASpriteThatDoesNotLoadDrawsNothingAndItsPopUpStillEndsOnTime)
{
    const auto shape = shape_of(949); // no such file
    EXPECT_EQ(shape->sprite, nullptr);
    EXPECT_FALSE(drawn(shape.get()));
    shape->set_position(1, 2);
    shape->set_scale(2);
    shape->set_alpha(1);
    graphic::context_t context;
    shape->draw(context);

    std::weak_ptr<pop_any_t> pop = make_sprite_pop(*core, {2, 3}, shape);
    EXPECT_EQ(pop.lock()->profile, &sprite_pop_profile);
    std::weak_ptr<sprite_shape_t> weak_shape = shape;
    run(2.4);
    EXPECT_FALSE(pop.expired());
    run(0.1);
    EXPECT_TRUE(pop.expired());
    EXPECT_EQ(weak_shape.use_count(), 1) << "only the test holds the shape now";
}

TEST_F(SpriteShapes, ASpritePopUpMovesAndFadesItsSprite)
{
    write_sprite(942, {"RUN_1"});
    std::weak_ptr<pop_any_t> pop = make_sprite_pop(*core, {2, 3}, shape_of(942, 2.0f));
    const scene::ISprite* sprite = dynamic_cast<const sprite_shape_t&>(*pop.lock()->shape).sprite.get();
    EXPECT_EQ(sprite->color >> 24, 0u) << "faded in from nothing";
    EXPECT_FLOAT_EQ(sprite->scale[0], float(std::pow(0.25, 0.2)) * 2.0f);
    run(1.0);
    EXPECT_EQ(sprite->color >> 24, 255u);
    EXPECT_EQ(sprite->scale[0], 2.0f);
    run(1.5);
    EXPECT_TRUE(pop.expired());
}

} // namespace
} // namespace orvane::test
