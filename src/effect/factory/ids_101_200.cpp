// Numbered effects 101 to 200: the elemental spells (fire, ice, thunder) and their hits, then the
// first weapon and skill hits.
#include "device/d3d/app/d3d_app.h"
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/billboard_kinds.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

// The camera's look-at point; the origin before any camera is set.
D3DXVECTOR3 camera_look_at()
{
    const D3DApp* app = D3D_GetApp();
    return app ? app->look_at : D3DXVECTOR3(0, 0, 0);
}

// The glaciation below the camera's look-at point, one unit nearer than the position.
CEffect* glaciation_101(const request_t& r)
{
    const D3DXVECTOR3 look_at = camera_look_at();
    const D3DXVECTOR3 centre(look_at.x, look_at.y - 8.0f, r.position.z - 1.0f);
    return catalogue().CGlaciation(centre, 1.3, 0.0, 1.3f * r.scale / 10.0f);
}

// The volt strikes just in front of the position at a fixed height; 127 in blue.
CEffect* thunder_volt_102_127(const request_t& r)
{
    const D3DXVECTOR3 anchor(r.position.x, 0.3f, r.position.z - 1.0f);
    return catalogue().CThunderVolt(anchor, r.id == 127, r.param1.f, r.startTime, r.scale);
}

// The fan is left unregistered for the caller.
CEffect* lightning_fan_103(const request_t& r) { return catalogue().SpawnLightningRun_103(r, 0.0f); }

CEffect* railgun_104(const request_t& r) { return catalogue().SpawnRailgun_104(r); }

