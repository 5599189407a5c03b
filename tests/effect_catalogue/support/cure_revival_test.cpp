// The cure's ball and disc starts and its groups, the shower's delayed cure, the revival's burst
// and swirls (a long frame too), the fortune's staggered starts, colour mix and end, the sparkle
// burst turned towards the viewer, and degenerate scales through the ids.
#include "kit/catalogue_kit.h"

#include "effect/toolkit/effect_colour.h"
#include "hits/laid_particles.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/cure_bad_status.h"
#include "effect/catalogue/support/fortune.h"
#include "effect/catalogue/support/revival.h"
#include "effect/catalogue/support/revival_rain.h"
#include "effect/toolkit/effect_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

const D3DXVECTOR3 unit_point(1, 2, 3);

std::vector<const CBillboard*> group_particles(std::int32_t group)
{
    std::vector<const CBillboard*> found;
    if (const CVertexMgr* batch = VertexMgrTable[group])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                found.push_back(particle);
    return found;
}

// The cure's own particles (the after-images are plain copies).
std::vector<const CBBAfter*> cure_particles(std::int32_t group)
{
    std::vector<const CBBAfter*> found;
    for (const CBillboard* particle : group_particles(group))
        if (const auto* after = dynamic_cast<const CBBAfter*>(particle))
            found.push_back(after);
    return found;
}

bool is_pillar(const CBillboard& p)
{
    return p.uvTween.interpolator == &TweenOffset4;
}

bool is_swirl(const CBillboard& p)
{
    return dynamic_cast<const CPrimitive*>(&p) != nullptr && !is_pillar(p);
}

bool is_falling_cross(const CBillboard& p)
{
    return p.alphaTween.ease == &EaseAbsSin10 && p.positionTween.ease == &EaseSquare;
}

void expect_particle_states_and_ages_finite()
{
    for (const CBillboard* p : every_particle()) {
        EXPECT_TRUE(finite(p->initial.position) && finite(p->initial.size) && std::isfinite(p->initial.rotation));
        EXPECT_TRUE(finite(p->current.position) && finite(p->current.size) && std::isfinite(p->current.rotation));
        EXPECT_TRUE(std::isfinite(p->lifetime) && std::isfinite(p->age));
    }
}

catalogue_start_t cure(std::uint32_t colour, float spread, float scale)
{
    return [=]() -> CEffect* { return new efEffect::CCureBadStatus(unit_point, colour, spread, scale); };
}

catalogue_start_t revival(std::int32_t bursts, float bigCross, bool white, float scale)
{
    return [=]() -> CEffect* { return new efEffect::CRevival(unit_point, bursts, bigCross, white, scale); };
}

SEffectRequest request_at_unit(std::int32_t id, float scale, float param1 = 0.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = unit_point;
    request.scale = scale;
    request.param1.f = param1;
    return request;
}

// The cure's ticks are 0.4 / 17 s: a frame of 0.1 s after the start's own update holds four of them.
dt_schedule_t four_cure_ticks()
{
    return long_frames(2, 0.1);
}

// Starts of the ball form lie within 4 Q of the point raised by 2.8 Q.
void expect_ball_starts(float sizeUnit)
{
    const D3DXVECTOR3 centre = unit_point + D3DXVECTOR3(0, 2.8f * sizeUnit, 0);
    for (const CBBAfter* p : cure_particles(5)) {
        const D3DXVECTOR3 d = p->initial.position - centre;
        EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 4.0f * sizeUnit + 1e-4f);
    }
}

// Revival swirls made: two per tick.
std::size_t swirl_pairs()
{
    return particles_where(is_swirl).size() / 2;
}

struct revival_id_t {
    std::int32_t id;
    float param1;
    int bursts;
    bool bigCross;
    bool white;
};

