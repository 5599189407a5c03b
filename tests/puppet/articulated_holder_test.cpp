// The character holder: repeats timed from the overflow, an animation without frames, views by
// facing, the draws of the passes on the null device and the visible flag around them.
#include "support/angles.h"
#include "articulated_files.h"
#include "puppet_fixture.h"
#include "scene/articulated/project_cache.h"
#include "scene/puppet/articulated_holder.h"
#include "scene/puppet/make_holder.h"

#include "platform/d3d9/null_renderer.h"

namespace orvane::test {
namespace {

using articulated::CArticulated;

// SWING 1 s without views; STEP in views 0-4 (view 4 lasting 2 s); NONE without frames.
constexpr std::string_view puppet_project = R"(project puppet
cellmap atlas atlas.png
cell c 0 0 16 16
pack move
part p -
anime SWING frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime STEP_00 frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime STEP_01 frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime STEP_02 frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime STEP_03 frames 10 fps 10
key p CELL 0 c
key p HIDE 0 0
anime STEP_04 frames 20 fps 10
key p CELL 0 c
key p HIDE 0 0
anime NONE frames 0 fps 10
)";

class PuppetCharacterHolder : public puppet_sprite_test {
protected:
    void SetUp() override
    {
        puppet_sprite_test::SetUp();
        articulated::shared::PurgeCaches();
        write_parts_files(folder / "p", puppet_project);
        write_png_from_text(folder / "p/atlas.png", "size 16 16\nfill 0 0 16 16 #ff808080\n");
        holder = puppet::make_holder('A', basic_string_t<char>(file("p/puppet.sspj").c_str()), false, 0, 1, nullptr);
        character = dynamic_cast<puppet::articulated_t*>(holder.get());
        ASSERT_NE(character, nullptr);
        ASSERT_NE(character->character(), nullptr);
        recorder = platform::d3d9::null_renderer_of(device);
    }
    void TearDown() override
    {
        holder.reset();
        articulated::shared::PurgeCaches();
        puppet_sprite_test::TearDown();
    }

    const CArticulated& drawn() const { return *character->character(); }
    std::size_t draws_in(std::int32_t pass_number, std::int32_t alpha = 255)
    {
        recorder->draws.clear();
        holder->render(pass(pass_number), alpha, node);
        EXPECT_FALSE(drawn().parts().visible) << "visible only while it renders";
        return recorder->draws.size();
    }

    std::unique_ptr<puppet::holder_t> holder;
    puppet::articulated_t* character = nullptr;
    platform::d3d9::null_renderer_t* recorder = nullptr;
};

TEST_F(PuppetCharacterHolder, RepeatsStartFromTheOverflow)
{
    ASSERT_TRUE(holder->play_times("SWING", 0.25, 2));
    holder->advance(0.5);
    EXPECT_DOUBLE_EQ(drawn().time(), 0.75);
    holder->advance(0.5);
    EXPECT_TRUE(holder->playing());
    EXPECT_NEAR(drawn().time(), 0.25, 1e-9); // the second pass, from what ran over the end
    holder->advance(0.7);
    EXPECT_TRUE(holder->playing());
    holder->advance(0.1);
    EXPECT_FALSE(holder->playing()); // 1.75 s in all
    EXPECT_FALSE(drawn().playing());
    EXPECT_FALSE(drawn().OnAnimeEnd);
}

TEST_F(PuppetCharacterHolder, AnAnimationWithoutFramesEndsAtTheFirstAdvance)
{
    EXPECT_EQ(holder->label_length("NONE"), DBL_MIN);
    ASSERT_TRUE(holder->play_times("NONE", 0, 1));
    EXPECT_TRUE(holder->playing());
    holder->advance(0);
    EXPECT_TRUE(holder->playing());
    holder->advance(0.01);
    EXPECT_FALSE(holder->playing());
}

TEST_F(PuppetCharacterHolder, LengthsAndViews)
{
    EXPECT_DOUBLE_EQ(holder->motion_length("STEP"), 1.0); // view 1 first
    EXPECT_DOUBLE_EQ(holder->label_length("STEP_04"), 2.0);
    EXPECT_EQ(holder->motion_length("FLY"), 0);
    EXPECT_FALSE(holder->play("FLY", false));
    EXPECT_FALSE(holder->play_times("FLY", 0, 1));

    ASSERT_TRUE(holder->play("STEP", false));
    EXPECT_EQ(holder->facing().mode, 4);
    EXPECT_EQ(drawn().current().animation->name, "STEP_04");
    holder->advance(1.5);
    holder->direction = 3 * pi / 4;
    place(*holder);
    // The new view at the character's time, wrapped by its own length, mirrored.
    EXPECT_EQ(drawn().current().animation->name, "STEP_01");
    EXPECT_NEAR(drawn().time(), 0.5, 1e-9);
    EXPECT_TRUE(drawn().transform().flip_h);

    EXPECT_FALSE(holder->play_from("FLY", 0));
    EXPECT_FALSE(holder->playing());
    EXPECT_EQ(holder->clone(), nullptr);
}

TEST_F(PuppetCharacterHolder, DrawnLateInPassFiveOnly)
{
    ASSERT_TRUE(holder->play("SWING", false));
    const render::params_t frame = pass(0);
    place(*holder, 0xFFFFFFFF, &frame);
    EXPECT_GT(draws_in(1), 0u);
    EXPECT_EQ(draws_in(5), 0u); // no added parts
    holder->set_drawn_late(true);
    EXPECT_EQ(draws_in(1), 0u);
    EXPECT_GT(draws_in(5), 0u);
    EXPECT_EQ(draws_in(5, 0), 0u);
}

TEST_F(PuppetCharacterHolder, AnInvisiblePuppetIsMeasuredHiddenAndNotDrawn)
{
    ASSERT_TRUE(holder->play("SWING", false));
    const render::params_t frame = pass(0);
    place(*holder, 0xFFFFFFFF, &frame);
    const std::array<float, 4> shown = character->bounds();
    EXPECT_LT(shown[0], shown[2]);
    place(*holder, 0x00FFFFFF, &frame);
    EXPECT_NE(character->bounds(), shown);
    EXPECT_FALSE(drawn().parts().visible);
    EXPECT_EQ(draws_in(1, 0), 0u);
}

TEST_F(PuppetCharacterHolder, KeptCharactersOutliveTheirHolder)
{
    std::vector<std::shared_ptr<void>> kept;
    holder->keep_alive(kept);
    ASSERT_EQ(kept.size(), 1u);
    const void* shared = drawn().project().get();
    holder.reset();
    EXPECT_EQ(static_cast<CArticulated*>(kept.front().get())->project().get(), shared);
}

} // namespace
} // namespace orvane::test
