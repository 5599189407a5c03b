// The map-sized spells and their companions: the galaxy ball's gathering delay, its discs made once
// and its crackle's end; the energy ball's quiet first update and its move; the world's end on its
// doubled clock; the iceberg's sizes, a frame crossing its events, its dust from the centre; the
// catastrophe's radii, blasts and rumbles; the tempest's fades, its darkening and its phases; the
// fire spirals' delays; the camera work two spells hold; degenerate scales through the ids.
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"
#include "hits/laid_particles.h"

#include "effect/catalogue/elements/catas_stone.h"
#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/spells/catastrophe.h"
#include "effect/catalogue/spells/energy_ball.h"
#include "effect/catalogue/spells/galaxy_ball.h"
#include "effect/catalogue/spells/iceberg.h"
#include "effect/catalogue/spells/tempest.h"
#include "effect/catalogue/spells/world_end.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/camera_work.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/fades.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 spell_point(2, 1, -3);

template <typename Test>
std::vector<const CBillboard*> particles_where(Test test)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : every_particle())
        if (test(*particle))
            found.push_back(particle);
    return found;
}

void expect_every_particle_finite()
{
    for (const CBillboard* p : every_particle()) {
        EXPECT_TRUE(finite(p->initial.position) && finite(p->initial.size) && std::isfinite(p->initial.rotation));
        EXPECT_TRUE(finite(p->current.position) && finite(p->current.size) && std::isfinite(p->current.rotation));
        EXPECT_TRUE(finite(p->positionTween.a) && finite(p->sizeTween.a));
    }
}

float ground_distance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

int count_of(const std::vector<std::string>& sounds, const std::string& id)
{
    return int(std::count(sounds.begin(), sounds.end(), id));
}

std::ptrdiff_t first_of(const std::vector<std::string>& sounds, const std::string& id)
{
    return std::find(sounds.begin(), sounds.end(), id) - sounds.begin();
}

SEffectRequest spell_request(std::int32_t id, float scale = 1.0f, std::int32_t variant = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = spell_point;
    request.scale = scale;
    request.variant = variant;
    return request;
}

// The galaxy ball's discs: billboards growing with the held lerp (the ground glow lies flat).
bool is_disc(const CBillboard& p)
{
    return p.sizeTween.interpolator == &efEffect::ApplyLerpHold2 && dynamic_cast<const CPrimitive*>(&p) == nullptr;
}

// The world's end's rays stand on their foot.
bool is_ray(const CBillboard& p)
{
    return p.initial.pivot.y == -1.0f;
}

// Its gathering light: drawn in towards the target along the square, in group 2.
bool is_gathering_light(const CBillboard& p)
{
    return p.group == 2 && p.positionTween.interpolator == &TweenLerp3 && p.positionTween.ease == &EaseSquare;
}

std::vector<const efEffect::CFieldFade*> field_fades()
{
    return registered_of<efEffect::CFieldFade>();
}

std::vector<const efEffect::CScreenFade*> screen_fades()
{
    return registered_of<efEffect::CScreenFade>();
}

// The sample's field models are written for the kit: a pillar 60 high on a 20 x 20 base for the
// iceberg, with a set that lifts it; a box for the tornado; two rocks.
constexpr const char* iceberg_source = "frame Ice\n"
                                       "mesh Iceberg\n"
                                       "material ice 0.7 0.8 1 1\n"
                                       "vertex -10 0 -10\nvertex -10 60 -10\nvertex 10 60 -10\nvertex 10 0 -10\n"
                                       "face 0 0 1 2 3\n"
                                       "ticks 30\nset RISE\nkey Ice position 0 0 -60 0\nkey Ice position 60 0 0 0\n";
constexpr const char* tornado_source = "frame Funnel\n"
                                       "mesh Tornado\n"
                                       "material funnel 0.7 0.7 0.8 1\n"
                                       "vertex -30 0 -40\nvertex -30 50 -40\nvertex 30 50 40\nvertex 30 0 40\n"
                                       "face 0 0 1 2 3\n"
                                       "ticks 30\nset SPIN\nkey Funnel rotation 0 1 0 0 0\nkey Funnel rotation 30 0 0 1 0\n";

