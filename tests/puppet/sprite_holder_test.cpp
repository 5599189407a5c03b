// The sprite holder on the sample's unit sprite: motions played as view labels, timed by the
// puppet's advance only, switched by facing at the same phase, kept alive and cloned.
#include "support/angles.h"
#include "puppet_fixture.h"
#include "scene/puppet/make_holder.h"

#include <cfloat>

namespace orvane::test {
namespace {

using scene::ISprite;

constexpr std::uint32_t running = ISprite::play_running, looping = ISprite::play_looping;

// The rat's motions: RUN 4 frames of 0.1 s, STAND 2 of 0.25 s, ATTACK0 6 of 0.08 s.
constexpr double run_length = 0.4, stand_length = 0.5, attack_length = 0.48;

class PuppetSpriteHolder : public puppet_sprite_test {
protected:
    void SetUp() override
    {
        puppet_sprite_test::SetUp();
        holder = sample_holder("rat");
    }
    void TearDown() override
    {
        holder.reset();
        puppet_sprite_test::TearDown();
    }

    const ISprite& sprite() const { return *holder->sprite(); }
    void advance(double seconds, double step = 0.05)
    {
        for (int i = 0; i < int(seconds / step + 0.5); ++i)
            holder->advance(step);
    }

    std::unique_ptr<puppet::sprite_t> holder;
};

TEST_F(PuppetSpriteHolder, LengthsOfMotionsAndLabels)
{
    EXPECT_DOUBLE_EQ(holder->motion_length("RUN"), run_length);
    EXPECT_DOUBLE_EQ(holder->motion_length("ATTACK0"), attack_length);
    EXPECT_EQ(holder->motion_length("FLY"), 0);
    EXPECT_DOUBLE_EQ(holder->label_length("STAND_03"), stand_length);
    EXPECT_EQ(holder->label_length("STAND"), 0);
    // A scheme-0 holder looks for STAND_1 ... and finds none.
    auto short_labels = sample_holder("rat", 0);
    EXPECT_EQ(short_labels->motion_length("STAND"), 0);
}

TEST_F(PuppetSpriteHolder, PlayFromBringsTheStartWithinOneLength)
{
    ASSERT_TRUE(holder->play_from("STAND", 2.6 * stand_length));
    EXPECT_TRUE(holder->playing());
    EXPECT_NEAR(sprite().total_time, 0.6 * stand_length, 1e-9);
    EXPECT_EQ(sprite().flags & running, 0u);
    EXPECT_NE(sprite().flags & looping, 0u);

    ASSERT_TRUE(holder->play_from("STAND", DBL_MAX));
    EXPECT_EQ(sprite().total_time, stand_length);

    // A motion that is not there stops the holder first.
    EXPECT_FALSE(holder->play_from("FLY", 0));
    EXPECT_FALSE(holder->playing());
    EXPECT_EQ(sprite().flags & looping, 0u);
}

TEST_F(PuppetSpriteHolder, PlayTimesStopsOnTheLastFrameAfterItsPasses)
{
    ASSERT_TRUE(holder->play_times("ATTACK0", 0, 3));
    EXPECT_EQ(sprite().anime_name, "ATTACK0_04"); // direction 0 shows view 4
    advance(2 * attack_length + 0.05);
    EXPECT_TRUE(holder->playing());
    EXPECT_EQ(holder->remaining_repeats(), 1);
    advance(attack_length - 0.1);
    EXPECT_TRUE(holder->playing());
    advance(0.15);
    EXPECT_FALSE(holder->playing());
    EXPECT_EQ(sprite().cell, 41); // the label's last frame
    EXPECT_EQ(sprite().flags & (running | looping), 0u);
    EXPECT_FALSE(sprite().on_motion_end);
    advance(1.0);
    EXPECT_EQ(sprite().cell, 41);
}

TEST_F(PuppetSpriteHolder, PlayTimesPastItsPassesShowsTheEndAtOnce)
{
    for (const auto& [start, count] : {std::pair{2.5 * attack_length, 2}, {std::numeric_limits<double>::infinity(), 5},
                                       {0.0, 0}}) {
        ASSERT_TRUE(holder->play_times("ATTACK0", start, count));
        EXPECT_FALSE(holder->playing()) << start << " x" << count;
        EXPECT_EQ(sprite().cell, 41) << start << " x" << count;
        EXPECT_FALSE(sprite().on_motion_end);
    }
    EXPECT_FALSE(holder->play_times("FLY", 0, 1));
}

TEST_F(PuppetSpriteHolder, StopDuringAPassLeavesTheFrameAndNoCallback)
{
    ASSERT_TRUE(holder->play_times("ATTACK0", 0, 3));
    advance(0.6);
    const std::int32_t shown = sprite().cell;
    holder->stop();
    EXPECT_FALSE(holder->playing());
    EXPECT_FALSE(sprite().on_motion_end);
    advance(1.0);
    EXPECT_EQ(sprite().cell, shown);
    EXPECT_EQ(holder->remaining_repeats(), 2);
}

TEST_F(PuppetSpriteHolder, AViewSwitchKeepsThePhaseAndTheEndCallback)
{
    ASSERT_TRUE(holder->play_times("RUN", 0, 1));
    place(*holder);
    advance(0.3);
    holder->direction = pi;
    place(*holder);
    EXPECT_EQ(sprite().anime_name, "RUN_00");
    EXPECT_NEAR(sprite().total_time, 0.3, 1e-9);
    EXPECT_TRUE(holder->playing());
    EXPECT_TRUE(sprite().on_motion_end);
    EXPECT_EQ(sprite().flags & running, 0u);
    advance(0.05);
    EXPECT_TRUE(holder->playing());
    advance(0.1);
    EXPECT_FALSE(holder->playing()); // the one pass ended on the new view

    holder->direction = 3 * pi / 4;
    place(*holder);
    EXPECT_EQ(sprite().anime_name, "RUN_01");
    EXPECT_TRUE(holder->effective_mirror());
    EXPECT_NE(sprite().flags & ISprite::flag_mirror_x, 0u);
    holder->set_mirrored(true);
    place(*holder);
    EXPECT_EQ(sprite().flags & ISprite::flag_mirror_x, 0u);
}

TEST_F(PuppetSpriteHolder, ATiltChangeKeepingTheViewDoesNotRestart)
{
    ASSERT_TRUE(holder->play("RUN", false));
    place(*holder);
    advance(0.15);
    // A restart would set the speed back to 1.
    const_cast<ISprite&>(sprite()).speed = 2;
    holder->tilt = -degree;
    place(*holder);
    EXPECT_EQ(sprite().speed, 2);
    EXPECT_EQ(sprite().anime_name, "RUN_04");
    holder->direction = pi / 2;
    place(*holder);
    EXPECT_EQ(sprite().speed, 1);
    EXPECT_EQ(sprite().anime_name, "RUN_02");
    EXPECT_NEAR(sprite().total_time, 0.15, 1e-9);
}

TEST_F(PuppetSpriteHolder, LongLabelsUnderAShortSchemeFallBackToThePlainName)
{
    auto short_labels = sample_holder("rat", 0);
    EXPECT_FALSE(short_labels->play("STAND", false));
    EXPECT_EQ(short_labels->facing().mode, 0);
    EXPECT_FALSE(short_labels->playing());
    ASSERT_TRUE(short_labels->play("STAND_02", false));
    EXPECT_EQ(short_labels->sprite()->anime_name, "STAND_02");
    EXPECT_EQ(short_labels->facing().mode, 0);
}

TEST_F(PuppetSpriteHolder, OnlyThePuppetsAdvanceMovesTheSprite)
{
    ASSERT_TRUE(holder->play("RUN", false));
    ISprite::UpdateAll(0.2);
    EXPECT_EQ(sprite().total_time, 0);
    holder->advance(0.2);
    EXPECT_NEAR(sprite().total_time, 0.2, 1e-9);
    EXPECT_EQ(sprite().flags & running, 0u);
    holder->stop();
    holder->advance(0.1);
    EXPECT_NEAR(sprite().total_time, 0.2, 1e-9);
}

TEST_F(PuppetSpriteHolder, ARandomPhaseStaysInTheFirstThreeQuarters)
{
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(holder->play("STAND", true));
        ASSERT_LT(sprite().total_time, 0.75 * stand_length);
    }
    ASSERT_TRUE(holder->play("STAND", false));
    EXPECT_EQ(sprite().total_time, 0);
}

TEST_F(PuppetSpriteHolder, AKeptSpriteOutlivesItsHolder)
{
    ASSERT_TRUE(holder->play("RUN", false));
    scene::sprite_data_t* data = sprite().data;
    const int references = data->refcount;
    std::vector<std::shared_ptr<void>> kept;
    holder->keep_alive(kept);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(data->refcount, references + 1);
    holder.reset();
    auto* copy = static_cast<ISprite*>(kept.front().get());
    EXPECT_EQ(copy->data, data);
    EXPECT_EQ(data->refcount, references);
    EXPECT_NE(copy->GetAnime("ATTACK0_03"), nullptr);
    // The copy is left out of the global advance as its holder's sprite was.
    ISprite::UpdateAll(0.2);
    EXPECT_EQ(copy->total_time, 0);
}

TEST_F(PuppetSpriteHolder, AClonePlaysOnItsOwn)
{
    ASSERT_TRUE(holder->play_times("RUN", 0, 2));
    holder->set_drawn_late(true);
    holder->direction = pi;
    place(*holder);
    auto clone = holder->clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->playing());
    EXPECT_TRUE(clone->is_drawn_late());
    EXPECT_EQ(clone->facing().view, 0);
    EXPECT_EQ(clone->direction, pi);
    holder.reset();
    ASSERT_TRUE(clone->play_times("RUN", 0, 1));
    clone->advance(0.45);
    EXPECT_FALSE(clone->playing());
}

TEST_F(PuppetSpriteHolder, HoldersWithoutASpriteAreInert)
{
    const char kinds[] = {'X', 'S', 'A', 'M'};
    for (const char kind : kinds) {
        auto inert = puppet::make_holder(kind, "no_such_sprite", false, 0, 1, nullptr);
        ASSERT_NE(inert, nullptr);
        EXPECT_FALSE(inert->play("RUN", true)) << kind;
        EXPECT_FALSE(inert->play_from("RUN", 0)) << kind;
        EXPECT_FALSE(inert->play_times("RUN", 0, 1)) << kind;
        EXPECT_EQ(inert->motion_length("RUN"), 0) << kind;
        EXPECT_EQ(inert->label_length("RUN_00"), 0) << kind;
        inert->stop();
        inert->advance(0.1);
        place(*inert);
        inert->render(pass(1), 255, node);
        std::vector<std::shared_ptr<void>> kept;
        inert->keep_alive(kept);
        EXPECT_TRUE(kept.empty());
        EXPECT_FALSE(inert->playing());
    }
}

} // namespace
} // namespace orvane::test
