// The drains: arrival on the start point and within a frame's reach, one trail point and one spark
// at most a frame, the fast drains' turn and ticks, the head's fade after the arrival, the
// volleys of every drain id; the rising motes' alpha rule, disc, sizes and delays, and 314's
// radius.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/drain.h"
#include "effect/catalogue/skills/rising_motes.h"
#include "effect/lightning/beam.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 drain_from(1, 2, 3);
const D3DXVECTOR3 drain_to(41, 2, 3);
const D3DXVECTOR3 far_away(1000, 2, 3);

catalogue_start_t one_drain(const D3DXVECTOR3& start, const D3DXVECTOR3& target, double speed, float size = 1.0f)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CDrain(start, target, D3DXVECTOR3(0, 1, 0), size, efEffect::drain_blue, speed));
    };
}

const CEffectBeam& only_trail()
{
    const auto trails = registered_of<CEffectBeam>();
    if (trails.size() != 1)
        throw std::runtime_error("one trail wanted, " + std::to_string(trails.size()) + " found");
    return *trails.front();
}

int trail_points(const CEffectBeam& trail)
{
    return trail.lastIndex + 1;
}

// The sparks: the trail's head goes to no batch, so group 5 holds sparks alone.
std::vector<const CBillboard*> drain_sparks()
{
    return laid_in(5);
}

// The drain still flying, its position after the frames.
const efEffect::CDrain& flying_drain()
{
    const auto drains = registered_of<efEffect::CDrain>();
    if (drains.size() != 1)
        throw std::runtime_error("one drain wanted");
    return *drains.front();
}

