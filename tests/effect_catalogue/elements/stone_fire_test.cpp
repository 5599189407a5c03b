// The falling stone on a written rock model, the impact bursts of both modes, the scatter burst,
// the explosion sprites (671's row) and the rain of fire with its ids 653, 98 and 382.
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"

#include "effect/catalogue/elements/catas_stone.h"
#include "effect/catalogue/elements/explosion_sprites.h"
#include "effect/catalogue/elements/fire_ball.h"
#include "effect/catalogue/elements/special_fire.h"
#include "effect/catalogue/elements/stone_impact.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "hits/laid_particles.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 stone_fire_point(1, 10, 3);
constexpr float stone_fire_pi = std::numbers::pi_v<float>;
const char* const stone_fire_mesh = "effect\\space_stone01";

// A stone of scale (1, 2, 1) at the point, falling `drop` with `turn` radians over `duration`.
catalogue_start_t falling_stone(float drop, float turn, double duration, const char* mesh = stone_fire_mesh)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CCatasStone(mesh, D3DXVECTOR3(1, 2, 1), stone_fire_point, drop, turn, duration));
    };
}

const D3DXMATRIX& stone_world()
{
    return scene::CFieldMap::Registry().back()->model->world;
}

// The turn about the vertical a world matrix of (1, 2, 1) scale holds, in [0, one turn).
float stone_heading(const D3DXMATRIX& world)
{
    const float a = std::atan2(-world._13, world._11);
    return a < 0 ? a + 2 * stone_fire_pi : a;
}

float turn_between(float from, float to)
{
    return std::remainder(to - from, 2 * stone_fire_pi);
}

int sounds_named(const std::vector<std::string>& sounds, const std::string& id)
{
    return int(std::count(sounds.begin(), sounds.end(), id));
}

template <typename Kind>
std::vector<const Kind*> laid_kind(std::int32_t group)
{
    std::vector<const Kind*> found;
    for (const CBillboard* p : laid_in(group))
        if (const auto* kind = dynamic_cast<const Kind*>(p))
            found.push_back(kind);
    return found;
}

const efEffect::CSpecialFire* the_rain()
{
    for (const CEffect* effect : EffectSlots)
        if (const auto* rain = dynamic_cast<const efEffect::CSpecialFire*>(effect))
            return rain;
    return nullptr;
}

int live_fire_balls()
{
    return int(std::count_if(EffectSlots.begin(), EffectSlots.end(), [](const CEffect* effect) {
        return dynamic_cast<const efEffect::CSpFire*>(effect) != nullptr;
    }));
}

// A fire ball's path: where its trail starts and where it lands.
struct rain_path_t {
    D3DXVECTOR3 from;
    D3DXVECTOR3 to;
};

std::vector<rain_path_t> rain_paths()
{
    std::vector<rain_path_t> paths;
    for (const CBBAfter* trail : laid_kind<CBBAfter>(5))
        if (trail->initial.colour == 0xC8C85032u && trail->lifetime == 0.8)
            paths.push_back({trail->initial.position, trail->positionTween.a});
    return paths;
}

SEffectRequest rain_request(std::int32_t id, float angle)
{
    SEffectRequest request = plain_request(id);
    request.position = stone_fire_point;
    request.scale = 3.0f;
    request.param1.f = angle;
    return request;
}

void expect_stone_fire_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Every ball of the run lands on the band below the point, one unit nearer, and comes in 30 units
// along `from`.
void expect_balls_come_from(const D3DXVECTOR3& target, const D3DXVECTOR3& from)
{
    const std::vector<rain_path_t> paths = rain_paths();
    ASSERT_FALSE(paths.empty());
    for (const rain_path_t& path : paths) {
        EXPECT_LE(std::abs(path.to.x - target.x), 30.0f);
        EXPECT_EQ(path.to.y, target.y);
        EXPECT_EQ(path.to.z, target.z - 1);
        expect_stone_fire_near(path.from - path.to, from * 30.0f);
    }
}

class StoneFireCases : public CatalogueCaseTest {
public:
    static std::vector<catalogue_case_t> cases();

protected:
    void SetUp() override
    {
        CatalogueCaseTest::SetUp();
        stone = std::make_unique<written_box_model_t>("mesh/effect/space_stone01.x", "box -1 -1 -1 1 1 1 120 110 100\n");
    }
    void TearDown() override
    {
        stone.reset();
        CatalogueCaseTest::TearDown();
        EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "every stone let its model go";
    }

