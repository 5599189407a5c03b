// The trap markers a holder keeps on a trap's cell (469-479): the colourless trap's white group,
// the strength scaling every alpha, the stop, the domes' first pair, the colour change keeping the
// group, the crosses; and the capture (591): its colours by variant, its rings' clock and the two
// bursts' pieces.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/marks/capture.h"
#include "effect/catalogue/marks/trap_marker.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_colour.h"
#include "effect/toolkit/effect_model.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/d3d9/null_renderer.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 marker_trap_point(3, 0, -2);

SEffectRequest marker_trap_request(std::int32_t id, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = marker_trap_point;
    request.scale = scale;
    return request;
}

// A marker its holder keeps, for steering it before the frames run.
struct marker_held_trap_t {
    std::shared_ptr<CEffect*> marker = std::make_shared<CEffect*>(nullptr);

    catalogue_start_t start(std::int32_t id, std::function<void(CEffect&)> steer = {}) const
    {
        return [marker = marker, id, steer] {
            *marker = by_request(marker_trap_request(id))();
            if (*marker && steer)
                steer(**marker);
            return *marker;
        };
    }
};

bool marker_flat(const CBillboard& particle)
{
    return dynamic_cast<const CPrimitive*>(&particle) != nullptr;
}

// A group's particles of one lifetime.
std::vector<const CBillboard*> marker_living(std::int32_t group, double lifetime)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (particle->lifetime == lifetime)
            found.push_back(particle);
    return found;
}

std::vector<const CBillboard*> marker_standing(std::int32_t group)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (!marker_flat(*particle))
            found.push_back(particle);
    return found;
}

// The colour of each vertex of the dome's mesh, without its alpha.
std::vector<std::uint32_t> dome_vertex_rgbs(const CEffectModel& dome)
{
    const IDirect3DVertexBuffer9& buffer = *dome.model.buffers->vertices.buffer;
    const auto* vertices = reinterpret_cast<const EffectMeshVertex*>(buffer.data());
    std::vector<std::uint32_t> rgbs;
    for (std::size_t i = 0; i < buffer.size() / sizeof(EffectMeshVertex); ++i)
        rgbs.push_back(vertices[i].diffuse & 0x00FFFFFFu);
    return rgbs;
}

// 1.5 s in: the first pair of domes has ended and the second is ending.
constexpr int frames_past_the_first_domes = 90;

