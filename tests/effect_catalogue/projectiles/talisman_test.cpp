// The talismans: the throwers' facing along each axis and with the target on the caster, the
// strike in the update that first reaches the hover point even when it also ends the talisman,
// the crackle on the lagged window, the hold's timeline (arrival, rings and smoke, the failed-item
// clouds, the end) and the heart circle's start point and burst times.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/projectiles/talisman_hold.h"
#include "effect/catalogue/projectiles/talisman_strike.h"
#include "effect/catalogue/status/fail_blind.h"
#include "effect/lightning/thunder_ball.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace orvane::test {
namespace {

constexpr float talisman_pi = std::numbers::pi_v<float>;
const D3DXVECTOR3 caster(1.0f, 0.0f, 2.0f);

std::size_t talisman_count_of(const std::vector<std::string>& sounds, const std::string& id)
{
    return std::size_t(std::count(sounds.begin(), sounds.end(), id));
}

SEffectRequest aimed(std::int32_t id, const D3DXVECTOR3& offset, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = caster;
    request.target = caster + offset;
    request.scale = scale;
    return request;
}

struct facing_case_t {
    const char* name;
    D3DXVECTOR3 offset;
    float rotation;
};

const facing_case_t facing_cases[] = {
    {"along +x", {5, 0, 1}, talisman_pi / 2},
    {"along -x", {-5, 0, 0}, -talisman_pi / 2},
    {"along +z", {0, 0, 5}, 0.0f},
    {"along -z", {1, 0, -5}, talisman_pi},
    {"on the caster", {0, 0, 0}, talisman_pi / 2},
    {"straight above the caster", {0, 4, 0}, talisman_pi / 2},
};

class TalismanFrames : public CatalogueKitTest {};

// Both throwers turn their talismans by the axis of the throw.
TEST_F(TalismanFrames, TheThrowersFaceAlongTheAxisOfTheThrow)
{
    for (const facing_case_t& item : facing_cases) {
        SCOPED_TRACE(item.name);
        run(by_request(aimed(447, item.offset)), steady_frames(2));
        const auto strikes = registered_of<efEffect::CMorvekGourai>();
        ASSERT_EQ(strikes.size(), 7u);
        for (const efEffect::CMorvekGourai* strike : strikes)
            EXPECT_FLOAT_EQ(strike->kept_talisman()->current.rotation, item.rotation);
        run(by_request(aimed(450, item.offset)), steady_frames(2));
        const auto throws = registered_of<efEffect::CMorvekAttack>();
        ASSERT_EQ(throws.size(), 1u);
        EXPECT_FLOAT_EQ(throws[0]->kept_talisman()->current.rotation, item.rotation);
        for (const std::vector<const CEffect*>& ended : {std::vector<const CEffect*>(strikes.begin(), strikes.end()),
                                                         std::vector<const CEffect*>(throws.begin(), throws.end())})
            for (const CEffect* effect : ended)
                delete effect;
    }
}

catalogue_start_t one_strike(double rise, double hover)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CMorvekGourai(caster, caster + D3DXVECTOR3(0, 12, 0), 0.0f, rise, hover, 1.0f));
    };
}