std::vector<catalogue_case_t> drain_flight_cases()
{
    return {
        {"a_start_on_the_target_arrives_in_the_first_update_with_a_one_point_trail",
         one_drain(drain_to, drain_to, 1.0), zero_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), -1);
             const CEffectBeam& trail = only_trail();
             EXPECT_EQ(trail_points(trail), 1);
             EXPECT_EQ(trail.points[0], drain_to);
             ASSERT_EQ(trail.children.size(), 1u);
             const CBillboard& head = *trail.children[0];
             EXPECT_DOUBLE_EQ(head.lifetime, 0.3) << "the tail time from an arrival at 0";
             EXPECT_EQ(head.alphaTween.b, 0.0f);
             EXPECT_EQ(head.initial.colour, efEffect::drain_blue.head);
             EXPECT_EQ(head.initial.size, D3DXVECTOR2(4.2f, 4.2f));
             EXPECT_EQ(head.initial.uv, D3DXVECTOR4(0, 0.5f, 0.5f, 1));
             EXPECT_EQ(trail.colour, efEffect::drain_blue.trail);
             EXPECT_FLOAT_EQ(trail.width, 1.12f);
             EXPECT_DOUBLE_EQ(trail.lifetime, 0.3);
             EXPECT_EQ(trail.texURight, 0.25f);
             EXPECT_FALSE(trail.fadeAlpha);
             EXPECT_TRUE(drain_sparks().empty());
         }},
        {"a_drain_within_a_frames_reach_arrives_in_that_frame_and_its_head_fades_over_the_tail",
         one_drain(drain_to + D3DXVECTOR3(0, 0, 0.9f), drain_to, 1.0), steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0) << "ends in its second update, 1/60 s in";
             const CEffectBeam& trail = only_trail();
             EXPECT_EQ(trail.points[std::size_t(trail.lastIndex)], drain_to);
             const CBillboard& head = *trail.children[0];
             EXPECT_NEAR(head.lifetime, 1.0 / 60.0 + 0.3, 1e-12);
             EXPECT_NEAR(head.alphaTween.b, (1.0 / 60.0) / (1.0 / 60.0 + 0.3), 1e-6);
             EXPECT_EQ(head.alphaTween.a, 0.0f);
         }},
        {"long_frames_add_one_trail_point_and_one_spark_at_most", one_drain(drain_from, far_away, 1.0),
         long_frames(3, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(trail_points(only_trail()), 3) << "the first point and one a frame after it";
             EXPECT_EQ(run.frames[0].particles[5], 0);
             EXPECT_EQ(run.frames[1].particles[5], 1);
             EXPECT_EQ(run.frames[2].particles[5], 2);
             const CBillboard& spark = *drain_sparks().front();
             EXPECT_GE(spark.lifetime, 0.4);
             EXPECT_LT(spark.lifetime, 0.6);
             EXPECT_EQ(spark.initial.colour, efEffect::drain_blue.spark);
             EXPECT_GE(spark.initial.size.x, 1.0f);
             EXPECT_LT(spark.initial.size.x, 3.0f);
             EXPECT_EQ(spark.initial.size.x, spark.initial.size.y);
             EXPECT_EQ(spark.positionTween.ease, &EaseSquare);
             const float fall = spark.initial.position.y - spark.positionTween.a.y;
             EXPECT_GE(fall, 8.0f);
             EXPECT_LT(fall, 12.0f);
             EXPECT_EQ(spark.positionTween.a.x, spark.initial.position.x) << "straight down";
             EXPECT_TRUE(TweenKeeps(spark.alphaTween));
             EXPECT_TRUE(spark.depthTest);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"at_speed_1_half_a_second_blends_half_the_target_with_the_launch", one_drain(drain_from, far_away, 1.0),
         long_frames(2, 0.5),
         [](const catalogue_run_t&) {
             const efEffect::CDrain& drain = flying_drain();
             expect_near_point(drain.Current(), drain_from + (D3DXVECTOR3(0.5f, 0, 0) + drain.Launch() * 0.3f) * 30.0f, 1e-4f);
         }},
        {"at_speed_2_half_a_second_heads_straight_for_the_target", one_drain(drain_from, far_away, 2.0),
         long_frames(2, 0.5),
         [](const catalogue_run_t&) {
             expect_near_point(flying_drain().Current(), drain_from + D3DXVECTOR3(30.0f, 0, 0), 1e-4f);
         }},
        // Frames of 1/64 s: the drain's clock at speed 1 crosses 15 sixtieths and 11 forty-fifths in
        // 16 frames; at speed 2, with the window (tau - dt, tau], 16 and 13.
        {"at_speed_1_a_point_every_sixtieth_and_a_spark_every_forty_fifth_of_a_second",
         one_drain(drain_from, far_away, 1.0), steady_frames(17, 1.0 / 64.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(trail_points(only_trail()), 16);
             EXPECT_EQ(run.last().particles[5], 11);
         }},
        {"at_speed_2_the_ticks_run_faster", one_drain(drain_from, far_away, 2.0), steady_frames(17, 1.0 / 64.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(trail_points(only_trail()), 17);
             EXPECT_EQ(run.last().particles[5], 13);
         }},
        {"a_drain_of_size_0_arrives_and_its_trail_ends_after_it", one_drain(drain_from, drain_to, 1.0, 0.0f),
         long_frames(30, 0.1),
         [](const catalogue_run_t& run) {
             const int arrived = run.last_listed_frame() + 1;
             ASSERT_LT(arrived, 29);
             EXPECT_EQ(run.frames[std::size_t(arrived)].beams, 1) << "the trail outlives the drain";
             EXPECT_EQ(run.last().beams, 0) << "and ends with its head";
             EXPECT_EQ(run.last().effects, 0);
         }},
    };
}

struct volley_row_t {
    std::int32_t id;
    std::size_t drains;
    efEffect::drain_colours_t colours;
    // The drains' size at scale 3.
    float size;
    double speed;
    std::vector<std::string> sounds;
};

const std::vector<std::string> cursed_sounds{"ef048", "ef048 after 0.1 at 100", "ef048 after 0.2 at 100", "ef104"};
const std::vector<std::string> settling_sounds{"ef048", "ef048 after 0.1 at 100", "ef048 after 0.2 at 100", "ef098",
                                               "ef103"};

SEffectRequest volley_request(std::int32_t id)
{
    SEffectRequest request = plain_request(id);
    request.position = drain_from;
    request.target = drain_to;
    request.scale = 3.0f;
    request.direction = D3DXVECTOR3(-1, 0, 0);
    request.param1.f = 4.0f;
    request.param2.f = 5.0f;
    return request;
}