std::vector<catalogue_case_t> trap_marker_cases()
{
    marker_held_trap_t halved, stopped, recoloured, kept_group, recoloured_domes;
    return {
        {"a_colourless_trap_glows_white_in_group_6_over_a_fainter_shadow", by_request(marker_trap_request(472)),
         long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             // 0.25 s: one shadow, two rings and two motes, no pulse yet, no cross.
             const auto shadows = laid_in(2);
             ASSERT_EQ(shadows.size(), 1u);
             EXPECT_EQ(shadows[0]->initial.colour, 0x3C000000u);
             const auto rings = marker_living(6, 0.5);
             ASSERT_EQ(rings.size(), 2u);
             // 0x78 x 0.6, truncated.
             for (const CBillboard* ring : rings)
                 EXPECT_EQ(ring->initial.colour, 0x48FFFFFFu);
             const auto motes = marker_standing(6);
             ASSERT_EQ(motes.size(), 2u);
             for (const CBillboard* mote : motes)
                 EXPECT_EQ(mote->initial.colour, 0x48FFFFFFu);
             EXPECT_TRUE(laid_in(5).empty());
         }},
        {"a_coloured_trap_lays_its_motes_in_group_5_under_a_dark_shadow", by_request(marker_trap_request(470)),
         long_frames(2, 0.25),
         [](const catalogue_run_t&) {
             EXPECT_EQ(laid_in(2)[0]->initial.colour, 0x78000000u);
             const auto motes = marker_standing(5);
             ASSERT_EQ(motes.size(), 2u);
             for (const CBillboard* mote : motes)
                 EXPECT_EQ(mote->initial.colour, 0x3C00FF00u);
             EXPECT_TRUE(laid_in(6).empty());
         }},
        {"strength_128_halves_every_alpha_in_whole_numbers",
         halved.start(473, [](CEffect& marker) { marker.SetActive(128); }), long_frames(4, 0.25),
         [](const catalogue_run_t&) {
             // 0xF0 x 128 / 255 = 120; rings and motes at 60 % of it, the pulse at 70 %.
             for (const CBillboard* ring : marker_living(5, 0.5))
                 EXPECT_EQ(ring->initial.colour, 0x482828FFu);
             const auto pulses = marker_living(5, 1.6);
             ASSERT_EQ(pulses.size(), 1u);
             EXPECT_EQ(pulses[0]->initial.colour, 0x542828FFu);
             EXPECT_EQ(laid_in(2).front()->initial.colour, 0x78000000u) << "the shadow keeps its own alpha";
             int crosses = 0;
             for (const CBillboard* particle : marker_standing(5)) {
                 if (particle->initial.colour != 0x00505050u)
                     continue;
                 ++crosses;
                 // (128 + x mod 127) x 120 / 255, over 255.
                 EXPECT_GE(particle->alphaTween.a, 60.0f / 255.0f - 1e-6f);
                 EXPECT_LE(particle->alphaTween.a, 119.0f / 255.0f + 1e-6f);
                 EXPECT_GE(particle->lifetime, 1.1);
                 EXPECT_LT(particle->lifetime, 1.76);
             }
             EXPECT_EQ(crosses, 3) << "one cross every 0.25 s";
         }},
        {"strength_0_makes_nothing_while_the_marker_stays_registered",
         stopped.start(475, [](CEffect& marker) { marker.SetActive(0); }), steady_frames(90),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_EQ(run.last().models, 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"the_domes_come_in_the_first_frame_that_moves_time_then_every_half_second", by_request(marker_trap_request(479)),
         steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].models, 0) << "the first update has no time";
             EXPECT_EQ(run.frames[1].models, 2);
             EXPECT_EQ(run.frames[2].models, 2);
             const auto domes = registered_models();
             ASSERT_EQ(domes.size(), 2u);
             // 0x64 x 0.6 at the top, clear at the foot; the second scrolls faster.
             EXPECT_EQ(domes[0]->start.topColour, 0x3CFFFFFFu);
             EXPECT_EQ(domes[0]->start.bottomColour, 0x00FFFFFFu);
             EXPECT_EQ(domes[0]->start.scale, D3DXVECTOR3(1.8f, 3.6f, 1.8f));
             EXPECT_EQ(domes[0]->uvTween.a, D3DXVECTOR4(0.1f, 1.0f, 0.1f, 1.0f));
             EXPECT_EQ(domes[1]->uvTween.a, D3DXVECTOR4(0.1f, 1.4f, 0.1f, 1.4f));
             EXPECT_EQ(domes[0]->group, 5);
             // Domes instead of pulses and motes; rings at 30 %.
             for (int frame = 0; frame < 6; ++frame)
                 UpdateEffects(1.0 / 60.0);
             EXPECT_TRUE(marker_standing(5).empty());
             const auto rings = marker_living(5, 0.5);
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_EQ(rings[0]->initial.colour, 0x1EFFFFFFu);
             EXPECT_TRUE(marker_living(5, 1.6).empty());
         }},
        {"the_domes_after_the_first_take_their_meshes_again_and_make_no_device_buffer",
         by_request(marker_trap_request(479)), steady_frames(frames_past_the_first_domes),
         [](const catalogue_run_t&) {
             platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 0;
             for (int frame = 0; frame < 180; ++frame) {
                 UpdateEffects(1.0 / 60.0);
                 const auto domes = registered_models();
                 ASSERT_GE(domes.size(), 2u) << "a dome without its mesh was refused, frame " << frame;
                 for (const CEffectModel* dome : domes) {
                     EXPECT_EQ(dome->start.topColour, 0x3CFFFFFFu);
                     EXPECT_EQ(dome->start.scale, D3DXVECTOR3(1.8f, 3.6f, 1.8f));
                     EXPECT_EQ(dome->group, 5);
                 }
             }
         }},
        {"a_kept_dome_raised_after_a_new_colour_takes_it_into_its_mesh", recoloured_domes.start(479),
         steady_frames(frames_past_the_first_domes),
         [marker = recoloured_domes.marker](const catalogue_run_t&) {
             (*marker)->SetColor(0x6400FF00);
             for (int frame = 0; frame < 31; ++frame)
                 UpdateEffects(1.0 / 60.0);
             int green = 0;
             for (const CEffectModel* dome : registered_models()) {
                 if (dome->start.topColour != 0x3C00FF00u)
                     continue;
                 ++green;
                 for (std::uint32_t rgb : dome_vertex_rgbs(*dome))
                     ASSERT_EQ(rgb, 0x0000FF00u);
             }
             EXPECT_EQ(green, 2) << "the pair raised at 2 s";
         }},
        {"a_new_colour_keeps_the_white_group_the_trap_was_made_with",
         recoloured.start(472, [](CEffect& marker) { marker.SetColor(0xFF00FF00); }), long_frames(2, 0.25),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(laid_in(5).empty());
             const auto rings = marker_living(6, 0.5);
             ASSERT_FALSE(rings.empty());
             EXPECT_EQ(rings[0]->initial.colour, 0x9900FF00u);
             EXPECT_EQ(laid_in(2)[0]->initial.colour, 0x3C000000u);
         }},
        {"a_colourless_new_colour_keeps_the_coloured_group",
         kept_group.start(470, [](CEffect& marker) { marker.SetColor(0x78000000); }), long_frames(2, 0.25),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(laid_in(6).empty());
             const auto rings = marker_living(5, 0.5);
             ASSERT_FALSE(rings.empty());
             EXPECT_EQ(rings[0]->initial.colour, 0x48000000u);
         }},
        {"a_marker_never_ends_by_itself", by_request(marker_trap_request(478)), long_frames(40, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_GT(run.last().all_particles(), 0);
         }},
    };
}