catalogue_case_t revival_id_case(const revival_id_t& row)
{
    return {"revival_id_" + std::to_string(row.id), by_request(request_at_unit(row.id, 2.0f, row.param1)),
            // At 0.85 s the rain, at 1.7 s the burst and the first six swirl pairs; the pillars still live.
            long_frames(3, 0.85),
            [row](const catalogue_run_t& run) {
                EXPECT_EQ(run.last().effects, 1) << "the handler keeps no revival: it is the registry's";
                const auto pillars = particles_where(is_pillar);
                ASSERT_EQ(pillars.size(), 2u);
                for (const CBillboard* pillar : pillars) {
                    EXPECT_EQ(pillar->initial.colour, row.white ? 0x50FFFFFFu : 0x505A5AE6u);
                    EXPECT_EQ(pillar->initial.position, unit_point + D3DXVECTOR3(0, 9.6f * 2.0f, 0));
                    EXPECT_FLOAT_EQ(pillar->sizeTween.a.y, -12.0f);
                }
                EXPECT_EQ(pillars[0]->uvTween.a.x, -pillars[1]->uvTween.a.x) << "they scroll apart";
                const auto crosses = particles_where(is_falling_cross);
                EXPECT_FALSE(crosses.empty());
                for (const CBillboard* cross : crosses)
                    EXPECT_EQ(cross->initial.colour, row.white ? 0xC86464C8u : 0xC83232C8u);
                EXPECT_EQ(swirl_pairs(), 6u);
                for (const CBillboard* swirl : particles_where(is_swirl))
                    EXPECT_EQ(swirl->initial.colour, row.white ? 0x506464C8u : 0x503232C8u);
                // Each heal cross is a star and a halo.
                const std::size_t healCrosses = particles_where(is_heal_cross_part).size() / 2;
                EXPECT_EQ(healCrosses, std::size_t(2 * row.bursts + (row.bigCross ? 1 : 0)));
                const std::vector<std::string> quiet{"ef107"};
                const std::vector<std::string> loud{"ef107", "ef108", "ef112"};
                EXPECT_EQ(run.sounds, row.bursts != 0 ? loud : quiet);
            }};
}