struct written_spell_models_t {
    written_mesh_model_t iceberg{"mesh/effect/ice04.x", iceberg_source};
    written_mesh_model_t tornado{"mesh/effect/eftest_tornad.x", tornado_source};
    written_box_model_t stone1{"mesh/effect/space_stone01.x", "box -1 -1 -1 1 1 1 120 100 90\n"};
    written_box_model_t stone2{"mesh/effect/space_stone02.x", "box -1 -1 -1 1 1 1 100 90 80\n"};
};

class BigSpellsTest : public CatalogueCaseTest {
protected:
    void SetUp() override
    {
        CatalogueCaseTest::SetUp();
        models = std::make_unique<written_spell_models_t>();
    }
    void TearDown() override
    {
        CatalogueCaseTest::TearDown();
        models.reset();
        EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "the spells let their models go";
    }

    std::unique_ptr<written_spell_models_t> models;
};

// A new spell's first update steps it by 0 (the engine's rule), so its clock reaches the time
// one frame after the run's count of them.
dt_schedule_t frames_until(double seconds, double dt = exact_step)
{
    return steady_frames(int(std::lround(seconds / dt)) + 1, dt);
}

// Frames for a spell already running.
dt_schedule_t frames_for(double seconds, double dt)
{
    return steady_frames(int(std::lround(seconds / dt)), dt);
}

struct galaxy_id_t {
    std::int32_t id;
    double gathering;
    double lifetime;
};

constexpr galaxy_id_t galaxy_ids[] = {{424, 0.7, 3.0}, {652, 0.7 * 2.0 / 3.0, 2.0}};

struct world_end_id_t {
    std::int32_t id;
    std::uint32_t main;
    std::uint32_t fade;
};

constexpr world_end_id_t world_end_ids[] = {{419, 0x00A0D2F0u, 0xFFFFFFFFu}, {420, 0x00141450u, 0xFF000000u}};

