// Numbered effects 480 to 600: smoke bursts, colour puffs and critical hits, healing, moving
// fire, fire bottles and ice, thunder, the characters' skills, cut-ins, holy rings and auras.
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/effect_shapes.h"

#include <algorithm>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

// Red, purple or yellow smoke of a factor; the larger ones with a blast.
CEffect* smoke_480_490(const request_t& r)
{
    struct smoke_t {
        std::int32_t id;
        float factor;
        std::uint32_t colour;
        int blasts;
    };
    constexpr smoke_t smokes[] = {
        {480, 4.0f, palette::red, 0},    {481, 8.0f, palette::red, 1},    {482, 13.0f, palette::red, 2},
        {483, 4.0f, palette::purple, 0}, {484, 8.0f, palette::purple, 1}, {485, 13.0f, palette::purple, 2},
        {486, 4.0f, palette::red, 0},    {489, 3.5f, palette::yellow, 0}, {490, 6.0f, palette::yellow, 1},
    };
    for (const smoke_t& smoke : smokes) {
        if (smoke.id != r.id)
            continue;
        catalogue().SpawnSmoke_480(r.position, smoke.factor, smoke.colour);
        if (smoke.blasts >= 1)
            play_sound("ef073");
        if (smoke.blasts >= 2)
            play_sound("ef803");
    }
    return nullptr;
}

// Five pieces: one at the position, two a step back and aside drifting outwards, two further
// aside drifting faster.
CEffect* pieces_487(const request_t& r)
{
    auto& c = catalogue();
    c.SpawnFx_487(r.position, 0.55f, D3DXVECTOR3(0, 0, 0));
    for (const float side : {-1.0f, 1.0f})
        c.SpawnFx_487(r.position + D3DXVECTOR3(side, 0, -1), 0.4f, D3DXVECTOR3(0.15f * side, 0, 0));
    for (const float side : {-1.0f, 1.0f})
        c.SpawnFx_487(r.position + D3DXVECTOR3(2.0f * side, 0, 0), 0.35f, D3DXVECTOR3(0.3f * side, 0, 0));
    return nullptr;
}

CEffect* thunder_ball_488(const request_t& r)
{
    catalogue().SpawnThunderBall_488(r.position, 3.0f);
    return nullptr;
}

// The blue pulse train; 564 with its extra sound.
CEffect* pulse_train_491_564(const request_t& r)
{
    catalogue().SpawnFx_491(r.position, r.scale, r.id == 564);
    return nullptr;
}

// A colour puff of two colours.
CEffect* puff_492_502(const request_t& r)
{
    struct puff_t {
        std::int32_t id;
        std::uint32_t colour, colour2;
    };
    constexpr puff_t puffs[] = {
        {492, 0xA032C832, 0x7832C832}, {493, 0xA0C86496, 0x78C86496}, {494, 0xA0C86432, 0x78C86432},
        {495, 0x78FFFFFF, 0x5AFFFFFF}, {496, 0xA0643296, 0x78643296}, {497, 0xA0505050, 0x78505050},
        {498, 0xA0C83232, 0x78C83232}, {501, 0xA0C85032, 0x78C85032}, {502, 0xA03232C8, 0x783232C8},
    };
    for (const puff_t& puff : puffs) {
        if (puff.id == r.id)
            catalogue().SpawnFx_492(r.position, r.scale / 3.0f, r.scale, puff.colour, puff.colour2, 5, 0.0f);
    }
    return nullptr;
}

CEffect* puff_499(const request_t& r)
{
    catalogue().SpawnFx_499(r.position, r.scale);
    return nullptr;
}

CEffect* puff_500(const request_t& r)
{
    catalogue().SpawnFx_500(r.position, r.scale);
    return nullptr;
}

CEffect* smoke_503(const request_t& r)
{
    catalogue().SpawnSmoke_503(r.position, r.scale);
    return nullptr;
}

