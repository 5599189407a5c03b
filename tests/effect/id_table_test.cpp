// The numbered effects against their table: per id the catalogue calls in order with their
// values, the sounds with their delays and volumes, the engine's own parts it builds, and the
// effect it answers. The expected rows are written out here from the effect table, one by one.
#include "effect/factory/factory_sounds.h"
#include "effect/factory/play_effect.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/concentrate.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/vertex_mgr.h"
#include "probe_particle.h"
#include "recording_catalogue.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <set>

namespace orvane::test {
namespace {

std::vector<std::string> heard;

std::int32_t record_sound(const std::string& id, std::int32_t volumePercent, double delaySeconds)
{
    char text[96];
    if (delaySeconds == 0 && volumePercent == 100)
        std::snprintf(text, sizeof text, "%s", id.c_str());
    else
        std::snprintf(text, sizeof text, "%s after %g at %d", id.c_str(), delaySeconds, volumePercent);
    heard.push_back(text);
    return 1;
}

// The engine's own parts left behind: particles by kind, draw group and colour, and the ray
// bursts and lightning balls with their values.
std::vector<std::string> engine_parts()
{
    std::vector<std::string> parts;
    char text[160];
    for (CVertexMgr* batch : VertexMgrTable) {
        if (!batch)
            continue;
        for (const CBillboard* particle : batch->particles) {
            if (!particle)
                continue;
            std::snprintf(text, sizeof text, "%s g%d 0x%08X %g s", dynamic_cast<const CPrimitive*>(particle) ? "primitive" : "billboard",
                          particle->group, particle->initial.colour, particle->lifetime);
            parts.push_back(text);
        }
    }
    for (const CEffect* effect : EffectSlots) {
        if (const auto* rays = dynamic_cast<const efEffect::CConcentrate*>(effect)) {
            std::snprintf(text, sizeof text, "rays %g %g 0x%08X g%d %g s every %g s", rays->length, rays->width,
                          rays->colour, rays->rayGroup, rays->lifetime, rays->interval);
            parts.push_back(text);
        } else if (const auto* ring = dynamic_cast<const CEffectModel*>(effect)) {
            std::snprintf(text, sizeof text, "ring model g%d", ring->group);
            parts.push_back(text);
        } else if (const auto* ball = dynamic_cast<const CThunderBall*>(effect)) {
            std::snprintf(text, sizeof text, "thunder ball %g %g %s %g s", ball->size, ball->widthFactor,
                          ball->blue ? "blue" : "white", ball->duration);
            parts.push_back(text);
        }
    }
    return parts;
}

using strings = std::vector<std::string>;

struct row_t {
    std::int32_t id;
    // Changes to the standard request.
    std::function<void(SEffectRequest&)> adjust;
    strings calls;
    strings sounds;
    strings parts;
    // The entry whose effect the id answers; null: it answers null.
    const char* result;
};

// P, T: the standard request's position and target.
#define P "(1, 2, 3)"
#define T "(5, 2, 7)"

const auto keep = [](SEffectRequest&) {};
auto with_scale(float scale)
{
    return [scale](SEffectRequest& r) { r.scale = scale; };
}
auto with_variant(std::int32_t variant)
{
    return [variant](SEffectRequest& r) { r.variant = variant; };
}
auto with_param1(float value)
{
    return [value](SEffectRequest& r) { r.param1.f = value; };
}
auto with_param2(float value)
{
    return [value](SEffectRequest& r) { r.param2.f = value; };
}
auto with_facing(float yaw)
{
    return [yaw](SEffectRequest& r) { r.direction.x = yaw; };
}
auto with_start(double time)
{
    return [time](SEffectRequest& r) { r.startTime = time; };
}

strings rings_6(const char* ring)
{
    const std::string r = ring;
    return {"billboard g5 0xC8FFFFFF 0.3 s",
            "billboard g5 0x96FFFFFF 0.4 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "billboard g5 " + r + " 0.5 s",
            "rays 9 0.9 " + r + " g5 0.5 s every 0.02 s",
            "rays 15 0.6 0xC8FFFFFF g5 0.5 s every 0.03 s"};
}

const std::vector<row_t>& rows()
{
    static const std::vector<row_t> table = {
        {1, keep, {"CExplode(" P ", 3, true, 0x8CC85032, 1, false, 0.5, 1.3, 0)"}, {}, {}, nullptr},
        {1, with_scale(10), {"CExplode(" P ", 10, true, 0x8CC85032, 1, false, 0.5, 3, 0)"}, {}, {}, nullptr},
        {2, keep, {"SpawnSmokePuff(" P ", 3)"}, {}, {}, nullptr},
        {3, keep, {"SpawnSmoke_3(" P ", 3)"}, {}, {}, nullptr},
        {4, keep, {"SpawnSmokeBall(" P ")"}, {}, {}, nullptr},
        {5, with_variant(2), {"SpawnCombo_5(" P ", 2, 3)"}, {}, {}, nullptr},
        {6, keep, {}, {}, rings_6("0x64FFFFFF"), nullptr},
        {6, with_variant(8), {}, {}, rings_6("0x64FFFFFF"), nullptr},
        {6, with_variant(1), {}, {}, rings_6("0x64C85050"), nullptr},
        {6, with_variant(3), {}, {}, rings_6("0x5064FA14"), nullptr},
        {6, with_variant(6), {}, {}, rings_6("0x64C86432"), nullptr},
        {7,
         keep,
         {"CCombo(" P ", 3, 0x64C85050, 0x78C83232, 0, 5)", "CCombo(" P ", 3, 0x64000000, 0x78000000, 1, 2)",
          "SpawnBall02Trail(" P ", 0xC8C83232, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {8,
         keep,
         {"CCombo(" P ", 3, 0x643232C8, 0x783232C8, 0, 5)", "CCombo(" P ", 3, 0x32FFFFFF, 0x3CFFFFFF, 1, 2)",
          "SpawnBall02Trail(" P ", 0xC83232C8, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {9,
         keep,
         {"CMagicSquare(" P ", 0x286464C8, -1, 3.9, 1)", "CMagicSquare(" P ", 0x506464C8, 1, 3, 1)",
          "SpawnBall02Trail(" P ", 0xC83232C8, 3, 5, 0)", "SpawnBall02Trail(" P ", 0xC86464C8, 3, 5, 0.3)",
          "SpawnBall02Trail(" P ", 0xC86464C8, 3, 5, 0.6)"},
         {"ef805"},
         {},
         nullptr},
        {10,
         keep,
         {"CCombo(" P ", 3, 0x64C85050, 0x78C83232, 0, 5)", "CCombo(" P ", 3, 0x64C86432, 0x78502814, 1, 5)",
          "SpawnBall02Trail(" P ", 0xC8C86432, 3, 5, 0)"},
         {"ef082", "ef109"},
         {},
         nullptr},
        {11,
         keep,
         {"SpawnBallBurstSized(" P ", 0xC8C86432, 4.5)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 1, 1.4, 0)"},
         {},
         {},
         nullptr},
        {12, keep, {"SpawnFx_12(" P ", 3)"}, {}, {}, nullptr},
        {161, keep, {"SpawnFx_12(" P ", 3)"}, {}, {}, nullptr},
        {13, keep, {"SpawnFx_13(" P ", 3)"}, {}, {}, nullptr},
        {14, keep, {"SpawnFx_14(" P ", 3)"}, {}, {}, nullptr},
        {15, keep, {"SpawnFx_15(" P ", 3)"}, {}, {}, nullptr},
        {16, keep, {"SpawnFx_16(" P ", 3)"}, {}, {}, nullptr},
        {17, keep, {"SpawnFx_17(" P ", 3)"}, {}, {}, nullptr},
        {18, keep, {"SpawnFx_18(" P ", 3)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 2, 1, 0)"}, {}, {}, nullptr},
        {19, keep, {"CProjectileInPlace(0, 1.5, " P ", (3, 2, 5), " T ", 4.5, null, 3, 0)"}, {}, {}, nullptr},
        {19, with_param2(0.5f), {"CProjectileInPlace(0, 1.5, " P ", (3, 2.5, 5), " T ", 4.5, null, 3, 0)"}, {}, {},
         nullptr},
        {20, keep, {"SpawnHealing_20(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {21, keep, {"CHealing(" P ", 3, 1.5, 1, 0xC86464C8, 4, 0)"}, {}, {}, nullptr},
        {22, keep, {"CHealing(" P ", 3, 1.5, 1, 0xC86464C8, 6, 10.8)"}, {}, {}, nullptr},
        {23, keep, {"SpawnAreaHealing_23(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {24, keep, {"SpawnHealing_24(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {604, keep, {"SpawnHealing_24(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {25, keep, {"CRevival(" P ", 1, 3, true, 3)"}, {}, {}, nullptr},
        {25, with_param1(-2.7f), {"CRevival(" P ", -2, 3, true, 3)"}, {}, {}, nullptr},
        {26, keep, {"SpawnBloodBurst(" P ", 1)"}, {}, {}, nullptr},
        {27, keep, {"SpawnCureBadStatus_27(" P ", 3)"}, {}, {}, nullptr},
        {28, keep, {"SpawnCureBadStatus_28(" P ", 3)"}, {}, {}, nullptr},
        {29, keep, {"SpawnBatPoison_29(" P ", 3)"}, {}, {}, nullptr},
        {360, keep, {"SpawnBatPoison_29(" P ", 3)"}, {}, {}, nullptr},
        {30, keep, {"SpawnFx_30(" P ", 3)"}, {}, {}, nullptr},
        {361, keep, {"SpawnFx_30(" P ", 3)"}, {}, {}, nullptr},
        {31, keep, {"SpawnFx_31(" P ")"}, {}, {}, nullptr},
        {362, keep, {"SpawnFx_31(" P ")"}, {}, {}, nullptr},
        {32, keep, {"SpawnSmoke_32(" P ", 3)"}, {}, {}, nullptr},
        {33, keep, {"SpawnSmoke_32(" P ", 3)"}, {}, {}, nullptr},
        {34, keep, {"CBatPoison(" P ", 1, 0.6, 0xA0C86496, 0x78C86496, 5)"}, {"ef072", "ef098"}, {}, nullptr},
        {35, keep, {"SpawnFx_35(" P ", 3, 6.6, 0)"}, {"ef073", "ef810", "ef098"}, {}, nullptr},
        {36, keep, {}, {"ef153", "ef098"}, {"thunder ball 9 0.7 blue 0.8 s"}, nullptr},
        {37, keep, {"CBatFailItem(" P ", 1, 0.8, 0xA0B4B4B4)"}, {}, {}, nullptr},
        {38, keep, {"CDowner(" P ", 0xC8969632, 3, 4)"}, {}, {}, nullptr},
        {39, keep, {"SpawnDowner_39(" P ", 3)"}, {}, {}, nullptr},
        {355, keep, {"SpawnDowner_39(" P ", 3)"}, {}, {}, nullptr},
        {40, keep, {"SpawnDowner_40(" P ", 3)"}, {}, {}, nullptr},
        {356, keep, {"SpawnDowner_40(" P ", 3)"}, {}, {}, nullptr},
        {41, keep, {"SpawnUpper_41(" P ", 3)"}, {}, {}, nullptr},
        {42, keep, {"SpawnUpper_42(" P ", 3)"}, {}, {}, nullptr},
        {43, keep, {"CUpper(" P ", 0xC8643296, 1, true, 5, 3)"}, {}, {}, nullptr},
        {44, keep, {"CUpper(" P ", 0xC83232C8, 1, true, 5, 3)"}, {}, {}, nullptr},
        {45, keep, {"SpawnUpper_45(" P ", 3)"}, {}, {}, nullptr},
        {148, keep, {"SpawnUpper_45(" P ", 3)"}, {}, {}, nullptr},
        {46, with_scale(2), {"SpawnMolotov_46(" P ", 3)"}, {}, {}, nullptr},
        {529, with_scale(2), {"SpawnMolotov_46(" P ", 3)"}, {}, {}, nullptr},
        {47, with_scale(2), {"SpawnMolotov_46(" P ", 3)", "CFireStorm(" P ", false, 1.6)"}, {}, {}, nullptr},
        {48, keep, {"SpawnFx_48(" P ", 0.6, 0.9, 0, 1, 4, 0)"}, {}, {}, nullptr},
        {49, keep, {"CGlaciation(" P ", 0.6, 0, 1)"}, {}, {}, nullptr},
        {50, keep, {"SpawnFx_50(" P ", 1, 0)"}, {}, {}, nullptr},
        {51, keep, {"SpawnFx_51(0, 1)"}, {}, {}, nullptr},
        {52, keep, {"SpawnFx_51(0, 0)"}, {}, {}, nullptr},
        {52, with_param2(0.5f), {"SpawnFx_51(0, 1)"}, {}, {}, nullptr},
        {53, keep, {"SpawnFx_53(0, 1)"}, {}, {}, nullptr},
        {54, keep, {"SpawnFx_53(0, 0)"}, {}, {}, nullptr},
        {54, with_param2(-1.0f), {"SpawnFx_53(0, 1)"}, {}, {}, nullptr},
        {55, keep, {"SpawnRotateHit_55(" P ", 3)"}, {}, {}, nullptr},
        {381, keep, {"SpawnRotateHit_55(" P ", 3)"}, {}, {}, nullptr},
        {56, keep, {"SpawnCrush_56(" P ", 3)"}, {}, {}, nullptr},
        {380, keep, {"SpawnCrush_56(" P ", 3)"}, {}, {}, nullptr},
        {57, keep, {"SpawnWindSonic_57(" P ", 3)"}, {}, {}, nullptr},
        {339, keep, {"SpawnWindSonic_57(" P ", 3)"}, {}, {}, nullptr},
        {58, keep, {"SpawnWindSonic_58(" P ", 3)"}, {}, {}, nullptr},
        {340, keep, {"SpawnWindSonic_58(" P ", 3)"}, {}, {}, nullptr},
        {59, keep, {"CTornado(" P ", 10.8, 36)"}, {}, {}, nullptr},
        {60, keep, {"CFire(" P ", 1.5, 1.5, 0.225, 4.5, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228"}, {}, nullptr},
        {60, with_scale(6), {"CFire(" P ", 3, 3, 0.45, 9, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228", "ef704"}, {}, nullptr},
        {60, with_scale(7), {"CFire(" P ", 3.5, 3.5, 0.525, 10.5, 13, 0xA06464C8, 0xC83232C8, true, 0.035, 1.4)"},
         {"ef064", "ef228", "ef704", "ef703"}, {}, nullptr},
        {61, keep, {"SpawnSmoke_61(" P ", 15)"}, {}, {}, nullptr},
        {62, with_facing(0.5f), {"SpawnHitThrust2_62(" P ", 15, 0.5)"}, {}, {}, nullptr},
        {63, keep, {"SpawnFx_63(" P ", " T ", 3, 1, 0, 1.5)"}, {}, {}, nullptr},
        {63, with_scale(0), {"SpawnFx_63(" P ", " T ", 5, 1, 0, 1.5)"}, {}, {}, nullptr},
        {64,
         keep,
         {"CReppa(" T ", 3, 1.5)", "SpawnFx_64(" P ", " T ", 2.4, 0xC86464C8, 1.5, 0)",
          "SpawnFx_64(" P ", " T ", 2.4, 0xC86464C8, 1.5, 0.1)", "SpawnFx_64(" P ", " T ", 2.4, 0xC86464C8, 1.5, 0.2)"},
         {"ef907", "ef907 after 0.1 at 100", "ef907 after 0.2 at 100"},
         {},
         nullptr},
        {64,
         with_scale(0),
         {"CReppa(" T ", 5, 1.5)", "SpawnFx_64(" P ", " T ", 4, 0xC86464C8, 1.5, 0)",
          "SpawnFx_64(" P ", " T ", 4, 0xC86464C8, 1.5, 0.1)", "SpawnFx_64(" P ", " T ", 4, 0xC86464C8, 1.5, 0.2)"},
         {"ef907", "ef907 after 0.1 at 100", "ef907 after 0.2 at 100"},
         {},
         nullptr},
        {65, keep, {"SpawnFx_65(" P ", 7, 0, 0xC86464C8)"}, {"sb022"}, {}, nullptr},
        {66, keep, {"SpawnKnifeSkill_66(" P ", 16, 8, false, 0xA06464C8, 0.03)"}, {}, {}, nullptr},
        {67, keep, {"CGodPower(" P ", (0, 1, 0), 6, 3)"}, {}, {"primitive g5 0xFF6464C8 1 s"}, nullptr},
        {68, keep, {"SpawnProjectile_68(" P ", " T ", 3, 1.5)"}, {}, {}, nullptr},
        {69, keep, {"SpawnArrow_69(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {70, with_param2(0.5f), {"SpawnArrow_70(" P ", " T ", 3, 1, 1.5)"}, {}, {}, nullptr},
        {71, keep, {"SpawnArrow_71(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {72, keep, {"SpawnDrain_72(" P ", " T ", 3)"}, {}, {}, nullptr},
        {73, keep, {"CProjectile(2, " P ", (3, 2, 5), " T ", 4.5, 1.5)"}, {}, {}, nullptr},
        {73, with_param2(1), {"CProjectile(2, " P ", (3, 3, 5), " T ", 4.5, 1.5)"}, {}, {}, nullptr},
        {74, with_param2(2), {"SpawnArrow_74(" P ", " T ", 2, 3, 0, 1.5)"}, {}, {}, nullptr},
        {225, keep, {"SpawnArrow_74(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {75, with_param2(2), {"SpawnArrow_75(" P ", " T ", 2, 3, 0, 1.5)"}, {}, {}, nullptr},
        {226, keep, {"SpawnArrow_75(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {76, with_param2(2), {"SpawnArrow_76(" P ", " T ", 2, 3, 0, 1.5)"}, {}, {}, nullptr},
        {227, keep, {"SpawnArrow_76(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {77,
         keep,
         {"CExplosion(" P ", true, 1, 1, 3)"},
         {},
         {"primitive g5 0x64C86432 0.4 s", "primitive g5 0x64C86432 0.4 s", "primitive g5 0x64FFFFFF 0.4 s"},
         nullptr},
        {78, keep, {"SpawnFire_78(" P ", " T ", 1.5)"}, {}, {}, nullptr},
        {79, keep, {"SpawnFire_79(" P ", " T ", 1.5)"}, {}, {}, nullptr},
        {80, keep, {"SpawnHearts_80(" P ", 3)"}, {}, {}, nullptr},
        {81, keep, {"SpawnDrain_81(" P ", " T ", 3, 0)"}, {}, {}, nullptr},
        {82, keep, {"SpawnDrain_82(" P ", " T ", 3, 0)"}, {}, {}, nullptr},
        {83, keep, {"SpawnFx_83(" P ", 3, 0xC8643296, 5)"}, {}, {}, nullptr},
        {84,
         keep,
         {"CRotateHit(" P ", 0xC86464C8, 0.3, 3)", "SpawnFx_13((6, 2.75, 8), 1.5)", "SpawnFx_13((6, 2.75, 3), 1.5)",
          "SpawnFx_13((6, 2.75, -2), 1.5)", "SpawnFx_13((-4, 2.75, 8), 1.5)", "SpawnFx_13((-4, 2.75, 3), 1.5)",
          "SpawnFx_13((-4, 2.75, -2), 1.5)", "SpawnFx_13((1, 2.75, 8), 1.5)", "SpawnFx_13((1, 2.75, -2), 1.5)"},
         {"ef810", "ef061", "ef014"},
         {},
         nullptr},
        {85, keep, {"CUpper(" P ", 0xC8000000, 1, true, 5, 3)"}, {}, {}, nullptr},
        {86, keep, {"CUpper(" P ", 0xC8000000, 1, true, 2, 3)"}, {}, {}, nullptr},
        {87, keep, {"SpawnFx_87(" P ", 3)"}, {}, {}, nullptr},
        {88, keep, {"SpawnCrush_88(" P ")"}, {}, {}, nullptr},
        {89, keep, {"CHealing(" P ", 3, 1.5, 0.9, 0xC86464C8, 0, 0)", "CCureBadStatus(" P ", 0x78FFFFFF, 1, 3)"}, {}, {},
         nullptr},
        {90, keep, {"SpawnHitThrust3_90(" P ", 3, 0, (0, 0, 1))"}, {}, {}, nullptr},
        {91, keep, {"CHealing(" P ", 3, 1.5, 0.9, 0xC8C86496, 0, 0)"}, {}, {}, nullptr},
        {92, keep, {"SpawnBatPoison_29(" P ", 9)", "SpawnDrain_81(" P ", " T ", 3, 0)"}, {}, {}, nullptr},
        {93, keep, {"SpawnSpiderWeb_93(" P ", 3)"}, {}, {}, nullptr},
        {94,
         keep,
         {"SpawnBatPoison_94(" P ", 3, 12, 6.28319, 0.9)"},
         {"ef077c", "ef807z after 0.9 at 100", "ef063 after 0.9 at 100", "ef064 after 0.9 at 100",
          "ef098 after 0.9 at 100", "ef103 after 0.9 at 100"},
         {},
         nullptr},
        {95, with_scale(2), {"CMorningShot(" P ", 3)"}, {}, {}, nullptr},
        {96, keep, {"SpawnFx_96(request 96)"}, {}, {}, "SpawnFx_96"},
        {142, keep, {"SpawnFx_96(request 142)"}, {}, {}, "SpawnFx_96"},
        {97, keep, {"SpawnGroundFlame(request 97, 0xC8C85032, false)"}, {}, {}, "SpawnGroundFlame"},
        {98, keep, {"SpawnSpecialFire_98(request 98)"}, {}, {}, "SpawnSpecialFire_98"},
        {99, keep, {"SpawnIceNeedle_99(request 99)"}, {}, {}, "SpawnIceNeedle_99"},
        {145, keep, {"SpawnIceNeedle_99(request 145)"}, {}, {}, "SpawnIceNeedle_99"},
        {100, keep, {"CBlizzard((1, 2, 2), false, false, 1.5, 0, 3, 3)"}, {"ef077b", "ef117c", "ef121"}, {}, "CBlizzard"},
        {100, with_start(-0.5), {"CBlizzard((1, 2, 2), false, false, 1.5, -0.5, 3, 3)"}, {"ef077b", "ef117c", "ef121"},
         {}, "CBlizzard"},
        {101, keep, {"CGlaciation((2, 2, 2), 1.3, 0, 0.39)"}, {}, {}, "CGlaciation"},
        {102, keep, {"CThunderVolt((1, 0.3, 2), false, 1.5, 0, 3)"}, {}, {}, "CThunderVolt"},
        {102, with_start(-0.5), {"CThunderVolt((1, 0.3, 2), false, 1.5, -0.5, 3)"}, {}, {}, "CThunderVolt"},
        {127, keep, {"CThunderVolt((1, 0.3, 2), true, 1.5, 0, 3)"}, {}, {}, "CThunderVolt"},
        {103, keep, {"SpawnLightningRun_103(request 103, 0)"}, {}, {}, "SpawnLightningRun_103"},
        {104, keep, {"SpawnRailgun_104(request 104)"}, {}, {}, "SpawnRailgun_104"},
        {105,
         keep,
         {"CPlanetThunderSparkInPlace(0, billboard, (2, 10, 2))",
          "CThunderBeam((2, 10, 2), 0, false, false, 1.2, 0.4, 20)"},
         {"ef075", "ef077b", "ef940"},
         {},
         "CPlanetThunderSparkInPlace"},
        {107, keep, {"CBlackHole(" P ", 0, 3, 1.5)"}, {"ef146b", "ef153", "ef931", "ef940", "ef077b"}, {}, "CBlackHole"},
        {110, keep, {"CFireBall(" P ", 0, 1.5, 3, 0xC8C85032, 0)"}, {}, {}, "CFireBall"},
        {110, [](SEffectRequest& r) { r.direction.x = 0.5f; r.startTime = -0.5; },
         {"CFireBall(" P ", 0.5, 1.5, 3, 0xC8C85032, -0.5)"}, {}, {}, "CFireBall"},
        {111, keep, {"CFireBall(" P ", 0, 1.5, 3, 0xC86464C8, 0)"}, {}, {}, "CFireBall"},
        {112, keep, {"CFireBall(" P ", 0, 1.5, 3, 0xC8969632, 0)"}, {}, {}, "CFireBall"},
        {113, keep, {"CFireBall(" P ", 0, 1.5, 3, 0xC8643296, 0)"}, {}, {}, "CFireBall"},
        {114, keep, {"SpawnShineFlash(" P ", 0x006464C8, 6, 0x003232C8, 0.5, 0)", "SpawnFireShoot_114(request 114, 0xC86464C8, 1, 0)"}, {}, {}, "SpawnFireShoot_114"},
        {115, keep, {"SpawnShineFlash(" P ", 0x00969632, 6, 0x00C86432, 0.5, 0)", "SpawnFireShoot_114(request 115, 0xC8969632, 1, 0)"}, {}, {}, "SpawnFireShoot_114"},
        {116, keep, {"SpawnShineFlash(" P ", 0x00C86496, 6, 0x00643296, 0.5, 0)", "SpawnFireShoot_114(request 116, 0xC8643296, 1, 0)"}, {}, {}, "SpawnFireShoot_114"},
        {117, keep, {"SpawnShineFlash(" P ", 0x00C86496, 6, 0x00643296, 0.5, 0)", "SpawnFireShoot_114(request 117, 0xC8643296, 1, 1)"}, {}, {}, "SpawnFireShoot_114"},
        {118, keep, {"CRotateFireBall(" P ", 1.5, 3, 0)"}, {}, {}, "CRotateFireBall"},
        {119, keep, {"CFireBreath2(" P ", 0, 1.5, 3, 0xC8969632, 0)"}, {}, {}, "CFireBreath2"},
        {120, keep, {"CFireBreath2(" P ", 0, 1.5, 3, 0xC8643296, 0)"}, {}, {}, "CFireBreath2"},
        {121, keep, {"SpawnFireBurst(request 121, 0xC832C832)"}, {}, {}, "SpawnFireBurst"},
        {122, keep, {"SpawnFireBurst(request 122, 0xC8C85032)"}, {}, {}, "SpawnFireBurst"},
        {123, keep, {"SpawnFireBurst(request 123, 0xC86464C8)"}, {}, {}, "SpawnFireBurst"},
        {124, keep, {"SpawnFireBurst(request 124, 0xC8969632)"}, {}, {}, "SpawnFireBurst"},
        {125, keep, {"SpawnFireBurst(request 125, 0xC8643296)"}, {}, {}, "SpawnFireBurst"},
        {126, keep, {"SpawnGroundFlame(request 126, 0xC8643296, false)"}, {}, {}, "SpawnGroundFlame"},
        {128, with_variant(4), {"SpawnFx_128(" P ", 3, 4)"}, {}, {}, nullptr},
        {129, keep, {"SpawnFx_129(request 129)"}, {}, {}, "SpawnFx_129"},
        {332, keep, {"SpawnFx_129(request 332)"}, {}, {}, "SpawnFx_129"},
        {130, keep, {"SpawnSmoke_130(request 130)"}, {}, {}, nullptr},
        {150, keep, {"SpawnSmoke_130(request 150)"}, {}, {}, nullptr},
        {131, keep, {"CUpperHitEx(" P ", 0, 3, 1, 1)"}, {}, {}, "CUpperHitEx"},
        {133, keep, {"CUpperHitEx(" P ", 0, 3, 0, 1)"}, {}, {}, "CUpperHitEx"},
        {156, with_facing(0.5f), {"CUpperHitEx(" P ", 0.5, 3, 0, 0)"}, {}, {}, "CUpperHitEx"},
        {132, keep, {"SpawnFx_132(request 132)"}, {}, {}, nullptr},
        {134, keep, {"SpawnSmoke_134(request 134)"}, {}, {}, nullptr},
        {135, keep, {"SpawnSmoke_135(request 135)"}, {}, {}, nullptr},
        {152, keep, {"SpawnSmoke_135(request 152)"}, {}, {}, nullptr},
        {136, keep, {"SpawnLightningVolt_136(request 136)"}, {}, {}, "SpawnLightningVolt_136"},
        {153, keep, {"SpawnLightningVolt_136(request 153)"}, {}, {}, "SpawnLightningVolt_136"},
        {137, keep, {"SpawnFx_137(request 137)", "CHitThrust2(" P ", (0, 0, 0), false, 1.5)"}, {}, {}, "CHitThrust2"},
        {137, with_facing(0.5f), {"SpawnFx_137(request 137)", "CHitThrust2(" P ", (0.5, 0, 0), false, 1.5)"}, {}, {}, "CHitThrust2"},
        {138, keep, {"SpawnHitThrust2_138(request 138)"}, {}, {}, "SpawnHitThrust2_138"},
        {139, keep, {"SpawnSmokePuffColored(" P ", 0xA0F0F0F0, 3, (1.5, 0, 0), 0)"}, {}, {}, nullptr},
        {140, keep, {"SpawnSmoke_140(" P ", 3, 0xA0F0F0F0, (1.5, 0, 0), 0.4)"}, {}, {}, nullptr},
        {141, keep, {"SpawnFx_141(request 141)"}, {}, {}, nullptr},
        {143, keep, {"SpawnGroundFlame(request 143, 0xC8C85032, true)"}, {}, {}, "SpawnGroundFlame"},
        {144,
         with_facing(0.5f),
         {"SpawnFx_144(" P ", 3, 0.785398, 1, 1.4, 4.5, 0, 0)", "SpawnFx_137(request 144)",
          "CHitThrust2(" P ", (0.5, 0, 0), false, 1.5)", "CFlareBurst(" P ", 0.6, 0, 0.5, 3)"},
         {},
         {},
         "CFlareBurst"},
        {146, keep, {"SpawnGlaciation_146(request 146)"}, {}, {}, "SpawnGlaciation_146"},
        {147, keep, {"SpawnGlaciation_146(request 147)"}, {}, {}, "SpawnGlaciation_146"},
        {149, keep, {"SpawnIceSpecial(request 149)"}, {}, {}, "SpawnIceSpecial"},
        {151, keep, {"SpawnLightningRun_151(request 151)"}, {}, {}, nullptr},
        {154, keep, {"SpawnHitSparks_154(" P ", 0)"}, {"sb024"}, {}, nullptr},
        {154, with_param1(-3), {"SpawnHitSparks_154(" P ", 0)"}, {"sb024"}, {}, nullptr},
        {155, keep, {"SpawnDrain_155(request 155)"}, {}, {}, nullptr},
        {157, keep, {"SpawnKnifeSkill_157(" P ", 0xC8643296, 3)"}, {}, {}, nullptr},
        {158, keep, {"SpawnShineFlash(" P ", 0x00C86496, 6, 0x00643296, 0.5, 0)", "SpawnFireShoot_114(request 158, 0xC8643296, 0, 0)"}, {}, {}, "SpawnFireShoot_114"},
        {159, keep, {"SpawnFx_159(" P ", 3)"}, {}, {}, nullptr},
        {243, keep, {"SpawnFx_159(" P ", 3)"}, {}, {}, nullptr},
        {376, keep, {"SpawnFx_159(" P ", 3)"}, {}, {}, nullptr},
        {160, keep, {"SpawnFx_160(" P ", 3)"}, {}, {}, nullptr},
        {162, keep, {"SpawnFx_162(" P ", 3)"}, {}, {}, nullptr},
        {163, keep, {"SpawnFx_18(" P ", 3)"}, {}, {}, nullptr},
        {164, keep, {"SpawnHitRing(" P ", 0xC8C86432, 0.15, 4.2, 0.6, 0)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 1, 1, 0)"}, {}, {}, nullptr},
        {165,
         keep,
         {"SpawnHitRing(" P ", 0xC8C86432, 0.1, 3, 1, 0)", "SpawnCircleFlash(" P ", 0xF0C85032, 3, 2, 1, 0)",
          "SpawnHitSlash(" P ", 0xF0C85032, 3.6, 12, 1, 0.8, 0)"},
         {},
         {},
         nullptr},
        {166, keep, {"SpawnFx_166(" P ", 3)"}, {}, {}, nullptr},
        {167, keep, {"SpawnHitSlashPreset(" P ", 3, 0, 0)"}, {}, {}, nullptr},
        {168,
         keep,
         {"SpawnImpactBurst(" P ", 0x78DC4669, 3, 1.5, 0xC8DC4669, 2, false, 0)",
          "SpawnBallPrimitives(" P ", 0x8CC86496, 0.3, 3.3, 6, 0.6, 0)"},
         {},
         {},
         nullptr},
        {169, keep, {"SpawnFx_169(" P ", 3)"}, {}, {}, nullptr},
        {170, keep, {"SpawnFx_170(" P ", 3)"}, {}, {}, nullptr},
        {171, keep, {"SpawnImpactCombo(" P ", 3, 0)"}, {}, {}, nullptr},
        {172, keep, {"SpawnBallBurst(" P ", 0xC8C86432, 3, 0, 0)"}, {}, {}, nullptr},
        {173, keep, {"SpawnBloodSplash(" P ", 3)"}, {}, {}, nullptr},
        {174, keep, {"SpawnBloodSpray(" P ", 3)"}, {}, {}, nullptr},
        {175,
         keep,
         {"SpawnFx_175(" P ", 3, 1.5, 0x8CDC4669, 0xC8DC4669)", "SpawnBallPrimitives(" P ", 0x8CC86432, 0.15, 2.4, 4, 0.6, 0.025)"},
         {"sb020"},
         {},
         nullptr},
        {176,
         keep,
         {"SpawnFx_175(" P ", 3, 1.5, 0x8CDC4669, 0xC8DC4669)", "SpawnBallPrimitives(" P ", 0x8CC86432, 0.15, 3.3, 8, 0.6, 0.025)",
          "SpawnHitShards(" P ", 0xF0C83232, 3.6, 12, 0.5, 0.8, 0.025)"},
         {"sb020", "sb023"},
         {},
         nullptr},
        {177, keep, {"SpawnHolyRing_177(" P ", 3, 0xC8FFFFFF)"}, {}, {}, nullptr},
        {178, keep, {"CCombo(" P ", 3, 0x64C86432, 0x78C83232, 1, 5)"}, {"ef109"}, {}, nullptr},
        {179, keep, {"CCombo(" P ", 3, 0x646464C8, 0x783232C8, 1, 5)"}, {"ef109"}, {}, nullptr},
        {180, keep, {"SpawnSmoke_180(" P ", 3)"}, {}, {}, nullptr},
        {181, keep, {"SpawnSkillHit10_181(" P ", 3, 0)"}, {}, {}, nullptr},
        {182, keep, {"SpawnRotateAttack_182(" P ", 3)"}, {}, {}, nullptr},
        {240, keep, {"SpawnRotateAttack_182(" P ", 3)"}, {}, {}, nullptr},
        {183, keep, {"SpawnSmoke_61(" P ", 3)"}, {}, {}, nullptr},
        {184,
         keep,
         {"SpawnSkillHit10_181(" P ", 3, 0)", "CSkillHit10InPlace((3.4, 2, 3), (0, 1, 0), 2.16, 0.18, true)",
          "CSkillHit10InPlace((2.2, 2, 5.07846), (0, 1, 0), 2.16, 0.18, true)",
          "CSkillHit10InPlace((-0.2, 2, 5.07846), (0, 1, 0), 2.16, 0.18, true)",
          "CSkillHit10InPlace((-1.4, 2, 3), (0, 1, 0), 2.16, 0.18, true)",
          "CSkillHit10InPlace((-0.2, 2, 0.921539), (0, 1, 0), 2.16, 0.18, true)",
          "CSkillHit10InPlace((2.2, 2, 0.921539), (0, 1, 0), 2.16, 0.18, true)"},
         {"ef078c", "ef079"},
         {},
         nullptr},
        {185, keep, {"SpawnHitRing(" P ", 0xC8C86432, 0.2, 3, 1, 0)", "CSkillHit1(" P ", 0.45)"}, {"ef044", "ef073"}, {}, nullptr},
        {186, keep, {"SpawnExplode_186(" P ", 3)"}, {}, {}, nullptr},
        {187, keep, {"SpawnConcentrate_187(" P ", 3, 0)"}, {}, {}, nullptr},
        {277, keep, {"SpawnConcentrate_187(" P ", 3, 0)"}, {}, {}, nullptr},
        {188, keep, {"SpawnRotateBlow_188(" P ", 3)"}, {}, {}, nullptr},
        {258, keep, {"SpawnRotateBlow_188(" P ", 3)"}, {}, {}, nullptr},
        {189, with_facing(0.5f), {"SpawnFx_189(" P ", 3, 0.5)"}, {}, {}, nullptr},
        {231, keep, {"SpawnFx_189(" P ", 3, 0)"}, {}, {}, nullptr},
        {259, keep, {"SpawnFx_189(" P ", 3, 0)"}, {}, {}, nullptr},
        {190, keep, {"CIceNeedle2(" P ", (0, 0, 1), 1, 3.5)"}, {}, {}, nullptr},
        {190, with_scale(12), {"CIceNeedle2(" P ", (0, 0, 1), 2, 4)"}, {}, {}, nullptr},
        {191, keep, {"SpawnFx_191(" P ", 3, 0)"}, {}, {}, nullptr},
        {232, keep, {"SpawnFx_191(" P ", 3, 0)"}, {}, {}, nullptr},
        {260, with_facing(-1), {"SpawnFx_191(" P ", 3, -1)"}, {}, {}, nullptr},
        {192, keep, {"SpawnHitThrust2_62(" P ", 3, 0)"}, {}, {}, nullptr},
        {193, keep, {"CGodPower(" P ", (0, 0, 1), 2, 3)"}, {}, {}, nullptr},
        {194, keep, {"CSwordSkill(" P ", 0, false, 3, 4.5)"}, {}, {}, nullptr},
        {195, with_facing(0.5f), {"CSwordSkill(" P ", 0.5, true, 3, 7.5)"}, {}, {}, nullptr},
        {196, keep, {"CVeyraSkill7(" P ", true, 0, 3)"}, {}, {}, nullptr},
        {197,
         keep,
         {"CSwordSkill04(" P ", 3)"},
         {},
         {"billboard g5 0x64C85032 0.4 s", "billboard g5 0x64C85032 0.4 s", "billboard g5 0x64FFFFFF 0.4 s"},
         nullptr},
        {198, keep, {"SpawnSwordSkill05(" P ", 3)"}, {"ef077"}, {}, nullptr},
        {199, keep, {"SpawnFx_199(" P ")"}, {}, {}, nullptr},
        {305, keep, {"SpawnFx_199(" P ")"}, {}, {}, nullptr},
        {200, keep, {"SpawnFx_200(" P ", 3)"}, {}, {}, nullptr},
        {306, keep, {"SpawnFx_200(" P ", 3)"}, {}, {}, nullptr},
        {201, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {307, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {248, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {268, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {269, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {270, keep, {"SpawnFx_201(" P ", 3)"}, {}, {}, nullptr},
        {202, keep, {"SpawnLightningStrike(" P ", 3)"}, {}, {}, nullptr},
        {203, keep, {"SpawnFx_203(" P ")"}, {}, {}, nullptr},
        {250, keep, {"SpawnFx_203(" P ")"}, {}, {}, nullptr},
        {303, keep, {"SpawnFx_203(" P ")"}, {}, {}, nullptr},
        {204, keep, {"SpawnFx_204(" P ", 1.5)"}, {}, {}, nullptr},
        {251, keep, {"SpawnFx_204(" P ", 1.5)"}, {}, {}, nullptr},
        {304, keep, {"SpawnFx_204(" P ", 1.5)"}, {}, {}, nullptr},
        {205, keep, {"SpawnRotateBlow_205(" P ", 3)"}, {}, {}, nullptr},
        {256, keep, {"SpawnRotateBlow_205(" P ", 3)"}, {}, {}, nullptr},
        {257, keep, {"SpawnRotateBlow_205(" P ", 3)"}, {}, {}, nullptr},
        {206, with_facing(0.5f), {"SpawnKnifeSkill04(" P ", 3, 0.5)"}, {}, {}, nullptr},
        {207, keep, {"SpawnKnifeSkill_207(" P ", 3)"}, {}, {}, nullptr},
        {208, keep, {"CMarlStrikeInPlace(field map, 1, 1, 0, 0.5, 0.5, 0.5, 0.428571, 3, " P ", 25, 3.14159, 0)"}, {"ef70z"}, {}, nullptr},
        {209, keep, {"SpawnMachineGun_209(request 209)"}, {}, {}, "SpawnMachineGun_209"},
        {210, keep, {"SpawnFireStorm_210(request 210)"}, {}, {}, "SpawnFireStorm_210"},
        {244, keep, {"SpawnFireStorm_210(request 244)"}, {}, {}, nullptr},
        {375, keep, {"SpawnFireStorm_210(request 375)"}, {}, {}, nullptr},
        {211, keep, {"CAria((1, 6, 3), 10, 0xFFC86432, 0xFFC85032, 0xFFC83232, 0.8)", "CQuinaBomb(" P ", 17, 3)"}, {}, {}, nullptr},
        {212, keep, {"CAria((1, 6, 3), 10, 0xFF6464C8, 0xFF3232C8, 0xFF5032C8, 0.8)", "CCadrieBomb(" P ", 17, 3)"}, {}, {}, nullptr},
        {213, keep, {"CPointCure((1, 5, 3), 3, 0xC8C86496, false, 1)"}, {}, {}, "CPointCure"},
        {214, keep, {"CPointCure((1, 5, 3), 3, 0xC8C85032, true, 1)"}, {}, {}, "CPointCure"},
        {215, keep, {"CFire(" P ", 1.5, 1.5, 0.225, 4.5, 13, 0xA0C85032, 0xC8F0321F, true, 0.035, 1.4)"}, {"ef063", "ef064"}, {}, nullptr},
        {215, with_scale(5), {"CFire(" P ", 2.5, 2.5, 0.375, 7.5, 13, 0xA0C85032, 0xC8F0321F, true, 0.035, 1.4)"}, {"ef063", "ef064", "ef704"}, {}, nullptr},
        {216, with_param1(0.6f), {"CFireBreathInPlace(0, 0.0565685, " P ", " T ", 3, 0xC8C85032, true)", "CFireBreathInPlace(-0.2, 0.0565685, " P ", " T ", 3, 0xC8C85032, true)", "CFireBreathInPlace(-0.4, 0.0565685, " P ", " T ", 3, 0xC8C85032, true)"}, {"ef064", "ef063"}, {}, nullptr},
        {217, with_param1(0), {"CFireBreathInPlace(0, 0.0565685, " P ", " T ", 3, 0xC86464C8, true)"}, {"ef064", "ef063"}, {}, nullptr},
        {218, with_param1(-1), {"CFireBreathInPlace(0, 0.0565685, " P ", " T ", 3, 0xC8969632, true)"}, {"ef064", "ef063"}, {}, nullptr},
        {219, with_param1(0.2f), {"CFireBreathInPlace(0, 0.0565685, " P ", " T ", 3, 0xC832C832, true)"}, {"ef064", "ef063"}, {}, nullptr},
        {220, with_facing(0.5f), {"SpawnShineFlash(" P ", 0x00C86432, 9, 0x00C83232, 2, 0)", "CLaser(" P ", 0.5, 200, 3, 2)"}, {"ef925b", "ef077c", "ef048", "ef082", "ef810"}, {}, nullptr},
        {221, keep, {"CLastCurseInPlace(0, 3, " P ", 0.3)"}, {"ef075", "ef104"}, {}, nullptr},
        {222, keep, {"SpawnSmoke_180(" P ", 3)"}, {}, {"primitive g5 0x64C86432 0.4 s", "primitive g5 0x64C86432 0.4 s", "primitive g5 0x64FFFFFF 0.4 s"}, nullptr},
        {223, keep, {"SpawnSkillHit10_181(" P ", 3, 0)"}, {}, {"primitive g5 0x64C86432 0.4 s", "primitive g5 0x64C86432 0.4 s", "primitive g5 0x64FFFFFF 0.4 s"}, nullptr},
        {224, keep, {"SpawnFx_224(" P ", 3)"}, {}, {}, nullptr},
        {374, keep, {"SpawnFx_224(" P ", 3)"}, {}, {}, nullptr},
        {228, [](SEffectRequest& r) { r.param1.f = 2.7f; r.param2.f = 0.25f; }, {"SpawnKnifeSkill_228(" P ", 2, 3, 0.25)"}, {}, {}, nullptr},
        {229, [](SEffectRequest& r) { r.param1.f = 2.7f; r.param2.f = 0.25f; }, {"SpawnKnifeSkill_229(" P ", 2, 3, 0.25)"}, {}, {}, nullptr},
        {246, [](SEffectRequest& r) { r.param1.f = 2.7f; r.param2.f = 0.25f; }, {"SpawnKnifeSkill_229(" P ", 2, 3, 0.25)"}, {}, {}, nullptr},
        {230, [](SEffectRequest& r) { r.param1.f = 2.7f; r.param2.f = 0.25f; }, {"SpawnKnifeSkill_230(" P ", 2, 3, 0.25)"}, {}, {}, nullptr},
        {378, [](SEffectRequest& r) { r.param1.f = 2.7f; r.param2.f = 0.25f; }, {"SpawnKnifeSkill_230(" P ", 2, 3, 0.25)"}, {}, {}, nullptr},
        {233, with_facing(0.5f), {"SpawnLightningVolt_233(" P ", 3, 0.5)"}, {}, {}, nullptr},
        {261, with_facing(0.5f), {"SpawnLightningVolt_233(" P ", 3, 0.5)"}, {}, {}, nullptr},
        {234, keep, {"SpawnPrimitiveRing10(" P ", 3, 9, \"s_ring0\")", "SpawnFx_234(" P ", 3, 9, 0.5, 0)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.05)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.1)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.15)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.2)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.25)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.3)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.35)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.4)", "SpawnFx_234(" P ", 3, 9, 0.5, 0.45)"}, {"ef805", "ef071", "ef108"}, {}, nullptr},
        {235, keep, {"SpawnFx_235(" P ", 3)"}, {}, {}, nullptr},
        {247, keep, {"SpawnFx_235(" P ", 3)"}, {}, {}, nullptr},
        {262, keep, {"SpawnFx_235(" P ", 3)"}, {}, {}, nullptr},
        {236, keep, {"SpawnFx_236(" P ", 3)"}, {}, {}, nullptr},
        {263, keep, {"SpawnFx_236(" P ", 3)"}, {}, {}, nullptr},
        {377, keep, {"SpawnFx_236(" P ", 3)"}, {}, {}, nullptr},
        {237, with_param2(0.5f), {"SpawnArrow_69(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {327, keep, {"SpawnArrow_69(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {238, keep, {"SpawnArrow_70(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {328, keep, {"SpawnArrow_70(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {239, keep, {"SpawnArrow_71(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {329, keep, {"SpawnArrow_71(" P ", " T ", 3, 0, 1.5)"}, {}, {}, nullptr},
        {274, keep, {"SpawnArrow_69(" P ", " T ", 3, 1, 1.5)"}, {}, {}, nullptr},
        {275, keep, {"SpawnArrow_70(" P ", " T ", 3, 1, 1.5)"}, {}, {}, nullptr},
        {276, keep, {"SpawnArrow_71(" P ", " T ", 3, 1, 1.5)"}, {}, {}, nullptr},
        {241, keep, {"SpawnRotateAttack_241(" P ", 3)"}, {}, {}, nullptr},
        {242, keep, {"SpawnRotateAttack_241(" P ", 3)", "CThunderBeam(" P ", 0, true, true, 1, 0.35, 4.28571)"}, {"ef146b", "ef153", "ef931", "ef803"}, {}, nullptr},
        {245, keep, {"SpawnArrow_75(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {266, keep, {"SpawnArrow_75(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {325, keep, {"SpawnArrow_75(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {265, keep, {"SpawnArrow_74(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {324, keep, {"SpawnArrow_74(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {267, keep, {"SpawnArrow_76(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {326, keep, {"SpawnArrow_76(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {379, keep, {"SpawnArrow_76(" P ", " T ", 0, 3, 0, 1.5)"}, {}, {}, nullptr},
        {252, keep, {"SpawnFx_144(" P ", 3, 162, 0, 1, 0, 0, 0)"}, {}, {}, nullptr},
        {253, keep, {"SpawnSwordSkill05(" P ", 3)"}, {}, {}, nullptr},
        {254, keep, {"SpawnSwordSkill05(" P ", 3)"}, {}, {}, nullptr},
        {264, keep, {"SpawnFx_264(request 264)"}, {}, {}, nullptr},
        {383, keep, {"SpawnFx_264(request 383)"}, {}, {}, nullptr},
        {271, with_param2(1), {"CArrow(" P ", (3, 3, 5), " T ", 3, 0.6, 0, 0, 1, true, 1.5)"}, {}, {}, nullptr},
        {272, with_param2(1), {"CArrow(" P ", (3, 3, 5), " T ", 3, 0.9, 0, 0, 2, true, 1.5)"}, {}, {}, nullptr},
        {273, keep, {"CArrow(" P ", (3, 2, 5), " T ", 3, 1.2, 9, 0, 3, true, 1.5)"}, {}, {}, nullptr},
        {278, keep, {"CSetTrap(" P ", 3)"}, {}, {}, "CSetTrap"},
        {279, keep, {"SpawnSpiderWeb_279(" P ", 3)"}, {}, {}, nullptr},
        {280, keep, {"SpawnFx_280(" P ", 3, 1.5)"}, {}, {}, nullptr},
        {281, keep, {"CSimpleHealInPlace(" P ", 3, 0x005050F0, 200, 2, 0, false)"}, {}, {}, "CSimpleHealInPlace"},
        {282, keep, {"CGroundFire(" P ", 0xA0C85032, true, 3, 12)"}, {}, {}, "CGroundFire"},
        {283, keep, {"CGroundFire(" P ", 0xA0A0A0A0, false, 3, 51)"}, {}, {}, "CGroundFire"},
        {284, keep, {"SpawnBubbleSprite(" P ", 3)"}, {}, {}, nullptr},
        {285, keep, {"SpawnImpactFlash(" P ", 0xDCC83232, 3, 0)", "SpawnBallPrimitives(" P ", 0x8CC85032, 0.15, 3.3, 8, 0.6, 0)", "SpawnFx_285(" P ", 2.4, 0xC8C85032, 0)", "SpawnSmokeBillboards_285((1, 1.55, 3), 0.9, 0.3, 0.5)", "SpawnBall02Burst(" P ", 1.8)"}, {"sb002", "sb005", "ef064"}, {}, nullptr},
        {286, keep, {"SpawnImpactFlash(" P ", 0xDCC83232, 3, 0)", "SpawnBallPrimitives(" P ", 0x8CC85032, 0.15, 3.3, 8, 0.6, 0)", "SpawnHitSlash(" P ", 0xF0C83232, 3.6, 12, 0.5, 0.8, 0)", "SpawnFx_285(" P ", 2.4, 0xC8C85032, 0)", "SpawnSmokeBillboards_285((1, 1.55, 3), 0.9, 0.3, 0.5)", "SpawnBall02Burst(" P ", 1.8)"}, {"sb002", "sb005", "ef064", "ef060"}, {}, nullptr},
        {287, keep, {"SpawnFx_287(request 287)"}, {}, {}, nullptr},
        {288, keep, {"SpawnExplode_288(" P ", 3)"}, {}, {}, nullptr},
        {289, keep, {"SpawnExplode_289(" P ", 3)"}, {}, {}, nullptr},
        {290, keep, {"SpawnFx_290(request 290)"}, {}, {}, nullptr},
        {294, keep, {"SpawnFx_290(request 294)"}, {}, {}, nullptr},
        {291, keep, {"SpawnHitSparks_291(request 291)"}, {}, {}, nullptr},
        {292, with_param2(2.9f), {"SpawnImpactBurst(" P ", 0xB43232C8, 3, 0.0261799, 0xFF3232C8, 1.2, true, 0)", "SpawnBallPrimitives(" P ", 0xA06464C8, 0.15, 3.3, 8, 0.6, 0)"}, {"sb020"}, {}, nullptr},
        {292, [](SEffectRequest& r) { r.param1.f = -30; r.direction.x = -1; }, {"SpawnImpactBurst(" P ", 0x8C6464C8, 3, 0.523599, 0xC86464C8, 1.2, true, 0)", "SpawnBallPrimitives(" P ", 0xB43232C8, 0.15, 3.3, 8, 0.6, 0)"}, {"sb020"}, {}, nullptr},
        {292, [](SEffectRequest& r) { r.param1.f = -30; r.direction.x = 1; }, {"SpawnImpactBurst(" P ", 0x8C6464C8, 3, 5.75959, 0xC86464C8, 1.2, true, 0)", "SpawnBallPrimitives(" P ", 0xB43232C8, 0.15, 3.3, 8, 0.6, 0)"}, {"sb020"}, {}, nullptr},
        {293, with_param2(5), {"SpawnImpactBurst(" P ", 0xA0643296, 3, 0.0261799, 0xF0643296, 1.2, true, 0)", "SpawnBallPrimitives(" P ", 0x8CC86496, 0.15, 3.3, 8, 0.6, 0)", "SpawnHitSlash(" P ", 0xF0643296, 3.6, 12, 0.5, 0.8, 0)"}, {"sb021"}, {}, nullptr},
        {295, with_param1(2), {"SpawnFx_295(" P ", 0xC86464C8, 3, 0x006464C8, 0x003232C8)", "SpawnHitShards(" P ", 0xC86464C8, 3, 12, 1, 1, 0)"}, {"sb005"}, {}, nullptr},
        {295, with_param1(7), {"SpawnFx_295(" P ", 0xC8C86432, 3, 0x00C86432, 0x00C85032)", "SpawnHitShards(" P ", 0xC8C86432, 3, 12, 1, 1, 0)"}, {"sb005"}, {}, nullptr},
        {296, with_param1(3), {"SpawnFx_295(" P ", 0xC832C832, 3, 0x0032C832, 0x00145014)", "SpawnHitShards(" P ", 0xC832C832, 3.6, 12, 1, 1, 0)"}, {"sb006"}, {"billboard g5 0x6432C832 0.4 s", "billboard g5 0x6432C832 0.4 s"}, nullptr},
        {297, with_param1(3), {"SpawnBallPrimitives(" P ", 0x7864F064, 0.15, 3.3, 8, 0.6, 0)", "SpawnFx_285(" P ", 2.4, 0xC864F064, 0)"}, {"sb024"}, {}, nullptr},
        {298, with_param1(1), {"SpawnImpactFlash(" P ", 0xDCC85032, 3, 0)", "SpawnBallPrimitives(" P ", 0xB4C83232, 0.15, 3.3, 8, 0.6, 0)", "SpawnFx_285(" P ", 2.4, 0xFFC83232, 0)"}, {"sb024", "sb023"}, {}, nullptr},
        {299, with_param1(0), {"SpawnImpactFlash(" P ", 0xDCC85032, 3, 0)", "SpawnBallPrimitives(" P ", 0x8CC86432, 0.15, 3.3, 8, 0.6, 0)", "SpawnHitSlash(" P ", 0xF0C85032, 3.6, 12, 0.5, 0.8, 0)", "SpawnFx_285(" P ", 2.4, 0xC8C86432, 0)"}, {"sb021", "sb023"}, {}, nullptr},
        {300, with_param1(6), {"SpawnImpactFlash(" P ", 0xDC502814, 1.5, 0)", "SpawnBallPrimitives(" P ", 0x6EC86432, 0.15, 3.3, 8, 0.6, 0)", "SpawnFx_285(" P ", 3, 0x64C86432, 0)"}, {"sb024"}, {}, nullptr},
        {301, with_param1(4), {"SpawnImpactFlash(" P ", 0xC8C86432, 3, 0)", "SpawnBallPrimitives(" P ", 0x64969632, 0.15, 3.3, 8, 0.6, 0)", "SpawnFx_285(" P ", 3, 0x5A969632, 0)"}, {"sb024", "sb023"}, {}, nullptr},
        {302, with_param1(2), {"SpawnImpactFlash(" P ", 0xC86464C8, 3, 0)", "SpawnBallPrimitives(" P ", 0xB43232C8, 0.15, 3.3, 8, 0.6, 0)", "SpawnHitSlash(" P ", 0xF03232C8, 3.6, 12, 0.5, 0.8, 0)", "SpawnFx_285(" P ", 3, 0x783232C8, 0)"}, {"sb021", "sb023"}, {}, nullptr},
        {308, with_facing(0.5f), {"SpawnFx_308(" P ", 3, 1.5, 0.5, 1, 0, 0)"}, {}, {}, nullptr},
        {309, keep, {"SpawnFx_308(" P ", 3, 1.5, 0, 1.4, 4.5, 0)"}, {}, {}, nullptr},
        {310, keep, {"SpawnFx_308(" P ", 3, 1.5, 0, 3, 6, 1)"}, {}, {}, nullptr},
        {311, keep, {"SpawnDrain_81(" P ", " T ", 1, 0)"}, {}, {}, nullptr},
        {312, keep, {"SpawnFx_83(" P ", 6, 0xC83232C8, 5)"}, {}, {}, nullptr},
        {313, keep, {"SpawnDrain_82(" P ", " T ", 1, 0)"}, {}, {}, nullptr},
        {314, keep, {"SpawnFx_314(" P ")"}, {}, {}, nullptr},
        {315, keep, {"SpawnDrain_315(" P ", " T ", 1)"}, {}, {}, nullptr},
        {316, keep, {"SpawnDrain_72(" P ", " T ", 1)"}, {}, {}, nullptr},
        {317, keep, {"CRevival(" P ", 1, 0, false, 3)"}, {}, {}, nullptr},
        {318, keep, {"CHeal(1, 3, " P ", 0xC828C828, 0, 0)"}, {}, {}, nullptr},
        {318, with_param2(0.5f), {"CHeal(0.5, 3, " P ", 0xC828C828, 0, 0)"}, {}, {}, nullptr},
        {319, keep, {"CHeal(1, 3, " P ", 0xC85014F0, 0, 0)"}, {}, {}, nullptr},
        {348, keep, {"CHeal(1, 3, " P ", 0xC85050F0, 1, 1)"}, {}, {}, "CHeal"},
        {349, with_param2(2), {"CHeal(2, 3, " P ", 0xC89664F0, 1, 1)"}, {}, {}, "CHeal"},
        {320, keep, {}, {"ef70z2", "ef933"}, {"ring model g5", "ring model g5", "ring model g5", "ring model g5", "ring model g5", "ring model g5", "ring model g5", "ring model g5"}, nullptr},
        {321, keep, {"SpawnSwordFlash(" P ", false, 3, 1.5, 0, 1, 0, false, 4, 0)"}, {}, {}, nullptr},
        {322, with_facing(0.5f), {"SpawnSwordFlash(" P ", true, 3, 1.5, 0.5, 1.4, 4.5, false, 4, 0)"}, {}, {}, nullptr},
        {323, keep, {"SpawnSwordFlash(" P ", true, 3, 1.5, 0, 3, 6, true, 4, 0)"}, {}, {}, nullptr},
        {330, keep, {"SpawnFatalHit(" P ", 0xC8C83232, 0xC8C83232, 3)"}, {}, {}, nullptr},
        {331, keep, {"CCombo(" P ", 3, 0x64C86432, 0x78C83232, 1, 5)"}, {"ef109"}, {}, nullptr},
        {331, with_param1(0), {"CCombo(" P ", 3, 0x646464C8, 0x786464C8, 1, 5)"}, {"ef109"}, {}, nullptr},
        {331, with_param1(3), {"CCombo(" P ", 3, 0x6464FA14, 0x78145014, 1, 5)"}, {"ef109"}, {}, nullptr},
        {331, with_param1(6.9f), {"CCombo(" P ", 3, 0x64C86432, 0x78502814, 1, 5)"}, {"ef109"}, {}, nullptr},
        {331, with_param1(7), {"CCombo(" P ", 3, 0x646464C8, 0x786464C8, 1, 5)"}, {"ef109"}, {}, nullptr},
        {333, keep, {"SpawnMolotov_333(" P ", 3)"}, {}, {}, nullptr},
        {334, with_scale(2), {"SpawnMolotov_46(" P ", 2)"}, {}, {}, nullptr},
        {335, keep, {"SpawnMolotov_335(" P ", 3)"}, {}, {}, nullptr},
        {336, keep, {"SpawnFx_336(" P ", 3, 5, 0)"}, {}, {}, nullptr},
        {337, keep, {"SpawnFx_336(" P ", 3, 9, 1)"}, {}, {}, nullptr},
        {338, keep, {"CGlaciation(" P ", 1.3, 0, 0.6)"}, {}, {}, nullptr},
        {341, with_start(-0.5), {"CMoveTornado(" P ", 0, 6.75, 5, -0.5)"}, {}, {}, nullptr},
        {342, keep, {"CThunderVolt(" P ", false, 1.5, 0, 2)"}, {}, {}, nullptr},
        {343, keep, {"SpawnImpactFlash(" P ", 0xC8C86432, 5, 1.5)", "SpawnBallPrimitives(" P ", 0x64969632, 0.15, 5.5, 8, 0.6, 1.5)", "SpawnFx_285(" P ", 4, 0xC8969632, 1.5)", "CThunderVolt(" P ", false, 1.5, 0, 2)"}, {"ef933 after 1.5 at 100", "ef931 after 1.5 at 100"}, {}, nullptr},
        {344, keep, {"CVeyraSkill7(" P ", false, 1.5, 5.25)"}, {}, {}, nullptr},
        {345, keep, {"CDarkMagic(" P ", 7.5, 0, 0, 0, 1)"}, {}, {}, nullptr},
        {346, keep, {"CDarkMagic(" P ", 7.5, 1, 16, 0, 1)"}, {}, {}, nullptr},
        {347, keep, {"CDarkMagic(" P ", 7.5, 1, 20, 1, 1)"}, {}, {}, nullptr},
        {350, with_param1(0), {"CUpper(" P ", 0xC8C83232, 1, true, 5, 3)"}, {}, {}, nullptr},
        {351, with_param1(0), {"CUpper(" P ", 0xC8C86432, 1, true, 5, 3)"}, {}, {}, nullptr},
        {352, with_param1(0), {"CUpper(" P ", 0xC8643296, 1, true, 5, 3)"}, {}, {}, nullptr},
        {353, with_param1(0), {"CUpper(" P ", 0xC864F064, 1, true, 5, 3)"}, {}, {}, nullptr},
        {354, with_param1(0), {"CUpper(" P ", 0xC83232C8, 1, true, 5, 3)"}, {}, {}, nullptr},
        {350, with_param1(1), {}, {}, {}, nullptr},
        {354, keep, {}, {}, {}, nullptr},
        {357, keep, {"CDowner(" P ", 0xC8643296, 3, 4)"}, {}, {}, nullptr},
        {358, keep, {"CDowner(" P ", 0xC832C832, 3, 4)"}, {}, {}, nullptr},
        {359, keep, {"CDowner(" P ", 0xC83232C8, 3, 4)"}, {}, {}, nullptr},
    };
    return table;
}

#undef P
#undef T

class IdTableTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        heard.clear();
        effect::install_effect_sound_player(&record_sound);
        // 101 and 105 stand below the camera's look-at point.
        look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(2, 10, 4));
    }
    void TearDown() override
    {
        effect::install_effect_sound_player(nullptr);
        ParticleTest::TearDown();
    }

    static SEffectRequest standard_request(const row_t& row)
    {
        SEffectRequest request;
        request.id = row.id;
        request.position = D3DXVECTOR3(1, 2, 3);
        request.target = D3DXVECTOR3(5, 2, 7);
        request.scale = 3.0f;
        request.param1.f = 1.5f;
        row.adjust(request);
        return request;
    }
    static std::string name_of(const std::string& call) { return call.substr(0, call.find('(')); }

    recording_catalogue_t catalogue;
    probe_log_t probes;
};

TEST_F(IdTableTest, each_id_makes_its_calls_and_sounds_in_order_and_answers_its_effect)
{
    for (const row_t& row : rows()) {
        const SEffectRequest request = standard_request(row);
        // Once with every entry answering null: the handler goes on with its next call.
        catalogue.calls.clear();
        catalogue.answers.clear();
        heard.clear();
        EXPECT_EQ(PlayEffect(request), nullptr) << row.id;
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(engine_parts(), row.parts) << row.id;
        reset_effect_engine();

        // Once with every entry it calls answering an effect of its own.
        std::deque<probe_effect> made;
        for (const std::string& call : row.calls) {
            const std::string name = name_of(call);
            if (!catalogue.answers.count(name))
                catalogue.answers[name] = &made.emplace_back(probes, name, 16, 0);
        }
        catalogue.calls.clear();
        heard.clear();
        CEffect* const answered = PlayEffect(request);
        EXPECT_EQ(catalogue.calls, row.calls) << row.id;
        EXPECT_EQ(heard, row.sounds) << row.id;
        EXPECT_EQ(answered, row.result ? catalogue.answers.at(row.result) : nullptr) << row.id;
        reset_effect_engine();
    }
}

TEST_F(IdTableTest, every_id_of_the_first_part_makes_a_call_or_an_engine_part)
{
    std::set<std::int32_t> making;
    for (const row_t& row : rows()) {
        if (!row.calls.empty() || !row.parts.empty())
            making.insert(row.id);
    }
    // 106, 108 and 109 are the table's holes; 249 and 255 scatter at random (tests below).
    for (std::int32_t id = 1; id <= 358; ++id) {
        if (id != 106 && id != 108 && id != 109 && id != 249 && id != 255) {
            EXPECT_TRUE(making.count(id)) << "no row making something for " << id;
        }
    }
}

// Notes the overlay switch at each combo it is asked for.
class overlay_catalogue_t : public recording_catalogue_t {
public:
    CEffect* CCombo(const D3DXVECTOR3& position, float size, std::uint32_t first, std::uint32_t second, float mode,
                    float group) override
    {
        overlay_seen.push_back(EffectOverlay);
        return recording_catalogue_t::CCombo(position, size, first, second, mode, group);
    }
    std::vector<bool> overlay_seen;
};

TEST_F(IdTableTest, the_overlay_combos_are_made_on_the_overlay_and_leave_the_switch_off)
{
    struct case_t {
        std::int32_t id;
        std::size_t combos;
    };
    for (const case_t& c : {case_t{10, 2}, case_t{178, 1}, case_t{179, 1}, case_t{331, 1}}) {
        for (const bool before : {false, true}) {
            overlay_catalogue_t overlay;
            EffectOverlay = before;
            PlayEffectAt(c.id, D3DXVECTOR3(0, 0, 0));
            EXPECT_EQ(overlay.overlay_seen, std::vector<bool>(c.combos, true)) << c.id << " " << before;
            EXPECT_FALSE(EffectOverlay) << c.id << " " << before;
        }
    }
}

TEST_F(IdTableTest, the_further_hits_of_154_scatter_around_the_position_each_later_with_its_own_sound)
{
    seed_effect_random();
    SEffectRequest request;
    request.id = 154;
    request.position = D3DXVECTOR3(1, 2, 3);
    request.scale = 2.0f;
    request.param1.f = 3.9f;
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(catalogue.calls.size(), 3u);
    EXPECT_EQ(catalogue.calls[0], "SpawnHitSparks_154((1, 2, 3), 0)");
    for (int n = 1; n <= 2; ++n) {
        float x = 0, y = 0, z = 0;
        int index = -1;
        ASSERT_EQ(std::sscanf(catalogue.calls[std::size_t(n)].c_str(), "SpawnHitSparks_154((%f, %f, %f), %d)", &x, &y, &z,
                              &index),
                  4)
            << catalogue.calls[std::size_t(n)];
        EXPECT_LE(std::abs(x - 1.0f), 2.0f) << n;
        EXPECT_LE(std::abs(y - 2.0f), 1.0f) << n;
        EXPECT_EQ(z, 3.0f) << n;
        EXPECT_EQ(index, n);
    }
    EXPECT_NE(catalogue.calls[1], catalogue.calls[2]);
    EXPECT_EQ(heard, (strings{"sb024", "sb024 after 0.05 at 100", "sb024 after 0.1 at 100"}));
}

TEST_F(IdTableTest, the_ten_thrusts_of_249_come_a_tenth_of_a_second_apart_from_random_points_half_a_scale_away)
{
    seed_effect_random();
    SEffectRequest request;
    request.id = 249;
    request.position = D3DXVECTOR3(1, 2, 3);
    request.scale = 4.0f;
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(catalogue.calls.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        float x = 0, y = 0, z = 0, scale = 0, delay = 0, dx = 0, dy = 0, dz = 0;
        ASSERT_EQ(std::sscanf(catalogue.calls[i].c_str(), "SpawnHitThrust3_90((%f, %f, %f), %f, %f, (%f, %f, %f))", &x,
                              &y, &z, &scale, &delay, &dx, &dy, &dz),
                  8)
            << catalogue.calls[i];
        EXPECT_NEAR(std::hypot(x - 1.0f, y - 2.0f, z - 3.0f), 2.0f, 1e-4f) << i;
        EXPECT_EQ(scale, 4.0f);
        EXPECT_NEAR(delay, 0.1f * float(i), 1e-6f);
        EXPECT_EQ(D3DXVECTOR3(dx, dy, dz), D3DXVECTOR3(0, 0, 1)) << i;
    }
}

// Answers a smoke puff of its own for each call, to see the delays given to them.
class smoke_catalogue_t : public recording_catalogue_t {
public:
    CEffect* SpawnSmokeCloud_255(float lifetime, const D3DXVECTOR3& point, float size, float rise, std::uint32_t colour,
                                 std::int32_t aspect, float unused) override
    {
        recording_catalogue_t::SpawnSmokeCloud_255(lifetime, point, size, rise, colour, aspect, unused);
        return &puffs.emplace_back(log, "puff", 2, 0);
    }
    probe_log_t log;
    std::deque<probe_effect> puffs;
};

TEST_F(IdTableTest, the_smoke_ring_of_255_builds_up_over_a_second_inside_its_radius_before_the_sword_skill)
{
    smoke_catalogue_t smoke;
    seed_effect_random();
    SEffectRequest request;
    request.id = 255;
    request.position = D3DXVECTOR3(1, 2, 3);
    request.scale = 2.0f;
    EXPECT_EQ(PlayEffect(request), nullptr);
    ASSERT_EQ(smoke.calls.size(), 102u);
    for (std::size_t i = 0; i < 100; ++i) {
        float lifetime = 0, x = 0, y = 0, z = 0, size = 0, rise = 0, unused = 0;
        unsigned colour = 0;
        int aspect = 0;
        ASSERT_EQ(std::sscanf(smoke.calls[i].c_str(), "SpawnSmokeCloud_255(%f, (%f, %f, %f), %f, %f, 0x%X, %d, %f)",
                              &lifetime, &x, &y, &z, &size, &rise, &colour, &aspect, &unused),
                  9)
            << smoke.calls[i];
        // u = 0.8 s (0.4 + 0.1 r), the puff u / 3 large, at a distance from u / 2 to u.
        const float u = 3.0f * size;
        EXPECT_GE(u, 0.8f * 2.0f * 0.4f - 1e-4f) << i;
        EXPECT_LE(u, 0.8f * 2.0f * 0.5f + 1e-4f) << i;
        const float distance = std::hypot(x - 1.0f, z - 3.0f);
        EXPECT_GE(distance, u / 2 - 1e-4f) << i;
        EXPECT_LE(distance, u + 1e-4f) << i;
        EXPECT_EQ(y, 2.0f);
        EXPECT_EQ(lifetime, 0.4f);
        EXPECT_EQ(rise, 4.0f);
        EXPECT_EQ(colour, 0x64C83232u);
        EXPECT_EQ(aspect, 10);
        EXPECT_DOUBLE_EQ(smoke.puffs[i].time, -0.01 * double(i)) << i;
    }
    EXPECT_EQ(smoke.calls[100], "SpawnSparkBalls_255((1, 2, 3), 2, 0x00000000)");
    EXPECT_EQ(smoke.calls[101], "SpawnSwordSkill05((1, 2, 3), 2)");
    EXPECT_EQ(heard, strings{"ef077"});
}

TEST_F(IdTableTest, the_ground_fires_are_run_ahead_before_they_are_handed_back)
{
    struct case_t {
        std::int32_t id;
        std::size_t steps;
        float first_left, last_left;
    };
    for (const case_t& c : {case_t{282, 36, 0.6f, 0.6f - 35.0f / 60.0f}, case_t{283, 180, 3.0f, 3.0f - 179.0f / 60.0f}}) {
        probe_effect fire(probes, "fire", 16, 0);
        std::vector<float> left;
        std::vector<double> times;
        fire.on_update = [&] {
            left.push_back(std::bit_cast<float>(fire.reserved[1]));
            times.push_back(fire.time);
        };
        catalogue.answers["CGroundFire"] = &fire;
        EXPECT_EQ(PlayEffectAt(c.id, D3DXVECTOR3(0, 0, 0)), &fire) << c.id;
        ASSERT_EQ(fire.updates.size(), c.steps) << c.id;
        EXPECT_DOUBLE_EQ(fire.updates.front(), 1.0 / 60.0);
        EXPECT_FLOAT_EQ(left.front(), c.first_left) << c.id;
        EXPECT_NEAR(left.back(), c.last_left, 1e-6f) << c.id;
        EXPECT_NEAR(times.front(), 1.0 / 60.0, 1e-12);
        EXPECT_NEAR(fire.time, double(c.steps) / 60.0, 1e-9) << c.id;
        EXPECT_EQ(fire.reserved[1], 0) << "the word is cleared after the run";
        EXPECT_FALSE(fire.flags & effect_registered) << "handed back unregistered";
        catalogue.answers.clear();
    }
}

} // namespace
} // namespace orvane::test

