// Numbered effects 201 to 300: weapon and skill hits (slashes, sword and knife skills, arrows,
// traps, ground fire, impact bursts) and the palette hits.
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_field_map.h"
#include "foundation/runtime/random.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

// 201 and 307 at the stroke angle of the first parameter, the others straight down.
CEffect* slash_flash_201(const request_t& r)
{
    const bool stroked = r.id == 201 || r.id == 307;
    catalogue().SpawnFx_201(r.position, r.scale, stroked ? r.param1.f : 180.0f, stroked ? r.direction.x : 0.0f);
    return nullptr;
}

CEffect* lightning_strike_202(const request_t& r)
{
    catalogue().SpawnLightningStrike(r.position, r.scale);
    return nullptr;
}

CEffect* knife_skill_203(const request_t& r)
{
    catalogue().SpawnFx_203(r.position, r.scale);
    return nullptr;
}

CEffect* knife_burst_204(const request_t& r)
{
    catalogue().SpawnFx_204(r.position, r.scale, r.param1.f, r.direction.x);
    return nullptr;
}

CEffect* rotate_blow_205(const request_t& r)
{
    catalogue().SpawnRotateBlow_205(r.position, r.scale);
    return nullptr;
}

CEffect* knife_skill_206(const request_t& r)
{
    catalogue().SpawnKnifeSkill04(r.position, r.scale, r.direction.x);
    return nullptr;
}

CEffect* knife_skill_207(const request_t& r)
{
    catalogue().SpawnKnifeSkill_207(r.position, r.scale);
    return nullptr;
}

// The dropped model is a fresh copy, shown at scale 0 above the target until the strike's first
// update; the holder goes back when no object took it.
CEffect* marl_strike_208(const request_t& r)
{
    auto model = std::make_unique<EffectFieldMap>();
    if (LoadEffectFieldMap(*model, "effect\\obj033", 21, true) && model->map && model->map->model) {
        D3DXMATRIX placement;
        D3DXMatrixScaling(&placement, 0, 0, 0);
        placement._41 = r.position.x;
        placement._42 = r.position.y + 25.0f;
        placement._43 = r.position.z;
        model->map->model->SetMatrix(placement);
    }
    CEffect* strike = catalogue().CMarlStrikeInPlace(model.get(), 1.0f, 1.0f, 0, 0.5, 0.5, 0.5, r.scale / 7.0f, r.scale,
                                                     r.position, 25.0f,
                                                     r.direction.x + std::numbers::pi_v<float>, 0);
    if (strike)
        model.release();
    play_sound("ef70z");
    return nullptr;
}

CEffect* machine_gun_209(const request_t& r) { return catalogue().SpawnMachineGun_209(r); }

CEffect* fire_storm_210(const request_t& r) { return catalogue().SpawnFireStorm_210(r); }

// The same storm, its effect not handed back.
CEffect* fire_storm_244(const request_t& r)
{
    catalogue().SpawnFireStorm_210(r);
    return nullptr;
}

// The aria four units above the position, then the bomb (fire for 211, ice for 212).
CEffect* bomb_211_212(const request_t& r)
{
    const D3DXVECTOR3 above = raised(r.position, 4.0f);
    if (r.id == 211) {
        catalogue().CAria(above, 10.0f, 0xFFC86432, 0xFFC85032, 0xFFC83232, 0.8);
        catalogue().CQuinaBomb(r.position, 17.0f, 3.0);
    } else {
        catalogue().CAria(above, 10.0f, 0xFF6464C8, 0xFF3232C8, 0xFF5032C8, 0.8);
        catalogue().CCadrieBomb(r.position, 17.0f, 3.0);
    }
    return nullptr;
}

CEffect* point_cure_213_214(const request_t& r)
{
    const bool full = r.id == 214;
    return catalogue().CPointCure(raised(r.position, r.scale), r.scale, full ? 0xC8C85032 : 0xC8C86496, full, 1.0f);
}

CEffect* fire_215(const request_t& r)
{
    const float s = r.scale;
    catalogue().CFire(r.position, 3 * s / 6, 3 * s / 6, 0.45f * s / 6, 9 * s / 6, 13, 0xA0C85032, 0xC8F0321F, true,
                      0.035, 1.4);
    play_sound("ef063");
    play_sound("ef064");
    play_fire_roar(r.scale);
    return nullptr;
}

// The most pieces a breath of 216-219 makes: ten seconds of them.
constexpr std::int32_t most_breath_pieces = 50;