CEffect* ball_burst_504(const request_t& r)
{
    catalogue().SpawnBallBurst(r.position, 0xC86464C8, r.scale, 0.0f, 0.0);
    return nullptr;
}

// The orange (505) or blue (506) ball burst with three slashes 0.1 s apart.
CEffect* slashed_burst_505_506(const request_t& r)
{
    const bool blue = r.id == 506;
    catalogue().SpawnBallBurst(r.position, blue ? 0xC86464C8 : 0xC8C86432, r.scale, 0.0f, 0.0);
    for (int i = 0; i < 3; ++i)
        catalogue().SpawnHitSlash(r.position, blue ? 0xF03232C8 : 0xF0C83232, 1.2f * r.scale, 12, 1.0f, 0.8, 0.1 * i);
    play_sound("sb005");
    return nullptr;
}

CEffect* critical_hit_507_508(const request_t& r)
{
    if (r.id == 507) {
        play_sound("ef933");
        catalogue().CCriticalHit(r.position, 1.0f, 0x7864B4DC, 0xA06464C8);
    } else {
        play_sound("sb023");
        play_sound("sb024");
        catalogue().CCriticalHit(r.position, 1.0f, 0x78C83232, 0xA0C83232);
    }
    return nullptr;
}

CEffect* thunder_ball_509(const request_t& r)
{
    catalogue().SpawnThunderBall_488(r.position, r.scale);
    return nullptr;
}

// The skill glow in the variant's colour (510) or a plain blue one (511): never smaller than a
// unit's circle, its walls four sizes high.
CEffect* skill_510_511(const request_t& r)
{
    const float size = std::max(3.0f, r.scale);
    if (r.id == 510) {
        catalogue().CSkill(r.position, colours_510(r.variant), size, 4.0f * size, 1.2);
        play_sound("ef802");
    } else {
        catalogue().CSkill(r.position, 0x006464C8, size, 4.0f * size, 1.0);
        play_sound("ef107");
    }
    return nullptr;
}

CEffect* magic_squares_512(const request_t& r)
{
    catalogue().CMagicSquare(r.position, 0x286464C8, -1.0f, 1.3f * r.scale, 1.0);
    catalogue().CMagicSquare(r.position, 0x506464C8, 1.0f, r.scale, 1.0);
    play_sound("ef805");
    return nullptr;
}

CEffect* blood_burst_513(const request_t& r)
{
    catalogue().SpawnBloodBurst(r.position, r.scale);
    return nullptr;
}

// Healing spirals of twice the scale's height in four colours, each small, medium and large.
CEffect* healing_514_525(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0xC8969632, 0xC86464C8, 0xC8643296, 0xC8C83296};
    const std::uint32_t colour = colours[(r.id - 514) / 3];
    const float s = r.scale;
    switch ((r.id - 514) % 3) {
    case 0:
        catalogue().CHealing(r.position, s, 2.0f * s, 0.9f, colour, 0, 0.0f);
        break;
    case 1:
        catalogue().CHealing(r.position, s, 2.0f * s, 1.0f, colour, 4, 0.0f);
        break;
    default:
        catalogue().CHealing(r.position, s, 2.0f * s, 1.0f, colour, 6, 3.6f * s);
        break;
    }
    return nullptr;
}

CEffect* move_fire_526_527(const request_t& r)
{
    catalogue().CMoveFire(r.position, r.target, r.id == 526 ? 0xA0C85032 : 0x786464C8, r.param1.f, r.scale);
    return nullptr;
}

CEffect* molotov_528(const request_t& r)
{
    catalogue().SpawnMolotov_333(r.position, 2.0f);
    return nullptr;
}

CEffect* molotov_529(const request_t& r)
{
    catalogue().SpawnMolotov_46(r.position, 3.0f);
    return nullptr;
}

CEffect* molotov_530(const request_t& r)
{
    catalogue().SpawnMolotov_335(r.position, 4.0f);
    return nullptr;
}

