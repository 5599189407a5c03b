// The slot array: reuse order, the registration modes by group, front insertion with the moved
// effects leaving by their own slots, the overlay rule of new effects, and what deleting and
// unregistering leave behind.
#include "foundation/log/log.h"
#include "probe_effect.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace orvane::test {
namespace {

std::vector<CEffect*> slots(std::initializer_list<CEffect*> entries)
{
    return entries;
}

class EffectSlotTest : public EffectRegistryTest {};

TEST_F(EffectSlotTest, freed_slots_are_reused_latest_first_then_the_array_grows)
{
    auto* a = new probe_effect(log, "a", 5);
    auto* b = new probe_effect(log, "b", 5);
    auto* c = new probe_effect(log, "c", 5);
    EXPECT_EQ(EffectSlots, slots({a, b, c}));
    delete a;
    delete c;
    EXPECT_EQ(EffectFreeSlots, (std::vector<std::int32_t>{0, 2}));
    auto* d = new probe_effect(log, "d", 5);
    auto* e = new probe_effect(log, "e", 5);
    auto* f = new probe_effect(log, "f", 5);
    EXPECT_EQ(d->slot, 2);
    EXPECT_EQ(e->slot, 0);
    EXPECT_EQ(f->slot, 3);
    EXPECT_EQ(EffectSlots, slots({e, b, d, f}));
    EXPECT_EQ(EffectGroupCount[5], 4);
}

TEST_F(EffectSlotTest, modes_four_and_five_depend_on_the_group)
{
    auto* keep = new probe_effect(log, "keep", 5);
    delete new probe_effect(log, "freed", 5); // leaves slot 1 free
    // Free slot 1: mode 5 in group 2 appends, in group 5 takes the free slot.
    auto* appended = new probe_effect(log, "appended", 2, 5);
    EXPECT_EQ(appended->slot, 2);
    EXPECT_EQ(EffectSlots.size(), 3u);
    auto* reused = new probe_effect(log, "reused", 5, 5);
    EXPECT_EQ(reused->slot, 1);
    EXPECT_TRUE(EffectFreeSlots.empty());

    // Mode 4 in group 6 takes a free slot, in group 1 goes to the front.
    delete appended;
    auto* plain = new probe_effect(log, "plain", 6, 4);
    EXPECT_EQ(plain->slot, 2);
    delete reused;
    auto* front = new probe_effect(log, "front", 1, 4);
    EXPECT_EQ(front->slot, 0);
    EXPECT_EQ(EffectSlots, slots({front, keep, nullptr, plain}));
    EXPECT_EQ(EffectFreeSlots, (std::vector<std::int32_t>{2})); // was 1, moved up with its entry
    EXPECT_EQ(EffectGroupCount[1], 1);
    EXPECT_EQ(EffectGroupCount[2], 0);
    EXPECT_EQ(EffectGroupCount[5], 1);
    EXPECT_EQ(EffectGroupCount[6], 1);
}

TEST_F(EffectSlotTest, effects_moved_by_front_insertion_leave_by_their_own_entries)
{
    auto* a = new probe_effect(log, "a", 5);
    auto* b = new probe_effect(log, "b", 5);
    auto* c = new probe_effect(log, "c", 5);
    delete b; // slot 1 free
    auto* front = new probe_effect(log, "front", 2, 2);
    EXPECT_EQ(EffectSlots, slots({front, a, nullptr, c}));
    EXPECT_EQ(a->slot, 1);
    EXPECT_EQ(c->slot, 3);
    EXPECT_EQ(EffectFreeSlots, (std::vector<std::int32_t>{2}));

    // Each moved effect frees exactly its entry; nobody else's is touched.
    a->Unregister();
    EXPECT_EQ(EffectSlots, slots({front, nullptr, nullptr, c}));
    delete c;
    EXPECT_EQ(EffectSlots, slots({front, nullptr, nullptr, nullptr}));
    EXPECT_EQ(EffectFreeSlots, (std::vector<std::int32_t>{2, 1, 3}));
    auto* next = new probe_effect(log, "next", 5);
    EXPECT_EQ(next->slot, 3);
    EXPECT_EQ(EffectSlots[0], front);
    delete a;
}

TEST_F(EffectSlotTest, registering_twice_and_deleting_unregistered_effects_change_nothing)
{
    auto* a = new probe_effect(log, "a", 5);
    a->Register(3);
    a->Register(2);
    EXPECT_EQ(EffectSlots, slots({a}));
    EXPECT_EQ(EffectGroupCount[5], 1);

    delete new probe_effect(log, "loose", 5, 0);
    EXPECT_EQ(EffectSlots, slots({a}));
    EXPECT_TRUE(EffectFreeSlots.empty());
    EXPECT_EQ(EffectGroupCount[5], 1);

    // After Unregister the slot value stays, but the destructor frees nothing a second time.
    a->Unregister();
    EXPECT_EQ(a->slot, 0);
    EXPECT_EQ(a->flags & effect_registered, 0u);
    auto* b = new probe_effect(log, "b", 5);
    EXPECT_EQ(b->slot, 0);
    delete a;
    EXPECT_EQ(EffectSlots, slots({b}));
    EXPECT_TRUE(EffectFreeSlots.empty());
    EXPECT_EQ(EffectGroupCount[5], 1);
}

TEST_F(EffectSlotTest, an_unknown_mode_registers_nothing_and_logs_one_line)
{
    log_start();
    auto effect = std::make_unique<probe_effect>(log, "odd", 5, 6);
    EXPECT_EQ(effect->slot, -1);
    EXPECT_EQ(effect->flags, 0u);
    EXPECT_TRUE(EffectSlots.empty());
    EXPECT_EQ(EffectGroupCount[5], 0);
    std::ifstream in(log_file_path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("CEffect::Register: unknown mode 6"), std::string::npos) << text.str();
}

TEST_F(EffectSlotTest, overlay_effects_get_update_mask_two_unless_they_take_every_pass)
{
    struct case_t {
        bool overlay;
        std::int32_t given, stored;
    };
    for (const case_t& c : {case_t{false, 1, 1}, case_t{false, -1, -1}, case_t{true, 1, 2},
                            case_t{true, INT32_MIN, 2}, case_t{true, -1, -1}}) {
        EffectOverlay = c.overlay;
        probe_effect effect(log, "e", 5, 0, 0.0, c.given);
        EXPECT_EQ(effect.updateMask, c.stored) << c.overlay << " " << c.given;
    }
}

TEST_F(EffectSlotTest, the_overlay_scope_restores_the_switch_when_an_exception_passes)
{
    EXPECT_THROW(
        {
            EffectOverlayScope overlay;
            probe_effect effect(log, "e", 5, 0);
            EXPECT_EQ(effect.updateMask, 2);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_FALSE(EffectOverlay);
    EXPECT_THROW(
        {
            EffectUpdateMaskScope mask(INT32_MIN);
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(EffectUpdateMask, -1);
}

TEST_F(EffectSlotTest, new_effects_take_the_current_sound_volume)
{
    EffectSeVolume = 40;
    probe_effect effect(log, "e", 16, 0);
    EXPECT_EQ(effect.seVolume, 40);
    EffectSeVolume = 100;
}

} // namespace
} // namespace orvane::test
