// A race's sprite figure for screens outside the field: the standing label and its fallbacks,
// the alpha byte at creation and through set_alpha, registration only of a loaded sprite, and
// the bob of a hovering race.
#include "actor_rows_fixture.h"
#include "core/core.h"
#include "core/fake_ports.h"
#include "core/view_rect.h"
#include "d3d_app_fixture.h"
#include "interface/commands/presentation/interface.h"
#include "scene/sprite/sprite.h"
#include "unit_sprite_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

constexpr std::int32_t standing_race = 9001, hovering_race = 9002, no_sprite_race = 9003;

class SpriteFigure : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override
    {
        core.reset();
        d3d_app_test::TearDown();
    }

    void write_sprite(int number, const std::vector<std::string>& labels) { sprites.write(number, labels); }
    std::shared_ptr<Interface::puppet_t> figure(std::int32_t race, double alpha = 1.0)
    {
        return Interface::interface_t::load_puppet(*core, race, {100, 200}, 1.5f, 0x7fff8001, alpha);
    }
    // The sprite made last: the figure's, while the figures before it are gone.
    static const scene::ISprite* newest_sprite()
    {
        const auto& live = core::sprite_t::live();
        return live.empty() ? nullptr : dynamic_cast<const scene::ISprite*>(live.back());
    }
    template <class Container>
    static int entries(Container& container)
    {
        int count = 0;
        container.for_each([&](auto&) { ++count; });
        return count;
    }

    fake_input_port input;
    fake_shell_port shell;
    std::shared_ptr<core::core_t> core;
    unit_sprite_files sprites{"figtest.png"};
};

TEST_F(SpriteFigure, TheFigureStandsOrFallsBackToRunningOrItsBasicPose)
{
    const struct {
        std::vector<std::string> labels;
        const char* played;
    } cases[] = {
        {{"BASIC_1", "RUN_1", "STAND_1"}, "STAND_1"},
        {{"BASIC_1", "RUN_1"}, "RUN_1"},
        {{"BASIC_1"}, "BASIC_1"},
        {{"WALK_1"}, ""},
    };
    int number = 900;
    for (const auto& c : cases) {
        ++number;
        write_sprite(number, c.labels);
        actor_rows_file rows({{.id = standing_race, .kind = 'S', .number = number}});
        const auto made = figure(standing_race);
        const scene::ISprite* sprite = newest_sprite();
        ASSERT_NE(sprite, nullptr) << c.played;
        EXPECT_EQ(sprite->motion(), c.played);
        EXPECT_EQ(entries(core->draws), 1) << "registered though no animation started";
        EXPECT_EQ(sprite->y, 200);
        EXPECT_EQ(sprite->scale[2], 1.5f);
        EXPECT_EQ(sprite->filter, scene::ISprite::filter_linear);
    }
}

TEST_F(SpriteFigure, TheAlphaIsTruncatedAtCreationAndRoundedAfterwards)
{
    write_sprite(910, {"STAND_1"});
    actor_rows_file rows({{.id = standing_race, .kind = 'S', .number = 910}});
    const struct {
        double alpha;
        std::uint32_t at_creation, set_later;
    } cases[] = {{1.0, 255, 255}, {0.5, 127, 128}, {2.0, 255, 255}, {-1.0, 0, 0}, {0.0, 0, 0}};
    for (const auto& c : cases) {
        const auto made = figure(standing_race, c.alpha);
        const scene::ISprite* sprite = newest_sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->color >> 24, c.at_creation) << c.alpha;
        made->set_alpha(c.alpha);
        EXPECT_EQ(sprite->color >> 24, c.set_later) << c.alpha;
    }
}

TEST_F(SpriteFigure, AnInvisibleFigureIsRegisteredButDrawsNothing)
{
    write_sprite(911, {"STAND_1"});
    actor_rows_file rows({{.id = standing_race, .kind = 'S', .number = 911}});
    const auto made = figure(standing_race, 0.0);
    EXPECT_EQ(entries(core->draws), 1);
    made->draw();
    const RECT none{0, 0, -1, -1};
    const RECT drawn = newest_sprite()->drawn_rect();
    EXPECT_EQ(std::tie(drawn.left, drawn.top, drawn.right, drawn.bottom),
              std::tie(none.left, none.top, none.right, none.bottom));
    made->set_alpha(1.0);
    made->draw();
    EXPECT_FALSE(newest_sprite()->visible()) << "shown only while it draws";
}

TEST_F(SpriteFigure, WithoutARowOrASpriteTheFigureIsKeptButNotRegistered)
{
    actor_rows_file rows({{.id = no_sprite_race, .kind = 'S', .number = 999}});
    for (const std::int32_t race : {no_sprite_race, std::int32_t(12345)}) {
        const auto made = figure(race);
        ASSERT_NE(made, nullptr);
        made->set_alpha(1.0);
        made->draw();
        EXPECT_EQ(entries(core->draws), 0) << race;
    }
}

TEST_F(SpriteFigure, AHoveringRaceBobsWithTheFrameTime)
{
    write_sprite(912, {"STAND_1"});
    actor_rows_file rows({{.id = hovering_race, .kind = 'S', .number = 912, .flags = 4},
                          {.id = standing_race, .kind = 'S', .number = 912}});
    const auto still = figure(standing_race);
    EXPECT_EQ(entries(core->advancers), 0);
    const auto hovering = figure(hovering_race);
    ASSERT_EQ(entries(core->advancers), 1);
    core::view_scale() = 2.0;
    advancer::state_t state;
    state.dt = std::acos(-1.0) / 4; // a quarter turn: the phase reaches its highest
    core->advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
    const scene::ISprite* sprite = newest_sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->y, 200.0f + 5.0f * 2.0f);
    EXPECT_EQ(sprite->x, 100);
    core::view_scale() = 1.0;
}

} // namespace
} // namespace orvane::test