// Fire bombs of three sizes; the largest after blue rings and a flash, each larger one louder.
CEffect* fire_bomb_531_533(const request_t& r)
{
    auto& c = catalogue();
    if (r.id == 531) {
        c.CMolotov(r.position, 2.0f, 1.8f, 0.4f, 6.0f, 12, 0x786464C8, 0xC83232C8, 0.0f, 0.04, 1.2);
    } else if (r.id == 532) {
        c.CMolotov(r.position, 3.0f, 3.0f, 0.45f, 9.0f, 15, 0x786464C8, 0xC83232C8, 0.0f, 0.035, 1.4);
    } else {
        spawn_late_primitive("circle_11", 0.4, r.position, 16.8f, 0x646464C8, nullptr, 0.1);
        spawn_late_primitive("circle_11", 0.4, r.position, 16.8f, 0x646464C8, nullptr, 0.18);
        spawn_late_primitive("circle_04", 0.4, r.position, 24.0f, 0x64FFFFFF, nullptr, 0.1);
        c.CMolotov(r.position, 4.0f, 4.0f, 0.5f, 12.0f, 18, 0x786464C8, 0xC83232C8, 0.0f, 0.03, 1.6);
    }
    play_sound("ef063");
    play_sound("ef064");
    if (r.id >= 532)
        play_sound("ef704");
    if (r.id == 533)
        play_sound("ef703");
    return nullptr;
}

CEffect* ice_534_536(const request_t& r)
{
    struct ice_t {
        float size, reach;
    };
    constexpr ice_t ices[] = {{0.45f, 4.5f}, {0.6f, 5.5f}, {0.75f, 6.5f}};
    const ice_t& ice = ices[r.id - 534];
    catalogue().SpawnIce_534(r.position, r.direction.x, ice.size, ice.reach);
    return nullptr;
}

// Thunder from a height of 40 in three sizes, each with one more sound, heard before the storm starts.
CEffect* thunder_537_539(const request_t& r)
{
    struct thunder_t {
        float width, ring;
    };
    constexpr thunder_t thunders[] = {{0.65f, 0.65f}, {0.9f, 0.95f}, {1.25f, 1.35f}};
    const thunder_t& thunder = thunders[r.id - 537];
    play_sound("ef153");
    play_sound("ef931");
    if (r.id >= 538)
        play_sound("ef930");
    if (r.id == 539)
        play_sound("ef803");
    catalogue().CThunder(r.position, 40.0f, thunder.width, thunder.ring);
    return nullptr;
}

CEffect* selka_skill_540(const request_t& r)
{
    catalogue().SpawnSelkaSkill1_540(r.position);
    return nullptr;
}

// 614 is the gold slash.
CEffect* skill_541_614(const request_t& r)
{
    catalogue().SpawnFx_541(r.position, r.scale, r.id == 614);
    return nullptr;
}

CEffect* rotate_hit_542(const request_t& r)
{
    catalogue().SpawnRotateHit_542(r.position);
    return nullptr;
}

// Two novas 0.02 s apart.
CEffect* novas_543(const request_t& r)
{
    for (int i = 0; i < 2; ++i)
        catalogue().SpawnBallNova(r.position, 3.0f, 6.0f, 0.3, 0.0 - 0.02 * i, false);
    return nullptr;
}

// The rotating hit of a fixed size in blue (544) or red (548).
CEffect* rotate_hit_544_548(const request_t& r)
{
    if (r.id == 544) {
        catalogue().CRotateHit(r.position, 0xC86464C8, 0.3, 15.0f);
        play_sound("ef060");
        play_sound("ef061");
    } else {
        catalogue().CRotateHit(r.position, 0xC8C83232, 0.3, 15.0f);
    }
    play_sound("ef073");
    play_sound("ef810");
    return nullptr;
}