// A stream of max(1, param1 / 0.2) pieces from the position to the target, each 0.2 s later than
// the one before.
CEffect* fire_breath_216_219(const request_t& r)
{
    constexpr std::uint32_t colours[] = {palette::red, palette::blue, palette::yellow, palette::green};
    const std::uint32_t colour = colours[r.id - 216];
    const D3DXVECTOR3 path = r.target - r.position;
    const double duration = double(D3DXVec3Length(&path)) / 100.0;
    const std::int32_t pieces = std::clamp(truncated(r.param1.f / 0.2f), 1, most_breath_pieces);
    for (std::int32_t n = 0; n < pieces; ++n)
        catalogue().CFireBreathInPlace(0.0 - 0.2 * n, duration, r.position, r.target, r.scale, colour, true);
    play_sound("ef064");
    play_sound("ef063");
    return nullptr;
}

CEffect* laser_220(const request_t& r)
{
    catalogue().SpawnShineFlash(r.position, 0x00C86432, 3.0f * r.scale, 0x00C83232, 2.0, 0.0);
    catalogue().CLaser(r.position, r.direction.x, 200.0f, r.scale, 2.0);
    for (const char* sound : {"ef925b", "ef077c", "ef048", "ef082", "ef810"})
        play_sound(sound);
    return nullptr;
}

CEffect* last_curse_221(const request_t& r)
{
    catalogue().CLastCurseInPlace(0, 3.0, r.position, r.scale / 10.0f);
    play_sound("ef075");
    play_sound("ef104");
    return nullptr;
}

CEffect* smoke_rings_222(const request_t& r)
{
    catalogue().SpawnSmoke_180(r.position, r.scale);
    spawn_ground_rings(r.position, 2.0f * r.scale, 4.0f * r.scale);
    return nullptr;
}

CEffect* skill_hit_rings_223(const request_t& r)
{
    catalogue().SpawnSkillHit10_181(r.position, r.scale, 0.0);
    spawn_ground_rings(r.position, 2.0f * r.scale, 4.0f * r.scale);
    return nullptr;
}

CEffect* fx_224(const request_t& r)
{
    catalogue().SpawnFx_224(r.position, r.scale);
    return nullptr;
}

CEffect* knife_skill_228(const request_t& r)
{
    catalogue().SpawnKnifeSkill_228(r.position, truncated(r.param1.f), r.scale, r.param2.f);
    return nullptr;
}

CEffect* knife_skill_229(const request_t& r)
{
    catalogue().SpawnKnifeSkill_229(r.position, truncated(r.param1.f), r.scale, r.param2.f);
    return nullptr;
}

CEffect* knife_skill_230(const request_t& r)
{
    catalogue().SpawnKnifeSkill_230(r.position, truncated(r.param1.f), r.scale, r.param2.f);
    return nullptr;
}

CEffect* lightning_volt_233(const request_t& r)
{
    catalogue().SpawnLightningVolt_233(r.position, r.scale, r.direction.x);
    return nullptr;
}

// Ten rings up a column, then ten rising sparks 0.05 s apart.
CEffect* spark_column_234(const request_t& r)
{
    catalogue().SpawnPrimitiveRing10(r.position, "s_ring0", r.scale, 9.0f);
    for (int i = 0; i < 10; ++i)
        catalogue().SpawnFx_234(r.position, r.scale, 9.0f, r.scale / 6.0f, 0.05 * i);
    play_sound("ef805");
    play_sound("ef071");
    play_sound("ef108");
    return nullptr;
}

CEffect* fx_235(const request_t& r)
{
    catalogue().SpawnFx_235(r.position, r.scale);
    return nullptr;
}

CEffect* fx_236(const request_t& r)
{
    catalogue().SpawnFx_236(r.position, r.scale);
    return nullptr;
}

// 237 to 239 plain, 274 to 276 with the flag.
CEffect* arrows_237_239_274_276(const request_t& r)
{
    auto& c = catalogue();
    const std::int32_t flag = r.id >= 274 && r.id <= 276 ? 1 : 0;
    const std::int32_t kind = r.id == 237 || r.id == 327 || r.id == 274   ? 0
                              : r.id == 238 || r.id == 328 || r.id == 275 ? 1
                                                                          : 2;
    if (kind == 0)
        c.SpawnArrow_69(r.position, r.target, r.scale, flag, r.param1.f);
    else if (kind == 1)
        c.SpawnArrow_70(r.position, r.target, r.scale, flag, r.param1.f);
    else
        c.SpawnArrow_71(r.position, r.target, r.scale, flag, r.param1.f);
    return nullptr;
}