std::vector<catalogue_case_t> cure_revival_cases()
{
    std::vector<catalogue_case_t> cases{
        {"a_spread_of_exactly_one_starts_in_a_ball_one_batch_a_tick", cure(0x78FFFFFF, 1.0f, 4.0f),
         four_cure_ticks(),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef109"});
             EXPECT_EQ(cure_particles(5).size(), 2u * 4u);
             expect_ball_starts(1.0f);
         }},
        {"a_spread_above_one_starts_on_the_ground_disc_three_batches_a_tick", cure(0x78FFFFFF, 1.5f, 4.0f),
         four_cure_ticks(),
         [](const catalogue_run_t&) {
             const auto particles = cure_particles(5);
             EXPECT_EQ(particles.size(), 3u * 2u * 4u);
             for (const CBBAfter* p : particles) {
                 const float across = std::hypot(p->initial.position.x - unit_point.x, p->initial.position.z - unit_point.z);
                 EXPECT_LE(across, 1.5f + 1e-5f);
                 // Raised by 0.7 h, then by at most h more.
                 EXPECT_GE(p->initial.position.y, unit_point.y + 2.8f - 1e-5f);
                 EXPECT_LE(p->initial.position.y, unit_point.y + 6.8f + 1e-5f);
             }
         }},
        {"a_black_cure_draws_in_group_two", cure(0xA0000000, 1.0f, 4.0f), four_cure_ticks(),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(cure_particles(5).empty());
             EXPECT_EQ(cure_particles(2).size(), 8u);
         }},
        {"the_cure_rises_spinning_and_ends_at_seven_seventeenths", cure(0xA032C832, 1.0f, 4.0f), steady_frames(30),
         [](const catalogue_run_t& run) {
             // 0.41176 s at 60 frames a second: listed after frame 24 (0.4 s), gone after frame 25.
             EXPECT_TRUE(run.frames[24].started_listed);
             EXPECT_FALSE(run.frames[25].started_listed);
             for (const CBBAfter* p : cure_particles(5)) {
                 EXPECT_EQ(p->initial.colour, 0xA032C832u);
                 EXPECT_FALSE(p->depthTest);
                 EXPECT_FLOAT_EQ(p->rotationTween.a, 6.0f * 3.1415927f);
                 EXPECT_NEAR(p->afterImageInterval, 0.1 / 1.7, 1e-12);
                 EXPECT_GT(p->positionTween.a.y, p->initial.position.y) << "it rises";
             }
         }},
        {"the_white_cure_of_id_27", by_request(request_at_unit(27, 4.0f)), four_cure_ticks(),
         [](const catalogue_run_t&) {
             EXPECT_EQ(cure_particles(5).size(), 8u);
             for (const CBBAfter* p : cure_particles(5))
                 EXPECT_EQ(p->initial.colour, 0x78FFFFFFu);
             expect_ball_starts(1.0f);
         }},
        {"a_revival_of_no_burst_is_quiet_but_swirls", revival(0, 0.0f, true, 1.0f), long_frames(3, 1.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef107"});
             EXPECT_TRUE(particles_where(is_heal_cross_part).empty());
             EXPECT_EQ(swirl_pairs(), 10u);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"the_revival_rains_crosses_for_a_second", revival(1, 0.0f, false, 1.0f), steady_frames(37, exact_step),
         [](const catalogue_run_t&) {
             // One a 0.02 s tick until 1.0 s: 50 of them, none afterwards (at 1.125 s all still live).
             EXPECT_EQ(particles_where(is_falling_cross).size(), 50u);
             EXPECT_EQ(swirl_pairs(), 0u) << "before 1.2 s";
         }},
        {"the_fortune_mixes_saturated_channels_to_full",
         []() -> CEffect* { return new efEffect::CFortune(unit_point, 0x50C8C8C8, 0x50B4B4B4, 0.8, 1.0f); },
         steady_frames(20),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef107"});
             const auto crosses = particles_where(is_falling_cross);
             EXPECT_FALSE(crosses.empty());
             for (const CBillboard* cross : crosses)
                 EXPECT_EQ(cross->initial.colour, 0xC8FFFFFFu);
             const auto pillars = particles_where(is_pillar);
             ASSERT_EQ(pillars.size(), 2u);
             EXPECT_EQ(pillars[0]->lifetime, 0.8);
             EXPECT_FLOAT_EQ(pillars[0]->colorTween.a.x, 180.0f / 255.0f) << "they turn to the second colour";
         }},
        {"a_fortune_leaves_the_registry_with_its_pillars",
         []() -> CEffect* { return new efEffect::CFortune(unit_point, 0x50C83232, 0x50969632, 0.8, 1.0f); },
         steady_frames(60),
         [](const catalogue_run_t& run) {
             // 0.8 s is reached after frame 48.
             EXPECT_TRUE(run.frames[47].started_listed);
             EXPECT_FALSE(run.frames[48].started_listed);
         }},
        {"a_fortune_shorter_than_its_rain_still_rains",
         []() -> CEffect* { return new efEffect::CFortune(unit_point, 0x50C83232, 0x50969632, 0.1, 1.0f); },
         steady_frames(17, exact_step),
         [](const catalogue_run_t& run) {
             // Ticks until the last frame not past 0.4 s (0.375 s): 18 of them.
             EXPECT_EQ(particles_where(is_falling_cross).size(), 18u);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"no_fortune_of_713_is_left_once_the_last_pillars_end", by_request(request_at_unit(713, 1.0f)),
         steady_frames(90),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef107", "ef107", "ef107"}));
             EXPECT_EQ(run.frames[60].effects, 2) << "at 1.0 s the first has ended";
             EXPECT_EQ(run.frames[72].effects, 1) << "at 1.2 s the third lives on until 1.4 s";
             EXPECT_TRUE(registered_of<efEffect::CFortune>().empty());
             EXPECT_EQ(run.last().effects, 0);
         }},
    };
    const revival_id_t revivals[] = {
        {25, 2.9f, 2, true, true},  {25, 0.0f, 0, true, true},  {317, 1.0f, 1, false, false},
        {416, 0.0f, 3, false, true}, {417, 0.0f, 4, true, true}, {418, 0.0f, 8, true, true},
    };
    for (const revival_id_t& row : revivals) {
        catalogue_case_t item = revival_id_case(row);
        if (row.param1 == 0.0f && row.id == 25)
            item.name += "_of_no_burst";
        cases.push_back(item);
    }
    // Degenerate scales through every id: finite particles, and every effect ends.
    for (const std::int32_t id : {27, 28, 89, 366, 621, 25, 317, 418, 713, 588})
        for (const float scale : {0.0f, -2.0f}) {
            const std::string name = "id_" + std::to_string(id) + (scale == 0.0f ? "_at_scale_zero" : "_at_a_negative_scale");
            cases.push_back({name, by_request(request_at_unit(id, scale, 3.0f)), long_frames(12),
                             [](const catalogue_run_t& run) {
                                 expect_particle_states_and_ages_finite();
                                 EXPECT_EQ(run.last().effects, 0);
                             }});
        }
    return cases;
}

class CureRevivalCases : public CatalogueCaseTest {};
TEST_P(CureRevivalCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CureRevivalCases, testing::ValuesIn(cure_revival_cases()), case_name);

class CureRevivalFrames : public CatalogueKitTest {};

// A frame from below 1.2 s to 2.5 s bursts once and stops after that frame's first ten swirl ticks.
TEST_F(CureRevivalFrames, AJumpPastTheBurstBurstsOnceAndStopsAtTheTenthSwirl)
{
    catalogue_run_t run = this->run(revival(3, 1.0f, true, 1.0f), long_frames(2, 1.1));
    EXPECT_TRUE(run.last().started_listed);
    EXPECT_EQ(swirl_pairs(), 0u);
    run_more(run, long_frames(1, 1.4));
    EXPECT_FALSE(run.last().started_listed);
    EXPECT_EQ(swirl_pairs(), 10u);
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef107", "ef108", "ef112"}));
}

