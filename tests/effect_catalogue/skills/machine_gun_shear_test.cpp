// The machine gun (its flash, sparks and bullet, the strip it reports, its start time, a paused
// frame, its holder through the engine's port) and the shear hits of 186, 465, 187, 277 and the
// big form of 386.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/skills/machine_gun.h"
#include "effect/catalogue/skills/shear_hit.h"
#include "effect/factory/effect_install.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 gun_point(1, 2, 3);
constexpr float gun_length = 6;

SEffectRequest gun_request(double startTime, float facing = 1, float scale = 2)
{
    SEffectRequest request = plain_request(209);
    request.position = gun_point;
    request.scale = scale;
    request.startTime = startTime;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    request.param1.f = gun_length;
    return request;
}

SEffectRequest shear_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = gun_point;
    request.scale = scale;
    return request;
}

std::vector<effect_screen_rect_t> gun_rects(const CEffect* gun)
{
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(gun)->CollectScreenRects(rects);
    return rects;
}

// The rectangle the machine gun reports while its strip is `width` wide: the strip's own (of height
// s / 4, anchored on the gun's side), a fifth of its height in at top and bottom, the half on the
// gun's side of the facing.
effect_screen_rect_t gun_rect_at(float width, float facing, float height = 0.5f)
{
    SBillboardDesc desc(gun_point, width, height, 0, 0, {0, 0, 1, 1});
    desc.pivot = {-facing, 0};
    CBillboard strip(desc, 1, 5);
    effect_screen_rect_t rect;
    strip.GetScreenRect(rect);
    const float inset = 0.2f * (rect[3] - rect[1]);
    rect[1] += inset;
    rect[3] -= inset;
    (facing >= 0 ? rect[2] : rect[0]) = (rect[0] + rect[2]) / 2;
    return rect;
}

void expect_rect_near(const effect_screen_rect_t& got, const effect_screen_rect_t& want)
{
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}

std::vector<const CBillboard*> shear_sprites()
{
    std::vector<const CBillboard*> sprites;
    for (std::int32_t group : {2, 5})
        for (const CBillboard* p : laid_in(group))
            if (dynamic_cast<const CBBSprite*>(p))
                sprites.push_back(p);
    return sprites;
}

const std::vector<std::string> shear_hit_sounds{"ef073", "ef060", "ef061", "ef704", "ef803"};
const std::vector<std::string> shear_187_sounds{"ef073", "ef060", "ef061", "ef704", "ef803", "ef703", "ef078c"};

// The small (m = 1) or big (1.2) shear of 187 at scale 2: one or two sets of rays, sprite pairs
// sized (0.2 to 0.4) x 2 x m, and the same hit ring and ground circles either way.
void expect_shear_187(const catalogue_run_t& run, float m, std::size_t rays)
{
    EXPECT_EQ(run.sounds, shear_187_sounds);
    const auto concentrates = registered_of<efEffect::CConcentrate>();
    ASSERT_EQ(concentrates.size(), rays);
    EXPECT_EQ(concentrates[0]->colour, 0x786464C8u);
    EXPECT_EQ(concentrates[0]->length, 16);
    if (rays == 2) {
        EXPECT_EQ(concentrates[1]->colour, 0x78C86432u);
    }
    EXPECT_EQ(registered_of<efEffect::CExplode>().size(), 3u);
    const auto sprites = shear_sprites();
    ASSERT_EQ(sprites.size(), 40u);
    for (const CBillboard* sprite : sprites) {
        EXPECT_GE(sprite->initial.size.x, 0.4f * m * 0.9999f);
        EXPECT_LT(sprite->initial.size.x, 0.8f * m * 1.0001f);
        EXPECT_LE(sprite->age, 0.0);
        EXPECT_GE(sprite->age, -0.006 * 19 - 1e-12);
    }
    std::vector<const CBillboard*> circles;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == 0x64C83232u || p->initial.colour == 0x64FFFFFFu)
            circles.push_back(p);
    ASSERT_EQ(circles.size(), 3u) << "two red rings and a white flash";
    EXPECT_EQ(circles[0]->sizeTween.a, D3DXVECTOR2(4, 4)) << "the circles do not grow with the big form";
    EXPECT_EQ(circles[2]->sizeTween.a, D3DXVECTOR2(8, 8));
}

