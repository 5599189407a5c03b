// Numbered effects 359 to 479: marks and cures in new colours, then the large spells and the
// characters' specials, and the traps.
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>
#include <numbers>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

constexpr float pi = std::numbers::pi_v<float>;

CEffect* bubbles_363(const request_t& r)
{
    catalogue().SpawnBubbles(r.position, 0xA0C86496, r.scale, 60);
    play_sound("ef072");
    play_sound("ef098");
    play_sound("ef077b");
    return nullptr;
}

CEffect* fail_item_364(const request_t& r)
{
    catalogue().CBatFailItem(r.position, r.scale / 3.0f, 0.8f, 0xA0C86432);
    return nullptr;
}

CEffect* blind_365(const request_t& r)
{
    catalogue().CBatBlindInPlace(r.position, r.scale, 0xA0C86432, 0);
    play_sound("ef072");
    play_sound("ef103");
    play_sound("ef098");
    play_sound("ef077b");
    return nullptr;
}

CEffect* cure_366_371(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0xA032C832, 0xA0C86496, 0xA0C86432, 0xA0969632, 0xA064FA14, 0x78FFFFFF};
    catalogue().CCureBadStatus(r.position, colours[r.id - 366], 1.0f, r.scale);
    return nullptr;
}

// The dark column only when the first parameter is 0, its height from the second; the enchant
// sized by the second always, handed back.
CEffect* enchant_372(const request_t& r)
{
    if (r.param1.f == 0.0f)
        catalogue().CUpper(r.position, 0xC8000000, r.param2.f, true, 5, r.scale);
    return catalogue().CEffectEnchant(r.position, 0x64000000, r.param2.f * r.scale);
}

// White shards and two faint white rings, the second a little late.
CEffect* white_shards_373(const request_t& r)
{
    catalogue().SpawnHitShards(r.position, 0xC8FFFFFF, 0.6f * r.scale, 12, 1.0f, 0.8, 0.0);
    spawn_late_billboard("circle_11", 0.4, r.position, 1.5f * r.scale, 0x64FFFFFF, 5, 0.0);
    spawn_late_billboard("circle_11", 0.4, r.position, 1.5f * r.scale, 0x64FFFFFF, 5, 0.05);
    play_sound("sc015");
    return nullptr;
}

// The same fire and railgun as 98 and 104, not handed back.
CEffect* special_fire_382(const request_t& r)
{
    catalogue().SpawnSpecialFire_98(r);
    return nullptr;
}

CEffect* railgun_384(const request_t& r)
{
    catalogue().SpawnRailgun_104(r);
    return nullptr;
}

// Rings standing across the facing, two spark bursts and a red thrust along it.
CEffect* thrust_385(const request_t& r)
{
    const D3DXVECTOR3 facing = heading(r);
    const float s = r.scale;
    spawn_ground_circles(r.position, 2.0f * s, 0x64FF6446, 4.0f * s, 0x64C86432, &facing);
    catalogue().SpawnSparkBalls_255(r.position, 2.0f * s, 0);
    catalogue().SpawnSparkBalls_255(r.position, s, 0x00C83232);
    catalogue().CHitThrust3(r.position, facing, false, 0.5f * s);
    play_sound("ef704");
    play_sound("ef933");
    play_sound("ef061");
    play_sound("sb006");
    return nullptr;
}

// The big shear (the small one is 187's).
CEffect* concentrate_386(const request_t& r)
{
    catalogue().SpawnConcentrate_187(r.position, true, r.scale);
    return nullptr;
}

CEffect* concentrate_387(const request_t& r)
{
    catalogue().SpawnConcentrate_387(r.position, r.scale);
    return nullptr;
}

CEffect* circle_rise_388(const request_t& r)
{
    catalogue().SpawnCircleRise_388(r.position, r.scale);
    return nullptr;
}

CEffect* knife_skill_389(const request_t& r)
{
    catalogue().SpawnKnifeSkill_66(r.position, 24, 8.0f, true, 0xA06464C8, 0.03);
    return nullptr;
}