    // The first draw of the kit's seeded generator: a stone's start angle.
    static float first_start_angle()
    {
        seed_effect_random();
        return effect_turn * effect_unit();
    }

    std::unique_ptr<written_box_model_t> stone;
};

std::vector<catalogue_case_t> StoneFireCases::cases()
{
    std::vector<catalogue_case_t> cases;

    // Falling stones.
    cases.push_back({"stone_hidden_at_scale_0_until_its_first_update_then_at_its_start",
                     [] {
                         CEffect* stone = falling_stone(-8, 0, 1.0)();
                         EXPECT_EQ(scene::CFieldMap::Registry().size(), 1u);
                         const D3DXMATRIX& world = stone_world();
                         EXPECT_EQ(world._11, 0.0f);
                         EXPECT_EQ(world._22, 0.0f);
                         EXPECT_EQ(world._33, 0.0f);
                         EXPECT_EQ(world._42, stone_fire_point.y);
                         return stone;
                     },
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().group_live[16], 1) << "registered itself";
                         const D3DXMATRIX& world = stone_world();
                         EXPECT_NEAR(world._22, 2.0f, 1e-6f);
                         EXPECT_NEAR(world._41, stone_fire_point.x, 1e-6f);
                         EXPECT_NEAR(world._42, stone_fire_point.y, 1e-6f);
                         EXPECT_NEAR(world._43, stone_fire_point.z, 1e-6f);
                         EXPECT_NEAR(turn_between(first_start_angle(), stone_heading(world)), 0.0f, 1e-5f);
                     }});
    // start.y + drop a²: a quarter, then three quarters, then five of the eight units in the
    // three quarters of a second.
    struct stone_fall_t {
        int quarters;
        float height;
    };
    for (const stone_fall_t fall : {stone_fall_t{1, 9.5f}, {2, 8.0f}, {3, 5.5f}})
        cases.push_back({"stone_after_" + std::to_string(fall.quarters) + "_quarters_of_its_fall",
                         falling_stone(-8, 0, 1.0), steady_frames(fall.quarters + 1, 0.25),
                         [fall](const catalogue_run_t&) {
                             EXPECT_NEAR(stone_world()._42, fall.height, 1e-5f);
                             EXPECT_NEAR(stone_world()._41, stone_fire_point.x, 1e-6f);
                             EXPECT_NEAR(stone_world()._43, stone_fire_point.z, 1e-6f);
                         }});
    cases.push_back({"stone_with_turn_0_keeps_its_start_angle", falling_stone(-8, 0, 1.0), steady_frames(4, 0.25),
                     [](const catalogue_run_t&) {
                         EXPECT_NEAR(turn_between(first_start_angle(), stone_heading(stone_world())), 0.0f, 1e-5f);
                     }});
    cases.push_back({"stone_turns_by_its_share_of_the_turn", falling_stone(-8, 2.0f, 1.0), steady_frames(3, 0.25),
                     [](const catalogue_run_t&) {
                         EXPECT_NEAR(turn_between(first_start_angle(), stone_heading(stone_world())), 1.0f, 1e-5f);
                     }});
    cases.push_back({"stone_ends_at_its_duration_and_frees_its_model", falling_stone(-8, 0, 1.0),
                     steady_frames(5, 0.25), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.frames[3].group_live[16], 1);
                         EXPECT_EQ(run.last().group_live[16], 0);
                         EXPECT_TRUE(scene::CFieldMap::Registry().empty());
                     }});
    cases.push_back({"stone_without_its_mesh_ends_at_its_first_update",
                     unaudited(falling_stone(-8, 0, 1.0, "effect\\no_such_stone")), zero_frames(1),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().effects, 0);
                         EXPECT_TRUE(scene::CFieldMap::Registry().empty());
                     }});
    for (const double duration : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()})
        cases.push_back({"stone_of_duration_" + std::string(duration == 0 ? "0" : duration < 0 ? "minus_1" : "nan") +
                             "_ends_at_its_first_update",
                         falling_stone(-8, 0, duration), zero_frames(1), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last().effects, 0);
                             EXPECT_TRUE(scene::CFieldMap::Registry().empty());
                         }});

    // Impacts: width 2, height 9 (k = 0.5), lifetime 0.5.
    cases.push_back(
        {"impact_mode_0_spike_ring_eight_sparks_and_a_second_ring",
         by_spawn([] { efEffect::SpawnStoneImpact(stone_fire_point, 0, 0.5, 2.0f, 9.0f, true); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().effects, 0) << "no fireball";
             EXPECT_EQ(run.last().particles[2], 0) << "no chips";
             const std::vector<const CBillboard*> laid = laid_in(5);
             ASSERT_EQ(laid.size(), 11u);
             const CBillboard& spike = *laid[0];
             EXPECT_EQ(spike.initial.colour, 0x64C86432u);
             EXPECT_EQ(spike.initial.size, D3DXVECTOR2(4, 0));
             EXPECT_EQ(spike.initial.pivot, D3DXVECTOR2(0, 1));
             EXPECT_EQ(spike.sizeTween.a, D3DXVECTOR2(0, 9));
             EXPECT_EQ(spike.sizeTween.ease, &EaseQuarterRoot);
             EXPECT_EQ(spike.lifetime, 0.5);
             const CBillboard& ring = *laid[1];
             EXPECT_NE(dynamic_cast<const CPrimitive*>(&ring), nullptr);
             EXPECT_EQ(ring.initial.colour, 0xFFC89664u);
             EXPECT_EQ(ring.lifetime, 1.0);
             EXPECT_NEAR(ring.sizeTween.a.x, 3.4f, 1e-6f);
             for (std::size_t i = 2; i < 10; ++i) {
                 const CBillboard& spark = *laid[i];
                 const std::uint32_t alpha = spark.initial.colour >> 24;
                 EXPECT_GE(alpha, 140u);
                 EXPECT_LE(alpha, 254u);
                 EXPECT_EQ(spark.initial.colour & 0xFFFFFFu, 0xC86432u);
                 EXPECT_GE(spark.initial.size.x, 0.2f);
                 EXPECT_LT(spark.initial.size.x, 1.0f);
                 EXPECT_GE(spark.lifetime, 0.8);
                 EXPECT_LT(spark.lifetime, 1.2);
                 // Up at 20 k to 40 k, plus up to c (at most 5) in a random direction; level at
                 // most c · m (m below 2 k).
                 const D3DXVECTOR3 v = spark.positionTween.a;
                 EXPECT_GT(v.y, 10.0f - 5.0f);
                 EXPECT_LT(v.y, 20.0f + 5.0f);
                 EXPECT_LE(std::hypot(v.x, v.z), 5.0f);
                 EXPECT_EQ(spark.positionTween.b, D3DXVECTOR3(0, -30, 0));
                 EXPECT_EQ(spark.positionTween.interpolator, &TweenBallistic);
                 EXPECT_TRUE(spark.depthTest);
             }
             const CBillboard& second = *laid[10];
             EXPECT_NE(dynamic_cast<const CPrimitive*>(&second), nullptr);
             EXPECT_EQ(second.initial.colour, 0x64C89664u);
             EXPECT_EQ(second.lifetime, 0.7);
             EXPECT_NEAR(second.sizeTween.a.x, 4.4f, 1e-6f);
         }});
    cases.push_back({"impacts_of_modes_0_then_1_give_sparks_with_a_second_ring_then_chips_without",
                     by_spawn([] {
                         efEffect::SpawnStoneImpact(stone_fire_point, 0, 0.5, 2.0f, 9.0f, false);
                         efEffect::SpawnStoneImpact(stone_fire_point, 1, 0.5, 2.0f, 9.0f, false);
                     }),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().particles[5], 11 + 2) << "the stones' spike and ring only";
                         const std::vector<const CBillboard*> chips = laid_in(2);
                         ASSERT_EQ(chips.size(), 16u);
                         for (const CBillboard* chip : chips) {
                             EXPECT_NEAR(chip->positionTween.b.y, -2 * 2.5f * 9.0f, 1e-5f);
                             // 0.3 to 1.5 of the size 0.1 x 2.
                             EXPECT_GE(chip->initial.size.x, 0.06f - 1e-6f);
                             EXPECT_LT(chip->initial.size.x, 0.3f);
                             EXPECT_FALSE(chip->depthTest);
                         }
                         for (const CBillboard* p : laid_in(5))
                             EXPECT_FALSE(p->depthTest);
                         EXPECT_EQ(run.last().effects, 1) << "the stones' unseen fireball";
                     }});
    cases.push_back({"the_stones_fireball_is_flat_and_unseen",
                     by_spawn([] { efEffect::SpawnStoneImpact(stone_fire_point, 3, 0.5, 2.0f, 9.0f, true); }),
                     steady_frames(12, 0.1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.frames[9].effects, 1);
                         EXPECT_EQ(run.last().effects, 0) << "ends after 1 s";
                         int puffs = 0;
                         for (const CBillboard* p : laid_in(5))
                             if ((p->initial.colour & 0xFFFFFFu) == 0xC85032u) {
                                 ++puffs;
                                 EXPECT_EQ(p->initial.colour >> 24, 0u);
                             }
                         EXPECT_GT(puffs, 0);
                     }});

    // Scatter bursts.
    cases.push_back({"scatter_burst_of_alpha_200_gives_alphas_140_to_255",
                     by_spawn([] {
                         efEffect::SpawnScatterBurst("stone_01", stone_fire_point, 2.0f, 5.0f, 0.5f, 0xC8112233, 3,
                                                     300, true, 0.0);
                     }),
                     zero_frames(1), [](const catalogue_run_t&) {
                         const std::vector<const CBillboard*> laid = laid_in(3);
                         ASSERT_EQ(laid.size(), 300u);
                         std::uint32_t lowest = 255, highest = 0;
                         for (const CBillboard* p : laid) {
                             const std::uint32_t alpha = p->initial.colour >> 24;
                             lowest = std::min(lowest, alpha);
                             highest = std::max(highest, alpha);
                             EXPECT_EQ(p->initial.colour & 0xFFFFFFu, 0x112233u);
                             const D3DXVECTOR3 offset = p->initial.position - stone_fire_point;
                             const float d = D3DXVec3Length(&offset);
                             EXPECT_GE(d, 0.4f - 1e-5f);
                             EXPECT_LE(d, 2.0f + 1e-5f);
                             // Out along the offset (1 to 2 times it), up by 5 to 10 more.
                             const D3DXVECTOR3 v = p->positionTween.a;
                             EXPECT_GE(v.y - offset.y, 5.0f - 1e-4f);
                             EXPECT_LT(v.y - offset.y, 10.0f + 1e-4f);
                             if (std::abs(offset.x) > 1e-3f) {
                                 EXPECT_GE(v.x / offset.x, 1.0f - 1e-4f);
                                 EXPECT_LT(v.x / offset.x, 2.0f + 1e-4f);
                             }
                             EXPECT_EQ(p->positionTween.b, D3DXVECTOR3(0, -10, 0));
                             EXPECT_GE(p->initial.size.x, 0.15f - 1e-6f);
                             EXPECT_LT(p->initial.size.x, 0.75f);
                         }
                         EXPECT_GE(lowest, 140u);
                         EXPECT_LT(lowest, 150u);
                         EXPECT_EQ(highest, 255u) << "clamped";
                     }});
    for (const std::int32_t count : {0, -5})
        cases.push_back({"scatter_burst_of_count_" + std::string(count == 0 ? "0" : "minus_5") + "_makes_nothing",
                         by_spawn([count] {
                             efEffect::SpawnScatterBurst("stone_01", stone_fire_point, 2.0f, 5.0f, 0.5f, 0xC8112233,
                                                         3, count, true, 0.0);
                         }),
                         zero_frames(1),
                         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }});
    cases.push_back({"scatter_burst_waits_its_delay",
                     by_spawn([] {
                         efEffect::SpawnScatterBurst("ball_03", stone_fire_point, 2.0f, 5.0f, 0.5f, 0xC8112233, 3, 4,
                                                     false, 0.3);
                     }),
                     steady_frames(2, 0.1), [](const catalogue_run_t&) {
                         const std::vector<const CBillboard*> laid = laid_in(3);
                         ASSERT_EQ(laid.size(), 4u);
                         for (const CBillboard* p : laid)
                             EXPECT_NEAR(p->age, -0.2, 1e-9);
                     }});

    // Explosion sprites.
    cases.push_back(
        {"explosion_sprites_wait_their_start_age_then_play_sixteen_frames_and_hold_the_last",
         by_spawn([] { efEffect::SpawnExplosionSprites(stone_fire_point, true, 0.8, 3.0f, -0.2); }), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 1);
             EXPECT_EQ(run.last().particles[5], 1);
             for (const std::int32_t group : {2, 5}) {
                 const std::vector<const CBBSprite*> sprites = laid_kind<CBBSprite>(group);
                 ASSERT_EQ(sprites.size(), 1u);
                 const CBBSprite& sprite = *sprites[0];
                 EXPECT_EQ(sprite.initial.colour, 0xA0FFFFFFu);
                 EXPECT_EQ(sprite.initial.size, D3DXVECTOR2(3, 3));
                 EXPECT_EQ(sprite.age, -0.2) << "shows nothing until its age reaches 0";
                 EXPECT_EQ(sprite.alphaTween.a, group == 2 ? 0.2f : 0.0f);
                 EXPECT_EQ(sprite.alphaTween.b, group == 2 ? 0.7f : 0.5f);
                 EXPECT_EQ(SpriteAnimFrameRect(sprite.anim, 0.0), D3DXVECTOR4(0, 0, 0.25f, 0.25f));
                 EXPECT_EQ(SpriteAnimFrameRect(sprite.anim, 0.8 * 5.5 / 16), D3DXVECTOR4(0.25f, 0.25f, 0.5f, 0.5f));
                 EXPECT_EQ(SpriteAnimFrameRect(sprite.anim, 0.79), D3DXVECTOR4(0.75f, 0.75f, 1, 1));
                 EXPECT_EQ(SpriteAnimFrameRect(sprite.anim, 2.0), D3DXVECTOR4(0.75f, 0.75f, 1, 1)) << "held";
             }
         }});
    cases.push_back({"id_671_lays_twenty_pairs_in_one_row_six_ms_apart", by_request([] {
                         SEffectRequest request = plain_request(671);
                         request.position = stone_fire_point;
                         request.scale = 2.0f;
                         return request;
                     }()),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef073", "ef060", "ef061"}));
                         EXPECT_EQ(run.last().effects, 3) << "three explosions";
                         const std::vector<const CBBSprite*> back = laid_kind<CBBSprite>(2);
                         ASSERT_EQ(back.size(), 20u);
                         EXPECT_EQ(laid_kind<CBBSprite>(5).size(), 20u);
                         const D3DXVECTOR3 step = back[1]->initial.position - stone_fire_point;
                         EXPECT_NEAR(D3DXVec3Length(&step), 0.08f, 1e-5f);
                         for (std::size_t i = 0; i < back.size(); ++i) {
                             expect_stone_fire_near(back[i]->initial.position, stone_fire_point + step * float(i));
                             EXPECT_NEAR(back[i]->age, -0.006 * double(i), 1e-12);
                             EXPECT_GE(back[i]->initial.size.x, 0.4f);
                             EXPECT_LT(back[i]->initial.size.x, 0.8f);
                         }
                     }});

    // The rain of fire.
    cases.push_back({"id_653_first_update_plays_its_tones_and_makes_no_ball_or_impact",
                     by_request(rain_request(653, 0.0f)), zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.started, nullptr) << "the handler answers nothing";
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef147", "ef148"}));
                         EXPECT_EQ(run.last().effects, 1);
                         EXPECT_EQ(run.last().all_particles(), 0);
                         ASSERT_NE(the_rain(), nullptr);
                         std::vector<effect_screen_rect_t> rects;
                         const_cast<efEffect::CSpecialFire*>(the_rain())->CollectScreenRects(rects);
                         EXPECT_EQ(rects.size(), 1u);
                     }});
    cases.push_back({"angle_0_drops_the_balls_straight_from_30_units_up", by_request(rain_request(653, 0.0f)),
                     steady_frames(6), [](const catalogue_run_t& run) {
                         EXPECT_EQ(live_fire_balls(), 5);
                         EXPECT_EQ(sounds_named(run.sounds, "ef064"), 5);
                         expect_balls_come_from(stone_fire_point, D3DXVECTOR3(0, 1, 0));
                     }});
    cases.push_back({"a_quarter_turn_brings_the_balls_in_from_the_right",
                     by_request(rain_request(653, stone_fire_pi / 2)), steady_frames(6),
                     [](const catalogue_run_t&) { expect_balls_come_from(stone_fire_point, D3DXVECTOR3(1, 0, 0)); }});
    cases.push_back({"the_rain_makes_its_balls_and_impacts_by_their_periods_and_ends_at_3_2_s",
                     by_request(rain_request(653, 0.3f)), steady_frames(198), [](const catalogue_run_t& run) {
                         // 0.015 s periods while t < 1.6 and 0.05 s ones from 0.8 s to 2 s.
                         EXPECT_EQ(sounds_named(run.sounds, "ef064"), 106);
                         EXPECT_EQ(sounds_named(run.sounds, "ef061") + sounds_named(run.sounds, "ef803"), 24);
                         EXPECT_GT(sounds_named(run.sounds, "ef061"), 0);
                         EXPECT_GT(sounds_named(run.sounds, "ef803"), 0);
                         EXPECT_EQ(sounds_named(run.sounds, "ef077b"), 1);
                         EXPECT_NE(run.frames[190].group_live[16], 0);
                         EXPECT_EQ(the_rain(), nullptr);
                         EXPECT_EQ(live_fire_balls(), 0);
                         EXPECT_EQ(run.last().fades, 1) << "the field's fade back to full brightness";
                         EXPECT_EQ(run.last().effects, 1) << "the fade alone";
                     }});
    cases.push_back({"the_rectangle_stays_after_its_own_second", by_request(rain_request(653, 0.0f)),
                     steady_frames(90), [](const catalogue_run_t&) {
                         ASSERT_NE(the_rain(), nullptr);
                         std::vector<effect_screen_rect_t> rects;
                         const_cast<efEffect::CSpecialFire*>(the_rain())->CollectScreenRects(rects);
                         EXPECT_EQ(rects.size(), 1u);
                     }});
    cases.push_back({"id_98_rains_below_the_view_and_answers_the_rain",
                     [] {
                         look(D3DXVECTOR3(5, 20, -30), D3DXVECTOR3(5, 4, 0));
                         return by_request(rain_request(98, 0.0f))();
                     },
                     steady_frames(3), [](const catalogue_run_t& run) {
                         EXPECT_NE(dynamic_cast<const efEffect::CSpecialFire*>(run.started), nullptr);
                         EXPECT_FALSE(run.answered_unregistered);
                         EXPECT_TRUE(run.last().started_listed);
                         const D3DXVECTOR3 target(5, 4 - 6, stone_fire_point.z - 1);
                         // -0.15 of a half turn: from up and to the left.
                         const float angle = -0.15f * stone_fire_pi;
                         expect_balls_come_from(target, D3DXVECTOR3(std::sin(angle), std::cos(angle), 0));
                     }});
    cases.push_back({"id_382_rains_below_the_view_and_answers_nothing", by_request(rain_request(382, 0.0f)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.started, nullptr);
                         EXPECT_NE(the_rain(), nullptr);
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef147", "ef148"}));
                     }});
    return cases;
}

TEST_P(StoneFireCases, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, StoneFireCases, testing::ValuesIn(StoneFireCases::cases()), case_name);

// The balls and impacts one 0.1 s frame makes inside 0.8 s to 1.6 s, wherever it falls.
class StoneFireWindows : public CatalogueKitTest {};

TEST_F(StoneFireWindows, a_tenth_of_a_second_makes_six_or_seven_balls_and_two_impacts)
{
    for (const double from : {0.813, 1.0, 1.207, 1.48}) {
        catalogue_run_t rain = run(by_request(rain_request(653, 0.0f)), zero_frames(1));
        run_more(rain, steady_frames(1, from));
        const std::size_t before = rain.sounds.size();
        run_more(rain, steady_frames(1, 0.1));
        const std::vector<std::string> heard(rain.sounds.begin() + std::ptrdiff_t(before), rain.sounds.end());
        const int balls = sounds_named(heard, "ef064");
        EXPECT_TRUE(balls == 6 || balls == 7) << from << ": " << balls;
        EXPECT_EQ(sounds_named(heard, "ef061") + sounds_named(heard, "ef803"), 2) << from;
        ClearEffects();
    }
}

} // namespace
} // namespace orvane::test