class MachineGunShearCases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> machine_gun_shear_cases()
{
    return {
        {"id_209_answers_its_machine_gun_unregistered_with_its_flash_sparks_and_bullet",
         by_request(gun_request(0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044"}));
             EXPECT_EQ(run.started->group, 5);
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 9u) << "flash, glow, five balls, glow, bullet";
             for (std::size_t i = 0; i < 2; ++i) {
                 EXPECT_EQ(laid[i]->initial.colour, 0xFFFF5032u);
                 EXPECT_EQ(laid[i]->sizeTween.a, D3DXVECTOR2(2, 2));
                 EXPECT_DOUBLE_EQ(laid[i]->lifetime, 0.25);
             }
             for (std::size_t i = 2; i < 7; ++i) {
                 EXPECT_EQ(laid[i]->initial.colour & 0xFFFFFFu, 0xC85032u);
                 EXPECT_GE(laid[i]->lifetime, 0.25);
                 EXPECT_LT(laid[i]->lifetime, 0.35);
             }
             EXPECT_EQ(laid[7]->initial.size, D3DXVECTOR2(6, 6));
             EXPECT_EQ(laid[7]->initial.colour, 0x46C85032u);
             const CBillboard& bullet = *laid[8];
             EXPECT_EQ(bullet.initial.size, D3DXVECTOR2(0.5f, 0.125f));
             EXPECT_EQ(bullet.positionTween.a, gun_point + D3DXVECTOR3(gun_length, 0, 0));
             EXPECT_FALSE(bullet.depthTest);
             const auto rects = gun_rects(run.started);
             ASSERT_EQ(rects.size(), 1u);
             expect_rect_near(rects[0], gun_rect_at(0, 1));
         }},
        {"the_strip_grows_sideways_from_the_gun_and_the_left_half_is_reported", by_request(gun_request(0)),
         steady_frames(3, 1.0 / 16),
         [](const catalogue_run_t& run) {
             const auto rects = gun_rects(run.started);
             ASSERT_EQ(rects.size(), 1u);
             expect_rect_near(rects[0], gun_rect_at(gun_length * 0.125f / 0.25f, 1));
         }},
        {"a_facing_of_minus_1_flies_the_other_way_and_reports_the_right_half", by_request(gun_request(0, -1)),
         steady_frames(3, 1.0 / 16),
         [](const catalogue_run_t& run) {
             const auto rects = gun_rects(run.started);
             ASSERT_EQ(rects.size(), 1u);
             expect_rect_near(rects[0], gun_rect_at(gun_length * 0.125f / 0.25f, -1));
             const auto laid = laid_in(5);
             ASSERT_FALSE(laid.empty());
             EXPECT_EQ(laid.back()->positionTween.a, gun_point - D3DXVECTOR3(gun_length, 0, 0));
         }},
        {"it_ends_when_its_time_reaches_0_25_s", by_request(gun_request(0)), steady_frames(8, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 3) << "t = 0.25 in the fifth update";
         }},
        {"a_start_time_below_0_waits_before_the_strip_grows", by_request(gun_request(-0.125)),
         steady_frames(8, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 4) << "its first update once -0.125 has counted up";
         }},
        {"a_start_time_below_0_keeps_the_strip_unstarted_while_it_waits", by_request(gun_request(-0.5)),
         steady_frames(4, 1.0 / 16),
         [](const catalogue_run_t& run) {
             const auto rects = gun_rects(run.started);
             ASSERT_EQ(rects.size(), 1u);
             expect_rect_near(rects[0], gun_rect_at(0, 1));
         }},
        {"a_start_time_of_0_25_ends_in_the_first_update", by_request(gun_request(0.25)), steady_frames(2, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_EQ(run.last_listed_frame(), -1);
         }},
        {"a_scale_of_0_makes_a_strip_and_bullet_of_no_height", by_request(gun_request(0, 1, 0)),
         steady_frames(2, 1.0 / 16),
         [](const catalogue_run_t& run) {
             const auto rects = gun_rects(run.started);
             ASSERT_EQ(rects.size(), 1u);
             EXPECT_EQ(rects[0][1], rects[0][3]) << "top and bottom together";
         }},
        {"id_186_lays_its_ring_explosions_sparks_and_a_shear_hit_of_a_fifth", by_request(shear_request(186, 2)),
         zero_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, shear_hit_sounds);
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_TRUE(rings[0]->faceCamera);
             EXPECT_EQ(rings[0]->scaleTween.a, D3DXVECTOR3(3.6f, 0, 3.6f));
             EXPECT_EQ(registered_of<efEffect::CExplode>().size(), 2u);
             EXPECT_TRUE(registered_of<efEffect::CShearHit>().empty()) << "ended in its first update";
             std::vector<const CBillboard*> pictures;
             for (std::int32_t group : {5, 6})
                 for (const CBillboard* p : laid_in(group))
                     if ((p->initial.colour == 0xA0C83232u || p->initial.colour == 0x3CFFFFFFu) &&
                         p->initial.size == D3DXVECTOR2(0, 0))
                         pictures.push_back(p);
             ASSERT_EQ(pictures.size(), 3u);
             EXPECT_EQ(pictures[0]->sizeTween.a, D3DXVECTOR2(0.2f * 2 * 7.5f, 0.2f * 2 * 7.5f));
             EXPECT_EQ(pictures[0]->initial.uv, D3DXVECTOR4(0.5f, 0.5f, 1, 1));
             EXPECT_DOUBLE_EQ(pictures[1]->lifetime, 0.28);
             EXPECT_EQ(pictures[1]->initial.uv, D3DXVECTOR4(0, 0.5f, 0.5f, 1));
             EXPECT_EQ(pictures[2]->group, 6);
             std::size_t white = 0;
             for (const CBillboard* p : laid_in(5))
                 white += p->initial.uv == D3DXVECTOR4(0, 0, 0.25f, 1) && (p->initial.colour & 0xFFFFFFu) == 0xFFFFFF;
             EXPECT_EQ(white, 24u) << "the white spark burst";
         }},
        {"id_465_is_186_in_green", by_request(shear_request(465, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, shear_hit_sounds);
             std::size_t green = 0;
             for (const CBillboard* p : laid_in(5))
                 green += (p->initial.colour & 0xFFFFFFu) == 0x32C832u;
             EXPECT_EQ(green, 12u) << "the hit ring's twelve slashes";
         }},
        {"ids_187_and_277_are_the_small_shear", by_request(shear_request(277, 2)), zero_frames(1),
         [](const catalogue_run_t& run) { expect_shear_187(run, 1.0f, 1); }},
        {"id_386_is_the_big_shear", by_request(shear_request(386, 2)), zero_frames(1),
         [](const catalogue_run_t& run) { expect_shear_187(run, 1.2f, 2); }},
    };
}