// Every drain id: its drains a tenth of a second apart in their colour set, all upward-launched,
// from the position to the target (155: from beside the position back to it), and its sounds.
std::vector<catalogue_case_t> drain_volley_cases()
{
    const std::vector<volley_row_t> rows{
        {72, 3, efEffect::drain_purple, 0.9f, 1.0, cursed_sounds},
        {316, 3, efEffect::drain_purple, 0.3f, 1.0, cursed_sounds},
        {315, 3, efEffect::drain_blue, 0.3f, 1.0, cursed_sounds},
        {81, 3, efEffect::drain_blue, 0.9f, 1.0, settling_sounds},
        {311, 3, efEffect::drain_blue, 0.3f, 1.0, settling_sounds},
        {82, 3, efEffect::drain_purple, 0.9f, 1.0, settling_sounds},
        {313, 3, efEffect::drain_purple, 0.3f, 1.0, settling_sounds},
        {565, 3, efEffect::drain_green, 0.9f, 1.0, settling_sounds},
        {92, 3, efEffect::drain_blue, 0.9f, 1.0, {}},
        {155, 6, efEffect::drain_purple, 0.45f, 2.0,
         {"ef048", "ef048 after 0.1 at 100", "ef048 after 0.2 at 100", "ef048 after 0.3 at 100",
          "ef048 after 0.4 at 100", "ef048 after 0.5 at 100", "ef098", "ef103"}},
    };
    std::vector<catalogue_case_t> cases;
    for (const volley_row_t& row : rows)
        cases.push_back({"id_" + std::to_string(row.id), by_request(volley_request(row.id)), zero_frames(1),
                         [row](const catalogue_run_t& run) {
                             EXPECT_EQ(run.started, nullptr);
                             if (row.id == 92) {
                                 // The poison marker's sounds, then the blue drains'.
                                 ASSERT_GE(run.sounds.size(), settling_sounds.size());
                                 EXPECT_EQ(std::vector<std::string>(run.sounds.end() - std::ptrdiff_t(settling_sounds.size()),
                                                                    run.sounds.end()),
                                           settling_sounds);
                             } else {
                                 EXPECT_EQ(run.sounds, row.sounds);
                             }
                             const auto drains = registered_of<efEffect::CDrain>();
                             ASSERT_EQ(drains.size(), row.drains);
                             const bool back_to_position = row.id == 155;
                             const D3DXVECTOR3 start =
                                 back_to_position ? drain_from + D3DXVECTOR3(-4.0f, 5.0f, 0.0f) : drain_from;
                             for (std::size_t i = 0; i < drains.size(); ++i) {
                                 SCOPED_TRACE(i);
                                 const efEffect::CDrain& drain = *drains[i];
                                 EXPECT_NEAR(drain.time, -0.1 * double(i), 1e-12);
                                 EXPECT_EQ(drain.Current(), start);
                                 EXPECT_EQ(drain.Colours().trail, row.colours.trail);
                                 EXPECT_EQ(drain.Colours().head, row.colours.head);
                                 EXPECT_EQ(drain.Colours().spark, row.colours.spark);
                                 EXPECT_FLOAT_EQ(drain.Size(), row.size);
                                 EXPECT_EQ(drain.Speed(), row.speed);
                                 const D3DXVECTOR3& launch = drain.Launch();
                                 EXPECT_NEAR(D3DXVec3Length(&launch), 1.0f, 1e-5f);
                                 // A rise of |y| + 2 + 2 size against a level part of 1 at most.
                                 EXPECT_GT(launch.y, 2.0f / std::sqrt(5.0f));
                             }
                         }});
    return cases;
}

// The motes' colour: the caller's alpha squared over 255, six tenths of it, both truncated.
catalogue_start_t rising_motes(std::uint32_t colour, float radius)
{
    return by_spawn([=] { efEffect::SpawnRisingMotes(drain_from, colour, radius, 2); });
}

