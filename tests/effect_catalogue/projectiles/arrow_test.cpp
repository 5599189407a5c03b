// The arrows and light bolts: the launch sounds by shot and hit level, the impacts on arrival, the
// trail points of a long frame, the streaks that stop short of the target, the tip glows, the
// whole turns of the spin, the muzzle flashes, the mesh shared under its key (missing or damaged),
// no beam or sparks without their sizes, and a flight of no time.
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"

#include "device/d3d/mesh/d3dobject.h"
#include "effect/catalogue/projectiles/arrow.h"
#include "effect/catalogue/projectiles/arrow_sparks.h"
#include "effect/catalogue/projectiles/arrow_spawners.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_lights.h"
#include "effect/toolkit/effect_model.h"
#include "foundation/files/path_table.h"
#include "hits/laid_particles.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 bow(0, 0, 0);
const D3DXVECTOR3 mark(8, 0, 0);

// The generator as the sparkle found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t sparkle_draws_from;

// The arrow a case started, for its checks (only while it is listed).
const efEffect::CArrow* flown = nullptr;

template <typename Spawn>
catalogue_start_t arrow_by(Spawn spawn)
{
    return [spawn] {
        flown = spawn();
        return static_cast<CEffect*>(const_cast<efEffect::CArrow*>(flown));
    };
}

catalogue_start_t shot(int level, bool blue, double flightTime, float size = 1)
{
    return arrow_by([=] {
        return level == 1   ? efEffect::SpawnArrowShot1(bow, mark, size, blue, flightTime)
               : level == 2 ? efEffect::SpawnArrowShot2(bow, mark, size, blue, flightTime)
                            : efEffect::SpawnArrowShot3(bow, mark, size, blue, flightTime);
    });
}

catalogue_start_t arc(int level, double flightTime, float size = 1)
{
    return arrow_by([=] {
        return level == 1   ? efEffect::SpawnArrowArc1(bow, mark, 2, size, flightTime)
               : level == 2 ? efEffect::SpawnArrowArc2(bow, mark, 2, size, flightTime)
                            : efEffect::SpawnArrowArc3(bow, mark, 2, size, flightTime);
    });
}

catalogue_start_t arrow(float width, float sparks, std::int32_t shotLevel, std::int32_t hitLevel, bool blue,
                        double flightTime)
{
    return arrow_by([=] {
        return new efEffect::CArrow(bow, (bow + mark) * 0.5f, mark, 1, width, sparks, shotLevel, hitLevel, blue,
                                    flightTime);
    });
}

SEffectRequest arrow_request(std::int32_t id, double flightTime)
{
    SEffectRequest request = plain_request(id);
    request.target = mark;
    request.param1.f = float(flightTime);
    request.param2.f = 2;
    return request;
}

std::vector<const CBillboard*> arrow_laid(std::uint32_t argb)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == argb)
            laid.push_back(p);
    return laid;
}

// The streaks thrown off the path: stretched along their motion and turned to the camera.
std::vector<const CPrimitive*> arrow_streaks()
{
    std::vector<const CPrimitive*> streaks;
    for (const CBillboard* p : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(p); streak && streak->faceCamera)
            streaks.push_back(streak);
    return streaks;
}

std::vector<const CEffectModel*> arrow_models(double lifetime)
{
    std::vector<const CEffectModel*> models;
    for (const CEffectModel* model : registered_models())
        if (model->lifetime == lifetime)
            models.push_back(model);
    return models;
}

bool arrow_finite(const D3DXMATRIX& m)
{
    const float* values = &m._11;
    return std::all_of(values, values + 16, [](float v) { return std::isfinite(v); });
}

const std::vector<std::string> arc_launch{"ef044", "ef037"};
const std::vector<std::string> impact_sounds{"sb023", "ef060", "ef803"};