class TrapMarkerCases : public CatalogueCaseTest {};
TEST_P(TrapMarkerCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, TrapMarkerCases, testing::ValuesIn(trap_marker_cases()), case_name);

class TrapMarkerEnd : public CatalogueKitTest {};

// The holder's delete in the middle of a pair's second: the domes still running stay in the
// registry and end by their own clock; those already ended go with the marker.
TEST_F(TrapMarkerEnd, the_domes_of_a_deleted_marker_run_out_their_lifetime_and_end)
{
    auto* marker = new efEffect::CTrap(marker_trap_point, 0x64FFFFFF, 0, 1, 2.0f);
    marker->Register(1);
    marker->flags |= effect_owner_held;
    for (int frame = 0; frame < 100; ++frame)
        UpdateEffects(1.0 / 60.0);
    const auto running = registered_models();
    ASSERT_GE(running.size(), 2u);
    delete marker;
    EXPECT_EQ(registered_models(), running);
    for (const CEffectModel* dome : running)
        EXPECT_FALSE(dome->flags & effect_owner_held) << "the registry ends it";
    for (int frame = 0; frame < 60; ++frame)
        UpdateEffects(1.0 / 60.0);
    EXPECT_TRUE(registered_models().empty());
}

SEffectRequest marker_capture_request(std::int32_t variant)
{
    SEffectRequest request = marker_trap_request(591, 1.5f);
    request.variant = variant;
    return request;
}

// The rings' quads: marker_flat, half a second.
std::vector<const CBillboard*> marker_capture_rings()
{
    return marker_living(5, 0.5);
}

// Each variant's colour: the second ring's in full, the first's at half alpha.
struct marker_capture_colour_t {
    std::int32_t variant;
    std::uint32_t colour;
};

class CaptureColours : public CatalogueKitTest, public testing::WithParamInterface<marker_capture_colour_t> {};

TEST_P(CaptureColours, TheTwoRingsTurnInTheVariantsColourTheFirstAtHalfAlpha)
{
    const marker_capture_colour_t item = GetParam();
    const catalogue_run_t run = this->run(by_request(marker_capture_request(item.variant)), long_frames(2, 0.1));
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef805", "ef70z2"}));
    const auto rings = marker_capture_rings();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0]->initial.colour, ((item.colour >> 25) << 24) | (item.colour & 0x00FFFFFFu));
    EXPECT_EQ(rings[1]->initial.colour, item.colour);
    // Counter-turning by one radian a second.
    EXPECT_FLOAT_EQ(rings[0]->initial.rotation, -0.1f);
    EXPECT_FLOAT_EQ(rings[1]->initial.rotation, 0.1f);
    EXPECT_FLOAT_EQ(rings[0]->rotationTween.a, -0.3f);
    EXPECT_FLOAT_EQ(rings[1]->initial.size.x, 1.95f);
    EXPECT_FLOAT_EQ(rings[1]->initial.position.y, marker_trap_point.y + 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CaptureColours,
                         testing::Values(marker_capture_colour_t{1, 0x6EFA5032}, marker_capture_colour_t{2, 0x823C3CFA},
                                         marker_capture_colour_t{3, 0x6432C832}, marker_capture_colour_t{4, 0x64789632},
                                         marker_capture_colour_t{5, 0x785032A0}, marker_capture_colour_t{6, 0x6EC88232},
                                         marker_capture_colour_t{7, 0x6E64A0DC}, marker_capture_colour_t{0, 0x64787878},
                                         marker_capture_colour_t{8, 0x64787878}));

