// The update and draw walks over the registry: start delays, masks, finishing effects (owned by
// the registry or by their owner), effects made during a walk, the groups each draw pass walks,
// and ClearEffects with an effect its owner still holds.
#include "probe_effect.h"

#include <memory>
#include <stdexcept>

namespace orvane::test {
namespace {

using events_t = std::vector<std::string>;

class EffectLoopTest : public EffectRegistryTest {
protected:
    void draw(std::int32_t group, std::int32_t mask = -1)
    {
        log.events.clear();
        DrawEffectLayer(group, mask);
    }
};

TEST_F(EffectLoopTest, a_start_delay_holds_the_first_update_and_the_first_draw)
{
    auto* e = new probe_effect(log, "e", 8, 1, -0.5);
    for (int i = 0; i < 2; ++i) {
        UpdateEffects(0.2);
        draw(8);
    }
    EXPECT_TRUE(e->updates.empty());
    EXPECT_TRUE(log.events.empty());
    EXPECT_DOUBLE_EQ(e->time, -0.1);

    // The step that crosses zero gives the first Update, with dt 0; the draw follows it.
    UpdateEffects(0.2);
    EXPECT_EQ(e->updates, (std::vector<double>{0.0}));
    EXPECT_DOUBLE_EQ(e->time, 0.0);
    draw(8);
    EXPECT_EQ(log.events, (events_t{"draw e g8"}));
    UpdateEffects(0.25);
    EXPECT_EQ(e->updates, (std::vector<double>{0.0, 0.25}));
    EXPECT_DOUBLE_EQ(e->time, 0.25);
}

TEST_F(EffectLoopTest, an_effect_outside_the_pass_mask_gets_zero_steps)
{
    auto* scenario = new probe_effect(log, "scenario", 5, 1, 0.0, INT32_MIN);
    auto* dungeon = new probe_effect(log, "dungeon", 5, 1, 0.0, 1);
    {
        EffectUpdateMaskScope mask(0x7FFFFFFF);
        for (int i = 0; i < 3; ++i)
            UpdateEffects(0.1);
    }
    EXPECT_EQ(scenario->updates, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_DOUBLE_EQ(scenario->time, 0.0);
    EXPECT_EQ(dungeon->updates, (std::vector<double>{0.0, 0.1, 0.1}));
    EXPECT_EQ(EffectUpdateMask, -1);
    EXPECT_EQ(EffectFrameTime, 0.0);
}

TEST_F(EffectLoopTest, an_effect_that_ends_at_once_is_deleted_undrawn)
{
    auto* e = new probe_effect(log, "e", 8);
    e->finish_after = 1;
    UpdateEffects(0.1);
    EXPECT_EQ(log.events, (events_t{"~e"}));
    EXPECT_EQ(EffectSlots, (std::vector<CEffect*>{nullptr}));
    EXPECT_EQ(EffectGroupCount[8], 0);
    draw(8);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(EffectLoopTest, an_owner_held_effect_that_ends_stays_alive_unregistered_and_started)
{
    auto held = std::make_unique<probe_effect>(log, "held", 5);
    held->flags |= effect_owner_held;
    held->finish_after = 2;
    UpdateEffects(0.1);
    UpdateEffects(0.1);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(held->flags, effect_owner_held | effect_started);
    EXPECT_EQ(EffectSlots, (std::vector<CEffect*>{nullptr}));
    UpdateEffects(0.1);
    EXPECT_EQ(held->updates.size(), 2u);
}

TEST_F(EffectLoopTest, clear_effects_lets_go_of_owner_held_effects_for_their_owners_to_delete)
{
    auto held = std::make_unique<probe_effect>(log, "held", 5);
    held->flags |= effect_owner_held;
    new probe_effect(log, "owned", 5);
    new probe_effect(log, "delayed sound", 16, 1, -1.0);
    EffectSeVolume = 30;
    ClearEffects();
    EXPECT_EQ(log.events, (events_t{"~owned", "~delayed sound"}));
    EXPECT_TRUE(EffectSlots.empty());
    EXPECT_TRUE(EffectFreeSlots.empty());
    EXPECT_EQ(EffectGroupCount, (std::array<std::int32_t, effect_group_count>{}));
    EXPECT_EQ(EffectSeVolume, 100);
    EXPECT_EQ(held->flags & effect_registered, 0u);

    // The owner's delete is the only one; it touches no registry entry.
    new probe_effect(log, "next", 5);
    held.reset();
    EXPECT_EQ(EffectSlots.size(), 1u);
    EXPECT_NE(EffectSlots[0], nullptr);
    EXPECT_EQ(EffectGroupCount[5], 1);
}

TEST_F(EffectLoopTest, clear_effects_runs_the_camera_work_reset_even_when_empty)
{
    int resets = 0;
    effect_hooks().reset_camera_work = [&] { ++resets; };
    ClearEffects();
    EXPECT_EQ(resets, 1);
}

TEST_F(EffectLoopTest, groups_two_and_five_walk_group_three_after_their_own)
{
    new probe_effect(log, "shared", 3);
    new probe_effect(log, "five", 5);
    new probe_effect(log, "six", 6);
    UpdateEffects(0.0);
    struct case_t {
        std::int32_t group;
        events_t drawn;
    };
    for (const case_t& c : {case_t{2, {"draw shared g3"}},
                            case_t{5, {"draw five g5", "draw shared g3"}},
                            case_t{6, {"draw six g6"}},
                            case_t{3, {"draw shared g3"}},
                            case_t{0, {}}}) {
        draw(c.group);
        EXPECT_EQ(log.events, c.drawn) << "group " << c.group;
        if (!c.drawn.empty()) {
            EXPECT_EQ(EffectDrawGroup, c.group); // the pass's own group, not the shared one
        }
    }
}

TEST_F(EffectLoopTest, a_group_with_nothing_live_returns_before_the_view_is_refreshed)
{
    int refreshes = 0, stale = 0;
    effect_hooks().refresh_view = [&] { ++refreshes; };
    effect_hooks().mark_view_stale = [&] { ++stale; };
    new probe_effect(log, "three", 3);
    draw(6);
    draw(0);
    EXPECT_EQ(refreshes, 0);
    draw(2);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(stale, 1);
    delete EffectSlots[0];
    draw(3);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(EffectLoopTest, draw_masks_and_unstarted_effects)
{
    auto* scenario = new probe_effect(log, "scenario", 5, 1, 0.0, 1, INT32_MIN);
    new probe_effect(log, "dungeon", 5);
    draw(5, -1);
    EXPECT_TRUE(log.events.empty()); // neither has had its first Update
    UpdateEffects(0.0);
    draw(5, INT32_MIN);
    EXPECT_EQ(log.events, (events_t{"draw scenario g5"}));
    EXPECT_EQ(EffectDrawMask, INT32_MIN);
    draw(5, -1);
    EXPECT_EQ(log.events, (events_t{"draw scenario g5", "draw dungeon g5"}));
    scenario->time = -0.1;
    draw(5, -1);
    EXPECT_EQ(log.events, (events_t{"draw dungeon g5"}));
}

TEST_F(EffectLoopTest, effects_made_during_the_walk)
{
    // Slots: 0 maker, 1 free, 2 filler. The first child reuses slot 1 (after the maker) and is
    // updated in the same walk; the second is appended and waits for the next frame.
    auto* maker = new probe_effect(log, "maker", 5);
    auto* gone = new probe_effect(log, "gone", 5);
    new probe_effect(log, "filler", 5);
    delete gone;
    probe_effect* reused = nullptr;
    probe_effect* appended = nullptr;
    maker->on_update = [&] {
        if (reused)
            return;
        reused = new probe_effect(log, "reused", 5);
        appended = new probe_effect(log, "appended", 5);
    };
    UpdateEffects(0.1);
    EXPECT_EQ(reused->slot, 1);
    EXPECT_EQ(appended->slot, 3);
    EXPECT_EQ(reused->updates.size(), 1u);
    EXPECT_TRUE(appended->updates.empty());
    UpdateEffects(0.1);
    EXPECT_EQ(appended->updates, (std::vector<double>{0.0}));
}

TEST_F(EffectLoopTest, an_effect_registered_during_a_draw_is_walked_only_from_the_next_pass)
{
    auto* painter = new probe_effect(log, "painter", 8);
    UpdateEffects(0.0);
    painter->on_draw = [&] {
        auto* late = new probe_effect(log, "late", 8);
        late->flags |= effect_started;
        painter->on_draw = nullptr;
    };
    draw(8);
    EXPECT_EQ(log.events, (events_t{"draw painter g8"}));
    draw(8);
    EXPECT_EQ(log.events, (events_t{"draw painter g8", "draw late g8"}));
}

TEST_F(EffectLoopTest, an_update_sets_the_effects_volume_and_overlay_for_its_children)
{
    auto* overlay = new probe_effect(log, "overlay", 16, 1, 0.0, 2);
    overlay->seVolume = 50;
    auto* plain = new probe_effect(log, "plain", 16);
    probe_effect* child = nullptr;
    overlay->on_update = [&] {
        if (!child)
            child = new probe_effect(log, "child", 16);
    };
    UpdateEffects(0.0);
    EXPECT_TRUE(overlay->seen_overlay);
    EXPECT_EQ(overlay->seen_volume, 50);
    EXPECT_EQ(child->updateMask, 2);
    EXPECT_EQ(child->seVolume, 50);
    EXPECT_FALSE(plain->seen_overlay);
    EXPECT_EQ(plain->seen_volume, 100);
    EXPECT_FALSE(EffectOverlay);
    EXPECT_EQ(EffectSeVolume, 100);
}

TEST_F(EffectLoopTest, an_exception_from_update_leaves_the_pass_values_restored)
{
    auto* thrower = new probe_effect(log, "thrower", 16, 1, 0.0, 2);
    thrower->seVolume = 10;
    thrower->on_update = [] { throw std::runtime_error("update"); };
    EXPECT_THROW(
        {
            EffectUpdateMaskScope mask(2);
            UpdateEffects(0.1);
        },
        std::runtime_error);
    EXPECT_FALSE(EffectOverlay);
    EXPECT_EQ(EffectSeVolume, 100);
    EXPECT_EQ(EffectFrameTime, 0.0);
    EXPECT_EQ(EffectUpdateMask, -1);
}

TEST_F(EffectLoopTest, the_update_walk_advances_the_camera_work_first)
{
    std::vector<std::string> order;
    effect_hooks().advance_camera_work = [&](double dt) { order.push_back("camera " + std::to_string(dt)); };
    auto* e = new probe_effect(log, "e", 16);
    e->on_update = [&] { order.push_back("effect"); };
    UpdateEffects(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"camera 0.500000", "effect"}));
}

TEST_F(EffectLoopTest, null_entries_are_skipped)
{
    EXPECT_FALSE(UpdateEffect(nullptr));
    DrawEffect(nullptr);
    delete new probe_effect(log, "gone", 5);
    new probe_effect(log, "kept", 5);
    UpdateEffects(0.1);
    draw(5);
    EXPECT_EQ(log.events, (events_t{"draw kept g5"}));
}

} // namespace
} // namespace orvane::test
