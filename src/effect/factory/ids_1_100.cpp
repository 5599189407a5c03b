// Numbered effects 1 to 100: explosions, smoke, rings and combo flashes, healing and cures,
// status marks, fire, ice, wind, hits, arrows, drains and the first elemental spells.
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/tween.h"

#include <algorithm>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

CEffect* explode_1(const request_t& r)
{
    catalogue().CExplode(r.position, r.scale, true, 0x8CC85032, 1, false, 0.5, std::max(1.3f, 0.3f * r.scale), 0.0f);
    return nullptr;
}

CEffect* smoke_puff_2(const request_t& r)
{
    catalogue().SpawnSmokePuff(r.position, r.scale);
    return nullptr;
}

CEffect* smoke_3(const request_t& r)
{
    catalogue().SpawnSmoke_3(r.position, r.scale);
    return nullptr;
}

CEffect* smoke_ball_4(const request_t& r)
{
    catalogue().SpawnSmokeBall(r.position);
    return nullptr;
}

CEffect* combo_5(const request_t& r)
{
    catalogue().SpawnCombo_5(r.position, r.variant, r.scale);
    return nullptr;
}

// Two white flashes, four rings in the variant's colour and two bursts of rays.
CEffect* combo_rings_6(const request_t& r)
{
    const std::uint32_t ring = ring_colours_6(r.variant);
    const float s = r.scale;
    SpawnBillboardEaseSqrt("effect06", 0.3, r.position, 2.0f * s, 0xC8FFFFFF, 5);
    SpawnBillboardEaseSqrt("effect06", 0.4, r.position, 3.0f * s, 0x96FFFFFF, 5);
    for (const float size : {1.5f, 2.0f, 2.5f, 3.0f})
        SpawnBillboardEaseSqrt("circle_11", 0.5, r.position, size * s, ring, 5);
    new efEffect::CConcentrate(r.position, 3.0f * s, 0.3f * s, ring, 5, 0.5, 0.02);
    new efEffect::CConcentrate(r.position, 5.0f * s, 0.2f * s, 0xC8FFFFFF, 5, 0.5, 0.03);
    return nullptr;
}

CEffect* combo_7_8(const request_t& r)
{
    auto& c = catalogue();
    if (r.id == 7) {
        c.CCombo(r.position, r.scale, 0x64C85050, 0x78C83232, 0, 5);
        c.CCombo(r.position, r.scale, 0x64000000, 0x78000000, 1, 2);
        c.SpawnBall02Trail(r.position, 0xC8C83232, r.scale, 5, 0.0);
    } else {
        c.CCombo(r.position, r.scale, 0x643232C8, 0x783232C8, 0, 5);
        c.CCombo(r.position, r.scale, 0x32FFFFFF, 0x3CFFFFFF, 1, 2);
        c.SpawnBall02Trail(r.position, 0xC83232C8, r.scale, 5, 0.0);
    }
    play_sound("ef082");
    play_sound("ef109");
    return nullptr;
}

CEffect* magic_squares_9(const request_t& r)
{
    auto& c = catalogue();
    play_sound("ef805");
    c.CMagicSquare(r.position, 0x286464C8, -1.0f, 1.3f * r.scale, 1.0);
    c.CMagicSquare(r.position, 0x506464C8, 1.0f, r.scale, 1.0);
    c.SpawnBall02Trail(r.position, 0xC83232C8, r.scale, 5, 0.0);
    c.SpawnBall02Trail(r.position, 0xC86464C8, r.scale, 5, 0.3);
    c.SpawnBall02Trail(r.position, 0xC86464C8, r.scale, 5, 0.6);
    return nullptr;
}

// Always on the units' overlay, whatever the caller chose; the switch is off afterwards.
CEffect* combo_overlay_10(const request_t& r)
{
    {
        EffectOverlayScope overlay;
        auto& c = catalogue();
        c.CCombo(r.position, r.scale, 0x64C85050, 0x78C83232, 0, 5);
        c.CCombo(r.position, r.scale, 0x64C86432, 0x78502814, 1, 5);
        c.SpawnBall02Trail(r.position, 0xC8C86432, r.scale, 5, 0.0);
    }
    EffectOverlay = false;
    play_sound("ef082");
    play_sound("ef109");
    return nullptr;
}