std::vector<catalogue_case_t> capture_cases()
{
    return {
        {"a_ring_lays_nothing_without_time_and_ends_by_its_own_clock",
         [] { return static_cast<CEffect*>(new efEffect::CHokaku(marker_trap_point, 0x6EFA5032, 1.0f, 1.0, 2.0f)); },
         zero_frames(5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
             // Sixty frames of a sixtieth reach its end time.
             for (int frame = 0; frame < 59; ++frame)
                 UpdateEffects(1.0 / 60.0);
             EXPECT_EQ(registered_of<efEffect::CHokaku>().size(), 1u);
             UpdateEffects(1.0 / 60.0);
             UpdateEffects(1.0 / 60.0);
             EXPECT_TRUE(registered_of<efEffect::CHokaku>().empty());
         }},
        {"the_second_bursts_pieces_wait_from_half_a_second_to_1_09", by_request(marker_capture_request(3)), zero_frames(1),
         [](const catalogue_run_t&) {
             std::vector<double> sparks, streaks;
             for (const CBillboard* piece : laid_in(5)) {
                 if (piece->lifetime != 0.7)
                     continue;
                 (marker_flat(*piece) ? streaks : sparks).push_back(-piece->age);
             }
             // Laid burst by burst, a spark and a streak a piece.
             ASSERT_EQ(sparks.size(), 120u);
             ASSERT_EQ(streaks, sparks);
             EXPECT_NEAR(sparks.front(), 0.0, 1e-9);
             EXPECT_NEAR(sparks[59], 0.59, 1e-9);
             EXPECT_NEAR(sparks[60], 0.5, 1e-9);
             EXPECT_NEAR(sparks.back(), 1.09, 1e-9);
         }},
        {"a_spark_falls_onto_its_spot_taking_the_full_colour_and_a_streak_stands_along_its_path",
         by_spawn([] { efEffect::SpawnCaptureBurst(marker_trap_point, 0x6E64A0DC, 2.0f, 0.0); }), zero_frames(1),
         [](const catalogue_run_t&) {
             for (const CBillboard* piece : laid_in(5)) {
                 // 0x6E x 0.6, truncated.
                 EXPECT_EQ(piece->initial.colour, 0x4264A0DCu);
                 if (const auto* streak = dynamic_cast<const CPrimitive*>(piece)) {
                     EXPECT_TRUE(streak->tiltToAxis);
                     EXPECT_TRUE(streak->faceCamera);
                     D3DXVECTOR3 along = streak->initial.position - streak->positionTween.a;
                     D3DXVec3Normalize(&along, &along);
                     expect_near_point(streak->axis, along);
                     EXPECT_EQ(streak->positionTween.a.y, marker_trap_point.y);
                     continue;
                 }
                 EXPECT_EQ(piece->colorTween.a, ColorToFloat4(0x6E64A0DC));
                 EXPECT_EQ(piece->positionTween.a.y, marker_trap_point.y);
                 EXPECT_GE(piece->initial.position.y - marker_trap_point.y, 16.0f);
                 EXPECT_EQ(piece->sizeTween.a, piece->initial.size * 3.0f);
             }
         }},
        {"at_scale_0_every_piece_is_made_without_a_not_a_number",
         by_spawn([] { efEffect::SpawnCaptureBurst(marker_trap_point, 0x6E64A0DC, 0.0f, 0.0); }), steady_frames(3),
         [](const catalogue_run_t&) {
             for (const CBillboard* piece : laid_in(5))
                 if (const auto* streak = dynamic_cast<const CPrimitive*>(piece)) {
                     EXPECT_EQ(streak->axis, D3DXVECTOR3(0, 0, 0));
                 }
         }},
    };
}

class CaptureCases : public CatalogueCaseTest {};
TEST_P(CaptureCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CaptureCases, testing::ValuesIn(capture_cases()), case_name);

} // namespace
} // namespace orvane::test