// 615 is the gold sparks.
CEffect* skill_545_615(const request_t& r)
{
    catalogue().SpawnFx_545(r.position, r.scale, r.id == 615);
    return nullptr;
}

// Blue rings and a flash of fixed sizes under the lightning burst, always of size 6.
CEffect* lightning_burst_546(const request_t& r)
{
    spawn_ring_billboards(r.position, 18.0f, 0x646464C8, 36.0f, 0x64FFFFFF);
    catalogue().CHoumeizan(r.position, 6.0f);
    return nullptr;
}

CEffect* rotate_hit_547(const request_t& r)
{
    catalogue().SpawnRotateHit_547(r.position);
    return nullptr;
}

// Lances along the heading of the facing, then the rotating hit.
CEffect* lance_hit_549(const request_t& r)
{
    catalogue().SpawnFx_549(r.position, heading(r), 0.05f);
    catalogue().SpawnRotateHit_547(r.position);
    return nullptr;
}

// The wave impact holds no assets of its own; its ring lies on the ground.
CEffect* wave_impact_550(const request_t& r)
{
    play_sound("ef073");
    catalogue().CWaveImpactInPlace(0.4, 0.1, r.position, r.scale, 0x4B6464C8, 0x5AC86432, 3, 1);
    SpawnCylinderModelEx(r.position, r.scale, 0x4B6464C8, 0x5AC86432, 1.0f, 0.4);
    return nullptr;
}

CEffect* dir_impact_551(const request_t& r)
{
    catalogue().CDirImpact(r.position, heading(r), 15.0f);
    return nullptr;
}

CEffect* rotate_hit_552(const request_t& r)
{
    catalogue().SpawnRotateHit_552(r.position, r.direction.x);
    return nullptr;
}

CEffect* skill_553(const request_t& r)
{
    catalogue().SpawnFx_553(r.position, r.scale);
    return nullptr;
}

// The fire blast along the facing; 613 with smoke.
CEffect* fire_blast_554_613(const request_t& r)
{
    catalogue().SpawnOlmineSkill7_554(r.position, r.id == 613, r.direction.x, r.scale);
    return nullptr;
}

// The plain cut-in of picture 10, 20 or, for 557, the first parameter read as a whole number.
CEffect* cut_in_555_557(const request_t& r)
{
    const std::int32_t picture = r.id == 555 ? 10 : r.id == 556 ? 20 : r.param1.i;
    catalogue().CCutIn(picture, -1, 0, 1.0f, D3DXVECTOR3(0, 0, 0), D3DXVECTOR2(1, 1), false, false);
    return nullptr;
}

CEffect* holy_ring_558_562(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0xC8FF4646, 0xC8DCDC28, 0xC8648CFF, 0xC8A028FF, 0xC8C8C8C8};
    catalogue().SpawnHolyRing_177(r.position, r.scale, colours[r.id - 558]);
    return nullptr;
}

CEffect* glaciation_563(const request_t& r)
{
    catalogue().CGlaciation(r.position, 0.6, 0.0, 0.5f);
    return nullptr;
}

CEffect* drain_565(const request_t& r)
{
    catalogue().SpawnDrain_565(r.position, r.target, r.scale, 0.0);
    return nullptr;
}

CEffect* rotate_blow_566(const request_t& r)
{
    catalogue().SpawnRotateHit_430(r.position, r.scale);
    catalogue().SpawnRotateBlow_205(r.position, 0.5f * r.scale);
    return nullptr;
}

CEffect* fire_storm_567(const request_t& r)
{
    catalogue().CFireStorm(r.position, false, r.scale / 7.0f);
    return nullptr;
}