TEST_P(MachineGunShearCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, MachineGunShearCases, testing::ValuesIn(machine_gun_shear_cases()), case_name);

class MachineGunHeld : public CatalogueKitTest {
protected:
    core::effect_port_t& port = effect::engine_effect_port();
};

// While the engine's update mask leaves the gun out, its strip does not age.
TEST_F(MachineGunHeld, APausedFrameKeepsTheStripsSize)
{
    catalogue_run_t gun = run(by_request(gun_request(0)), steady_frames(2, 1.0 / 16));
    const auto before = gun_rects(gun.started);
    run_more(gun, paused_frames(3, 1.0 / 16));
    const auto after = gun_rects(gun.started);
    ASSERT_EQ(after.size(), 1u);
    expect_rect_near(after[0], before[0]);
    EXPECT_TRUE(gun.last().started_listed);
}

// The holder registers it once (mode 1) and keeps it; the loops let it go when it ends and the
// holder deletes it.
TEST_F(MachineGunHeld, AHeldGunIsRegisteredOnceReportsItsStripAndIsDeletedOnce)
{
    CEffect* gun = port.play_effect(gun_request(0));
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(port.effect_listed(gun)) << "handed back unregistered";
    port.adopt_effect(gun);
    port.adopt_effect(gun);
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), gun), 1);
    for (int frame = 0; frame < 3; ++frame)
        UpdateEffects(1.0 / 16);
    const auto rects = gun_rects(gun);
    ASSERT_EQ(rects.size(), 1u);
    expect_rect_near(rects[0], gun_rect_at(gun_length * 0.125f / 0.25f, 1));
    for (int frame = 0; frame < 4; ++frame)
        UpdateEffects(1.0 / 16);
    EXPECT_FALSE(port.effect_listed(gun)) << "ended: the loops let it go";
    EXPECT_EQ(std::count(EffectSlots.begin(), EffectSlots.end(), gun), 0);
    port.remove_effect(gun);
    UpdateEffects(1.0 / 16);
}

} // namespace
} // namespace orvane::test