// The spark holds its screen-sized flash billboard, given back when no object took it; then the
// beam spirals out from the same point.
CEffect* planet_thunder_105(const request_t& r)
{
    const D3DXVECTOR3 look_at = camera_look_at();
    const D3DXVECTOR3 point(look_at.x, look_at.y, r.position.z - 1.0f);
    auto* flash = new CBillboard(SBillboardDesc(point, 100, 100, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 1.0, 5);
    CEffect* spark = nullptr;
    try {
        spark = catalogue().CPlanetThunderSparkInPlace(r.startTime, flash, point);
    } catch (...) {
        delete flash;
        throw;
    }
    if (!spark)
        delete flash;
    catalogue().CThunderBeam(point, 0.0f, false, false, 1.2, 0.4f, 20.0f);
    play_sound("ef075");
    play_sound("ef077b");
    play_sound("ef940");
    return spark;
}

CEffect* black_hole_107(const request_t& r)
{
    for (const char* sound : {"ef146b", "ef153", "ef931", "ef940", "ef077b"})
        play_sound(sound);
    return catalogue().CBlackHole(r.position, r.startTime, r.scale, r.param1.f);
}

CEffect* fire_ball_110_113(const request_t& r)
{
    constexpr std::uint32_t colours[] = {palette::red, palette::blue, palette::yellow, palette::purple};
    return catalogue().CFireBall(r.position, r.direction.x, r.param1.f, r.scale, colours[r.id - 110], r.startTime);
}

// The flash's two colours, then the shot with its colour and two flags.
CEffect* fire_shoot_114_117(const request_t& r)
{
    struct shot_t {
        std::uint32_t flash, flash_end, colour;
        std::int32_t first, second;
    };
    constexpr shot_t shots[] = {{0x006464C8, 0x003232C8, palette::blue, 1, 0},
                                {0x00969632, 0x00C86432, palette::yellow, 1, 0},
                                {0x00C86496, 0x00643296, palette::purple, 1, 0},
                                {0x00C86496, 0x00643296, palette::purple, 1, 1}};
    const shot_t& shot = shots[r.id - 114];
    catalogue().SpawnShineFlash(r.position, shot.flash, 2.0f * r.scale, shot.flash_end, 0.5, 0.0);
    return catalogue().SpawnFireShoot_114(r, shot.colour, shot.first, shot.second);
}

CEffect* rotate_fire_ball_118(const request_t& r)
{
    return catalogue().CRotateFireBall(r.position, r.param1.f, r.scale, r.startTime);
}

CEffect* fire_breath_119_120(const request_t& r)
{
    return catalogue().CFireBreath2(r.position, r.direction.x, r.param1.f, r.scale,
                                    r.id == 119 ? palette::yellow : palette::purple, r.startTime);
}

CEffect* fire_burst_121_125(const request_t& r)
{
    constexpr std::uint32_t colours[] = {palette::green, palette::red, palette::blue, palette::yellow, palette::purple};
    return catalogue().SpawnFireBurst(r, colours[r.id - 121]);
}

CEffect* ground_flame_126(const request_t& r) { return catalogue().SpawnGroundFlame(r, palette::purple, false); }

CEffect* fx_128(const request_t& r)
{
    catalogue().SpawnFx_128(r.position, r.scale, r.variant);
    return nullptr;
}

CEffect* fx_129(const request_t& r) { return catalogue().SpawnFx_129(r); }

CEffect* smoke_130(const request_t& r)
{
    catalogue().SpawnSmoke_130(r);
    return nullptr;
}

// 131 rises, 133 and 156 do not; 156 is variant 0.
CEffect* upper_hit_131_133_156(const request_t& r)
{
    const float rising = r.id == 131 ? 1.0f : 0.0f;
    const float variant = r.id == 156 ? 0.0f : 1.0f;
    return catalogue().CUpperHitEx(r.position, r.direction.x, r.scale, rising, variant);
}

CEffect* fx_132(const request_t& r)
{
    catalogue().SpawnFx_132(r);
    return nullptr;
}

CEffect* smoke_134(const request_t& r)
{
    catalogue().SpawnSmoke_134(r);
    return nullptr;
}

CEffect* smoke_135(const request_t& r)
{
    catalogue().SpawnSmoke_135(r);
    return nullptr;
}

CEffect* lightning_volt_136(const request_t& r) { return catalogue().SpawnLightningVolt_136(r); }

// The thrust along (facing, 0, 0), as its class reads it.
CEffect* thrust_after_sparks(const request_t& r)
{
    catalogue().SpawnFx_137(r);
    return catalogue().CHitThrust2(r.position, D3DXVECTOR3(r.direction.x, 0, 0), false, 0.5f * r.scale);
}

CEffect* thrust_137(const request_t& r) { return thrust_after_sparks(r); }

CEffect* ice_thrust_138(const request_t& r) { return catalogue().SpawnHitThrust2_138(r); }

// The puff drifts along x by the first parameter.
CEffect* smoke_puff_139(const request_t& r)
{
    const D3DXVECTOR3 velocity(r.param1.f, 0, 0);
    catalogue().SpawnSmokePuffColored(r.position, 0xA0F0F0F0, r.scale, &velocity, 0.0);
    return nullptr;
}

CEffect* smoke_cloud_140(const request_t& r)
{
    const D3DXVECTOR3 drift(r.param1.f, 0, 0);
    catalogue().SpawnSmoke_140(r.position, r.scale, 0xA0F0F0F0, &drift, 0.4);
    return nullptr;
}

CEffect* fx_141(const request_t& r)
{
    catalogue().SpawnFx_141(r);
    return nullptr;
}

CEffect* ground_flame_143(const request_t& r) { return catalogue().SpawnGroundFlame(r, palette::red, true); }

// A slash flash turned a quarter turn per facing unit, the thrust, and the flare it answers.
CEffect* flare_thrust_144(const request_t& r)
{
    catalogue().SpawnFx_144(r.position, true, r.scale, 1.5707964f * r.direction.x, 1.0f, 1.4f, 1.5f * r.scale, 0, 0);
    thrust_after_sparks(r);
    return catalogue().CFlareBurst(r.position, 0.6, r.startTime, r.direction.x, r.scale);
}

CEffect* glaciation_146(const request_t& r) { return catalogue().SpawnGlaciation_146(r); }

CEffect* ice_special_149(const request_t& r) { return catalogue().SpawnIceSpecial(r); }

CEffect* lightning_run_151(const request_t& r)
{
    catalogue().SpawnLightningRun_151(r);
    return nullptr;
}

// The most hits a request of 154 makes: a second of them.
constexpr std::int32_t most_hits_154 = 20;

// One hit at the position, then (int)param1 - 1 more, each moved at random by up to one scale
// across and half a scale up or down, 0.05 s apart, each starting with its own sound.
CEffect* hit_sparks_154(const request_t& r)
{
    catalogue().SpawnHitSparks_154(r, 0.0);
    play_sound("sb024");
    const std::int32_t hits = std::min(truncated(r.param1.f), most_hits_154);
    for (std::int32_t n = 1; n < hits; ++n) {
        const float across = random_range(effect_random(), -1.0f, 1.0f) * r.scale;
        const float up = random_range(effect_random(), -0.5f, 0.5f) * r.scale;
        request_t hit = r;
        hit.position = r.position + D3DXVECTOR3(across, up, 0);
        catalogue().SpawnHitSparks_154(hit, 0.05 * n);
        play_sound("sb024", 0.05 * n);
    }
    return nullptr;
}

CEffect* drain_155(const request_t& r)
{
    catalogue().SpawnDrain_155(r);
    return nullptr;
}

CEffect* knife_skill_157(const request_t& r)
{
    catalogue().SpawnKnifeSkill_157(r.position, palette::purple, r.scale);
    return nullptr;
}

CEffect* fire_shoot_158(const request_t& r)
{
    catalogue().SpawnShineFlash(r.position, 0x00C86496, 2.0f * r.scale, 0x00643296, 0.5, 0.0);
    return catalogue().SpawnFireShoot_114(r, palette::purple, 0, 0);
}

CEffect* fx_159(const request_t& r)
{
    catalogue().SpawnFx_159(r.position, r.scale);
    return nullptr;
}

CEffect* fx_160(const request_t& r)
{
    catalogue().SpawnFx_160(r.position, r.scale);
    return nullptr;
}

CEffect* fx_162(const request_t& r)
{
    catalogue().SpawnFx_162(r.position, r.scale);
    return nullptr;
}

CEffect* fx_18_163(const request_t& r)
{
    catalogue().SpawnFx_18(r.position, r.scale);
    return nullptr;
}

CEffect* hit_ring_164(const request_t& r)
{
    catalogue().SpawnHitRing(r.position, 0xC8C86432, 0.15f, 1.4f * r.scale, 0.6, 0.0);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 1, 1.0f, 0.0);
    return nullptr;
}

