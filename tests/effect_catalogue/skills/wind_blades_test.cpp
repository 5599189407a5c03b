// The wind blades: each lies flat and flies from the thrower to the target in the flight time,
// turning from a half turn to -5 pi about a point half a size off its centre whatever the flight
// time; the burst of 64 and 620 waits the flight time (none at 0: it goes off in its first frame
// and its blades end at once); the blade hits lay their impact to start as the blade arrives, blue
// for 63 and 612, pink for 399 and 585, sized 5 for a scale of 0 and always for 399 and 585; 612
// flies to its target under a gold sword flash; degenerate scales, flight times and a throw onto
// the target stay finite.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/skills/wind_blades.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blade_from(1, 2, -1);
const D3DXVECTOR3 blade_to(5, 2, 3);
constexpr float blade_pi = 3.14159265f;
constexpr std::uint32_t blade_blue = 0xC86464C8u;
constexpr std::uint32_t blade_pink = 0xC8C86496u;
constexpr std::uint32_t blade_gold = 0xC8969632u;
const std::vector<std::string> reppa_sounds{"ef933", "ef044", "ef703", "sb020"};

SEffectRequest blade_request(std::int32_t id, float scale, float flight)
{
    SEffectRequest request = plain_request(id);
    request.position = blade_from;
    request.target = blade_to;
    request.scale = scale;
    request.param1.f = flight;
    return request;
}

// The blades: the particles whose pivot travels on the orbit.
bool is_blade(const CBillboard* p)
{
    return p->pivotTween.interpolator == &efEffect::ApplyPivotOrbit2;
}

std::vector<const CBillboard*> laid_blades()
{
    return laid_in_if(5, is_blade);
}

std::vector<const CBillboard*> laid_of(std::uint32_t colour)
{
    return laid_in_if(5, [colour](const CBillboard* p) { return p->initial.colour == colour; });
}

// A blade as thrown: lying flat, a half turn, no depth test, in and out over a tenth of its life.
void expect_thrown_blade(const CBillboard* blade, float size, std::uint32_t colour, double flight)
{
    const auto* quad = dynamic_cast<const CPrimitive*>(blade);
    ASSERT_NE(quad, nullptr) << "a quad in the world";
    EXPECT_FALSE(quad->tiltToAxis);
    EXPECT_EQ(quad->axis, D3DXVECTOR3(0, 1, 0));
    EXPECT_EQ(blade->initial.position, blade_from);
    EXPECT_EQ(blade->positionTween.a, blade_to);
    EXPECT_EQ(blade->initial.size, D3DXVECTOR2(size, size));
    EXPECT_EQ(blade->initial.colour, colour);
    EXPECT_NEAR(blade->initial.rotation, blade_pi, 1e-6f);
    EXPECT_NEAR(blade->rotationTween.a, -5 * blade_pi, 1e-5f);
    EXPECT_EQ(blade->initial.pivot, D3DXVECTOR2(0, 0));
    EXPECT_EQ(blade->pivotTween.a, D3DXVECTOR2(0.5f, 0.5f));
    EXPECT_EQ(blade->alphaTween.a, 0.1f);
    EXPECT_EQ(blade->alphaTween.b, 0.9f);
    EXPECT_NEAR(blade->lifetime, flight, 1e-6);
    EXPECT_FALSE(blade->depthTest);
}

// What the burst of 64 and 620 lays: its rings round the centre at the size's multiples, the 32
// sparks within 0.4 sizes of it starting up to 0.2 s late (their delay run down by up to `ran`
// seconds in the frame that laid them).
void expect_reppa_burst(const D3DXVECTOR3& centre, float z, double ran)
{
    const struct {
        std::uint32_t colour;
        std::size_t count;
        float size;
    } rings[] = {{0x50644BC8u, 3, 2.2f}, {0x50FFFFFFu, 2, 2.6f}, {0x64C86496u, 3, 1.6f}};
    for (const auto& ring : rings) {
        const std::vector<const CBillboard*> laid = laid_of(ring.colour);
        ASSERT_EQ(laid.size(), ring.count) << std::hex << ring.colour;
        for (const CBillboard* p : laid) {
            EXPECT_EQ(p->initial.position, centre);
            EXPECT_NEAR(p->sizeTween.a.x, ring.size * z, 1e-4f);
        }
    }
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* p : laid_of(blade_blue))
        if (p->positionTween.interpolator == &TweenLerp3 && !is_blade(p))
            sparks.push_back(p);
    ASSERT_EQ(sparks.size(), 32u);
    for (const CBillboard* spark : sparks) {
        const D3DXVECTOR3 out = spark->initial.position - centre;
        EXPECT_LE(std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z), 0.4f * std::fabs(z) + 1e-4f);
        expect_near_point(spark->positionTween.a - centre, out * 1.8f, 1e-4f);
        EXPECT_LE(spark->age, ran);
        EXPECT_GE(spark->age, -0.2);
    }
}