CEffect* healing_390(const request_t& r)
{
    catalogue().SpawnHealing_390(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* downer_391(const request_t& r)
{
    catalogue().SpawnDowner_391(r.position, r.scale);
    return nullptr;
}

// The healing, then two waves of leaves from the height of the first parameter, 0.2 s apart,
// spread 1.4 x 1.3 scales.
CEffect* healing_leaves_392(const request_t& r)
{
    catalogue().SpawnHealing_20(r.position, r.scale, r.param1.f);
    const D3DXVECTOR3 centre = raised(r.position, r.param1.f);
    for (int i = 0; i < 2; ++i)
        catalogue().CSakuraInPlace(0.0 - 0.2 * i, "leaf00", 3.0, centre, 0.5f, 0xD2FFFFFF, 1.4f * 1.3f * r.scale,
                                   truncated(13.0f * r.scale), 0, r.position.y, 2, true);
    return nullptr;
}

CEffect* sakura_393(const request_t& r)
{
    catalogue().SpawnSakura(r.position, r.scale, r.param1.f);
    return nullptr;
}

// A yellow fatal hit under a short white thunder ball.
CEffect* fatal_thunder_394(const request_t& r)
{
    catalogue().SpawnFatalHit(r.position, 0xC8969632, 0xC8969632, r.scale);
    SpawnThunderBall(r.position, 1.1f * r.scale + 7.0f, 0.7f, true, 0.5);
    play_sound("ef153");
    play_sound("ef098");
    return nullptr;
}

CEffect* smoke_395(const request_t& r)
{
    catalogue().SpawnSmoke_395(r.position, r.scale);
    return nullptr;
}

// Pale blue rings and a web picture around converging rays, then the web.
CEffect* spider_web_396(const request_t& r)
{
    const float s = r.scale;
    spawn_late_billboard("circle_11", 0.4, r.position, 2.0f * s, 0x6487CDEB, 5, 0.0);
    spawn_late_billboard("circle_11", 0.4, r.position, 2.0f * s, 0x6487CDEB, 5, 0.08);
    spawn_late_billboard("s_spiderweb", 0.6, r.position, 8.0f * s, 0x28FFFFFF, 5, 0.0);
    new efEffect::CConcentrate(r.position, 8.0f * s, 0.2f, 0x786464C8, 5, 0.15, 0.005);
    catalogue().SpawnSpiderWeb_93(r.position, r.scale);
    return nullptr;
}

// The poison spiral; when it closes after 1.3 s, a flash and six pairs of rings 0.1 s apart.
CEffect* poison_spiral_397(const request_t& r)
{
    const float s = r.scale;
    catalogue().SpawnBatPoison_94(r.position, s, 6.0f * s, 12.56637f, 1.3);
    spawn_late_billboard("circle_04", 0.4, r.position, 4.0f * s, 0xA0F0F0F0, 6, 1.3);
    for (int j = 0; j < 6; ++j) {
        spawn_late_billboard("circle_11", 0.6, r.position, 3.0f * s, 0xA0C8C8C8, 6, 1.3 + 0.1 * j);
        spawn_late_billboard("circle_11", 0.6, r.position, 3.0f * s, 0xA0643296, 2, 1.3 + 0.1 * j);
    }
    play_sound("ef077c");
    for (const char* sound : {"ef807z", "ef063", "ef064", "ef098", "ef103"})
        play_sound(sound, 1.3);
    return nullptr;
}

// The knife burst with a grey flash and dark converging rays.
CEffect* knife_burst_398(const request_t& r)
{
    catalogue().SpawnFx_159(r.position, r.scale);
    spawn_late_billboard("circle_04", 0.4, r.position, 4.0f * r.scale, 0xA0F0F0F0, 6, 0.0);
    new efEffect::CConcentrate(r.position, 8.0f * r.scale, 0.2f, 0xA0000000, 5, 0.15, 0.005);
    return nullptr;
}

// The wind blade's hit at the target, then the drain from the target back to the position.
CEffect* blade_drain_399(const request_t& r)
{
    catalogue().SpawnFx_63(r.position, r.target, 5.0f, 0, 0, r.param1.f);
    catalogue().SpawnDrain_82(r.target, r.position, 1.0f, r.param1.f);
    return nullptr;
}

CEffect* talvor_400(const request_t& r)
{
    catalogue().SpawnTalvor_400(r.position, r.target, r.scale, r.variant, r.param1.f);
    return nullptr;
}

CEffect* ground_shatter_401(const request_t& r)
{
    catalogue().SpawnFx_401(r.position, r.scale);
    return nullptr;
}

CEffect* flower_light_402(const request_t& r) { return catalogue().CFlowerLightInPlace(r.position, r.scale); }

CEffect* motes_403(const request_t& r)
{
    catalogue().SpawnFx_83(r.position, r.scale, 0xC8969632, 5);
    return nullptr;
}

// Debris and a green column that plays no sounds of its own.
CEffect* green_column_404(const request_t& r)
{
    catalogue().SpawnFx_404(r.position, 0.6f, r.scale, r.scale, 1.0, 0.0);
    catalogue().CUpper(r.position, 0xC864FA14, 1.0f, false, 5, 0.8f * r.scale);
    play_sound("ef064");
    play_sound("ef109");
    return nullptr;
}

// Three layers of debris 0.3 s apart, each higher and wider, rising streaks, then the column
// with its own sounds.
CEffect* green_column_405(const request_t& r)
{
    const float s = r.scale;
    for (int i = 0; i < 3; ++i) {
        const float spread = s + 0.1f * float(i);
        catalogue().SpawnFx_404(raised(r.position, 0.4f * s * float(i)), 0.6f, spread, spread, 1.0, 0.3 * i);
    }
    catalogue().SpawnFx_405(r.position, 0.4f, s, 0.0);
    catalogue().CUpper(r.position, 0xC864FA14, 1.0f, true, 5, s);
    return nullptr;
}

CEffect* cut_in_406(const request_t& r)
{
    catalogue().SpawnCutIn_406(truncated(r.param1.f), truncated(r.param2.f), r.scale, truncated(r.direction.x), 0);
    return nullptr;
}

CEffect* concentrate_407_408(const request_t& r)
{
    catalogue().SpawnConcentrate_407(r.position, r.variant);
    return nullptr;
}

// A nova and a crushing rock just below the position, the rock holding the "crush_break" mesh.
CEffect* crush_409(const request_t& r)
{
    catalogue().SpawnBallNova(r.position, 0.4f * r.scale, 0.8f * r.scale, 0.3, 0.0, true);
    build_with_mesh(
        "crush_break",
        [](const request_t& q, D3DObject* mesh) {
            const float k = 1.25f * q.scale / 12.0f;
            const D3DXVECTOR3 below(q.position.x, q.position.y - k, q.position.z);
            return catalogue().CCrush(below, D3DXVECTOR3(2.0f * k, 4.0f * k, 2.0f * k), mesh);
        },
        r);
    play_sound("ef060");
    play_sound("ef061");
    return nullptr;
}

CEffect* crush_410(const request_t& r)
{
    catalogue().SpawnCrush_410(r.position, r.scale, 0.0);
    play_sound("ef073");
    play_sound("ef810");
    play_sound("ef803");
    play_sound("ef806");
    return nullptr;
}

CEffect* crush_411(const request_t& r)
{
    catalogue().SpawnCrush_411(r.position, r.scale);
    return nullptr;
}

// A lightning grid of two rows (412) or four with the heavy sounds (413).
CEffect* lightning_grid_412_413(const request_t& r)
{
    const bool large = r.id == 413;
    catalogue().SpawnLightningVolt_412(r.position, 1.6f, large ? 4 : 2, 1, 1, 0.5f, 5, 0, 0.0);
    play_sound("ef153");
    play_sound("ef931");
    if (large) {
        play_sound("ef930b", 0.0, 95);
        play_sound("ef803");
    }
    return nullptr;
}

// An ice field at the position and eight smaller ones ten units around it.
CEffect* ice_fields_414(const request_t& r)
{
    catalogue().SpawnFx_48(r.position, 0.6f, 0.9f, 0, 1, 4, 0.0);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * pi / 4.0f;
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(10.0f * std::cos(a), 0.0f, 10.0f * std::sin(a));
        catalogue().SpawnFx_48(point, 0.3f, 0.9f, 0, 1, 4, 0.0);
    }
    play_sound("ef806");
    play_sound("ef803");
    for (const char* sound : {"ef095", "ef376", "ef806", "ef803"})
        play_sound(sound, 0.8);
    return nullptr;
}

CEffect* magic_circle_415(const request_t& r)
{
    catalogue().SpawnMagicCircle_415(r.position, r.scale);
    return nullptr;
}

CEffect* revival_416_418(const request_t& r)
{
    struct revival_t {
        std::int32_t bursts;
        float cross_size;
    };
    constexpr revival_t revivals[] = {{3, 0.0f}, {4, 2.0f}, {8, 3.0f}};
    const revival_t& revival = revivals[r.id - 416];
    catalogue().CRevival(r.position, revival.bursts, revival.cross_size, true, r.scale);
    return nullptr;
}

CEffect* world_end_419_420(const request_t& r)
{
    if (r.id == 419)
        catalogue().CWorldEnd(r.position, 0x00A0D2F0, 0x00FFFFFF, 1.5f);
    else
        catalogue().CWorldEnd(r.position, 0x00141450, 0, 1.5f);
    return nullptr;
}

CEffect* cure_421(const request_t& r)
{
    catalogue().SpawnCureBadStatus_421(r.position, r.scale);
    return nullptr;
}

CEffect* curse_rain_422(const request_t& r)
{
    catalogue().SpawnCurseRain(r.position, r.scale);
    return nullptr;
}

CEffect* upper_423(const request_t& r)
{
    catalogue().SpawnUpper_423(r.position, r.scale);
    return nullptr;
}

CEffect* galaxy_ball_424(const request_t& r)
{
    catalogue().SpawnGalaxyBall(r.position, r.scale, true, 3.0);
    return nullptr;
}

CEffect* iceberg_425(const request_t& r)
{
    catalogue().CIceberg(r.position, D3DXVECTOR3(0.7f, 0.25f, 0.7f) * r.scale, 0.35f * r.scale);
    return nullptr;
}

CEffect* catastrophe_426(const request_t& r)
{
    catalogue().CCatastrophe(r.position, 0.4f * r.scale);
    return nullptr;
}

CEffect* tempest_427(const request_t& r)
{
    catalogue().CTempest(r.position, 0.6f * r.scale);
    return nullptr;
}

CEffect* concentrate_428(const request_t& r)
{
    catalogue().SpawnConcentrate_428(r.position, r.scale, 1);
    return nullptr;
}

CEffect* talvor_429(const request_t& r)
{
    catalogue().SpawnTalvor(r.position, r.scale);
    return nullptr;
}

// Five half-size impacts in a row along z a quarter scale up, then the rotating hit.
CEffect* impact_row_430(const request_t& r)
{
    const float q = r.scale / 4.0f;
    for (const float z : {0.0f, 5.0f, -5.0f, 10.0f, -10.0f})
        catalogue().SpawnFx_430(r.position + D3DXVECTOR3(0.0f, q, z), 0.5f * r.scale);
    catalogue().SpawnRotateHit_430(r.position, r.scale);
    return nullptr;
}

CEffect* impact_431(const request_t& r)
{
    catalogue().SpawnFx_430(r.position, r.scale);
    return nullptr;
}

CEffect* rotate_hit_432(const request_t& r)
{
    catalogue().SpawnRotateHit_430(r.position, r.scale);
    return nullptr;
}

CEffect* skill_hit_433(const request_t& r)
{
    catalogue().SpawnSkillHit10_433(r.position, r.scale);
    return nullptr;
}

CEffect* slash_flash_434(const request_t& r)
{
    catalogue().SpawnFx_144(r.position, false, r.scale, 180.0f, 0.0f, 3.0f, 0.0f, 1, 1);
    return nullptr;
}

// Four waves of violet rings and grey discs 0.05 s apart, two white flashes, then two knife
// bursts.
CEffect* knife_burst_435(const request_t& r)
{
    const float s = r.scale;
    for (int i = 0; i < 4; ++i) {
        spawn_late_billboard("circle_11", 0.4, r.position, 3.0f * s, 0x50644BC8, 5, 0.05 * i);
        spawn_late_billboard("circle_02", 0.4, r.position, 3.0f * s, 0x80808080, 6, 0.05 * i);
    }
    for (int i = 0; i < 2; ++i)
        spawn_late_billboard("circle_04", 0.4, r.position, 4.6f * s, 0x50FFFFFF, 5, 0.08 * i);
    for (int i = 0; i < 2; ++i)
        catalogue().SpawnKnifeSkill_435(r.position, 0xC8643296, s, 7.5f * s, -1.570796f);
    play_sound("ef908");
    play_sound("ef909");
    play_sound("ef933");
    play_sound("ef044");
    return nullptr;
}

// The spear hangs behind and above the thrower (a random extra height) before it is hurled.
CEffect* fire_spear_436(const request_t& r)
{
    D3DXVECTOR3 flat = r.target - r.position;
    flat.y = 0.0f;
    D3DXVECTOR3 away(0, 0, 0);
    if (D3DXVec3LengthSq(&flat) > 0.0f)
        D3DXVec3Normalize(&away, &flat);
    const D3DXVECTOR3 apex = r.position - away * 5.75f + D3DXVECTOR3(0.0f, 4.5f + 2.0f * effect_unit(), 0.0f);
    catalogue().CFireSpear("spear_p", r.position, apex, r.target, 5.0f, 0.0f, 3, 0.5, 0.5, 0.25, -1.0);
    play_sound("ef075b");
    play_sound("ef109b");
    return nullptr;
}

CEffect* violet_hit_437(const request_t& r)
{
    const float s = r.scale;
    auto& c = catalogue();
    c.SpawnHitRing(r.position, 0xC8C86496, 0.1f, s, 1.0, 0.0);
    c.SpawnShineFlash(r.position, 0x00C86496, 1.5f * s, 0x00C83232, 0.2, 0.0);
    c.SpawnShineFlash(r.position, 0x00C86496, 2.0f * s, 0x00C83232, 0.2, 0.0);
    c.SpawnHitSlash(r.position, 0xF028143C, 1.2f * s, 12, 1.0f, 0.8, 0.0);
    c.SpawnCircleFlash(r.position, 0xF0643296, s, 2, 1.0f, 0.0);
    return nullptr;
}

CEffect* fire_spear_438(const request_t& r)
{
    catalogue().SpawnFireSpear_438(r.position, r.scale);
    return nullptr;
}

CEffect* fire_spear_439(const request_t& r)
{
    catalogue().SpawnFireSpear_439(r.position, r.target, r.scale);
    return nullptr;
}

CEffect* fire_spear_440(const request_t& r)
{
    catalogue().SpawnFireSpear_440(r.position, r.target, r.scale);
    return nullptr;
}

CEffect* wind_burst_441(const request_t& r)
{
    catalogue().SpawnFx_441(r.position, r.scale, 0xC8C85032, 3, 3.2f, 0.0f);
    play_sound("sb021");
    play_sound("ef908");
    play_sound("ef909");
    play_sound("ef044");
    return nullptr;
}

// Two red flashes and white converging rays before a larger orange wind burst.
CEffect* wind_burst_442(const request_t& r)
{
    spawn_charge_glow(r.position, r.scale);
    catalogue().SpawnFx_441(r.position, r.scale, 0xC8C86432, 5, 3.2f, 0.0f);
    for (const char* sound : {"sb022", "ef908", "ef909", "ef933", "ef044", "ef703"})
        play_sound(sound);
    return nullptr;
}

CEffect* wind_spiral_443(const request_t& r)
{
    catalogue().SpawnWindSpiral(r.position, r.scale, 3.2f);
    play_sound("sb021");
    play_sound("ef908");
    play_sound("ef909");
    play_sound("ef044");
    return nullptr;
}

CEffect* concentrate_444(const request_t& r)
{
    catalogue().SpawnConcentrate_444(r.position, r.param1.f, r.scale);
    return nullptr;
}

// The point i sixths of a turn round the target at a scale's distance, at a fixed height.
D3DXVECTOR3 round_target(const request_t& r, int i, float height)
{
    const float a = float(i) * pi / 3.0f;
    return D3DXVECTOR3(r.target.x + r.scale * std::cos(a), height, r.target.z + r.scale * std::sin(a));
}

// Six talismans spin out to a ring round the target at height 3.
CEffect* talisman_hold_445(const request_t& r)
{
    for (int i = 0; i < 6; ++i)
        catalogue().CMorvekHold(r.position, round_target(r, i, 3.0f), 1.0f, 0.0f, 0.3, 1.5);
    play_sound("ef037");
    play_sound("ef044");
    return nullptr;
}

CEffect* talisman_hearts_446(const request_t& r)
{
    catalogue().SpawnMorvekSexy(r.position, r.scale);
    return nullptr;
}

// Six talismans round the target and a seventh above it, all at height 12, facing the axis of
// the throw.
CEffect* talisman_thunder_447(const request_t& r)
{
    const float yaw = snapped_yaw(r.position, r.target);
    for (int i = 0; i < 6; ++i)
        catalogue().CMorvekGourai(r.position, round_target(r, i, 12.0f), 1.0f, yaw, 0.3, 1.7);
    catalogue().CMorvekGourai(r.position, D3DXVECTOR3(r.target.x, 12.0f, r.target.z), 1.0f, yaw, 0.3, 1.7);
    play_sound("ef933");
    return nullptr;
}

CEffect* thrown_spear_448_449(const request_t& r)
{
    catalogue().SpawnFireSpear_448(r.id == 448 ? "spear_n" : "sword_n", r.position, r.target);
    return nullptr;
}

CEffect* talisman_throw_450(const request_t& r)
{
    catalogue().CMorvekAttack(r.position, r.target, 1.0f, snapped_yaw(r.position, r.target), 0.3);
    play_sound("ef037");
    return nullptr;
}

CEffect* shard_burst_451_452(const request_t& r)
{
    if (r.id == 451)
        spawn_shard_burst(r, {0x8C32C832, 0xC832C832, 0x8C64FA14, 0xF0145014});
    else
        spawn_shard_burst(r, {0x8C969632, 0xC8969632, 0x8CC86432, 0xF03C3C14});
    return nullptr;
}

CEffect* motes_453(const request_t& r)
{
    catalogue().SpawnFx_83(r.position, r.scale, 0xC8C83232, 5);
    play_sound("ef098");
    return nullptr;
}

CEffect* green_impact_454(const request_t& r)
{
    const float s = r.scale;
    auto& c = catalogue();
    c.SpawnImpactBurst(r.position, 0x8C32C832, s, 2.199115f, 0xC832C832, 1.0f, true, 0.0);
    c.SpawnBallPrimitives(r.position, 0x8C32C832, 0.15f, 1.1f * s, 8, 0.6, 0.0);
    c.SpawnHitSlash(r.position, 0xF0145014, 1.2f * s, 12, 0.5f, 0.8, 0.0);
    c.SpawnCircleFlash(r.position, 0xC832C832, s, 2, 1.0f, 0.0);
    play_sound("sb021");
    return nullptr;
}

// Five hits 0.07 s apart, each but the first a scale away in a random direction.
CEffect* five_hits_455(const request_t& r)
{
    const float s = r.scale;
    auto& c = catalogue();
    for (int i = 0; i < 5; ++i) {
        D3DXVECTOR3 point = r.position;
        if (i > 0) {
            D3DXVECTOR3 direction;
            RandomDirection(&direction);
            point += direction * s;
        }
        const double delay = 0.07 * i;
        c.SpawnImpactBurst(point, 0xA0C85032, s, effect_unit() * effect_turn, 0xDCC85032, 1.2f, true, delay);
        c.SpawnBallPrimitives(point, 0x8CC86432, 0.15f, 1.1f * s, 8, 0.6, delay);
        c.SpawnCircleFlash(point, 0xDCC85032, s, 1, 1.0f, delay);
        play_sound("sb020", delay);
    }
    return nullptr;
}

// The red rotating hit 0.2 s late with its sounds, after a cross impact (456) or a charge (457)
// and a diamond of novas.
CEffect* nova_strike_456_457(const request_t& r)
{
    const bool charged = r.id == 457;
    if (charged) {
        catalogue().SpawnConcentrate_387(r.position, 7.0f);
        catalogue().SpawnFx_456(r.position, r.scale, 4, 0.2);
    } else {
        catalogue().SpawnConcentrate_456(r.position, false, 7.0f, false);
        catalogue().SpawnFx_456(r.position, r.scale, 3, 0.2);
    }
    start_late(catalogue().CRotateHit(r.position, 0xC8C85032, 0.3, 1.2f * r.scale), 0.2);
    for (const char* sound : {"ef060", "ef061", "ef073", "ef810"})
        play_sound(sound, 0.2);
    if (charged) {
        play_sound("ef803", 0.2);
        play_sound("ef806", 0.2);
    }
    return nullptr;
}

// A silent red column and a sounding one, then two smoke rings.
CEffect* columns_smoke_458(const request_t& r)
{
    catalogue().CUpper(r.position, 0xC8C83232, 1.0f, false, 5, r.scale);
    catalogue().CUpper(r.position, 0xC8C85032, 1.0f, true, 5, r.scale);
    for (int i = 0; i < 2; ++i)
        catalogue().SpawnSmoke_140(r.position, 2.0f * r.scale, 0xA0F0F0F0, nullptr, 0.4);
    return nullptr;
}

CEffect* dark_magic_459(const request_t& r)
{
    catalogue().CDarkMagic(r.position, 2.5f * r.scale, 1, 16, 0, 1.0);
    return nullptr;
}

CEffect* upper_460(const request_t& r)
{
    catalogue().SpawnUpper_460(r.position, r.scale);
    return nullptr;
}

// The burst of 11 in the variant's colours, with red slashes.
CEffect* variant_burst_461(const request_t& r)
{
    const float s = r.scale;
    catalogue().SpawnBallBurstSized(r.position, first_colours_461(r.variant), 1.5f * s);
    catalogue().SpawnCircleFlash(r.position, second_colours_461(r.variant), s, 1, 1.4f, 0.0);
    catalogue().SpawnHitSlash(r.position, 0xF0C85032, 1.2f * s, 12, 1.0f, 0.8, 0.0);
    return nullptr;
}

CEffect* fire_breath_462(const request_t& r)
{
    catalogue().SpawnFireBreath(r.position, r.target, r.scale, r.variant, r.param1.f);
    return nullptr;
}

// Seven pillars on a circle of radius 15 round the position and one on it, all a second late.
CEffect* pillars_463(const request_t& r)
{
    for (int i = 0; i < 7; ++i) {
        const float a = float(i) * 2.0f * pi / 7.0f;
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(15.0f * std::cos(a), 0.0f, 15.0f * std::sin(a));
        start_late(catalogue().CVeyraSkill7(point, true, 1.0, r.scale), 1.0);
    }
    start_late(catalogue().CVeyraSkill7(r.position, true, 1.0, r.scale), 1.0);
    play_sound("ef077");
    play_sound("ef146b", 1.0);
    play_sound("ef930b", 1.0);
    return nullptr;
}

// Violet and dark motes, then seven passes 0.1 s apart of four swirls each (violet and dark,
// each large and small), with random lifetimes and sizes.
CEffect* dark_whirl_464(const request_t& r)
{
    const float s = r.scale;
    catalogue().SpawnFx_83(r.position, s, 0xC8643296, 5);
    catalogue().SpawnFx_83(r.position, s, 0xC8000000, 2);
    for (int i = 0; i < 7; ++i) {
        const double lifetime = 0.7 + 0.2 * effect_unit();
        const float reach = 1.6f * s * (0.8f + 0.4f * effect_unit());
        struct swirl_t {
            std::uint32_t colour;
            float group;
        };
        for (const swirl_t swirl : {swirl_t{0x50643296, 5.0f}, swirl_t{0x50000000, 2.0f}}) {
            start_late(catalogue().SpawnWindSwirl(r.position, swirl.colour, lifetime, 0.4f * reach, reach, swirl.group),
                       0.1 * i);
            start_late(catalogue().SpawnWindSwirl(r.position, swirl.colour, lifetime, 0.2f * reach, 0.7f * reach,
                                                  swirl.group),
                       0.1 * i);
        }
    }
    play_sound("ef212");
    play_sound("ef213");
    return nullptr;
}

CEffect* explode_465(const request_t& r)
{
    catalogue().SpawnExplode_465(r.position, r.scale);
    return nullptr;
}

CEffect* wind_blast_466(const request_t& r)
{
    catalogue().SpawnWindBlast(r.position, r.scale);
    return nullptr;
}

CEffect* blood_drop_467(const request_t& r)
{
    catalogue().SpawnBloodDrop(r.position, r.scale);
    return nullptr;
}

CEffect* sword_flash_468(const request_t& r)
{
    catalogue().SpawnSwordFlash(r.position, true, r.scale, no_stroke, no_stroke, 3.0f, 2.0f * r.scale, true, 4, 0.0);
    return nullptr;
}

// The trap mark, handed back unregistered.
CEffect* trap_469_479(const request_t& r)
{
    struct trap_t {
        std::uint32_t colour;
        std::int32_t crosses, domes;
    };
    constexpr trap_t traps[] = {
        {0xB4F01414, 0, 0}, {0x6400FF00, 0, 0}, {0x64FFFF00, 0, 0}, {0x78000000, 0, 0},
        {0xF02828FF, 1, 0}, {0xF01E30FF, 1, 0}, {0xF02A1EFF, 1, 0}, {0xF03C14F0, 1, 0},
        {0xF01450F0, 1, 0}, {0x64FFFFFF, 0, 0}, {0x64FFFFFF, 0, 1},
    };
    const trap_t& trap = traps[r.id - 469];
    return catalogue().CTrap(r.position, trap.colour, trap.crosses, trap.domes, r.scale);
}

} // namespace