CEffect* rotate_attack_241(const request_t& r)
{
    catalogue().SpawnRotateAttack_241(r.position, r.scale);
    return nullptr;
}

CEffect* thunder_spiral_242(const request_t& r)
{
    catalogue().SpawnRotateAttack_241(r.position, r.scale);
    catalogue().CThunderBeam(r.position, 0.0f, true, true, 1.0, 0.35f, 20.0f * r.scale / 14.0f);
    for (const char* sound : {"ef146b", "ef153", "ef931", "ef803"})
        play_sound(sound);
    return nullptr;
}

// Ten thrusts 0.1 s apart, each moved by a random direction times half the scale.
CEffect* thrusts_249(const request_t& r)
{
    for (int i = 0; i < 10; ++i) {
        D3DXVECTOR3 offset;
        RandomDirection(&offset);
        catalogue().SpawnHitThrust3_90(r.position + offset * (r.scale / 2.0f), r.scale, 0.1 * i, heading(r));
    }
    return nullptr;
}

CEffect* slash_flash_252(const request_t& r)
{
    catalogue().SpawnFx_144(r.position, false, r.scale, 162.0f, 0.0f, 1.0f, 0.0f, 0, 0);
    return nullptr;
}

CEffect* sword_skill_253(const request_t& r)
{
    catalogue().SpawnSwordSkill05(r.position, r.scale);
    return nullptr;
}

// A ring of a hundred rising smoke puffs builds up over a second, then sparks and the sword
// skill.
CEffect* smoke_ring_255(const request_t& r)
{
    for (int i = 0; i < 100; ++i) {
        const float u = 0.8f * r.scale * (0.4f + 0.1f * random_range(effect_random(), 0.0f, 1.0f));
        const float angle = random_range(effect_random(), 0.0f, 1.0f) * 2.0f * std::numbers::pi_v<float>;
        const float distance = u / 2.0f + u / 2.0f * random_range(effect_random(), 0.0f, 1.0f);
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(distance * std::cos(angle), 0, distance * std::sin(angle));
        start_late(catalogue().SpawnSmokeCloud_255(point, 0x64C83232, 0.4, u / 3.0f, 2.0f * r.scale, 10.0f), 0.01 * i);
    }
    catalogue().SpawnSparkBalls_255(r.position, r.scale, 0);
    catalogue().SpawnSwordSkill05(r.position, r.scale);
    play_sound("ef077");
    return nullptr;
}

CEffect* fx_264(const request_t& r)
{
    catalogue().SpawnFx_264(r);
    return nullptr;
}

// The arrow over the midpoint raised by the second parameter; 271 to 273 ever wider.
CEffect* arrow_271_273(const request_t& r)
{
    const D3DXVECTOR3 apex = raised((r.position + r.target) * 0.5f, r.param2.f);
    const float s = r.scale;
    if (r.id == 271)
        catalogue().CArrow(r.position, apex, r.target, s, 0.2f * s, 0.0f, 0, 1, true, r.param1.f);
    else if (r.id == 272)
        catalogue().CArrow(r.position, apex, r.target, s, 0.3f * s, 0.0f, 0, 2, true, r.param1.f);
    else
        catalogue().CArrow(r.position, apex, r.target, s, 0.4f * s, 3.0f * s, 0, 3, true, r.param1.f);
    return nullptr;
}

CEffect* set_trap_278(const request_t& r) { return catalogue().CSetTrap(r.position, r.scale); }

CEffect* spider_web_279(const request_t& r)
{
    catalogue().SpawnSpiderWeb_279(r.position, r.scale);
    return nullptr;
}