class ArrowCases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> arrow_cases()
{
    using strings = std::vector<std::string>;
    std::vector<catalogue_case_t> cases = {
        {"no_launch_sound_before_a_hundredth", arc(3, 0.19), steady_frames(2, 0.006),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.sounds.empty()); }},
        {"an_arc_of_hit_level_3_sounds_at_a_hundredth", arc(3, 0.19), steady_frames(3, 0.006),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.sounds, arc_launch); }},
        {"an_arc_of_hit_level_3_sets_off_its_whole_impact_set_on_arrival_in_order", arc(3, 0.19),
         steady_frames(5, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[3].lights, 0) << "t = 0.15";
             strings all = arc_launch;
             all.insert(all.end(), impact_sounds.begin(), impact_sounds.end());
             EXPECT_EQ(run.sounds, all);
             EXPECT_EQ(run.last().lights, 1) << "the sparkle's light";
             // The slashes, then the sparkles, then the ground glow, laid in that order.
             const auto laid = laid_in(5);
             const auto first = [&](auto is) { return std::find_if(laid.begin(), laid.end(), is) - laid.begin(); };
             const auto slash = first([](const CBillboard* p) { return p->initial.colour == 0xF0C85032u; });
             const auto sparkle = first([](const CBillboard* p) {
                 return (p->initial.colour & 0xFFFFFFu) == 0xC86432u && p->initial.colour != 0x8CC86432u &&
                        !dynamic_cast<const CPrimitive*>(p) && p->lifetime >= 0.3 && p->lifetime < 0.5;
             });
             const auto glow = first([](const CBillboard* p) {
                 return p->initial.colour == 0xC86464C8u && p->lifetime == 0.6 && dynamic_cast<const CPrimitive*>(p);
             });
             EXPECT_LT(slash, sparkle);
             EXPECT_LT(sparkle, glow);
             EXPECT_LT(glow, std::ptrdiff_t(laid.size()));
             EXPECT_EQ(arrow_laid(0xF0C85032).size(), 12u);
             const auto funnels = arrow_models(0.6);
             ASSERT_EQ(funnels.size(), 2u) << "the rotating hit of the third level";
             EXPECT_EQ(funnels[0]->start.position, mark);
             EXPECT_EQ(funnels[0]->start.topColour, 0xFFFF6446u);
             EXPECT_EQ(funnels[0]->scaleTween.a.x, 1.4f * 7);
         }},
        {"a_straight_shot_never_sets_off_impacts", shot(3, false, 0.1), steady_frames(20, 0.045),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (strings{"ef933", "ef037", "ef044", "ef048", "ef082", "ef703", "ef931"}));
             EXPECT_EQ(run.last().lights, 0);
             EXPECT_TRUE(arrow_models(0.6).empty());
             EXPECT_EQ(run.last_listed_frame(), 6) << "ends at 0.315 s, the first frame a fifth after arriving";
         }},
        {"id_273_is_a_blue_arc_whose_rotating_hit_is_sky_blue", by_request(arrow_request(273, 0.1)),
         steady_frames(4, 0.05),
         [](const catalogue_run_t& run) {
             strings all = arc_launch;
             all.insert(all.end(), impact_sounds.begin(), impact_sounds.end());
             EXPECT_EQ(run.sounds, all);
             EXPECT_EQ(arrow_laid(0xF03232C8).size(), 12u) << "blue slashes";
             const auto funnels = arrow_models(0.6);
             ASSERT_EQ(funnels.size(), 2u);
             EXPECT_EQ(funnels[0]->start.topColour, 0xFF87CDEBu);
         }},
        {"a_blue_straight_shot_draws_no_mesh_but_sheds_tip_glows_every_fiftieth", shot(1, true, 0.5),
         steady_frames(9, 0.013),
         [](const catalogue_run_t& run) {
             // t = 0.013 k crosses a 0.02 s boundary in frames 2, 4, 5, 7 and 8: a glow and two
             // sparks each.
             const int glows[] = {0, 0, 3, 3, 6, 9, 9, 12, 15};
             for (std::size_t k = 0; k < 9; ++k)
                 EXPECT_EQ(run.frames[k].particles[5] - run.frames[0].particles[5], glows[k]) << k;
             ASSERT_TRUE(run.last().started_listed);
             EXPECT_EQ(flown->mesh(), nullptr);
             EXPECT_EQ(flown->tip_glow(), nullptr);
             const auto laid = arrow_laid(0xC86464C8);
             ASSERT_EQ(laid.size(), 15u);
             const CBillboard& newest_glow = *laid[laid.size() - 3];
             EXPECT_EQ(newest_glow.initial.size, D3DXVECTOR2(1.2f, 1.2f));
             EXPECT_DOUBLE_EQ(newest_glow.lifetime, 0.7);
             const D3DXMATRIX& world = flown->world_matrix();
             EXPECT_EQ(newest_glow.initial.position, D3DXVECTOR3(world._41, world._42, world._43))
                 << "where the mesh would be";
         }},
        {"a_long_frame_sheds_one_set_of_tip_glows", shot(1, true, 0.5), long_frames(2, 0.1),
         [](const catalogue_run_t&) { EXPECT_EQ(arrow_laid(0xC86464C8).size(), 3u); }},
        {"no_width_makes_no_beam_and_so_no_streaks", arrow(0, 4, 2, 0, true, 0.5), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             ASSERT_TRUE(run.last().started_listed);
             EXPECT_EQ(flown->trail(), nullptr);
             EXPECT_EQ(run.frames[0].group_live[5], 1) << "a shot level alone puts it in group 5";
             EXPECT_EQ(run.frames[0].group_live[0], 0);
             EXPECT_TRUE(arrow_streaks().empty());
         }},
        {"no_spark_size_makes_no_streaks_or_rings", arrow(1, 0, 3, 0, true, 0.5), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(arrow_streaks().empty());
             EXPECT_TRUE(arrow_models(0.225).empty());
         }},
        {"an_arc_with_neither_beam_nor_shot_level_is_of_group_0", arrow(0, 0, 0, 0, true, 0.5), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[0], 1);
             EXPECT_EQ(run.last().group_live[5], 0);
         }},
        {"an_arc_of_hit_level_0_sounds_one_launch_sound_and_sets_off_nothing", arrow(0.2f, 0, 0, 0, false, 0.1),
         steady_frames(5, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, strings{"ef037"});
             EXPECT_TRUE(laid_in(5).empty());
         }},
        {"a_streak_is_thrown_sideways_and_back_from_the_path", shot(2, false, 0.5), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto streaks = arrow_streaks();
             ASSERT_EQ(streaks.size(), 9u);
             const float sideways = 2 * 0.7f;
             for (const CPrimitive* streak : streaks) {
                 const std::uint32_t rgb = streak->initial.colour & 0xFFFFFFu;
                 EXPECT_NEAR(double(rgb >> 16), 200, 1);
                 EXPECT_NEAR(double((rgb >> 8) & 0xFF), 80, 1);
                 EXPECT_NEAR(double(rgb & 0xFF), 50, 1);
                 EXPECT_GE(streak->initial.colour >> 24, 152u);
                 EXPECT_GE(streak->lifetime, 0.4 * 0.35);
                 EXPECT_LT(streak->lifetime, 0.6 * 0.35);
                 EXPECT_TRUE(streak->tiltToAxis);
                 EXPECT_TRUE(streak->depthTest);
                 // Off a straight path along x: the start lies beside it, the end further out and back.
                 const D3DXVECTOR3 from = streak->initial.position;
                 const float out = std::hypot(from.y, from.z);
                 EXPECT_GE(out, 0.7f * sideways * 0.999f);
                 EXPECT_LE(out, 0.9f * sideways * 1.001f);
                 const D3DXVECTOR3 to = streak->positionTween.a;
                 EXPECT_NEAR(std::hypot(to.y, to.z), 2.25f * out, 1e-4f);
                 EXPECT_LE(to.x - from.x, -2 * 4 * 0.999f);
                 EXPECT_GE(to.x - from.x, -3 * 4 * 1.001f);
                 D3DXVECTOR3 along = to - from;
                 D3DXVec3Normalize(&along, &along);
                 EXPECT_NEAR(D3DXVec3Dot(&along, &streak->axis), 1.0f, 1e-5f);
             }
         }},
        {"a_third_level_shot_throws_a_ring_with_each_point_it_sparks", shot(3, true, 0.5), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto rings = arrow_models(0.225);
             ASSERT_EQ(rings.size(), 3u);
             for (const CEffectModel* ring : rings) {
                 EXPECT_EQ(ring->start.scale, D3DXVECTOR3(0, 6, 0));
                 EXPECT_EQ(ring->scaleTween.a, D3DXVECTOR3(3, 18, 3));
                 EXPECT_EQ(ring->start.topColour >> 24, 150u);
                 EXPECT_EQ(ring->start.bottomColour >> 24, 100u);
                 EXPECT_EQ(ring->start.uvRect, D3DXVECTOR4(0, 0.98f, 3, 0));
                 EXPECT_TRUE(ring->aimAxis);
                 EXPECT_NEAR(ring->axis.x, 1.0f, 1e-5f);
             }
         }},
        {"the_impact_sparkle_bursts_mostly_upward_in_the_colours_rgb_with_a_light", by_spawn([] {
             sparkle_draws_from = effect_random();
             efEffect::SpawnImpactSparkle(mark, 0x10C86432, 2);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto sparkles = laid_in(5);
             ASSERT_EQ(sparkles.size(), 24u);
             effect_random() = sparkle_draws_from;
             const double lifetime = 0.3 + 0.2 * effect_unit();
             const float half = (0.3f + 0.4f * effect_unit()) * 0.7f;
             const std::uint32_t alpha = 128u + effect_word() % 127u;
             const float reach = (0.6f + 0.6f * effect_unit()) * 2;
             D3DXVECTOR3 e;
             RandomDirection(&e);
             const CBillboard& first = *sparkles[0];
             EXPECT_DOUBLE_EQ(first.lifetime, lifetime);
             EXPECT_EQ(first.initial.size, D3DXVECTOR2(half, half));
             EXPECT_EQ(first.initial.colour, alpha << 24 | 0xC86432u) << "the given alpha is not used";
             EXPECT_EQ(first.positionTween.a,
                       mark + D3DXVECTOR3(0.6f * e.x * reach, std::abs(3 * e.y * reach), 0.6f * e.z * reach));
             for (const CBillboard* sparkle : sparkles) {
                 EXPECT_GE(sparkle->positionTween.a.y, mark.y) << "never downward";
                 EXPECT_FALSE(sparkle->depthTest);
             }
             EXPECT_EQ(run.last().lights, 1);
             ASSERT_FALSE(EffectLightList.empty());
             const efEffect::CLight& light = *EffectLightList.back();
             EXPECT_EQ(light.radius, 6.0f) << "three times the size";
             EXPECT_DOUBLE_EQ(light.fadeInTime, 0.05);
         }},
    };
    // Streaks and rings stop 0.03 s before the arrival: a first frame of 0.1 s takes its points at
    // 0, 0.03 and 0.06, and only those at least 0.03 short of the flight time throw.
    struct cut_t {
        double flightTime;
        std::size_t pointsThrowing;
    };
    for (const cut_t cut : {cut_t{0.03, 0}, cut_t{0.05, 1}, cut_t{0.08, 2}, cut_t{0.1, 3}}) {
        char name[96];
        std::snprintf(name, sizeof name, "streaks_stop_short_of_a_flight_of_%g_s", cut.flightTime * 100);
        cases.push_back({name, shot(3, false, cut.flightTime), long_frames(2, 0.1),
                         [cut](const catalogue_run_t&) {
                             EXPECT_EQ(arrow_streaks().size(), 3 * cut.pointsThrowing);
                             EXPECT_EQ(arrow_models(0.225).size(), cut.pointsThrowing);
                         }});
    }
    // Each shot's muzzle: four "hit1" flashes and the rings along the flight, in world units.
    struct muzzle_t {
        int level;
        float flash, ring, wideRing;
    };
    for (const muzzle_t muzzle : {muzzle_t{1, 4, 10, 20}, muzzle_t{2, 6, 15, 30}, muzzle_t{3, 8, 20, 40}}) {
        cases.push_back(
            {"the_muzzle_of_shot_" + std::to_string(muzzle.level) + "_rings_twice_0_08_s_apart",
             shot(muzzle.level, false, 0.5, 3), zero_frames(1), [muzzle](const catalogue_run_t&) {
                 const auto flashes = arrow_laid(0x64C86432);
                 ASSERT_EQ(flashes.size(), 6u) << "four flashes and the ring pair";
                 for (std::size_t i = 0; i < 4; ++i) {
                     EXPECT_EQ(flashes[i]->sizeTween.a, D3DXVECTOR2(muzzle.flash, muzzle.flash));
                     EXPECT_EQ(flashes[i]->initial.size, D3DXVECTOR2(0, 0));
                     EXPECT_DOUBLE_EQ(flashes[i]->lifetime, 0.2);
                     EXPECT_FALSE(flashes[i]->depthTest);
                 }
                 for (std::size_t i = 4; i < 6; ++i) {
                     const auto* ring = dynamic_cast<const CPrimitive*>(flashes[i]);
                     ASSERT_NE(ring, nullptr);
                     EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(muzzle.ring, muzzle.ring));
                     EXPECT_EQ(ring->axis, D3DXVECTOR3(1, 0, 0));
                     EXPECT_DOUBLE_EQ(ring->lifetime, 0.4);
                 }
                 EXPECT_DOUBLE_EQ(flashes[4]->age - flashes[5]->age, 0.08);
                 const auto wide = arrow_laid(0x64FFFFFF);
                 ASSERT_EQ(wide.size(), 1u);
                 EXPECT_EQ(wide[0]->sizeTween.a, D3DXVECTOR2(muzzle.wideRing, muzzle.wideRing));
             }});
    }
    // Launch sounds by level.
    struct launch_t {
        const char* name;
        catalogue_start_t start;
        strings sounds;
    };
    const launch_t launches[] = {
        {"shot_1", shot(1, true, 1), {"ef933", "ef037"}},
        {"shot_2", shot(2, false, 1), {"ef933", "ef037", "ef044", "ef048"}},
        {"arc_1", arc(1, 1), arc_launch},
        {"arc_2", arc(2, 1), arc_launch},
    };
    for (const launch_t& launch : launches)
        cases.push_back({std::string("launch_sounds_of_") + launch.name, launch.start, steady_frames(3, 0.01),
                         [sounds = launch.sounds](const catalogue_run_t& run) { EXPECT_EQ(run.sounds, sounds); }});
    // The impacts by hit level: only the first two sets below level 3.
    const launch_t arrivals[] = {
        {"arc_1", arc(1, 0.1), {"ef044", "ef037", "sb023"}},
        {"arc_2", arc(2, 0.1), {"ef044", "ef037", "sb023", "ef060"}},
    };
    for (const launch_t& arrival : arrivals)
        cases.push_back({std::string("impacts_of_") + arrival.name, arrival.start, steady_frames(4, 0.05),
                         [sounds = arrival.sounds](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, sounds);
                             EXPECT_TRUE(arrow_models(0.6).empty()) << "no rotating hit";
                         }});
    // Every id's handler reaches its spawner: the launch sounds of its level, the muzzle of a shot
    // in its form's colour, the beam's width, and an arc lifted by the second value.
    struct id_row_t {
        std::int32_t id;
        float value2;
        int shotLevel;
        bool blue;
        float width;
    };
    const strings shot_sounds[] = {{}, {"ef933", "ef037"}, {"ef933", "ef037", "ef044", "ef048"},
                                   {"ef933", "ef037", "ef044", "ef048", "ef082", "ef703", "ef931"}};
    const id_row_t id_rows[] = {
        {69, 0, 1, false, 0.7f},  {69, 1, 1, true, 0.7f},   {70, 1, 2, true, 0.7f},   {71, 0, 3, false, 2.1f},
        {237, 1, 1, false, 0.7f}, {238, 0, 2, false, 0.7f}, {239, 0, 3, false, 2.1f}, {327, 0, 1, false, 0.7f},
        {328, 0, 2, false, 0.7f}, {329, 0, 3, false, 2.1f}, {274, 0, 1, true, 0.7f},  {275, 0, 2, true, 0.7f},
        {276, 0, 3, true, 2.1f},  {74, 2, 0, false, 0.2f},  {225, 2, 0, false, 0.2f}, {265, 2, 0, false, 0.2f},
        {324, 2, 0, false, 0.2f}, {75, 2, 0, false, 0.3f},  {226, 2, 0, false, 0.3f}, {245, 2, 0, false, 0.3f},
        {266, 2, 0, false, 0.3f}, {325, 2, 0, false, 0.3f}, {76, 2, 0, false, 0.4f},  {227, 2, 0, false, 0.4f},
        {267, 2, 0, false, 0.4f}, {326, 2, 0, false, 0.4f}, {379, 2, 0, false, 0.4f}, {602, 2, 0, false, 0.4f},
        {271, 2, 0, true, 0.2f},  {272, 2, 0, true, 0.3f},  {273, 2, 0, true, 0.4f},
    };
    for (const id_row_t& row : id_rows) {
        SEffectRequest request = arrow_request(row.id, 1);
        request.param2.f = row.value2;
        const strings sounds = row.shotLevel > 0 ? shot_sounds[row.shotLevel] : arc_launch;
        cases.push_back(
            {"id_" + std::to_string(row.id) + (row.value2 != 0 ? "_with_its_second_value" : ""),
             [request] {
                 by_request(request)();
                 flown = nullptr;
                 for (const CEffect* effect : EffectSlots)
                     if (const auto* arrow = dynamic_cast<const efEffect::CArrow*>(effect))
                         flown = arrow;
                 return static_cast<CEffect*>(const_cast<efEffect::CArrow*>(flown));
             },
             steady_frames(3, 0.006),
             [row, sounds](const catalogue_run_t& run) {
                 EXPECT_EQ(run.sounds, sounds);
                 ASSERT_TRUE(run.last().started_listed);
                 ASSERT_NE(flown->trail(), nullptr);
                 EXPECT_EQ(flown->trail()->width, row.width);
                 const std::size_t flashes = arrow_laid(row.blue ? 0x646464C8 : 0x64C86432).size();
                 EXPECT_EQ(flashes, row.shotLevel > 0 ? 6u : 0u) << "four flashes and the ring pair";
                 if (row.shotLevel == 0)
                     EXPECT_GT(flown->world_matrix()._42, 0.0f) << "rising towards the lifted apex";
                 else
                     EXPECT_NEAR(flown->world_matrix()._42, 0.0f, 1e-5f);
             }});
    }
    // A flight of no time, or of none that is a number, stands on the target and sets off its
    // impacts in its first update.
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()}) {
        char name[64];
        std::snprintf(name, sizeof name, "a_flight_time_of_%g_arrives_at_once", bad);
        std::string text = name;
        std::replace(text.begin(), text.end(), '-', 'm');
        cases.push_back({text, arc(3, bad), zero_frames(1), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, impact_sounds);
                             ASSERT_TRUE(run.last().started_listed);
                             const D3DXMATRIX& world = flown->world_matrix();
                             ASSERT_TRUE(arrow_finite(world));
                             // On the target, the nose shifted a fifth of its 3 along the flight.
                             const efEffect::flight_path_t path{bow, (bow + mark) * 0.5f + D3DXVECTOR3(0, 2, 0), mark};
                             const D3DXVECTOR3 nose = mark + path.direction(1) * 0.6f;
                             EXPECT_NEAR(world._41, nose.x, 1e-4f);
                             EXPECT_NEAR(world._42, nose.y, 1e-4f);
                         }});
    }
    return cases;
}