// The shower's drops fall at once, its wide cure waits 0.6 s, then starts on a disc of the scale's radius.
TEST_F(CureRevivalFrames, TheShowerRainsSixtyDropsThenCuresAfterSixTenths)
{
    // The delay counts from the first frame: the cure's first update comes with the second.
    catalogue_run_t run = this->run(by_request(request_at_unit(28, 3.0f)), long_frames(2, 0.3));
    EXPECT_EQ(run.sounds, std::vector<std::string>{"ef109"});
    std::size_t drops = 0;
    for (const CBillboard* p : group_five_particles())
        if (const auto* drop = dynamic_cast<const CPrimitive*>(p)) {
            ++drops;
            EXPECT_EQ(p->positionTween.a.y, unit_point.y) << "it lands on the ground";
            EXPECT_TRUE(drop->faceCamera && drop->tiltToAxis);
        }
    EXPECT_EQ(drops, 60u);
    EXPECT_TRUE(cure_particles(5).empty());
    EXPECT_EQ(run.last().effects, 1) << "the waiting cure";
    run_more(run, long_frames(1, 0.1));
    const auto particles = cure_particles(5);
    EXPECT_EQ(particles.size(), 3u * 2u * 4u);
    float widest = 0.0f;
    for (const CBBAfter* p : particles)
        widest = std::max(widest, std::hypot(p->initial.position.x - unit_point.x, p->initial.position.z - unit_point.z));
    EXPECT_LE(widest, 3.0f + 1e-5f);
    EXPECT_GT(widest, 1.0f) << "wider than the ball form's reach";
}

// Each of 713's fortunes makes its pillars and plays its sound on its own first update.
TEST_F(CureRevivalFrames, TheFortunesOf713StartAThirdOfASecondApart)
{
    catalogue_run_t run = this->run(by_request(request_at_unit(713, 1.0f)), long_frames(2, 0.125));
    EXPECT_EQ(run.sounds.size(), 1u) << "at 0.25 s";
    EXPECT_EQ(particles_where(is_pillar).size(), 2u);
    run_more(run, long_frames(1, 0.125));
    EXPECT_EQ(run.sounds.size(), 2u) << "at 0.375 s";
    EXPECT_EQ(particles_where(is_pillar).size(), 4u);
    run_more(run, long_frames(2, 0.125));
    EXPECT_EQ(run.sounds.size(), 3u) << "at 0.625 s";
    EXPECT_EQ(particles_where(is_pillar).size(), 6u);
    const auto pillars = particles_where(is_pillar);
    EXPECT_EQ(pillars[2]->initial.colour, 0x503232C8u);
    EXPECT_EQ(pillars[4]->initial.colour, 0x50969632u);
}

TEST_F(CureRevivalFrames, MixedChannelsBecomeBytes)
{
    struct row_t {
        float value;
        std::uint32_t byte;
    };
    const row_t rows[] = {{1.0f, 255}, {1.3f, 255}, {0.999f, 255}, {0.5f, 128}, {0.2f, 51},
                          {0.0f, 0},   {-0.4f, 0},  {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const row_t& row : rows)
        EXPECT_EQ(rounded_unit_byte(row.value), row.byte) << row.value;
}

// The sparkles are thrown over the upper half of a sphere turned towards the viewer: a camera
// looking along +z turns up onto -z.
TEST_F(CureRevivalFrames, TheSparkleBurstFacesTheViewer)
{
    EffectView& view = GetEffectView();
    const D3DXVECTOR3 saved = view.forward;
    view.forward = D3DXVECTOR3(0, 0, 1);
    const catalogue_run_t run = this->run(by_request(request_at_unit(588, 2.0f)), long_frames(1, 0.01));
    view.forward = saved;
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef906", "se070 after 0.08 at 100"}));
    std::size_t sparkles = 0;
    for (const CBillboard* p : group_five_particles()) {
        const auto* sparkle = dynamic_cast<const CBBAfter*>(p);
        if (!sparkle)
            continue;
        ++sparkles;
        EXPECT_EQ(sparkle->initial.colour, 0x00FFFFFFu);
        EXPECT_DOUBLE_EQ(sparkle->afterImageLifetime, sparkle->lifetime / 3.0);
        const D3DXVECTOR3 offset = sparkle->positionTween.a - unit_point;
        EXPECT_LE(offset.z, 1e-5f) << "towards the viewer";
        const float reach = std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
        EXPECT_GE(reach, 1.6f - 1e-4f);
        EXPECT_LE(reach, 2.8f + 1e-4f);
    }
    EXPECT_EQ(sparkles, 32u);
    EXPECT_EQ(particles_where(is_heal_cross_part).size(), 2u);
}

} // namespace
} // namespace orvane::test