std::vector<catalogue_case_t> cases()
{
    std::vector<catalogue_case_t> table;
    for (const galaxy_id_t galaxy : galaxy_ids) {
        const std::string id = std::to_string(galaxy.id);
        table.push_back({"galaxy_" + id + "_waits_for_its_gathering", by_request(spell_request(galaxy.id)),
                         zero_frames(1), [galaxy](const catalogue_run_t& run) {
                             const auto balls = registered_of<efEffect::CGalaxyBall>();
                             ASSERT_EQ(balls.size(), 1u);
                             EXPECT_NEAR(balls[0]->time, -galaxy.gathering, 1e-9);
                             EXPECT_EQ(run.last().particles[5], 100 + 1 + 16) << "the sparks, the ground glow and the strikes' flashes";
                             EXPECT_EQ(run.last().bolts, 16 * 3);
                             EXPECT_EQ(run.last().thunder_balls, 16);
                         }});
        // 1/100 s frames: the ball's own 0.01 s falls in the frame after its gathering.
        table.push_back({"galaxy_" + id + "_makes_its_discs_once_at_0_01_s",
                         by_request(spell_request(galaxy.id, 2.0f)), frames_until(galaxy.gathering + 0.3, 0.01),
                         [galaxy](const catalogue_run_t&) {
                             const auto discs = particles_where(is_disc);
                             ASSERT_EQ(discs.size(), 4u);
                             for (const CBillboard* disc : discs) {
                                 EXPECT_NEAR(disc->lifetime, galaxy.lifetime, 1e-12);
                                 EXPECT_NEAR(disc->sizeTween.b.x, 0.6f, 1e-6f);
                                 // Made at the ball's time 0.01 s, 0.29 s before the run's end.
                                 EXPECT_NEAR(disc->age, 0.3, 0.011);
                             }
                             EXPECT_EQ(std::count_if(discs.begin(), discs.end(),
                                                     [](const CBillboard* d) { return d->group == 2; }),
                                       1);
                             EXPECT_NEAR(discs.back()->sizeTween.a.x, 1.2f * 5.0f * 2.0f, 1e-4f);
                         }});
    }
    table.push_back({"energy_ball_is_quiet_at_dt_0", by_request(spell_request(670)), zero_frames(3),
                     [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.answered_unregistered);
                         EXPECT_EQ(run.last().all_particles(), 0);
                         EXPECT_TRUE(run.last().started_listed) << "it never ends by itself";
                     }});
    table.push_back({"energy_ball_variant_7_sparks_blue", by_request(spell_request(670, 2.0f, 7)),
                     frames_until(0.1, 0.1), [](const catalogue_run_t& run) {
                         const auto sparks = particles_where([](const CBillboard& p) { return p.lifetime == 0.4; });
                         ASSERT_EQ(sparks.size(), 5u) << "one each 0.02 s";
                         for (const CBillboard* spark : sparks)
                             EXPECT_EQ(spark->initial.colour, 0xB46464C8u);
                         EXPECT_TRUE(particles_where(is_disc).empty()) << "the first stack at 0.25 s";
                         EXPECT_TRUE(run.last().started_listed);
                     }});
    for (const world_end_id_t end : world_end_ids) {
        const std::string id = std::to_string(end.id);
        table.push_back({"world_end_" + id + "_closes_in_its_fade_by_3_21875_s", by_request(spell_request(end.id, 3.0f)),
                         frames_until(3.21875), [end](const catalogue_run_t& run) {
                             EXPECT_EQ(registered_of<efEffect::CWorldEnd>().size(), 1u);
                             ASSERT_EQ(screen_fades().size(), 1u) << "started at 2.75 s";
                             EXPECT_EQ(screen_fades()[0]->colour, end.fade);
                             EXPECT_EQ(count_of(run.sounds, "ef082"), 3);
                         }});
        table.push_back({"world_end_" + id + "_ends_at_3_25_s", by_request(spell_request(end.id, 3.0f)),
                         frames_until(3.25), [](const catalogue_run_t&) {
                             EXPECT_TRUE(registered_of<efEffect::CWorldEnd>().empty());
                         }});
        table.push_back({"world_end_" + id + "_gathers_in_its_colour_until_1_5_s", by_request(spell_request(end.id)),
                         frames_until(1.5 + 3 * exact_step), [end](const catalogue_run_t&) {
                             const auto lights = particles_where(is_gathering_light);
                             ASSERT_GT(lights.size(), 50u);
                             for (const CBillboard* light : lights) {
                                 EXPECT_EQ(light->initial.colour, 0xC8000000u | end.main);
                                 EXPECT_GT(light->age, 2 * exact_step) << "none after the effect time 3.0";
                             }
                         }});
    }
    table.push_back({"world_end_gathers_until_1_5_s_and_its_rays_start_at_0_5_s", by_request(spell_request(419)),
                     frames_until(0.5), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(particles_where(is_ray).empty()) << "effect time 1.0: no ray tick yet";
                         EXPECT_EQ(count_of(run.sounds, "ef104"), 2) << "its opening and the one at 1.0";
                         const auto ends = registered_of<efEffect::CWorldEnd>();
                         ASSERT_EQ(ends.size(), 1u);
                         EXPECT_EQ(ends[0]->Phase(), 1);
                     }});
    // Frames of 0.125 s step the clock by 0.25: from 4.0 the frame to 4.25 holds the ring of 4.2,
    // the one to 4.5 the flash; the frame from 3.75 to 4.0 passes 3.8 and 4.0 and makes one ring.
    table.push_back({"world_end_does_one_event_an_update", by_request(spell_request(420)), frames_until(2.25, 0.125),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(count_of(run.sounds, "ef082"), 2) << "3.8 and 4.0 share a frame";
                         EXPECT_EQ(count_of(run.sounds, "ef933 after 0.1 at 100"), 1);
                     }});
    // Scale 2: S = 0.7, k = 21, H = 30.
    table.push_back({"iceberg_frost_ring_follows_the_request_scale", by_request(spell_request(425, 2.0f)),
                     frames_until(0.5 + exact_step), [](const catalogue_run_t&) {
                         const float k = 21.0f;
                         const auto models = registered_models();
                         ASSERT_EQ(models.size(), 2u);
                         EXPECT_NEAR(models[0]->scaleTween.a.x, 0.7f * k, 1e-4f);
                         EXPECT_NEAR(models[1]->scaleTween.a.x, 1.6f * k, 1e-4f);
                         EXPECT_TRUE(models[0]->faceCamera && !models[1]->faceCamera);
                         const auto flash = particles_where([](const CBillboard& p) { return p.lifetime == 1.0 && p.sizeTween.ease == &EaseQuarterRoot; });
                         ASSERT_EQ(flash.size(), 1u);
                         EXPECT_NEAR(flash[0]->sizeTween.a.x, 0.8f * k, 1e-4f);
                     }});
    table.push_back({"iceberg_summit_follows_the_request_scale", by_request(spell_request(425, 2.0f)),
                     frames_until(2.0 + exact_step), [](const catalogue_run_t& run) {
                         const auto models = registered_models();
                         ASSERT_EQ(models.size(), 1u);
                         EXPECT_NEAR(models[0]->scaleTween.a.x, 3.6f * 21.0f, 1e-4f);
                         EXPECT_NEAR(models[0]->position.y, spell_point.y + 30.0f, 1e-4f);
                         EXPECT_EQ(run.last().effects, 1 + 1 + 1) << "the spell, its ring, the summit's rays";
                     }});
    table.push_back({"iceberg_shatter_follows_the_request_scale", by_request(spell_request(425, 2.0f)),
                     frames_until(4.9 + exact_step), [](const catalogue_run_t&) {
                         const auto models = registered_models();
                         ASSERT_EQ(models.size(), 3u);
                         for (const CEffectModel* ring : models) {
                             EXPECT_NEAR(ring->scaleTween.a.x, 64.0f * 0.7f, 1e-4f);
                             EXPECT_NEAR(ring->position.y, spell_point.y + 3.0f * 0.7f, 1e-4f);
                         }
                         // Each shard and cross flies at most 1.3 x 65 S from the foot.
                         for (const CBillboard* p : every_particle())
                             if (p->positionTween.ease == &EaseSqrt && p->positionTween.interpolator == &TweenLerp3) {
                                 const D3DXVECTOR3 d = p->positionTween.a - spell_point;
                                 EXPECT_LE(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.3f * 65.0f * 0.7f + 1e-3f);
                             }
                     }});
    table.push_back({"iceberg_emits_nothing_at_dt_0", by_request(spell_request(425)), zero_frames(4),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().all_particles(), 0);
                         EXPECT_EQ(run.sounds, std::vector<std::string>{"ef077b"});
                         EXPECT_EQ(GetEffectCameraWork().holds, 1);
                     }});
    table.push_back({"iceberg_without_its_model_ends_at_once_after_its_sound",
                     by_request(spell_request(425)), zero_frames(2), [](const catalogue_run_t&) {}});
    table.push_back({"catastrophe_stays_within_its_radii", by_request(spell_request(426)), frames_until(3.0),
                     [](const catalogue_run_t&) {
                         // Scale 1: S = 0.4; rocks start within 18 units, explosions within 21.6.
                         const auto rocks = scene::CFieldMap::Registry();
                         ASSERT_GT(rocks.size(), 50u);
                         for (const scene::CFieldMap* rock : rocks)
                             EXPECT_LE(ground_distance(D3DXVECTOR3(rock->model->world._41, 0, rock->model->world._43),
                                                       spell_point),
                                       18.0f + 1e-3f);
                         const auto explosions =
                             particles_where([](const CBillboard& p) { return dynamic_cast<const CBBSprite*>(&p); });
                         ASSERT_FALSE(explosions.empty());
                         for (const CBillboard* explosion : explosions)
                             EXPECT_LE(ground_distance(explosion->initial.position, spell_point), 21.6f + 1e-3f);
                     }});
    table.push_back({"catastrophe_rumbles_at_2_and_4_s", by_request(spell_request(426, 0.5f)), frames_until(8.0, 0.1),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(count_of(run.sounds, "ef147"), 2);
                         EXPECT_EQ(count_of(run.sounds, "ef148"), 2);
                         EXPECT_EQ(count_of(run.sounds, "ef077b"), 2);
                         EXPECT_EQ(run.last().effects, 1) << "ended at 7.5 s with its rocks, but for its fade";
                         EXPECT_EQ(field_fades().size(), 1u) << "the fade back at its end";
                     }});
    table.push_back({"tempest_darkens_the_field_at_1_5_s", by_request(spell_request(427)), frames_until(1.5),
                     [](const catalogue_run_t& run) {
                         const auto fades = field_fades();
                         ASSERT_EQ(fades.size(), 1u);
                         EXPECT_EQ(fades[0]->targetValue, 0.0f);
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077b", "ef117b", "ef940b"}));
                         EXPECT_EQ(run.last().bolts, 0);
                     }});
    table.push_back({"tempest_strikes_and_rocks_start_together_at_2_2_s", by_request(spell_request(427)),
                     frames_until(2.1875), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().bolts, 0);
                         EXPECT_TRUE(registered_of<efEffect::CCatasStone>().empty());
                     }});
    table.push_back({"tempest_fades_out_from_the_bottom_up", by_request(spell_request(427)),
                     frames_until(7.0 - exact_step), [](const catalogue_run_t& run) {
                         const auto tempests = registered_of<efEffect::CTempest>();
                         ASSERT_EQ(tempests.size(), 1u);
                         const double u = 7.0 - exact_step - 0.8;
                         EXPECT_NEAR(tempests[0]->Model().topAlpha, 1.5 * (7.0 - u), 1e-5);
                         EXPECT_NEAR(tempests[0]->Model().bottomAlpha, 1.5 * (7.0 - u) - 2.0, 1e-5);
                         EXPECT_EQ(run.sounds.size(), 1u + 2u + 3u + 21u) << "its cues and a rock's thud each 0.1 s from 2.2 s";
                     }});
    // Degenerate scales: finite particles, every effect ended (the energy ball is held).
    for (const std::int32_t id : {419, 421, 423, 424, 425, 426, 427, 428, 652, 666, 667, 670})
        for (const float scale : {0.0f, -2.0f}) {
            const std::string name = "id" + std::to_string(id) + (scale == 0.0f ? "_scale_0" : "_scale_negative");
            table.push_back({name, by_request(spell_request(id, scale, 4)), long_frames(40, 0.25),
                             [id](const catalogue_run_t& run) {
                                 expect_every_particle_finite();
                                 EXPECT_EQ(run.last().effects, id == 670 ? 1 : 0);
                                 EXPECT_EQ(GetEffectCameraWork().holds, 0);
                             }});
        }
    return table;
}