void expect_rising_motes(std::int32_t group, std::uint32_t colour, float radius)
{
    const auto laid = laid_in(group);
    ASSERT_EQ(laid.size(), 120u);
    for (std::size_t j = 0; j < laid.size(); ++j) {
        SCOPED_TRACE(j);
        const CBillboard& mote = *laid[j];
        EXPECT_EQ(mote.initial.colour, colour);
        EXPECT_NEAR(mote.age, -0.01 * double(j), 1e-12);
        EXPECT_DOUBLE_EQ(mote.lifetime, 1.0);
        const D3DXVECTOR3 offset = mote.initial.position - drain_from;
        EXPECT_EQ(offset.y, 0.0f);
        EXPECT_LE(std::hypot(offset.x, offset.z), radius * (1 + 1e-6f));
        EXPECT_GE(mote.initial.size.x, 0.2f * radius * (1 - 1e-6f));
        EXPECT_LE(mote.initial.size.x, 0.4f * radius);
        EXPECT_FLOAT_EQ(mote.initial.size.y, 2.0f * mote.initial.size.x);
        const float rise = mote.positionTween.a.y - mote.initial.position.y;
        EXPECT_GE(rise, radius * (1 - 1e-5f));
        EXPECT_LE(rise, 1.25f * radius * (1 + 1e-5f));
        EXPECT_EQ(mote.positionTween.a.x, mote.initial.position.x);
        EXPECT_EQ(mote.alphaTween.a, 0.1f);
        EXPECT_EQ(mote.alphaTween.b, 0.7f);
        EXPECT_TRUE(mote.depthTest);
    }
}

struct mote_id_row_t {
    std::int32_t id;
    std::uint32_t colour;
    // The disc's radius at scale 3.
    float radius;
    std::vector<std::string> sounds;
};

std::vector<catalogue_case_t> rising_mote_cases()
{
    std::vector<catalogue_case_t> cases{
        {"an_opaque_colour_gives_motes_of_alpha_153", rising_motes(0xFF643296u, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_rising_motes(2, 0x99643296u, 2.0f);
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef077b"});
         }},
        {"an_alpha_of_200_gives_motes_of_alpha_93", rising_motes(0xC8643296u, 2.0f), zero_frames(1),
         [](const catalogue_run_t&) { expect_rising_motes(2, 0x5D643296u, 2.0f); }},
        {"a_radius_of_0_lays_zero_sized_motes_on_the_point", rising_motes(0xC8643296u, 0.0f), zero_frames(1),
         [](const catalogue_run_t&) { expect_rising_motes(2, 0x5D643296u, 0.0f); }},
    };
    const std::vector<mote_id_row_t> rows{
        {83, 0x5D643296u, 3.0f, {"ef077b"}},  {312, 0x5D3232C8u, 6.0f, {"ef077b"}},
        {314, 0x5D643296u, 6.0f, {"ef077b"}}, {403, 0x5D969632u, 3.0f, {"ef077b"}},
        {453, 0x5DC83232u, 3.0f, {"ef077b", "ef098"}},
    };
    for (const mote_id_row_t& row : rows) {
        SEffectRequest request = plain_request(row.id);
        request.position = drain_from;
        request.scale = 3.0f;
        cases.push_back({"id_" + std::to_string(row.id), by_request(request), zero_frames(1),
                         [row](const catalogue_run_t& run) {
                             expect_rising_motes(5, row.colour, row.radius);
                             EXPECT_EQ(run.sounds, row.sounds);
                         }});
    }
    SEffectRequest dark = plain_request(464);
    dark.position = drain_from;
    dark.scale = 3.0f;
    cases.push_back({"id_464_lays_violet_motes_over_dark_ones", by_request(dark), zero_frames(1),
                     [](const catalogue_run_t&) {
                         std::vector<const CBillboard*> violet, black;
                         for (const std::int32_t group : {5, 2})
                             for (const CBillboard* p : laid_in(group))
                                 if (!dynamic_cast<const CPrimitive*>(p))
                                     (group == 5 ? violet : black).push_back(p);
                         EXPECT_EQ(violet.size(), 120u);
                         ASSERT_EQ(black.size(), 120u);
                         EXPECT_EQ(violet.front()->initial.colour, 0x5D643296u);
                         EXPECT_EQ(black.front()->initial.colour, 0x5D000000u);
                     }});
    return cases;
}

class DrainFlightCases : public CatalogueCaseTest {};
TEST_P(DrainFlightCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, DrainFlightCases, testing::ValuesIn(drain_flight_cases()), case_name);

class DrainVolleyIds : public CatalogueCaseTest {};
TEST_P(DrainVolleyIds, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, DrainVolleyIds, testing::ValuesIn(drain_volley_cases()), case_name);

class RisingMoteCases : public CatalogueCaseTest {};
TEST_P(RisingMoteCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, RisingMoteCases, testing::ValuesIn(rising_mote_cases()), case_name);

} // namespace
} // namespace orvane::test