CEffect* ball_burst_11(const request_t& r)
{
    catalogue().SpawnBallBurstSized(r.position, 0xC8C86432, 1.5f * r.scale);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 1, 1.4f, 0.0);
    return nullptr;
}

CEffect* fx_12(const request_t& r)
{
    catalogue().SpawnFx_12(r.position, r.scale);
    return nullptr;
}

CEffect* fx_13(const request_t& r)
{
    catalogue().SpawnFx_13(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* fx_14(const request_t& r)
{
    catalogue().SpawnFx_14(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* fx_15(const request_t& r)
{
    catalogue().SpawnFx_15(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* fx_16(const request_t& r)
{
    catalogue().SpawnFx_16(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* fx_17(const request_t& r)
{
    catalogue().SpawnFx_17(r.position, r.scale);
    return nullptr;
}

CEffect* fx_18(const request_t& r)
{
    catalogue().SpawnFx_18(r.position, r.scale);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 2, 1.0f, 0.0);
    return nullptr;
}

// The arrow flies from the position over the midpoint raised by the second parameter; the
// object holds the "arrow01" mesh.
CEffect* arrow_19(const request_t& r)
{
    build_with_mesh(
        "arrow01",
        [](const request_t& q, D3DObject* mesh) {
            const D3DXVECTOR3 middle = raised((q.position + q.target) * 0.5f, q.param2.f);
            return catalogue().CProjectileInPlace(q.param1.f, q.position, middle, q.target, 1.5f * q.scale, mesh);
        },
        r);
    return nullptr;
}

CEffect* healing_20(const request_t& r)
{
    catalogue().SpawnHealing_20(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* healing_21_22(const request_t& r)
{
    if (r.id == 21)
        catalogue().CHealing(r.position, r.scale, r.param1.f, 1.0f, 0xC86464C8, 4, 0.0f);
    else
        catalogue().CHealing(r.position, r.scale, r.param1.f, 1.0f, 0xC86464C8, 6, 3.6f * r.scale);
    return nullptr;
}

CEffect* area_healing_23(const request_t& r)
{
    catalogue().SpawnAreaHealing_23(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* healing_24(const request_t& r)
{
    catalogue().SpawnHealing_24(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* revival_25(const request_t& r)
{
    catalogue().CRevival(r.position, truncated(r.param1.f), r.scale, true, r.scale);
    return nullptr;
}

CEffect* blood_burst_26(const request_t& r)
{
    catalogue().SpawnBloodBurst(r.position, r.scale / 3.0f);
    return nullptr;
}

CEffect* cure_27(const request_t& r)
{
    catalogue().SpawnCureBadStatus_27(r.position, r.scale);
    return nullptr;
}

CEffect* cure_28(const request_t& r)
{
    catalogue().SpawnCureBadStatus_28(r.position, r.scale);
    return nullptr;
}

CEffect* poison_29(const request_t& r)
{
    catalogue().SpawnBatPoison_29(r.position, r.scale);
    return nullptr;
}

CEffect* fx_30(const request_t& r)
{
    catalogue().SpawnFx_30(r.position, r.scale);
    return nullptr;
}

CEffect* fx_31(const request_t& r)
{
    catalogue().SpawnFx_31(r.position, r.scale);
    return nullptr;
}

CEffect* smoke_32(const request_t& r)
{
    catalogue().SpawnSmoke_32(r.position, r.scale);
    return nullptr;
}

CEffect* poison_34(const request_t& r)
{
    catalogue().CBatPoison(r.position, r.scale / 3.0f, 0.6f, 0xA0C86496, 0x78C86496, 5);
    play_sound("ef072");
    play_sound("ef098");
    return nullptr;
}

CEffect* fx_35(const request_t& r)
{
    catalogue().SpawnFx_35(r.position, r.scale, 1.1f * r.scale + 3.3f, 0.0);
    play_sound("ef073");
    play_sound("ef810");
    play_sound("ef098");
    return nullptr;
}

// A short blue ball of lightning at the unit.
CEffect* thunder_ball_36(const request_t& r)
{
    SpawnThunderBall(r.position, 3.0f * r.scale, 0.7f, true, 0.8);
    play_sound("ef153");
    play_sound("ef098");
    return nullptr;
}

CEffect* fail_item_37(const request_t& r)
{
    catalogue().CBatFailItem(r.position, r.scale / 3.0f, 0.8f, 0xA0B4B4B4);
    return nullptr;
}

CEffect* downer_38(const request_t& r)
{
    catalogue().CDowner(r.position, 0xC8969632, 3.0f, r.scale + 1.0f);
    return nullptr;
}

CEffect* downer_39(const request_t& r)
{
    catalogue().SpawnDowner_39(r.position, r.scale);
    return nullptr;
}

CEffect* downer_40(const request_t& r)
{
    catalogue().SpawnDowner_40(r.position, r.scale);
    return nullptr;
}

CEffect* upper_41(const request_t& r)
{
    catalogue().SpawnUpper_41(r.position, r.scale);
    return nullptr;
}

CEffect* upper_42(const request_t& r)
{
    catalogue().SpawnUpper_42(r.position, r.scale);
    return nullptr;
}

CEffect* upper_43_44(const request_t& r)
{
    catalogue().CUpper(r.position, r.id == 43 ? palette::purple : 0xC83232C8, 1.0f, true, 5, r.scale);
    return nullptr;
}

CEffect* upper_45(const request_t& r)
{
    catalogue().SpawnUpper_45(r.position, r.scale);
    return nullptr;
}

CEffect* molotov_46(const request_t& r)
{
    catalogue().SpawnMolotov_46(r.position, 3.0f);
    return nullptr;
}

CEffect* molotov_storm_47(const request_t& r)
{
    catalogue().SpawnMolotov_46(r.position, 3.0f);
    catalogue().CFireStorm(r.position, false, 1.6f);
    return nullptr;
}

CEffect* fx_48(const request_t& r)
{
    catalogue().SpawnFx_48(r.position, 0.6f, 0.9f, 0, 1, 4, 0.0);
    return nullptr;
}

CEffect* glaciation_49(const request_t& r)
{
    catalogue().CGlaciation(r.position, 0.6, 0.0, 1.0f);
    return nullptr;
}

CEffect* fx_50(const request_t& r)
{
    catalogue().SpawnFx_50(r.position, 1, 0);
    return nullptr;
}

// Blue lightning grids: 51 and 53 a diamond of 3 at scale 1.6 and 2, 52 and 54 the size from the
// first parameter (truncated), the request's scale and a diamond when the second is non-zero.
CEffect* fx_51_52(const request_t& r)
{
    if (r.id == 51)
        catalogue().SpawnFx_51(r.position, 3, 1.6f, true);
    else
        catalogue().SpawnFx_51(r.position, truncated(r.param1.f), r.scale, is_set(r.param2));
    return nullptr;
}

CEffect* fx_53_54(const request_t& r)
{
    if (r.id == 53)
        catalogue().SpawnFx_53(r.position, 3, 2.0f, true);
    else
        catalogue().SpawnFx_53(r.position, truncated(r.param1.f), r.scale, is_set(r.param2));
    return nullptr;
}

CEffect* rotate_hit_55(const request_t& r)
{
    catalogue().SpawnRotateHit_55(r.position, r.scale);
    return nullptr;
}

CEffect* crush_56(const request_t& r)
{
    catalogue().SpawnCrush_56(r.position, r.scale);
    return nullptr;
}

CEffect* wind_sonic_57(const request_t& r)
{
    catalogue().SpawnWindSonic_57(r.position, r.scale);
    return nullptr;
}

CEffect* wind_sonic_58(const request_t& r)
{
    catalogue().SpawnWindSonic_58(r.position, r.scale);
    return nullptr;
}

CEffect* tornado_59(const request_t& r)
{
    catalogue().CTornado(r.position, 10.8f, 36.0f);
    return nullptr;
}

CEffect* fire_60(const request_t& r)
{
    const float s = r.scale;
    catalogue().CFire(r.position, 3 * s / 6, 3 * s / 6, 0.45f * s / 6, 9 * s / 6, 13, 0xA06464C8, 0xC83232C8, true,
                      0.035, 1.4);
    play_sound("ef064");
    play_sound("ef228");
    play_fire_roar(r.scale);
    return nullptr;
}

CEffect* smoke_61(const request_t& r)
{
    catalogue().SpawnSmoke_61(r.position, 15.0f);
    return nullptr;
}

CEffect* thrust_62(const request_t& r)
{
    catalogue().SpawnHitThrust2_62(r.position, 15.0f, r.direction.x);
    return nullptr;
}

// A scale of 0 stands for 5.
CEffect* wind_blade_63(const request_t& r)
{
    catalogue().SpawnFx_63(r.position, r.target, or_default(r.scale, 5.0f), 1, 0, r.param1.f);
    return nullptr;
}

// The burst at the target, then three blades 0.1 s apart, each with its sound.
CEffect* wind_blades_64(const request_t& r)
{
    const float s = or_default(r.scale, 5.0f);
    catalogue().CReppa(r.target, s, r.param1.f);
    for (int i = 0; i < 3; ++i) {
        catalogue().SpawnFx_64(r.position, r.target, 0.8f * s, 0xC86464C8, r.param1.f, 0.1f * float(i));
        play_sound("ef907", 0.1 * i);
    }
    return nullptr;
}

CEffect* knife_burst_65(const request_t& r)
{
    catalogue().SpawnFx_65(r.position, 0xC86464C8, 7.0f, 0.0f);
    play_sound("sb022");
    return nullptr;
}

CEffect* knife_skill_66(const request_t& r)
{
    catalogue().SpawnKnifeSkill_66(r.position, 16, 8.0f, false, 0xA06464C8, 0.03);
    return nullptr;
}

// A pulsing blue glow under the strike, then the strike straight up.
CEffect* god_power_67(const request_t& r)
{
    const float size = 0.6f * r.scale;
    auto* glow = new CPrimitive(SBillboardDesc(r.position, size, size, 0, 0xFF6464C8, {0, 0, 1, 1}), 5, false,
                                D3DXVECTOR3(0, 1, 0), 1.0);
    if (RegisterPrimitiveTextured("ball_03", glow))
        glow->alphaTween = {&TweenEnvelope, &EaseLinear, 0.8f, 0.9f};
    catalogue().CGodPower(r.position, D3DXVECTOR3(0, 1, 0), 6, r.scale);
    return nullptr;
}

CEffect* projectile_68(const request_t& r)
{
    catalogue().SpawnProjectile_68(r.position, r.target, r.scale, r.param1.f);
    return nullptr;
}

CEffect* arrows_69_71(const request_t& r)
{
    auto& c = catalogue();
    const std::int32_t flag = is_set(r.param2);
    if (r.id == 69)
        c.SpawnArrow_69(r.position, r.target, r.scale, flag, r.param1.f);
    else if (r.id == 70)
        c.SpawnArrow_70(r.position, r.target, r.scale, flag, r.param1.f);
    else
        c.SpawnArrow_71(r.position, r.target, r.scale, flag, r.param1.f);
    return nullptr;
}

CEffect* drain_72(const request_t& r)
{
    catalogue().SpawnDrain_72(r.position, r.target, r.scale);
    return nullptr;
}

// The arrow that bursts on the target, over the midpoint raised by the second parameter.
CEffect* bursting_arrow_73(const request_t& r)
{
    const D3DXVECTOR3 apex = raised((r.position + r.target) * 0.5f, r.param2.f);
    catalogue().CProjectile(2, r.position, apex, r.target, 1.5f * r.scale, r.param1.f);
    return nullptr;
}

CEffect* arrow_arc_74(const request_t& r)
{
    catalogue().SpawnArrow_74(r.position, r.target, r.param2.f, r.scale, 0.0f, r.param1.f);
    return nullptr;
}

CEffect* arrow_arc_75(const request_t& r)
{
    catalogue().SpawnArrow_75(r.position, r.target, r.param2.f, r.scale, 0.0f, r.param1.f);
    return nullptr;
}

CEffect* arrow_arc_76(const request_t& r)
{
    catalogue().SpawnArrow_76(r.position, r.target, r.param2.f, r.scale, 0, r.param1.f);
    return nullptr;
}

// Two rings and a flash on the ground, then the explosion.
CEffect* explosion_77(const request_t& r)
{
    spawn_ground_rings(r.position, 3.0f * r.scale, 6.0f * r.scale);
    catalogue().CExplosion(r.position, true, 1.0f, 1, r.scale);
    return nullptr;
}

CEffect* fire_78(const request_t& r)
{
    catalogue().SpawnFire_78(r.position, r.target, r.param1.f);
    return nullptr;
}

CEffect* fire_79(const request_t& r)
{
    catalogue().SpawnFire_79(r.position, r.target, r.param1.f);
    return nullptr;
}

CEffect* hearts_80(const request_t& r)
{
    catalogue().SpawnHearts_80(r.position, r.scale);
    return nullptr;
}

CEffect* drain_81(const request_t& r)
{
    catalogue().SpawnDrain_81(r.position, r.target, r.scale, 0.0);
    return nullptr;
}

CEffect* drain_82(const request_t& r)
{
    catalogue().SpawnDrain_82(r.position, r.target, r.scale, 0.0);
    return nullptr;
}

CEffect* motes_83(const request_t& r)
{
    catalogue().SpawnFx_83(r.position, r.scale, palette::purple, 5);
    return nullptr;
}

// The spin, then eight impacts on the neighbours of a 3 x 3 grid of spacing 5, raised by a
// quarter of the scale, each turned at random (drawn in the order of the neighbours).
CEffect* rotate_hit_84(const request_t& r)
{
    catalogue().CRotateHit(r.position, 0xC86464C8, 0.3, r.scale);
    const float lift = r.scale / 4.0f;
    constexpr float offsets[8][2] = {{5, 5}, {5, 0}, {5, -5}, {-5, 5}, {-5, 0}, {-5, -5}, {0, 5}, {0, -5}};
    for (const auto& offset : offsets)
        catalogue().SpawnFx_13(r.position + D3DXVECTOR3(offset[0], lift, offset[1]), r.scale / 2.0f,
                               effect_turn * effect_unit());
    play_sound("ef810");
    play_sound("ef061");
    play_sound("ef014");
    return nullptr;
}

CEffect* upper_85_86(const request_t& r)
{
    catalogue().CUpper(r.position, 0xC8000000, 1.0f, true, r.id == 85 ? 5 : 2, r.scale);
    return nullptr;
}

CEffect* fx_87(const request_t& r)
{
    catalogue().SpawnFx_87(r.position, r.scale);
    return nullptr;
}

CEffect* crush_88(const request_t& r)
{
    catalogue().SpawnCrush_88(r.position);
    return nullptr;
}

CEffect* healing_cure_89(const request_t& r)
{
    catalogue().CHealing(r.position, r.scale, r.param1.f, 0.9f, 0xC86464C8, 0, 0.0f);
    catalogue().CCureBadStatus(r.position, 0x78FFFFFF, 1.0f, r.scale);
    return nullptr;
}

CEffect* thrust_90(const request_t& r)
{
    catalogue().SpawnHitThrust3_90(r.position, r.scale, 0.0, heading(r));
    return nullptr;
}

CEffect* healing_91(const request_t& r)
{
    catalogue().CHealing(r.position, r.scale, r.param1.f, 0.9f, 0xC8C86496, 0, 0.0f);
    return nullptr;
}

CEffect* poison_drain_92(const request_t& r)
{
    catalogue().SpawnBatPoison_29(r.position, 3.0f * r.scale);
    catalogue().SpawnDrain_81(r.position, r.target, r.scale, 0.0);
    return nullptr;
}

CEffect* spider_web_93(const request_t& r)
{
    catalogue().SpawnSpiderWeb_93(r.position, r.scale);
    return nullptr;
}

// Sounds of a poison spiral that lands after its delay.
void play_poison_spiral_sounds(double delay)
{
    play_sound("ef077c");
    for (const char* sound : {"ef807z", "ef063", "ef064", "ef098", "ef103"})
        play_sound(sound, delay);
}

CEffect* poison_spiral_94(const request_t& r)
{
    catalogue().SpawnBatPoison_94(r.position, r.scale, 4.0f * r.scale, 6.283185f, 0.9);
    play_poison_spiral_sounds(0.9);
    return nullptr;
}

CEffect* morning_shot_95(const request_t& r)
{
    catalogue().CMorningShot(r.position, 3.0f);
    return nullptr;
}

CEffect* fire_96(const request_t& r) { return catalogue().SpawnFx_96(r); }

CEffect* ground_flame_97(const request_t& r) { return catalogue().SpawnGroundFlame(r, palette::red, false); }

CEffect* special_fire_98(const request_t& r) { return catalogue().SpawnSpecialFire_98(r); }

CEffect* ice_needle_99(const request_t& r) { return catalogue().SpawnIceNeedle_99(r); }

// The blizzard one unit nearer than the position.
CEffect* blizzard_100(const request_t& r)
{
    play_sound("ef077b");
    play_sound("ef117c");
    play_sound("ef121");
    return catalogue().CBlizzard(r.position - D3DXVECTOR3(0, 0, 1), false, false, r.param1.f, r.startTime, r.scale,
                                 r.scale);
}

} // namespace

void serve_ids_1_to_100(effect_handler_table_t& table)
{
    serve(table, {1}, explode_1);
    serve(table, {2}, smoke_puff_2);
    serve(table, {3}, smoke_3);
    serve(table, {4}, smoke_ball_4);
    serve(table, {5}, combo_5);
    serve(table, {6}, combo_rings_6);
    serve_range(table, 7, 8, combo_7_8);
    serve(table, {9}, magic_squares_9);
    serve(table, {10}, combo_overlay_10);
    serve(table, {11}, ball_burst_11);
    serve(table, {12, 161}, fx_12);
    serve(table, {13}, fx_13);
    serve(table, {14}, fx_14);
    serve(table, {15}, fx_15);
    serve(table, {16}, fx_16);
    serve(table, {17}, fx_17);
    serve(table, {18}, fx_18);
    serve(table, {19}, arrow_19);
    serve(table, {20}, healing_20);
    serve_range(table, 21, 22, healing_21_22);
    serve(table, {23}, area_healing_23);
    serve(table, {24, 604}, healing_24);
    serve(table, {25}, revival_25);
    serve(table, {26}, blood_burst_26);
    serve(table, {27}, cure_27);
    serve(table, {28}, cure_28);
    serve(table, {29, 360}, poison_29);
    serve(table, {30, 361}, fx_30);
    serve(table, {31, 362}, fx_31);
    serve(table, {32, 33}, smoke_32);
    serve(table, {34}, poison_34);
    serve(table, {35}, fx_35);
    serve(table, {36}, thunder_ball_36);
    serve(table, {37}, fail_item_37);
    serve(table, {38}, downer_38);
    serve(table, {39, 355}, downer_39);
    serve(table, {40, 356}, downer_40);
    serve(table, {41}, upper_41);
    serve(table, {42}, upper_42);
    serve_range(table, 43, 44, upper_43_44);
    serve(table, {45, 148}, upper_45);
    serve(table, {46, 529}, molotov_46);
    serve(table, {47}, molotov_storm_47);
    serve(table, {48}, fx_48);
    serve(table, {49}, glaciation_49);
    serve(table, {50}, fx_50);
    serve_range(table, 51, 52, fx_51_52);
    serve_range(table, 53, 54, fx_53_54);
    serve(table, {55, 381}, rotate_hit_55);
    serve(table, {56, 380}, crush_56);
    serve(table, {57, 339}, wind_sonic_57);
    serve(table, {58, 340}, wind_sonic_58);
    serve(table, {59}, tornado_59);
    serve(table, {60}, fire_60);
    serve(table, {61}, smoke_61);
    serve(table, {62}, thrust_62);
    serve(table, {63}, wind_blade_63);
    serve(table, {64}, wind_blades_64);
    serve(table, {65}, knife_burst_65);
    serve(table, {66}, knife_skill_66);
    serve(table, {67}, god_power_67);
    serve(table, {68}, projectile_68);
    serve_range(table, 69, 71, arrows_69_71);
    serve(table, {72}, drain_72);
    serve(table, {73}, bursting_arrow_73);
    serve(table, {74, 225, 265, 324}, arrow_arc_74);
    serve(table, {75, 226, 245, 266, 325}, arrow_arc_75);
    serve(table, {76, 227, 267, 326, 379}, arrow_arc_76);
    serve(table, {77}, explosion_77);
    serve(table, {78}, fire_78);
    serve(table, {79}, fire_79);
    serve(table, {80}, hearts_80);
    serve(table, {81}, drain_81);
    serve(table, {82}, drain_82);
    serve(table, {83}, motes_83);
    serve(table, {84}, rotate_hit_84);
    serve_range(table, 85, 86, upper_85_86);
    serve(table, {87}, fx_87);
    serve(table, {88}, crush_88);
    serve(table, {89}, healing_cure_89);
    serve(table, {90}, thrust_90);
    serve(table, {91}, healing_91);
    serve(table, {92}, poison_drain_92);
    serve(table, {93}, spider_web_93);
    serve(table, {94}, poison_spiral_94);
    serve(table, {95}, morning_shot_95);
    serve(table, {96, 142}, fire_96);
    serve(table, {97}, ground_flame_97);
    serve(table, {98}, special_fire_98);
    serve(table, {99, 145}, ice_needle_99);
    serve(table, {100}, blizzard_100);
}

} // namespace orvane::effect