TEST_P(BigSpellsTest, Run)
{
    if (std::string(GetParam().name).find("without_its_model") != std::string::npos)
        models.reset();
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, BigSpellsTest, testing::ValuesIn(cases()), case_name);

class BigSpellFramesTest : public CatalogueKitTest {
protected:
    void SetUp() override
    {
        CatalogueKitTest::SetUp();
        models = std::make_unique<written_spell_models_t>();
    }
    void TearDown() override
    {
        CatalogueKitTest::TearDown();
        models.reset();
    }

    std::unique_ptr<written_spell_models_t> models;
};

// The ball's crackling bolts younger than the age.
std::vector<const CLightningVolt*> fresh_crackle(double age)
{
    std::vector<const CLightningVolt*> found;
    for (const CLightningVolt* bolt : registered_of<CLightningVolt>())
        if (bolt->lifetime == 0.4 && bolt->time < age)
            found.push_back(bolt);
    return found;
}

TEST_F(BigSpellFramesTest, the_galaxy_ball_crackles_until_0_2_s_before_its_fade_and_ends_at_its_lifetime)
{
    // 424: L = 3, the ball's own time runs 0.7 s behind; crackle until 0.98 L - 0.2 = 2.74.
    catalogue_run_t ball = run(by_request(spell_request(424)), frames_until(0.7 + 2.7, 0.05));
    EXPECT_FALSE(fresh_crackle(0.4).empty());
    // The ball's time is 2.8 s; a bolt keeps the time 0 through its own first update, so one made
    // at 2.7 s is 0.05 s old, one made later younger.
    run_more(ball, frames_for(0.15, 0.05));
    EXPECT_TRUE(fresh_crackle(0.04).empty());
    ASSERT_EQ(registered_of<efEffect::CGalaxyBall>().size(), 1u);
    run_more(ball, frames_for(0.3, 0.05));
    EXPECT_TRUE(registered_of<efEffect::CGalaxyBall>().empty());
}