CEffect* fx_280(const request_t& r)
{
    catalogue().SpawnFx_280(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* simple_heal_281(const request_t& r)
{
    return catalogue().CSimpleHealInPlace(r.position, r.scale, 0x5050F0, 200, 2, 0, false);
}

// The ground fire is run ahead by steps of 1/60 s before it is handed back, its second reserved
// word telling the flames it spawns how much of the run is still to go; the word is 0 after.
CEffect* ground_fire_282_283(const request_t& r)
{
    const bool red = r.id == 282;
    CEffect* fire = red ? catalogue().CGroundFire(r.position, 0xA0C85032, true, r.scale, 4.0f * r.scale)
                        : catalogue().CGroundFire(r.position, 0xA0A0A0A0, false, r.scale, 12.0f * r.scale + 15.0f);
    if (!fire)
        return nullptr;
    constexpr double step = 1.0 / 60.0;
    const int steps = red ? 36 : 180;
    const double run = red ? 0.6 : 3.0;
    for (int n = 0; n < steps; ++n) {
        fire->time += step;
        fire->reserved[1] = std::bit_cast<std::int32_t>(float(run - n * step));
        fire->Update(step);
    }
    fire->reserved[1] = 0;
    return fire;
}

CEffect* bubble_sprite_284(const request_t& r)
{
    catalogue().SpawnBubbleSprite(r.position, r.scale);
    return nullptr;
}

// The orange burst; 286 adds slashes and a sound.
CEffect* orange_burst_285_286(const request_t& r)
{
    auto& c = catalogue();
    const float s = r.scale;
    c.SpawnImpactFlash(r.position, 0xDCC83232, s, 0.0);
    c.SpawnBallPrimitives(r.position, 0x8CC85032, 0.15f, 1.1f * s, 8, 0.6, 0.0);
    if (r.id == 286)
        c.SpawnHitSlash(r.position, 0xF0C83232, 1.2f * s, 12, 0.5f, 0.8, 0.0);
    c.SpawnFx_285(r.position, 0.8f * s, 0xC8C85032, 0.0f);
    c.SpawnSmokeBillboards_285(r.position - D3DXVECTOR3(0, 0.15f * s, 0), 0.3f * s, 0.5, 0.3);
    c.SpawnBall02Burst(r.position, 0.6f * s);
    play_sound("sb002");
    play_sound("sb005");
    play_sound("ef064");
    if (r.id == 286)
        play_sound("ef060");
    return nullptr;
}

CEffect* fx_287(const request_t& r)
{
    catalogue().SpawnFx_287(r);
    return nullptr;
}

CEffect* explode_288(const request_t& r)
{
    catalogue().SpawnExplode_288(r.position, r.scale);
    return nullptr;
}

CEffect* explode_289(const request_t& r)
{
    catalogue().SpawnExplode_289(r.position, r.scale);
    return nullptr;
}

CEffect* fx_290(const request_t& r)
{
    catalogue().SpawnFx_290(r);
    return nullptr;
}

CEffect* hit_sparks_291(const request_t& r)
{
    catalogue().SpawnHitSparks_291(r);
    return nullptr;
}

// The first parameter is an angle in degrees: a negative one is taken from a full turn, and a
// unit facing the other way mirrors it.
float burst_angle(const request_t& r)
{
    float degrees = r.param1.f;
    if (degrees < 0)
        degrees += 360.0f;
    if (r.direction.x < 0)
        degrees = 360.0f - degrees;
    return degrees * 0.01745329f;
}

// Coloured by the second parameter's palette; 293 adds a slash.
CEffect* impact_burst_292_293(const request_t& r)
{
    const four_colours_t colours = PaletteColors_292(truncated(r.param2.f));
    auto& c = catalogue();
    c.SpawnImpactBurst(r.position, colours[0], r.scale, burst_angle(r), colours[1], 1.2f, true, 0.0);
    c.SpawnBallPrimitives(r.position, colours[2], 0.15f, 1.1f * r.scale, 8, 0.6, 0.0);
    if (r.id == 293) {
        c.SpawnHitSlash(r.position, colours[3], 1.2f * r.scale, 12, 0.5f, 0.8, 0.0);
        play_sound("sb021");
    } else {
        play_sound("sb020");
    }
    return nullptr;
}

// Balls in the palette's main colour with its shine; 296 larger, with two rings.
CEffect* colour_burst_295_296(const request_t& r)
{
    const std::int32_t index = truncated(r.param1.f);
    const std::uint32_t main = PaletteColorA(index);
    const bool large = r.id == 296;
    catalogue().SpawnFx_295(r.position, main, r.scale, PaletteColorB(index), PaletteColorC(index));
    catalogue().SpawnHitShards(r.position, main, (large ? 1.2f : 1.0f) * r.scale, 12, 1.0f, 1.0, 0.0);
    if (large) {
        spawn_late_billboard("circle_11", 0.4, r.position, 1.5f * r.scale, halved_alpha(main), 5, 0.0);
        spawn_late_billboard("circle_11", 0.4, r.position, 1.5f * r.scale, halved_alpha(main), 5, 0.05);
        play_sound("sb006");
    } else {
        play_sound("sb005");
    }
    return nullptr;
}

// Hits coloured by the first parameter's palette: balls, rings, and from 298 a flash, from 299 a
// slash.
CEffect* palette_hit_297_299(const request_t& r)
{
    const four_colours_t colours = PaletteColors_297(truncated(r.param1.f));
    auto& c = catalogue();
    if (r.id >= 298)
        c.SpawnImpactFlash(r.position, colours[2], r.scale, 0.0);
    c.SpawnBallPrimitives(r.position, colours[0], 0.15f, 1.1f * r.scale, 8, 0.6, 0.0);
    if (r.id == 299)
        c.SpawnHitSlash(r.position, colours[3], 1.2f * r.scale, 12, 0.5f, 0.8, 0.0);
    c.SpawnFx_285(r.position, 0.8f * r.scale, colours[1], 0.0f);
    play_sound(r.id == 299 ? "sb021" : "sb024");
    if (r.id >= 298)
        play_sound("sb023");
    return nullptr;
}

CEffect* palette_hit_300_302(const request_t& r)
{
    const four_colours_t colours = PaletteColors_300(truncated(r.param1.f));
    auto& c = catalogue();
    c.SpawnImpactFlash(r.position, colours[2], (r.id == 300 ? 0.5f : 1.0f) * r.scale, 0.0);
    c.SpawnBallPrimitives(r.position, colours[0], 0.15f, 1.1f * r.scale, 8, 0.6, 0.0);
    if (r.id == 302)
        c.SpawnHitSlash(r.position, colours[3], 1.2f * r.scale, 12, 0.5f, 0.8, 0.0);
    c.SpawnFx_285(r.position, r.scale, colours[1], 0.0f);
    play_sound(r.id == 302 ? "sb021" : "sb024");
    if (r.id >= 301)
        play_sound("sb023");
    return nullptr;
}

} // namespace

void serve_ids_201_to_300(effect_handler_table_t& table)
{
    serve(table, {201, 307, 248, 268, 269, 270}, slash_flash_201);
    serve(table, {202}, lightning_strike_202);
    serve(table, {203, 250, 303}, knife_skill_203);
    serve(table, {204, 251, 304}, knife_burst_204);
    serve(table, {205, 256, 257}, rotate_blow_205);
    serve(table, {206}, knife_skill_206);
    serve(table, {207}, knife_skill_207);
    serve(table, {208}, marl_strike_208);
    serve(table, {209}, machine_gun_209);
    serve(table, {210}, fire_storm_210);
    serve(table, {244, 375}, fire_storm_244);
    serve_range(table, 211, 212, bomb_211_212);
    serve_range(table, 213, 214, point_cure_213_214);
    serve(table, {215}, fire_215);
    serve_range(table, 216, 219, fire_breath_216_219);
    serve(table, {220}, laser_220);
    serve(table, {221}, last_curse_221);
    serve(table, {222}, smoke_rings_222);
    serve(table, {223}, skill_hit_rings_223);
    serve(table, {224, 374}, fx_224);
    serve(table, {228}, knife_skill_228);
    serve(table, {229, 246}, knife_skill_229);
    serve(table, {230, 378}, knife_skill_230);
    serve(table, {233, 261}, lightning_volt_233);
    serve(table, {234}, spark_column_234);
    serve(table, {235, 247, 262}, fx_235);
    serve(table, {236, 263, 377}, fx_236);
    serve(table, {237, 327, 238, 328, 239, 329, 274, 275, 276}, arrows_237_239_274_276);
    serve(table, {241}, rotate_attack_241);
    serve(table, {242}, thunder_spiral_242);
    serve(table, {249}, thrusts_249);
    serve(table, {252}, slash_flash_252);
    serve(table, {253, 254}, sword_skill_253);
    serve(table, {255}, smoke_ring_255);
    serve(table, {264, 383}, fx_264);
    serve_range(table, 271, 273, arrow_271_273);
    serve(table, {278}, set_trap_278);
    serve(table, {279}, spider_web_279);
    serve(table, {280}, fx_280);
    serve(table, {281}, simple_heal_281);
    serve_range(table, 282, 283, ground_fire_282_283);
    serve(table, {284}, bubble_sprite_284);
    serve_range(table, 285, 286, orange_burst_285_286);
    serve(table, {287}, fx_287);
    serve(table, {288}, explode_288);
    serve(table, {289}, explode_289);
    serve(table, {290, 294}, fx_290);
    serve(table, {291}, hit_sparks_291);
    serve_range(table, 292, 293, impact_burst_292_293);
    serve_range(table, 295, 296, colour_burst_295_296);
    serve_range(table, 297, 299, palette_hit_297_299);
    serve_range(table, 300, 302, palette_hit_300_302);
}

} // namespace orvane::effect