// A blade hit's impact: every piece but the blade waits the flight time; the rings in the flash
// colour's half alpha come in pairs 0.05 s apart at 1.5 and 2.8 sizes.
void expect_blade_hit_impact(std::uint32_t ring_colour, float w, double flight)
{
    for (const CBillboard* p : laid_in(5))
        if (!is_blade(p)) {
            EXPECT_LE(p->age, -flight + 1e-6) << std::hex << p->initial.colour;
        }
    std::vector<const CBillboard*> rings;
    for (const CBillboard* p : laid_of(ring_colour))
        if (p->lifetime == 0.3 && p->sizeTween.ease == &EaseSqrt && p->initial.size == D3DXVECTOR2(0, 0))
            rings.push_back(p);
    ASSERT_EQ(rings.size(), 4u);
    const float sizes[] = {1.5f * w, 1.5f * w, 2.8f * w, 2.8f * w};
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_EQ(rings[i]->initial.position, blade_to);
        EXPECT_NEAR(rings[i]->sizeTween.a.x, sizes[i], 1e-4f) << i;
        EXPECT_NEAR(rings[i]->age, -flight - 0.05 * double(i % 2), 1e-6) << i;
    }
}

std::string after(const char* sound, const char* delay)
{
    return std::string(sound) + " after " + delay + " at 100";
}

struct blade_hit_row_t {
    std::int32_t id;
    float scale;
    float size;
    bool blue;
};