TEST_F(BigSpellFramesTest, a_moved_energy_ball_moves_only_what_comes_after)
{
    catalogue_run_t ball = run(by_request(spell_request(670)), frames_until(0.3, 0.3));
    const std::size_t before = every_particle().size();
    ASSERT_GT(before, 4u);
    std::vector<D3DXVECTOR3> starts;
    for (const CBillboard* p : every_particle())
        starts.push_back(p->initial.position);
    const D3DXVECTOR3 moved(40, 0, 40);
    const_cast<CEffect*>(ball.started)->SetPosition(moved);
    run_more(ball, steady_frames(1, 0.05));
    const auto now = every_particle();
    // The batches keep their order: the old particles first, unmoved.
    for (std::size_t i = 0; i < before; ++i)
        expect_near_point(now[i]->initial.position, starts[i]);
    ASSERT_GT(now.size(), before);
    for (std::size_t i = before; i < now.size(); ++i)
        EXPECT_LT(ground_distance(now[i]->initial.position, moved), 2.0f);
}

TEST_F(BigSpellFramesTest, a_frame_crossing_the_icebergs_events_fires_each_once_in_order)
{
    const catalogue_run_t berg = run(by_request(spell_request(425)), frames_until(2.95, 2.95));
    const auto& s = berg.sounds;
    for (const char* once : {"ef805", "ef051", "ef095", "ef806"})
        EXPECT_EQ(count_of(s, once), 1) << once;
    EXPECT_LT(first_of(s, "ef805"), first_of(s, "ef051"));
    EXPECT_LT(first_of(s, "ef095"), first_of(s, "ef806"));
    EXPECT_EQ(s[first_of(s, "ef095") + 1], "ef933") << "the top flashes after the summit";
    EXPECT_EQ(berg.last().models, 3);
}