void serve_ids_359_to_479(effect_handler_table_t& table)
{
    serve(table, {363}, bubbles_363);
    serve(table, {364}, fail_item_364);
    serve(table, {365}, blind_365);
    serve_range(table, 366, 371, cure_366_371);
    serve(table, {372}, enchant_372);
    serve(table, {373}, white_shards_373);
    serve(table, {382}, special_fire_382);
    serve(table, {384}, railgun_384);
    serve(table, {385}, thrust_385);
    serve(table, {386}, concentrate_386);
    serve(table, {387}, concentrate_387);
    serve(table, {388}, circle_rise_388);
    serve(table, {389}, knife_skill_389);
    serve(table, {390}, healing_390);
    serve(table, {391}, downer_391);
    serve(table, {392}, healing_leaves_392);
    serve(table, {393}, sakura_393);
    serve(table, {394}, fatal_thunder_394);
    serve(table, {395}, smoke_395);
    serve(table, {396}, spider_web_396);
    serve(table, {397}, poison_spiral_397);
    serve(table, {398}, knife_burst_398);
    serve(table, {399}, blade_drain_399);
    serve(table, {400}, talvor_400);
    serve(table, {401}, ground_shatter_401);
    serve(table, {402}, flower_light_402);
    serve(table, {403}, motes_403);
    serve(table, {404}, green_column_404);
    serve(table, {405}, green_column_405);
    serve(table, {406}, cut_in_406);
    serve_range(table, 407, 408, concentrate_407_408);
    serve(table, {409}, crush_409);
    serve(table, {410}, crush_410);
    serve(table, {411}, crush_411);
    serve_range(table, 412, 413, lightning_grid_412_413);
    serve(table, {414}, ice_fields_414);
    serve(table, {415}, magic_circle_415);
    serve_range(table, 416, 418, revival_416_418);
    serve_range(table, 419, 420, world_end_419_420);
    serve(table, {421}, cure_421);
    serve(table, {422}, curse_rain_422);
    serve(table, {423}, upper_423);
    serve(table, {424}, galaxy_ball_424);
    serve(table, {425}, iceberg_425);
    serve(table, {426}, catastrophe_426);
    serve(table, {427}, tempest_427);
    serve(table, {428}, concentrate_428);
    serve(table, {429}, talvor_429);
    serve(table, {430}, impact_row_430);
    serve(table, {431}, impact_431);
    serve(table, {432}, rotate_hit_432);
    serve(table, {433}, skill_hit_433);
    serve(table, {434}, slash_flash_434);
    serve(table, {435}, knife_burst_435);
    serve(table, {436}, fire_spear_436);
    serve(table, {437}, violet_hit_437);
    serve(table, {438}, fire_spear_438);
    serve(table, {439}, fire_spear_439);
    serve(table, {440}, fire_spear_440);
    serve(table, {441}, wind_burst_441);
    serve(table, {442}, wind_burst_442);
    serve(table, {443}, wind_spiral_443);
    serve(table, {444}, concentrate_444);
    serve(table, {445}, talisman_hold_445);
    serve(table, {446}, talisman_hearts_446);
    serve(table, {447}, talisman_thunder_447);
    serve_range(table, 448, 449, thrown_spear_448_449);
    serve(table, {450}, talisman_throw_450);
    serve_range(table, 451, 452, shard_burst_451_452);
    serve(table, {453}, motes_453);
    serve(table, {454}, green_impact_454);
    serve(table, {455}, five_hits_455);
    serve_range(table, 456, 457, nova_strike_456_457);
    serve(table, {458}, columns_smoke_458);
    serve(table, {459}, dark_magic_459);
    serve(table, {460}, upper_460);
    serve(table, {461}, variant_burst_461);
    serve(table, {462}, fire_breath_462);
    serve(table, {463}, pillars_463);
    serve(table, {464}, dark_whirl_464);
    serve(table, {465}, explode_465);
    serve(table, {466}, wind_blast_466);
    serve(table, {467}, blood_drop_467);
    serve(table, {468}, sword_flash_468);
    serve_range(table, 469, 479, trap_469_479);
}

} // namespace orvane::effect