CEffect* hit_ring_slash_165(const request_t& r)
{
    catalogue().SpawnHitRing(r.position, 0xC8C86432, 0.1f, r.scale, 1.0, 0.0);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 2, 1.0f, 0.0);
    catalogue().SpawnHitSlash(r.position, 0xF0C85032, 1.2f * r.scale, 12, 1.0f, 0.8, 0.0);
    return nullptr;
}

CEffect* fx_166(const request_t& r)
{
    catalogue().SpawnFx_166(r.position, r.scale);
    return nullptr;
}

CEffect* slash_preset_167(const request_t& r)
{
    catalogue().SpawnHitSlashPreset(r.position, r.scale, 0.0f, 0.0);
    return nullptr;
}

// The burst turned by the first parameter, then six balls.
CEffect* impact_burst_168(const request_t& r)
{
    catalogue().SpawnImpactBurst(r.position, 0x78DC4669, r.scale, r.param1.f, 0xC8DC4669, 2.0f, false, 0.0);
    catalogue().SpawnBallPrimitives(r.position, 0x8CC86496, 0.3f, 1.1f * r.scale, 6, 0.6, 0.0);
    return nullptr;
}

CEffect* fx_169(const request_t& r)
{
    catalogue().SpawnFx_169(r.position, r.scale);
    return nullptr;
}

CEffect* fx_170(const request_t& r)
{
    catalogue().SpawnFx_170(r.position, r.scale);
    return nullptr;
}

CEffect* impact_combo_171(const request_t& r)
{
    catalogue().SpawnImpactCombo(r.position, r.scale, 0.0f);
    return nullptr;
}

CEffect* ball_burst_172(const request_t& r)
{
    catalogue().SpawnBallBurst(r.position, palette::orange, r.scale, 0.0f, 0.0);
    return nullptr;
}

CEffect* blood_splash_173(const request_t& r)
{
    catalogue().SpawnBloodSplash(r.position, r.scale);
    return nullptr;
}

CEffect* blood_spray_174(const request_t& r)
{
    catalogue().SpawnBloodSpray(r.position, r.scale);
    return nullptr;
}

CEffect* pink_burst_175(const request_t& r)
{
    catalogue().SpawnFx_175(r.position, r.scale, r.param1.f, 0x8CDC4669, 0xC8DC4669);
    catalogue().SpawnBallPrimitives(r.position, 0x8CC86432, 0.15f, 0.8f * r.scale, 4, 0.6, 0.025);
    play_sound("sb020");
    return nullptr;
}

CEffect* pink_burst_shards_176(const request_t& r)
{
    spawn_shard_burst(r, {0x8CDC4669, 0xC8DC4669, 0x8CC86432, 0xF0C83232});
    return nullptr;
}