TEST_P(ArrowCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ArrowCases, testing::ValuesIn(arrow_cases()), case_name);

class ArrowFlightTest : public CatalogueKitTest {};

TEST_F(ArrowFlightTest, a_tenth_of_a_second_adds_each_trail_point_at_its_own_time)
{
    const efEffect::flight_path_t path{bow, (bow + mark) * 0.5f + D3DXVECTOR3(0, 2, 0), mark};
    catalogue_run_t flight = run(arc(3, 1.0), steady_frames(2, 0.025));
    const CEffectBeam* beam = flown->trail();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->lastIndex, -1) << "no 0.03 s boundary yet";
    run_more(flight, long_frames(1, 0.1));
    // From 0.025 to 0.125: points at 0.025, 0.055, 0.085 and 0.115, the newest moved on to 0.125.
    ASSERT_EQ(beam->lastIndex, 3);
    const double stamps[] = {0.025, 0.055, 0.085};
    for (int i = 0; i < 3; ++i) {
        const D3DXVECTOR3 want = path.point(float(stamps[i]));
        EXPECT_NEAR(beam->points[std::size_t(i)].x, want.x, 1e-4f) << i;
        EXPECT_NEAR(beam->points[std::size_t(i)].y, want.y, 1e-4f) << i;
    }
    EXPECT_NEAR(beam->points[3].x, path.point(0.125f).x, 1e-4f);
    EXPECT_NEAR(beam->points[3].y, path.point(0.125f).y, 1e-4f);
    EXPECT_EQ(beam->width, 0.4f);
    EXPECT_EQ(beam->children.size(), 2u) << "the two head sprites";
}

