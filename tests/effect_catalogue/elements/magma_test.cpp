// The magma well: nothing at dt 0, every missed tenth caught up in a long frame, its blobs' lift
// growing with the scale; held by its holder through the port, moved, never ending by itself and
// deleted once.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/magma.h"
#include "effect/factory/effect_install.h"
#include "effect/registry/frame_loops.h"
#include "hits/laid_particles.h"

#include <algorithm>

namespace orvane::test {
namespace {

SEffectRequest magma_request(float scale)
{
    SEffectRequest request = plain_request(672);
    request.position = D3DXVECTOR3(2.0f, 0.0f, 3.0f);
    request.scale = scale;
    return request;
}

// The blobs' launch velocities (the ball_02 particles that move).
std::vector<D3DXVECTOR3> blob_velocities()
{
    std::vector<D3DXVECTOR3> velocities;
    for (const CBillboard* particle : laid_in(5))
        if (!TweenKeeps(particle->positionTween))
            velocities.push_back(particle->positionTween.a);
    return velocities;
}

std::vector<catalogue_case_t> magma_cases()
{
    return {
        {"nothing_at_dt_0", by_request(magma_request(1.0f)), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_long_frame_catches_up_every_tenth", by_request(magma_request(1.0f)), long_frames(2, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 3) << "a dark disc a tick";
             EXPECT_EQ(run.last().particles[5], 3 * 9) << "a bright disc and eight blobs a tick";
         }},
        {"it_never_ends_by_itself", by_request(magma_request(1.0f)), long_frames(40, 0.5),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.last().started_listed); }},
        {"at_scale_9_every_blob_rises_first", by_request(magma_request(9.0f)), long_frames(2, 1.0),
         [](const catalogue_run_t&) {
             const std::vector<D3DXVECTOR3> velocities = blob_velocities();
             ASSERT_EQ(velocities.size(), 80u);
             for (const D3DXVECTOR3& v : velocities)
                 EXPECT_GT(v.y, 15.0f - 1e-4f) << "a lift of at least 20 against at most 5 down";
         }},
        {"at_a_tenth_of_that_some_fall_at_once", by_request(magma_request(0.9f)), long_frames(2, 1.0),
         [](const catalogue_run_t&) {
             const std::vector<D3DXVECTOR3> velocities = blob_velocities();
             ASSERT_EQ(velocities.size(), 80u);
             EXPECT_TRUE(std::any_of(velocities.begin(), velocities.end(), [](const D3DXVECTOR3& v) { return v.y < 0; }));
             for (const D3DXVECTOR3& v : velocities)
                 EXPECT_LT(v.y, 5.0f + 4.0f + 1e-4f) << "at most 5 up and a lift below 4";
         }},
        {"scale_0_gives_zero_sized_discs_and_blobs", by_request(magma_request(0.0f)), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 9);
             for (const CBillboard* particle : laid_in(5))
                 EXPECT_EQ(particle->current.size, D3DXVECTOR2(0, 0));
         }},
    };
}

class MagmaCases : public CatalogueCaseTest {};
TEST_P(MagmaCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, MagmaCases, testing::ValuesIn(magma_cases()), case_name);

// The holder registers the well it was handed, moves it and deletes it once; its later pulses
// come where it was moved to.
class HeldMagma : public CatalogueKitTest {
protected:
    core::effect_port_t& port = effect::engine_effect_port();
};

TEST_F(HeldMagma, TheHolderRegistersMovesAndDeletesIt)
{
    CEffect* magma = port.play_effect(magma_request(1.0f));
    ASSERT_NE(magma, nullptr);
    EXPECT_FALSE(port.effect_listed(magma)) << "handed back unregistered";
    port.adopt_effect(magma);
    EXPECT_TRUE(port.effect_listed(magma));
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), magma), 1);
    for (int i = 0; i < 20; ++i)
        UpdateEffects(1.0 / 16);
    const D3DXVECTOR3 moved(-4.0f, 1.0f, 7.0f);
    port.set_effect_position(magma, moved);
    for (int i = 0; i < 4; ++i)
        UpdateEffects(1.0 / 16);
    int atOld = 0;
    int atNew = 0;
    for (const CBillboard* particle : laid_in(5)) {
        atOld += particle->initial.position == D3DXVECTOR3(2.0f, 0.0f, 3.0f);
        atNew += particle->initial.position == moved;
    }
    EXPECT_GE(atNew, 9) << "a tick's pulse where it was moved to";
    EXPECT_GT(atOld, 0) << "what it made before stays where it was";
    EXPECT_TRUE(port.effect_listed(magma)) << "it never ends by itself";
    port.remove_effect(magma);
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), magma), 0);
    UpdateEffects(1.0 / 16);
}

} // namespace
} // namespace orvane::test