std::vector<catalogue_case_t> talisman_cases()
{
    return {
        {"the_strike_comes_in_a_frame_that_also_ends_the_talisman", one_strike(0.3, 0.2), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(talisman_count_of(run.sounds, "ef104"), 1u);
             EXPECT_EQ(talisman_count_of(run.sounds, "ef931 after 0.18 at 100"), 1u) << "0.9 of the hover";
             EXPECT_EQ(registered_of<CThunderBall>().size(), 1u) << "the delayed ball still comes";
         }},
        {"no_strike_before_the_hover_point", one_strike(0.3, 1.7), steady_frames(18),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.sounds.empty()); }},
        {"the_crackle_waits_a_frame_behind", one_strike(0.3, 1.7), steady_frames(3, 0.01),
         [](const catalogue_run_t& run) {
             for (const effect_census_t& frame : run.frames)
                 EXPECT_EQ(frame.bolts, 0) << "the first tick, at 0.02 s, is in the frame ending at 0.02 s";
         }},
        {"three_bolts_a_crackle_tick", one_strike(0.3, 1.7), steady_frames(5, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last().bolts, 3);
             EXPECT_EQ(run.last().bolts % 3, 0);
         }},
        {"the_crackle_slows_to_one_tick_every_0_15_s_while_hovering", one_strike(0.05, 5.0),
         steady_frames(31, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.frames[30].bolts, 3 * 3) << "three or four ticks within the 0.4 s a bolt lives";
             EXPECT_LE(run.frames[30].bolts, 3 * 4);
         }},
        {"the_hold_arrives_at_0_3_s", by_request(aimed(445, {4, 0, 4})), steady_frames(5, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[3].particles[6], 0) << "0.1875 s";
             EXPECT_EQ(run.frames[4].particles[6], 0) << "0.25 s";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef037", "ef044"}));
         }},
        {"each_hold_lights_its_one_glow_in_group_6_on_arrival", by_request(aimed(445, {4, 0, 4})),
         steady_frames(6, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[6], 6);
             EXPECT_EQ(talisman_count_of(run.sounds, "ef064 after 1.2 at 100"), 6u) << "the late flash at 1.5 s";
             EXPECT_EQ(registered_of<efEffect::CSmoke>().size(), 6u);
             for (const efEffect::CSmoke* smoke : registered_of<efEffect::CSmoke>())
                 EXPECT_LT(smoke->time, -1.1) << "waits until about 1.5 s";
         }},
        {"the_failed_item_clouds_come_at_1_7_s", by_request(aimed(445, {4, 0, 4})), steady_frames(27, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(talisman_count_of(run.sounds, "ef072"), 0u) << "1.625 s";
             EXPECT_EQ(registered_of<efEffect::CBatFailItem>().size(), 6u);
         }},
        {"the_holds_end_at_1_8_s", by_request(aimed(445, {4, 0, 4})), steady_frames(30, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(talisman_count_of(run.sounds, "ef072"), 6u) << "1.8125 s";
             EXPECT_EQ(registered_of<efEffect::CMorvekHold>().size(), 0u);
             EXPECT_EQ(run.frames[28].effects - int(registered_of<efEffect::CBatFailItem>().size()) -
                           int(registered_of<efEffect::CSmoke>().size()) -
                           int(registered_of<CThunderBall>().size()),
                       6)
                 << "at 1.75 s the holds still stand";
         }},
        {"the_throw_flies_0_3_s", by_request(aimed(450, {0, 0, 6})), steady_frames(8, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef037"}));
             EXPECT_EQ(run.frames[5].effects, 1);
             EXPECT_EQ(run.frames[6].effects, 0);
         }},
    };
}

class TalismanCases : public CatalogueCaseTest {};
TEST_P(TalismanCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, TalismanCases, testing::ValuesIn(talisman_cases()), case_name);

// The hearts: eighty bursts of six from P + (-s, 0, 0) round two circles, one every 0.02 s from
// 0.3 to 1.88 s, and three pink talismans.
TEST_F(TalismanFrames, TheHeartCircleStartsOnTheLeftAndBurstsEvery50thOfASecond)
{
    const float s = 2.0f;
    catalogue_run_t run = this->run(by_spawn([&] { efEffect::SpawnMorvekSexy(caster, s); }), zero_frames(1));
    std::vector<const CBillboard*> hearts;
    for (const CBillboard* particle : laid_in(5))
        if (particle->lifetime == 0.4 && particle->initial.colour == 0xC8C86496u)
            hearts.push_back(particle);
    ASSERT_EQ(hearts.size(), 480u);
    for (int k = 0; k < 6; ++k)
        expect_near_point(hearts[std::size_t(k)]->initial.position, caster + D3DXVECTOR3(-s, 0, 0));
    expect_near_point(hearts[6]->initial.position,
                      caster + D3DXVECTOR3(s * std::cos(talisman_pi * 21 / 20), 0, s * std::sin(talisman_pi * 21 / 20)));
    std::set<long> delays;
    for (const CBillboard* heart : hearts)
        delays.insert(std::lround(-heart->age * 1000));
    ASSERT_EQ(delays.size(), 80u);
    EXPECT_EQ(*delays.begin(), 300);
    EXPECT_EQ(*delays.rbegin(), 1880);
    EXPECT_EQ(registered_of<efEffect::CMorvekSexy>().size(), 3u);
    EXPECT_EQ(run.sounds.front(), "ef037");
    EXPECT_EQ(talisman_count_of(run.sounds, "ef70z2 after 0.3 at 100"), 1u);
}

} // namespace
} // namespace orvane::test
