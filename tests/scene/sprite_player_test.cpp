#include "scene/sprite/sprite.h"

#include "device/d3d/resources/d3d_texture.h"
#include "test_sprite.h"

#include <gtest/gtest.h>

#include <climits>

namespace orvane {
namespace {

using scene::ISprite;

// A sprite over a file made in the test; its one texture is made without a device.
std::unique_ptr<ISprite> sprite_of(const test::sprite_file_builder& file)
{
    return test::sprite_over(file, [](const std::string&) { return new D3DTexture(); });
}

test::sprite_file_builder three_frames(const char* text = "s50p1-3")
{
    test::sprite_file_builder file;
    file.cells = {{0, 1, 0, 0, 8, 8, 0, 0}, {0, 2, 8, 0, 8, 8, 0, 0}, {0, 3, 16, 0, 8, 8, 0, 0}};
    file.points = {{}, {0x00020001}, {0x00040003, 0x00060005}};
    file.animes = {{"RUN", text}, {"STILL", "p2"}};
    return file;
}

constexpr std::uint32_t once = core::sprite_t::play_running;
constexpr std::uint32_t looping = core::sprite_t::play_running | core::sprite_t::play_looping;

TEST(SpritePlayer, AStartShowsTheFirstFrameAndAStepPastTheEndStopsOrLoops)
{
    struct end_case {
        std::uint32_t flags;
        std::int32_t cell_after;
        bool still_running;
        double surplus;
    };
    for (const end_case& c : {end_case{once, 3, false, 0.01}, end_case{looping, 1, true, 0.01}}) {
        auto sprite = sprite_of(three_frames());
        int ends = 0;
        double carried = -1;
        sprite->on_motion_end = [&](core::sprite_t&, double time) {
            ++ends;
            carried = time;
            return true;
        };
        ASSERT_TRUE(sprite->Play("run", c.flags));
        EXPECT_EQ(sprite->cell, 1);
        EXPECT_EQ(sprite->motion(), "RUN");
        EXPECT_TRUE(sprite->Advance(0.16));
        EXPECT_EQ(sprite->cell, c.cell_after);
        EXPECT_EQ((sprite->flags & core::sprite_t::play_running) != 0, c.still_running);
        EXPECT_NEAR(sprite->pattern_time, c.surplus, 1e-9);
        EXPECT_EQ(ends, 1);
        EXPECT_NEAR(carried, c.surplus, 1e-9);
    }
}

TEST(SpritePlayer, FramesFollowTheFrameTimeAndAnEmptyPatternTakesNoTime)
{
    auto sprite = sprite_of(three_frames("s50p1-3"));
    sprite->Play("RUN", once);
    const std::pair<double, std::int32_t> steps[] = {{0.03, 1}, {0.03, 2}, {0.049, 3}, {0.0011, 3}};
    for (const auto& [dt, cell] : steps) {
        sprite->Advance(dt);
        EXPECT_EQ(sprite->cell, cell) << dt;
    }
    auto empty_first = sprite_of(three_frames("p s30 p2"));
    empty_first->Play("RUN", once);
    EXPECT_EQ(empty_first->cell, -1);
    empty_first->Advance(0.001);
    EXPECT_EQ(empty_first->cell, 2);
}

TEST(SpritePlayer, AMoveIsSpreadOverThePatternsFramesInWholePixels)
{
    struct move_case {
        std::uint32_t mirror;
        std::vector<double> steps;
        std::vector<float> xs;
    };
    const move_case cases[] = {
        {0, {0.021, 0.021}, {3, 6, 9}},
        {0, {1.0}, {3, 9}},
        {ISprite::flag_mirror_x, {0.021, 0.021}, {-3, -6, -9}},
    };
    for (const move_case& c : cases) {
        auto sprite = sprite_of(three_frames("p1-3m10,0"));
        sprite->Play("RUN", once | c.mirror);
        std::vector<float> xs{sprite->x};
        for (double dt : c.steps) {
            sprite->Advance(dt);
            xs.push_back(sprite->x);
        }
        EXPECT_EQ(xs, c.xs) << c.mirror << " " << c.steps.size();
        EXPECT_EQ(sprite->y, 0.0f);
    }
}

TEST(SpritePlayer, ALoopingAnimationThatTakesNoTimeDoesNotHoldTheFrameAndEndsOncePerAdvance)
{
    // The last text was cut by a byte that is no command: no words, but its two frames counted.
    for (const char* text : {"s0p1,2", "p", "m5,5", "p1,2!"}) {
        auto sprite = sprite_of(three_frames(text));
        int ends = 0;
        sprite->on_motion_end = [&](core::sprite_t&, double) {
            ++ends;
            return true;
        };
        sprite->Play("RUN", looping);
        for (int advance = 0; advance < 2; ++advance) {
            ends = 0;
            EXPECT_TRUE(sprite->Advance(0.1)) << text;
            EXPECT_EQ(ends, 1) << text;
        }
        EXPECT_NE(sprite->flags & core::sprite_t::play_running, 0u) << text;
    }
}

TEST(SpritePlayer, LabelsAreFoundWithoutLetterCaseAndAnUnknownOneChangesNothing)
{
    auto sprite = sprite_of(three_frames());
    EXPECT_EQ(sprite->FindLabel("still"), 1);
    EXPECT_EQ(sprite->FindLabel(std::string(32, 'A')), -1);
    EXPECT_TRUE(sprite->has_label("Run"));
    sprite->Play("STILL", once);
    EXPECT_FALSE(sprite->Play("JUMP", looping));
    EXPECT_EQ(sprite->motion(), "STILL");
    EXPECT_EQ(sprite->cell, 2);
    EXPECT_EQ(sprite->flags, once);
    // The frame's anchor points are those of the cell shown.
    EXPECT_EQ(sprite->anchor_points(), (std::vector<std::uint32_t>{0x00040003, 0x00060005}));
    ISprite unloaded;
    EXPECT_FALSE(unloaded.Play("RUN", once));
    EXPECT_FALSE(unloaded.Advance(0.1));
    EXPECT_EQ(unloaded.GetRect().right, -1);
}

TEST(SpritePlayer, CopiesShareTheFileUntilTheLastOneGoes)
{
    auto first = sprite_of(three_frames());
    D3DTexture* texture = first->data->textures[0];
    texture->AddRef();
    first->Play("RUN", looping);
    first->Advance(0.06);
    core::sprite_ptr second = first->copy();
    auto& copied = static_cast<ISprite&>(*second);
    EXPECT_EQ(first->data->refcount, 2);
    EXPECT_EQ(copied.cell, first->cell);
    EXPECT_GT(copied.serial, first->serial);
    first.reset();
    EXPECT_EQ(copied.data->refcount, 1);
    EXPECT_EQ(texture->refcount, 2);
    second.reset();
    EXPECT_EQ(texture->Release(), 0); // the file let go of it with its last sprite
}

TEST(SpritePlayer, TheFrameAdvancesEverySpriteButPausedOnesAndThoseEndedMeanwhile)
{
    auto a = sprite_of(three_frames("s10p1,2"));
    auto b = sprite_of(three_frames("s10p1,2"));
    auto paused = sprite_of(three_frames("s10p1,2"));
    for (ISprite* s : {a.get(), b.get(), paused.get()})
        s->Play("RUN", once);
    paused->paused = true;
    // The first to finish ends the second: the walk must not reach it.
    a->on_motion_end = [&](core::sprite_t&, double) {
        b.reset();
        return true;
    };
    ISprite::UpdateAll(0.5);
    EXPECT_EQ(a->cell, 2);
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(paused->cell, 1);
    a->drawn = true;
    ISprite::UpdateAll(0);
    EXPECT_FALSE(a->drawn);
}

TEST(SpritePlayer, AFrameCallbackThatAnswersFalseStopsTheStepBeforeTheFrames)
{
    auto sprite = sprite_of(three_frames());
    sprite->Play("RUN", once);
    sprite->speed = 2;
    double step = 0;
    sprite->on_frame = [&](core::sprite_t&, double seconds) {
        step = seconds;
        return false;
    };
    EXPECT_FALSE(sprite->Advance(0.06));
    EXPECT_EQ(sprite->cell, 1);
    EXPECT_DOUBLE_EQ(step, 0.12);
}

TEST(SpritePlayer, AnEndCallbackThatAnswersFalseEndsTheStepOnTheLastFrame)
{
    auto sprite = sprite_of(three_frames());
    sprite->Play("RUN", once);
    int ends = 0;
    sprite->on_motion_end = [&](core::sprite_t&, double) {
        ++ends;
        return false;
    };
    EXPECT_FALSE(sprite->Advance(0.16));
    EXPECT_EQ(sprite->cell, 3);
    // Neither restarted nor stopped: once the pattern's time has passed again it meets the end again.
    EXPECT_NE(sprite->flags & core::sprite_t::play_running, 0u);
    EXPECT_TRUE(sprite->Advance(0.01));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(sprite->Advance(0.15));
    EXPECT_EQ(sprite->cell, 3);
    EXPECT_EQ(ends, 2);
}

// Events a and b stand before frame 1, c between frames 1 and 2, d after frame 2.
constexpr const char* lettered = "s10pAb1c2d";

TEST(SpritePlayer, EventLettersAreReportedInTheirOrderAsFramesPassOrAsAPatternFinishesAtOnce)
{
    struct event_case {
        std::vector<double> steps;
        std::vector<std::vector<int>> events_after; // after the start, then after each step
        std::int32_t cell;
    };
    const event_case cases[] = {
        {{0.011, 0.011}, {{0, 1}, {0, 1, 2}, {0, 1, 2, 3}}, 2},
        {{0.5}, {{0, 1}, {0, 1, 2, 3}}, 2},
    };
    for (const event_case& c : cases) {
        auto sprite = sprite_of(three_frames(lettered));
        std::vector<int> events;
        sprite->on_event = [&](core::sprite_t&, int index) {
            events.push_back(index);
            return true;
        };
        sprite->Play("RUN", once);
        std::vector<std::vector<int>> seen{events};
        for (double dt : c.steps) {
            EXPECT_TRUE(sprite->Advance(dt));
            seen.push_back(events);
        }
        EXPECT_EQ(seen, c.events_after) << c.steps.size();
        EXPECT_EQ(sprite->cell, c.cell);
    }
}

TEST(SpritePlayer, AnEventCallbackThatAnswersFalseDestroysItsSpriteAndTheFrameGoesOn)
{
    // Ended at the start, as a frame passes, and while a long step finishes the pattern.
    struct ending_case {
        int event;
        double dt;
    };
    for (const ending_case& c : {ending_case{1, 0.0}, ending_case{2, 0.011}, ending_case{3, 0.5}}) {
        auto doomed = sprite_of(three_frames(lettered));
        auto other = sprite_of(three_frames("s10p1-3"));
        const std::uint32_t serial = doomed->serial;
        ISprite* raw = doomed.get();
        doomed->on_event = [&, event = c.event](core::sprite_t&, int index) {
            if (index != event)
                return true;
            doomed.release(); // the sprite destroys itself: its owner lets go first
            return false;
        };
        other->Play("RUN", once);
        raw->Play("RUN", once);
        if (c.dt > 0)
            ISprite::UpdateAll(c.dt);
        EXPECT_EQ(doomed, nullptr) << c.event;
        EXPECT_FALSE(core::sprite_t::is_live(raw, serial)) << c.event;
        EXPECT_EQ(other->cell, c.dt > 0.02 ? 3 : c.dt > 0 ? 2 : 1) << c.event;
    }
    auto alone = sprite_of(three_frames(lettered));
    alone->Play("RUN", once);
    alone->on_event = [&](core::sprite_t&, int) {
        alone.release();
        return false;
    };
    EXPECT_FALSE(alone->Advance(0.011));
}

TEST(SpritePlayer, ASpriteMadeByACallbackDuringTheFrameWaitsForTheNextFrame)
{
    auto maker = sprite_of(three_frames("s10p1-3"));
    std::unique_ptr<ISprite> made;
    maker->Play("RUN", once);
    maker->on_frame = [&](core::sprite_t&, double) {
        if (!made) {
            made = sprite_of(three_frames("s10p1-3"));
            made->Play("RUN", once);
        }
        return true;
    };
    ISprite::UpdateAll(0.011);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(maker->cell, 2);
    EXPECT_EQ(made->cell, 1);
    EXPECT_EQ(made->total_time, 0.0);
    ISprite::UpdateAll(0.011);
    EXPECT_EQ(made->cell, 2);
}

TEST(SpriteDraw, BoundsFollowPositionOffsetScaleAndMirroring)
{
    test::sprite_file_builder file;
    file.cells = {{0, 1, 0, 0, 30, 40, -5, -6}, {0, 1, 0, 0, 4, 4, 100, 100}};
    file.animes = {{"A", "p1"}, {"EMPTY", "p9"}};
    struct bounds_case {
        std::uint32_t flags;
        RECT expected;
    };
    const bounds_case cases[] = {
        {0, {0, 8, 218, 228}},
        {ISprite::flag_mirror_x, {-198, 8, 20, 228}},
        {ISprite::flag_mirror_y, {0, -188, 218, 32}},
    };
    for (const bounds_case& c : cases) {
        auto sprite = sprite_of(file);
        sprite->Play("A", once | c.flags);
        sprite->x = 10.7f;
        sprite->y = 20.2f;
        sprite->scale[0] = sprite->scale[1] = 2;
        sprite->draw();
        const RECT r = sprite->drawn_rect();
        EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
                  (std::vector<LONG>{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.flags;
        EXPECT_TRUE(sprite->drawn);
        EXPECT_TRUE(sprite->IsTransformed());
    }
    auto empty = sprite_of(file);
    empty->Play("EMPTY", once);
    empty->draw();
    const RECT r = empty->drawn_rect();
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}),
              (std::vector<LONG>{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX}));
}

} // namespace
} // namespace orvane