// The spin is a whole number of half turns, the integer part of 64 T: the model's own x axis is
// back where it started on arrival when that number is even.
TEST_F(ArrowFlightTest, the_mesh_spins_whole_turns_over_flights_of_half_a_second_and_a_little_more)
{
    struct spin_t {
        double flightTime;
        float sideOnArrival;
    };
    for (const spin_t spin : {spin_t{0.5, 1}, spin_t{0.51, 1}, spin_t{0.52, -1}, spin_t{0.49, -1}}) {
        SCOPED_TRACE(spin.flightTime);
        auto* arrow = new efEffect::CArrow(bow, (bow + mark) * 0.5f, mark, 1, 0, 0, 0, 0, false, spin.flightTime);
        UpdateEffects(0);
        const D3DXMATRIX launch = arrow->world_matrix();
        UpdateEffects(spin.flightTime);
        const D3DXMATRIX arrival = arrow->world_matrix();
        const float side = launch._11 * arrival._11 + launch._12 * arrival._12 + launch._13 * arrival._13;
        EXPECT_NEAR(side, spin.sideOnArrival, 1e-3f);
        ClearEffects();
    }
}

class ArrowMeshTest : public CatalogueKitTest {
protected:
    std::filesystem::path mesh_path() const
    {
        return std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / "mesh" / "obj" / "arrow01.x";
    }
};