CEffect* holy_ring_177(const request_t& r)
{
    catalogue().SpawnHolyRing_177(r.position, r.scale, 0xC8FFFFFF);
    return nullptr;
}

// Always on the units' overlay, whatever the caller chose; the switch is off afterwards.
CEffect* combo_overlay_178_179(const request_t& r)
{
    {
        EffectOverlayScope overlay;
        if (r.id == 178)
            catalogue().CCombo(r.position, r.scale, 0x64C86432, 0x78C83232, 1, 5);
        else
            catalogue().CCombo(r.position, r.scale, 0x646464C8, 0x783232C8, 1, 5);
    }
    EffectOverlay = false;
    play_sound("ef109");
    return nullptr;
}

CEffect* smoke_180(const request_t& r)
{
    catalogue().SpawnSmoke_180(r.position, r.scale);
    return nullptr;
}

CEffect* skill_hit_181(const request_t& r)
{
    catalogue().SpawnSkillHit10_181(r.position, r.scale, 0.0);
    return nullptr;
}

CEffect* rotate_attack_182(const request_t& r)
{
    catalogue().SpawnRotateAttack_182(r.position, r.scale);
    return nullptr;
}

CEffect* smoke_183(const request_t& r)
{
    catalogue().SpawnSmoke_61(r.position, r.scale);
    return nullptr;
}

// Six blades standing on a circle of 0.8 scale around the position.
CEffect* skill_hit_ring_184(const request_t& r)
{
    catalogue().SpawnSkillHit10_181(r.position, r.scale, 0.0);
    const float radius = 0.8f * r.scale;
    for (int i = 0; i < 6; ++i) {
        const float angle = float(i) * std::numbers::pi_v<float> / 3.0f;
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(radius * std::cos(angle), 0, radius * std::sin(angle));
        catalogue().CSkillHit10InPlace(point, D3DXVECTOR3(0, 1, 0), 12 * 0.06f * r.scale, 0.06f * r.scale, true);
    }
    play_sound("ef078c");
    play_sound("ef079");
    return nullptr;
}

CEffect* skill_hit_185(const request_t& r)
{
    catalogue().SpawnHitRing(r.position, 0xC8C86432, 0.2f, r.scale, 1.0, 0.0);
    catalogue().CSkillHit1(r.position, 0.15f * r.scale);
    play_sound("ef044");
    play_sound("ef073");
    return nullptr;
}

CEffect* explode_186(const request_t& r)
{
    catalogue().SpawnExplode_186(r.position, r.scale);
    return nullptr;
}

// The small shear (the large one is 386's).
CEffect* shear_187(const request_t& r)
{
    catalogue().SpawnConcentrate_187(r.position, false, r.scale);
    return nullptr;
}

CEffect* rotate_blow_188(const request_t& r)
{
    catalogue().SpawnRotateBlow_188(r.position, r.scale);
    return nullptr;
}

CEffect* fx_189(const request_t& r)
{
    catalogue().SpawnFx_189(r.position, r.scale, r.direction.x);
    return nullptr;
}

// One needle for every 5 of scale (at least one), the needles larger the more there are.
CEffect* ice_needles_190(const request_t& r)
{
    const std::int32_t count = std::max(1, truncated(r.scale / 5.0f));
    catalogue().CIceNeedle2(r.position, heading(r), count, 3.0f + 0.5f * float(count));
    return nullptr;
}

CEffect* fx_191(const request_t& r)
{
    catalogue().SpawnFx_191(r.position, r.scale, r.direction.x);
    return nullptr;
}

CEffect* thrust_192(const request_t& r)
{
    catalogue().SpawnHitThrust2_62(r.position, r.scale, r.direction.x);
    return nullptr;
}

CEffect* god_power_193(const request_t& r)
{
    catalogue().CGodPower(r.position, heading(r), 2, r.scale);
    return nullptr;
}

// 195 with lightning and a taller blade.
CEffect* sword_skill_194_195(const request_t& r)
{
    const bool lightning = r.id == 195;
    catalogue().CSwordSkill(r.position, r.direction.x, lightning, r.scale, (lightning ? 2.5f : 1.5f) * r.scale);
    return nullptr;
}

CEffect* veyra_skill_196(const request_t& r)
{
    catalogue().CVeyraSkill7(r.position, true, 0.0, r.scale);
    return nullptr;
}