TEST_F(BigSpellFramesTest, the_first_dust_after_the_shatter_rises_from_the_centre)
{
    catalogue_run_t berg = run(by_request(spell_request(425)), frames_until(4.875));
    const auto is_dust = [](const CBillboard& p) {
        return p.positionTween.interpolator == &TweenOffset3 && p.positionTween.ease == &EaseLinear;
    };
    ASSERT_TRUE(particles_where(is_dust).empty());
    run_more(berg, steady_frames(1, exact_step));
    const auto dust = particles_where(is_dust);
    ASSERT_EQ(dust.size(), 3u * 2u) << "ticks at 4.88, 4.89 and 4.90, all before the shatter";
    for (const CBillboard* mote : dust)
        expect_near_point(mote->initial.position, spell_point);
    EXPECT_EQ(count_of(berg.sounds, "ef382 after 0 at 95"), 1);
}

TEST_F(BigSpellFramesTest, the_tempest_reaches_its_funnel_after_0_8_s_and_strikes_inside_it)
{
    catalogue_run_t storm = run(by_request(spell_request(427)), frames_until(2.21875));
    const auto tempests = registered_of<efEffect::CTempest>();
    ASSERT_EQ(tempests.size(), 1u);
    // The box is 60 x 50 x 80: R = half its ground diagonal, H its height, times S = 0.6.
    EXPECT_NEAR(tempests[0]->FunnelRadius(), 0.5f * 100.0f * 0.6f, 1e-4f);
    EXPECT_NEAR(tempests[0]->FunnelHeight(), 50.0f * 0.6f, 1e-4f);
    EXPECT_EQ(storm.last().bolts, 2);
    EXPECT_EQ(registered_of<efEffect::CCatasStone>().size(), 1u);
    for (const CLightningVolt* bolt : registered_of<CLightningVolt>()) {
        const float d = ground_distance(bolt->end, spell_point);
        EXPECT_GE(d, 0.1f * 30.0f - 1e-3f);
        EXPECT_LE(d, 0.7f * 30.0f + 1e-3f);
        EXPECT_NEAR(bolt->start.y - bolt->end.y, 30.0f, 1e-4f);
    }
}

struct fire_start_t {
    D3DXVECTOR3 position;
    double time;
};

std::vector<fire_start_t> fire_starts()
{
    std::vector<fire_start_t> found;
    for (const efEffect::CFire* fire : registered_of<efEffect::CFire>())
        found.push_back({fire->Position(), fire->time});
    return found;
}