TEST_F(ArrowMeshTest, orange_arrows_share_the_mesh_kept_under_its_key_and_blue_ones_fly_none)
{
    const written_box_model_t model("mesh/obj/arrow01.x", "box -0.1 -0.6 -0.1 0.1 2 0.1 255 255 255\n");
    run(arc(1, 0.5), zero_frames(1));
    const efEffect::CArrow* first = flown;
    run(shot(2, false, 0.5), zero_frames(1));
    ASSERT_NE(first->mesh(), nullptr);
    EXPECT_EQ(flown->mesh(), first->mesh()) << "one object under the key \"arrow\"";
    EXPECT_EQ(D3D_FindObject("arrow"), first->mesh());
    run(shot(2, true, 0.5), zero_frames(1));
    EXPECT_EQ(flown->mesh(), nullptr);
}

TEST_F(ArrowMeshTest, only_the_orange_shots_carry_a_glow_at_their_tip)
{
    run(shot(1, false, 0.5, 2), zero_frames(1));
    const CBillboard* glow = flown->tip_glow();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->initial.size, D3DXVECTOR2(3, 3)) << "1.5 times the size";
    EXPECT_EQ(glow->initial.colour, 0xFF6464C8u);
    EXPECT_EQ(glow->group, 5);
    run(arc(3, 0.5), zero_frames(1));
    EXPECT_EQ(flown->tip_glow(), nullptr) << "an arc carries none";
}

TEST_F(ArrowMeshTest, a_missing_or_damaged_mesh_flies_the_arrow_without_one)
{
    const catalogue_run_t missing = run(arc(3, 0.1), steady_frames(3, 0.05));
    EXPECT_EQ(flown->mesh(), nullptr);
    EXPECT_EQ(missing.sounds.size(), 5u) << "launch and impact as ever";
    std::filesystem::create_directories(mesh_path().parent_path());
    std::ofstream(mesh_path(), std::ios::binary) << "not a mesh";
    run(arc(1, 0.5), zero_frames(1));
    EXPECT_EQ(flown->mesh(), nullptr);
    std::filesystem::remove(mesh_path());
}

} // namespace
} // namespace orvane::test