// Two red rings and a white flash, then the sword skill.
CEffect* sword_skill_197(const request_t& r)
{
    spawn_ring_billboards(r.position, 2.0f * r.scale, 0x64C85032, 4.0f * r.scale, 0x64FFFFFF);
    catalogue().CSwordSkill04(r.position, r.scale);
    return nullptr;
}

CEffect* sword_skill_198(const request_t& r)
{
    catalogue().SpawnSwordSkill05(r.position, r.scale);
    play_sound("ef077");
    return nullptr;
}

CEffect* fx_199(const request_t& r)
{
    catalogue().SpawnFx_199(r.position, r.scale, r.param1.f, r.direction.x);
    return nullptr;
}

CEffect* fx_200(const request_t& r)
{
    catalogue().SpawnFx_200(r.position, r.scale, r.param1.f, r.direction.x);
    return nullptr;
}

} // namespace

void serve_ids_101_to_200(effect_handler_table_t& table)
{
    serve(table, {101}, glaciation_101);
    serve(table, {102, 127}, thunder_volt_102_127);
    serve(table, {103}, lightning_fan_103);
    serve(table, {104}, railgun_104);
    serve(table, {105}, planet_thunder_105);
    serve(table, {107}, black_hole_107);
    serve_range(table, 110, 113, fire_ball_110_113);
    serve_range(table, 114, 117, fire_shoot_114_117);
    serve(table, {118}, rotate_fire_ball_118);
    serve_range(table, 119, 120, fire_breath_119_120);
    serve_range(table, 121, 125, fire_burst_121_125);
    serve(table, {126}, ground_flame_126);
    serve(table, {128}, fx_128);
    serve(table, {129, 332}, fx_129);
    serve(table, {130, 150}, smoke_130);
    serve(table, {131, 133, 156}, upper_hit_131_133_156);
    serve(table, {132}, fx_132);
    serve(table, {134}, smoke_134);
    serve(table, {135, 152}, smoke_135);
    serve(table, {136, 153}, lightning_volt_136);
    serve(table, {137}, thrust_137);
    serve(table, {138}, ice_thrust_138);
    serve(table, {139}, smoke_puff_139);
    serve(table, {140}, smoke_cloud_140);
    serve(table, {141}, fx_141);
    serve(table, {143}, ground_flame_143);
    serve(table, {144}, flare_thrust_144);
    serve(table, {146, 147}, glaciation_146);
    serve(table, {149}, ice_special_149);
    serve(table, {151}, lightning_run_151);
    serve(table, {154}, hit_sparks_154);
    serve(table, {155}, drain_155);
    serve(table, {157}, knife_skill_157);
    serve(table, {158}, fire_shoot_158);
    serve(table, {159, 243, 376}, fx_159);
    serve(table, {160}, fx_160);
    serve(table, {162}, fx_162);
    serve(table, {163}, fx_18_163);
    serve(table, {164}, hit_ring_164);
    serve(table, {165}, hit_ring_slash_165);
    serve(table, {166}, fx_166);
    serve(table, {167}, slash_preset_167);
    serve(table, {168}, impact_burst_168);
    serve(table, {169}, fx_169);
    serve(table, {170}, fx_170);
    serve(table, {171}, impact_combo_171);
    serve(table, {172}, ball_burst_172);
    serve(table, {173}, blood_splash_173);
    serve(table, {174}, blood_spray_174);
    serve(table, {175}, pink_burst_175);
    serve(table, {176}, pink_burst_shards_176);
    serve(table, {177}, holy_ring_177);
    serve_range(table, 178, 179, combo_overlay_178_179);
    serve(table, {180}, smoke_180);
    serve(table, {181}, skill_hit_181);
    serve(table, {182, 240}, rotate_attack_182);
    serve(table, {183}, smoke_183);
    serve(table, {184}, skill_hit_ring_184);
    serve(table, {185}, skill_hit_185);
    serve(table, {186}, explode_186);
    serve(table, {187, 277}, shear_187);
    serve(table, {188, 258}, rotate_blow_188);
    serve(table, {189, 231, 259}, fx_189);
    serve(table, {190}, ice_needles_190);
    serve(table, {191, 232, 260}, fx_191);
    serve(table, {192}, thrust_192);
    serve(table, {193}, god_power_193);
    serve_range(table, 194, 195, sword_skill_194_195);
    serve(table, {196}, veyra_skill_196);
    serve(table, {197}, sword_skill_197);
    serve(table, {198}, sword_skill_198);
    serve(table, {199, 305}, fx_199);
    serve(table, {200, 306}, fx_200);
}

} // namespace orvane::effect