CEffect* aura_568_570(const request_t& r)
{
    if (r.id == 568)
        catalogue().SpawnAuraRedParticle(r.position, r.scale, r.param1.f);
    else if (r.id == 569)
        catalogue().SpawnAuraSmokeParticle(r.position, r.scale, r.param1.f);
    else
        catalogue().SpawnAuraWateryParticle(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* aura_571(const request_t& r)
{
    catalogue().SpawnFx_571(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* aura_pulse_572(const request_t& r)
{
    catalogue().SpawnAuraPulseParticles(r.position, r.scale, r.param1.f, truncated(r.param2.f));
    return nullptr;
}

// The thrust along the heading the facing gives in the ground plane; 574 cold.
CEffect* thrust_573_574(const request_t& r)
{
    D3DXVECTOR3 unit = heading(r);
    D3DXVec3Normalize(&unit, &unit);
    catalogue().CHitThrust2(r.position, unit, r.id == 574, r.scale);
    return nullptr;
}

CEffect* god_power_575(const request_t& r)
{
    catalogue().CGodPower(r.position, heading(r), 2, r.scale);
    return nullptr;
}

CEffect* bubble_poison_576_577(const request_t& r)
{
    catalogue().CBubblePoison(r.position, heading(r), r.id == 576 ? 0xC832C832 : 0xC8C86432, r.scale);
    return nullptr;
}

// A grey ring on the ground a little up and smoke above it.
CEffect* ring_smoke_578(const request_t& r)
{
    SpawnCylinderModelEx(raised(r.position, 0.3f), 1.5f * r.scale, 0x80C8C8C8, 0x00C8C8C8, 1.0f, 0.5);
    catalogue().SpawnSmoke_578(raised(r.position, 3.0f), r.scale, 0xA0C8C8C8);
    play_sound("sb006");
    return nullptr;
}

CEffect* skill_579(const request_t& r)
{
    catalogue().SpawnFx_579(r.position, r.scale);
    return nullptr;
}

// Thirty-two novas walking twice round a square of half-side 10 in steps of 5, then the ring
// of novas at the position.
CEffect* nova_square_580(const request_t& r)
{
    constexpr float outline[16][2] = {{10, 0},   {10, -5},  {10, -10}, {5, -10}, {0, -10}, {-5, -10},
                                      {-10, -10}, {-10, -5}, {-10, 0},  {-10, 5}, {-10, 10}, {-5, 10},
                                      {0, 10},   {5, 10},   {10, 10},  {10, 5}};
    for (int i = 0; i < 32; ++i) {
        const float* offset = outline[i % 16];
        catalogue().SpawnBallNova(r.position + D3DXVECTOR3(offset[0], 0, offset[1]), 3.0f, 6.0f, 0.3,
                                  -(0.04 + 0.016 * i), false);
    }
    catalogue().SpawnRotateHit_542(r.position);
    return nullptr;
}

void play_double_poison_sounds()
{
    for (const char* sound : {"ef807z", "ef063", "ef064", "ef098", "ef103"})
        play_sound(sound);
}

// A dark poison mark and a violet one.
CEffect* double_poison_581(const request_t& r)
{
    catalogue().CBatPoison(r.position, r.scale / 3.0f, 0.6f, 0xA0000000, 0x78000000, 2);
    catalogue().CBatPoison(r.position, r.scale / 3.0f, 0.6f, 0xA0643296, 0x78643296, 5);
    play_double_poison_sounds();
    return nullptr;
}

// The same as two colour puffs.
CEffect* double_puff_582(const request_t& r)
{
    catalogue().SpawnFx_492(r.position, r.scale / 3.0f, r.scale, 0xA0000000, 0x78000000, 2, 0.0f);
    catalogue().SpawnFx_492(r.position, r.scale / 3.0f, r.scale, 0xA0643296, 0x78643296, 5, 0.0f);
    play_double_poison_sounds();
    return nullptr;
}

// The rainbow rings with two white ground rings.
CEffect* resonance_583(const request_t& r)
{
    catalogue().CResonanceInPlace(r.position, r.scale, 0);
    spawn_late_primitive("circle_11", 0.4, r.position, 4.0f * r.scale, 0x64FFFFFF, nullptr, 0.0);
    spawn_late_primitive("circle_11", 0.4, r.position, 4.0f * r.scale, 0x64FFFFFF, nullptr, 0.08);
    for (const char* sound : {"ef109", "ef805", "se910", "se911", "ef060", "ef073"})
        play_sound(sound);
    return nullptr;
}

// The golden spark hit twice, 0.15 s apart.
CEffect* spark_hits_584(const request_t& r)
{
    catalogue().SpawnFx_584(r.position, r.scale, 0.0f);
    catalogue().SpawnFx_584(r.position, r.scale, 0.15f);
    return nullptr;
}

// The wind blade's hit at the target, then violet petals over the target falling 5 below it.
CEffect* blade_petals_585(const request_t& r)
{
    catalogue().SpawnFx_63(r.position, r.target, 5.0f, 0, 0, r.param1.f);
    catalogue().SpawnSakura_585(r.target, 0.4f, 0xF0643296, 12.0f, 100, r.target.y - 5.0f, 1.5, r.param1.f);
    return nullptr;
}

CEffect* petal_blow_586(const request_t& r)
{
    catalogue().SpawnRotateBlow_586(r.position);
    return nullptr;
}

CEffect* petal_flurry_587(const request_t& r)
{
    catalogue().SpawnKnifeSkill_587(r.position);
    return nullptr;
}

CEffect* skill_588(const request_t& r)
{
    catalogue().SpawnFx_588(r.position, r.scale);
    return nullptr;
}

CEffect* skill_589(const request_t& r)
{
    catalogue().SpawnFx_589(r.position, r.scale);
    return nullptr;
}

CEffect* cut_in_590(const request_t& r)
{
    catalogue().SpawnCutIn_406(truncated(r.param1.f), truncated(r.param2.f), r.scale, truncated(r.direction.x), 1);
    return nullptr;
}

// Two counter-turning rings (the first at half alpha) and two bursts 0.5 s apart in the
// variant's colour.
CEffect* capture_591(const request_t& r)
{
    const std::uint32_t colour = colours_591(r.variant);
    play_sound("ef805");
    play_sound("ef70z2");
    catalogue().CHokaku(r.position, halved_alpha(colour), -1.0f, 1.0, 1.3f * r.scale);
    catalogue().CHokaku(r.position, colour, 1.0f, 1.0, 1.3f * r.scale);
    catalogue().SpawnFx_591(r.position, colour, r.scale, 0.0);
    catalogue().SpawnFx_591(r.position, colour, r.scale, 0.5);
    return nullptr;
}

// Red rings and a flash, the slash preset and a flash of the hit, then the rising hit.
CEffect* rising_hit_592(const request_t& r)
{
    spawn_ring_billboards(r.position, 2.0f * r.scale, 0x64C85032, 4.0f * r.scale, 0x64FFFFFF);
    catalogue().SpawnHitSlashPreset(r.position, r.scale, 0.0f, 0.0);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 2, 1.0f, 0.0);
    catalogue().CUpperHitEx2(r.position, r.scale, 0.0f);
    return nullptr;
}

CEffect* down_hit_593_594(const request_t& r)
{
    if (r.id == 593)
        catalogue().SpawnFx_15(r.position, r.scale, 0.0f);
    else
        catalogue().SpawnFx_16(r.position, r.scale, 0.0f);
    catalogue().CDownHitEx(r.position, 0.5f * r.scale);
    return nullptr;
}

CEffect* sword_flash_595_596(const request_t& r)
{
    catalogue().SpawnSwordFlash(r.position, true, r.scale, no_stroke, no_stroke, 3.0f, 0.0f, true, r.id == 595 ? 4 : 3,
                                0.0);
    return nullptr;
}

// Kind 2 at levels 1 to 3.
CEffect* kind_level_597_599(const request_t& r)
{
    catalogue().SpawnFx_597(r.position, r.scale, 2, r.id - 596);
    return nullptr;
}

CEffect* skill_600(const request_t& r)
{
    catalogue().SpawnFx_600(r.position, r.scale, r.param1.f);
    return nullptr;
}

} // namespace

void serve_ids_480_to_600(effect_handler_table_t& table)
{
    serve_range(table, 480, 486, smoke_480_490);
    serve(table, {487}, pieces_487);
    serve(table, {488}, thunder_ball_488);
    serve_range(table, 489, 490, smoke_480_490);
    serve(table, {491, 564}, pulse_train_491_564);
    serve_range(table, 492, 498, puff_492_502);
    serve(table, {499}, puff_499);
    serve(table, {500}, puff_500);
    serve_range(table, 501, 502, puff_492_502);
    serve(table, {503}, smoke_503);
    serve(table, {504}, ball_burst_504);
    serve_range(table, 505, 506, slashed_burst_505_506);
    serve_range(table, 507, 508, critical_hit_507_508);
    serve(table, {509}, thunder_ball_509);
    serve_range(table, 510, 511, skill_510_511);
    serve(table, {512}, magic_squares_512);
    serve(table, {513}, blood_burst_513);
    serve_range(table, 514, 525, healing_514_525);
    serve_range(table, 526, 527, move_fire_526_527);
    serve(table, {528}, molotov_528);
    serve(table, {529}, molotov_529);
    serve(table, {530}, molotov_530);
    serve_range(table, 531, 533, fire_bomb_531_533);
    serve_range(table, 534, 536, ice_534_536);
    serve_range(table, 537, 539, thunder_537_539);
    serve(table, {540}, selka_skill_540);
    serve(table, {541, 614}, skill_541_614);
    serve(table, {542}, rotate_hit_542);
    serve(table, {543}, novas_543);
    serve(table, {544, 548}, rotate_hit_544_548);
    serve(table, {545, 615}, skill_545_615);
    serve(table, {546}, lightning_burst_546);
    serve(table, {547}, rotate_hit_547);
    serve(table, {549}, lance_hit_549);
    serve(table, {550}, wave_impact_550);
    serve(table, {551}, dir_impact_551);
    serve(table, {552}, rotate_hit_552);
    serve(table, {553}, skill_553);
    serve(table, {554, 613}, fire_blast_554_613);
    serve_range(table, 555, 557, cut_in_555_557);
    serve_range(table, 558, 562, holy_ring_558_562);
    serve(table, {563}, glaciation_563);
    serve(table, {565}, drain_565);
    serve(table, {566}, rotate_blow_566);
    serve(table, {567}, fire_storm_567);
    serve_range(table, 568, 570, aura_568_570);
    serve(table, {571}, aura_571);
    serve(table, {572}, aura_pulse_572);
    serve_range(table, 573, 574, thrust_573_574);
    serve(table, {575}, god_power_575);
    serve_range(table, 576, 577, bubble_poison_576_577);
    serve(table, {578}, ring_smoke_578);
    serve(table, {579}, skill_579);
    serve(table, {580}, nova_square_580);
    serve(table, {581}, double_poison_581);
    serve(table, {582}, double_puff_582);
    serve(table, {583}, resonance_583);
    serve(table, {584}, spark_hits_584);
    serve(table, {585}, blade_petals_585);
    serve(table, {586}, petal_blow_586);
    serve(table, {587}, petal_flurry_587);
    serve(table, {588}, skill_588);
    serve(table, {589}, skill_589);
    serve(table, {590}, cut_in_590);
    serve(table, {591}, capture_591);
    serve(table, {592}, rising_hit_592);
    serve_range(table, 593, 594, down_hit_593_594);
    serve_range(table, 595, 596, sword_flash_595_596);
    serve_range(table, 597, 599, kind_level_597_599);
    serve(table, {600}, skill_600);
}

} // namespace orvane::effect