TEST_F(BigSpellFramesTest, the_fast_fire_spiral_halves_only_the_delays)
{
    const catalogue_run_t slow = run(by_request(spell_request(428, 2.0f)), zero_frames(1));
    const std::vector<fire_start_t> slowFires = fire_starts();
    std::vector<double> slowSwirls;
    for (const CBillboard* p : every_particle())
        slowSwirls.push_back(p->lifetime);
    ClearEffects();
    seed_effect_random();
    const catalogue_run_t fast = run(by_request(spell_request(666, 2.0f)), zero_frames(1));
    const std::vector<fire_start_t> fastFires = fire_starts();
    ASSERT_EQ(slowFires.size(), 102u);
    ASSERT_EQ(fastFires.size(), slowFires.size());
    for (std::size_t i = 0; i < slowFires.size(); ++i) {
        expect_near_point(fastFires[i].position, slowFires[i].position);
        EXPECT_NEAR(fastFires[i].time, slowFires[i].time / 2.0, 1e-9);
    }
    EXPECT_NEAR(slowFires.back().time, -2.0, 1e-9) << "the centre fire";
    for (const CBillboard* p : every_particle())
        EXPECT_EQ(p->lifetime, 0.7) << "the swirls live as long";
    EXPECT_EQ(first_of(slow.sounds, "ef063 after 2 at 100"), 0);
    EXPECT_EQ(first_of(fast.sounds, "ef063 after 1 at 100"), 0);
    EXPECT_EQ(count_of(fast.sounds, "ef147 after 0.4 at 100"), 1);
}

TEST_F(BigSpellFramesTest, the_fire_rings_follow_the_fast_spiral)
{
    run(by_request(spell_request(667)), zero_frames(1));
    const float s = 1.0f;
    int rings[4] = {0, 0, 0, 0};
    int centre = 0;
    for (const fire_start_t& fire : fire_starts()) {
        const float d = ground_distance(fire.position, spell_point);
        if (d < 1e-3f) {
            ++centre;
            EXPECT_NEAR(fire.time, -1.0, 1e-9);
        }
        for (int k = 1; k <= 3; ++k)
            if (std::fabs(d - 6.0f * s * k) < 1e-3f) {
                ++rings[k];
                EXPECT_NEAR(fire.time, -(1.2 + 0.15 * k), 1e-9);
            }
    }
    EXPECT_EQ(centre, 2);
    EXPECT_EQ(rings[1], 8);
    EXPECT_EQ(rings[2], 8);
    EXPECT_EQ(rings[3], 8);
}

TEST_F(BigSpellFramesTest, two_overlapping_spells_hold_the_camera_work_until_the_last_lets_go)
{
    catalogue_run_t first = run(by_request(spell_request(426)), frames_until(1.0, 0.25));
    run(by_request(spell_request(425)), zero_frames(1));
    EffectCameraWork& work = GetEffectCameraWork();
    EXPECT_EQ(work.holds, 2);
    work.track.keys.resize(2);
    work.track.times = {0.0, 1.0};
    // The catastrophe ends at 7.5 s, 6.5 s later; the iceberg at 6.8 s.
    run_more(first, frames_for(6.5, 0.25));
    EXPECT_EQ(work.holds, 1);
    EXPECT_EQ(work.track.keys.size(), 2u) << "still held";
    EXPECT_EQ(field_fades().size(), 1u);
    run_more(first, frames_for(0.5, 0.25));
    EXPECT_EQ(work.holds, 0);
    EXPECT_TRUE(work.track.keys.empty());
    EXPECT_EQ(field_fades().size(), 2u) << "one fade back at each end";
}

TEST_F(BigSpellFramesTest, clearing_the_effects_mid_spell_lets_the_camera_work_go)
{
    run(by_request(spell_request(427)), frames_until(2.0, 0.25));
    run(by_request(spell_request(426)), frames_until(1.0, 0.25));
    EXPECT_EQ(GetEffectCameraWork().holds, 2);
    ClearEffects();
    EXPECT_EQ(GetEffectCameraWork().holds, 0);
}

} // namespace
} // namespace orvane::test