std::vector<catalogue_case_t> wind_blade_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"id_64_throws_three_blades_0_1_s_apart_and_waits_their_flight", by_request(blade_request(64, 2, 0.45f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> blades = laid_blades();
             ASSERT_EQ(blades.size(), 3u);
             for (std::size_t i = 0; i < blades.size(); ++i) {
                 expect_thrown_blade(blades[i], 1.6f, blade_blue, 0.45f);
                 EXPECT_NEAR(blades[i]->age, -0.1 * double(i), 1e-6) << i;
             }
             EXPECT_EQ(laid_in(5).size(), 3u) << "nothing but the blades yet";
             ASSERT_EQ(registered_of<efEffect::CReppa>().size(), 1u);
             EXPECT_NEAR(registered_of<efEffect::CReppa>()[0]->time, -0.45, 1e-6);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef907", after("ef907", "0.1"), after("ef907", "0.2")}));
         }},
        {"id_64_bursts_at_the_target_as_the_blades_arrive", by_request(blade_request(64, 2, 0.45f)),
         steady_frames(4, 0.125),
         [](const catalogue_run_t& run) {
             // Frames end at 0.125, 0.25, 0.375 and 0.5 s.
             EXPECT_EQ(run.frames[2].effects, 1) << "waiting at 0.375 s";
             EXPECT_EQ(run.frames[3].effects, 0) << "burst and ended by 0.5 s";
             EXPECT_EQ(run.frames[2].particles[5], 3) << "the blades alone";
             expect_reppa_burst(blade_to, 2, 0.125);
             std::vector<std::string> sounds{"ef907", after("ef907", "0.1"), after("ef907", "0.2")};
             sounds.insert(sounds.end(), reppa_sounds.begin(), reppa_sounds.end());
             EXPECT_EQ(run.sounds, sounds);
         }},
        {"id_64_without_flight_time_bursts_at_once_and_its_blades_end_as_they_start",
         by_request(blade_request(64, 1, 0)), steady_frames(15),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].effects, 0) << "burst in its first frame";
             EXPECT_GT(run.frames[0].particles[5], 32);
             EXPECT_TRUE(laid_blades().empty()) << "every blade gone by 0.25 s";
             std::vector<std::string> sounds{"ef907", after("ef907", "0.1"), after("ef907", "0.2")};
             sounds.insert(sounds.end(), reppa_sounds.begin(), reppa_sounds.end());
             EXPECT_EQ(run.sounds, sounds);
         }},
        {"id_620_bursts_at_the_position_sized_5_for_scale_0", by_request(blade_request(620, 0, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].effects, 0);
             EXPECT_TRUE(laid_blades().empty());
             expect_reppa_burst(blade_from, 5, 0.0);
             EXPECT_EQ(run.sounds, reppa_sounds);
         }},
        {"id_612_flies_to_its_target_under_a_gold_sword_flash", by_request(blade_request(612, 0, 0.4f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> blades = laid_blades();
             ASSERT_EQ(blades.size(), 1u);
             expect_thrown_blade(blades[0], 3, blade_gold, 0.4f);
             EXPECT_GT(laid_in(5).size(), 10u) << "the flash";
             for (const CBillboard* p : laid_in(5))
                 if (p != blades[0]) {
                     EXPECT_LE(p->age, -0.4 + 1e-6) << "the flash waits for the blade";
                 }
             ASSERT_FALSE(run.sounds.empty());
             EXPECT_EQ(run.sounds.back(), "ef907") << "the throw's sound at once";
         }},
        {"a_blade_on_the_target_and_degenerate_sizes_and_flights_stay_finite", by_spawn([] {
             for (std::int32_t id : {63, 64, 399, 585, 612, 620})
                 for (float scale : {0.0f, -2.0f})
                     for (float flight : {0.0f, -1.0f, 0.3f}) {
                         SEffectRequest request = blade_request(id, scale, flight);
                         request.target = request.position;
                         by_request(request)();
                     }
             efEffect::SpawnWindBlade(blade_from, blade_to, 0, blade_blue, 0.5, -1);
         }),
         steady_frames(60, 0.05),
         [](const catalogue_run_t& run) {
             expect_laid_finite(5);
             EXPECT_EQ(run.last().effects, 0);
             EXPECT_TRUE(laid_blades().empty());
         }},
    };
    // Half way through its flight (the first frame starts it) a blade is half way to the target
    // and has turned three half turns back, whatever the flight time.
    for (double flight : {0.25, 1.0, 4.0})
        cases.push_back({"a_blade_of_" + std::to_string(int(flight * 100)) + "_hundredths_turns_to_minus_2_pi_half_way",
                         by_spawn([flight] { efEffect::SpawnWindBlade(blade_from, blade_to, 2, blade_blue, flight, 0); }),
                         steady_frames(2, flight / 2),
                         [flight](const catalogue_run_t&) {
                             const std::vector<const CBillboard*> blades = laid_blades();
                             ASSERT_EQ(blades.size(), 1u);
                             expect_thrown_blade(blades[0], 2, blade_blue, flight);
                             EXPECT_NEAR(blades[0]->current.rotation, -2 * blade_pi, 1e-4f);
                             expect_near_point(blades[0]->current.position, (blade_from + blade_to) * 0.5f, 1e-4f);
                             EXPECT_NEAR(blades[0]->current.pivot.x, 0.0f, 1e-6f);
                             EXPECT_NEAR(blades[0]->current.pivot.y, -0.5f, 1e-6f) << "spun off its centre";
                         }});
    // The blade hits: blue for 63 (5 for scale 0), pink and sized 5 for 399 and 585.
    const blade_hit_row_t hits[] = {
        {63, 2, 2, true}, {63, 0, 5, true}, {399, 2, 5, false}, {585, 0.5f, 5, false}};
    for (const blade_hit_row_t& row : hits)
        cases.push_back(
            {"id_" + std::to_string(row.id) + "_at_scale_" + std::to_string(int(row.scale * 10)) +
                 "_tenths_lays_its_impact_for_the_blades_arrival",
             by_request(blade_request(row.id, row.scale, 0.3f)), zero_frames(1),
             [row](const catalogue_run_t& run) {
                 const std::vector<const CBillboard*> blades = laid_blades();
                 ASSERT_EQ(blades.size(), 1u);
                 expect_thrown_blade(blades[0], 3, row.blue ? blade_blue : blade_pink, 0.3f);
                 EXPECT_EQ(blades[0]->age, 0.0) << "the blade flies at once";
                 expect_blade_hit_impact(row.blue ? 0x645A5AE6u : 0x64C86496u, row.size, 0.3f);
                 EXPECT_EQ(laid_of(row.blue ? 0xF03232C8u : 0xF0643296u).size(), 12u) << "the shards";
                 const std::vector<std::string> sounds{after("ef061", "0.3"), after("ef044", "0.3"),
                                                       after("sb020", "0.3"), "ef907"};
                 ASSERT_GE(run.sounds.size(), sounds.size());
                 EXPECT_EQ(std::vector<std::string>(run.sounds.begin(), run.sounds.begin() + 4), sounds);
             }});
    return cases;
}

class WindBladeTest : public CatalogueCaseTest {};

TEST_P(WindBladeTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, WindBladeTest, testing::ValuesIn(wind_blade_cases()), case_name);

} // namespace
} // namespace orvane::test
