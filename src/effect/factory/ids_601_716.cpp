// Numbered effects 601 to 716: further hits, kind-and-level effects, charms, fires, blizzards,
// the energy ball and magma, the word and number pop-ups, and the lasting marks, leaves,
// fortunes and fire bottles of the end of the table.
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <numbers>

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

CEffect* skill_slash_601(const request_t& r)
{
    catalogue().SpawnFx_600(r.position, r.scale, r.param1.f);
    catalogue().SpawnHitSlash(r.position, 0xF0C85032, 1.2f * r.scale, 12, 1.0f, 0.8, 0.0);
    return nullptr;
}

CEffect* arrow_602(const request_t& r)
{
    catalogue().SpawnArrow_76(r.position, r.target, r.param2.f, r.scale, 1, r.param1.f);
    return nullptr;
}

// A note a little in front of the position (towards -z) at a random spot, of the picture the
// first parameter names, a random one of the first twelve when it is negative.
CEffect* music_note_603(const request_t& r)
{
    const float s = r.scale;
    std::int32_t picture = truncated(r.param1.f);
    const float a = effect_unit() * effect_turn;
    const float distance = 2.0f * s * std::sqrt(effect_unit());
    const float height = (1.0f + effect_unit()) * s;
    const D3DXVECTOR3 note(r.position.x + distance * std::cos(a), r.position.y + height,
                           r.position.z + distance * (-std::abs(std::sin(a)) - 0.1f));
    if (picture < 0)
        picture = std::int32_t(effect_nonnegative() % 12);
    catalogue().SpawnMusicNotes_603(note, picture, s);
    return nullptr;
}

// Violet healing spirals as tall as the first parameter, medium and large.
CEffect* healing_605_606(const request_t& r)
{
    if (r.id == 605)
        catalogue().CHealing(r.position, r.scale, r.param1.f, 1.0f, 0xC8A050F0, 4, 0.0f);
    else
        catalogue().CHealing(r.position, r.scale, r.param1.f, 1.0f, 0xC8A050F0, 6, 3.6f * r.scale);
    return nullptr;
}

CEffect* shard_burst_607_608(const request_t& r)
{
    if (r.id == 607)
        spawn_shard_burst(r, {0x8C6464C8, 0xC86464C8, 0x8C87CDEB, 0xF03232C8});
    else
        spawn_shard_burst(r, {0x8CC85032, 0xC8C85032, 0x8CC86432, 0xF0C83232});
    return nullptr;
}

CEffect* slash_spiral_609(const request_t& r)
{
    catalogue().SpawnFx_609(r.position, r.scale, r.param1.f);
    return nullptr;
}

// A ring, two shine flashes and a circle flash; the second of each pair with slashes too.
CEffect* ring_flash_610_640(const request_t& r)
{
    struct flash_t {
        std::int32_t id;
        std::uint32_t ring, shine, shine_end, slash, circle;
    };
    constexpr flash_t flashes[] = {
        {610, 0xC83232C8, 0x006464C8, 0x003232C8, 0, 0xF06464C8},
        {611, 0xC86464C8, 0x006464C8, 0x003232C8, 0xF03232C8, 0xF06464C8},
        {639, 0xC8C86432, 0x00C86432, 0x00C83232, 0, 0xF0C86432},
        {640, 0xC8C86432, 0x00C86432, 0x00C83232, 0xF0C83232, 0xF0C86432},
    };
    const float s = r.scale;
    auto& c = catalogue();
    for (const flash_t& flash : flashes) {
        if (flash.id != r.id)
            continue;
        const bool slashed = flash.slash != 0;
        if (slashed)
            c.SpawnHitRing(r.position, flash.ring, 0.1f, s, 1.0, 0.0);
        else
            c.SpawnHitRing(r.position, flash.ring, 0.15f, 1.4f * s, 0.6, 0.0);
        c.SpawnShineFlash(r.position, flash.shine, 1.5f * s, flash.shine_end, 0.2, 0.0);
        c.SpawnShineFlash(r.position, flash.shine, 2.0f * s, flash.shine_end, 0.2, 0.0);
        if (slashed)
            c.SpawnHitSlash(r.position, flash.slash, 1.2f * s, 12, 1.0f, 0.8, 0.0);
        c.SpawnCircleFlash(r.position, flash.circle, s, slashed ? 2 : 1, 1.0f, 0.0);
    }
    return nullptr;
}

// The blue blade with the sword flash, from the position to the target.
CEffect* wind_blade_612(const request_t& r)
{
    catalogue().SpawnFx_612(r.position, r.target, 1, r.scale, r.param1.f);
    return nullptr;
}

CEffect* lightning_burst_616(const request_t& r)
{
    catalogue().CHoumeizan(r.position, or_default(r.scale, 6.0f));
    return nullptr;
}

// Orange rings and a flash, five pillars round the position 0.2 s late and a wide one on it.
CEffect* pillars_617(const request_t& r)
{
    const float s = or_default(r.scale, 6.0f);
    spawn_ring_billboards(r.position, 3.0f * s, 0x64C86432, 6.0f * s, 0x64FFFFFF);
    for (int i = 0; i < 5; ++i) {
        const float a = float(i) * 2.0f * std::numbers::pi_v<float> / 5.0f;
        catalogue().CVeyraSkill7(r.position + D3DXVECTOR3(s * std::cos(a), 0.0f, s * std::sin(a)), false, 0.2, s);
    }
    catalogue().CVeyraSkill7(r.position, false, 0.0, 1.5f * s);
    return nullptr;
}

CEffect* down_hit_618(const request_t& r)
{
    catalogue().SpawnDownHitEx_618(r.position, r.scale);
    return nullptr;
}

// The charge's glow and brown slashes, then the big cross impact on a vertical streak.
CEffect* charged_cross_619(const request_t& r)
{
    const float s = or_default(r.scale, 7.0f);
    spawn_charge_glow(r.position, s);
    catalogue().SpawnHitSlash(r.position, 0xF0502814, 1.5f * s, 16, 0.7f, 0.8, 0.0);
    catalogue().SpawnHitSlash(r.position, 0xF0502814, 2.1f * s, 16, 0.7f, 0.8, 0.0);
    catalogue().SpawnConcentrate_456(r.position, true, s, true);
    return nullptr;
}

CEffect* reppa_620(const request_t& r)
{
    catalogue().CReppa(r.position, or_default(r.scale, 5.0f), 0.0);
    return nullptr;
}

CEffect* cure_621_622(const request_t& r)
{
    catalogue().CCureBadStatus(r.position, r.id == 621 ? 0xA05050FF : 0xA0C83232, 1.0f, r.scale);
    return nullptr;
}

// Kinds 1, 7, 4, 6 and 3, each at levels 1 to 3.
CEffect* kind_level_623_637(const request_t& r)
{
    constexpr std::int32_t kinds[] = {1, 7, 4, 6, 3};
    catalogue().SpawnFx_597(r.position, r.scale, kinds[(r.id - 623) / 3], (r.id - 623) % 3 + 1);
    return nullptr;
}

CEffect* circle_rise_638(const request_t& r)
{
    catalogue().SpawnCircleRise_638(r.position, r.scale);
    return nullptr;
}

// Three waves 0.15 s apart of violet rings and white flashes, each with its knife spray and
// its sounds.
CEffect* knife_waves_641(const request_t& r)
{
    const float s = r.scale;
    for (int k = 0; k < 3; ++k) {
        const double t = 0.15 * k;
        for (int i = 0; i < 3; ++i)
            spawn_late_billboard("circle_11", 0.4, r.position, 2.2f * s, 0x50644BC8, 5, 0.05 * i + t);
        for (int i = 0; i < 2; ++i)
            spawn_late_billboard("circle_04", 0.4, r.position, 2.6f * s, 0x50FFFFFF, 5, 0.08 * i + t);
        for (const char* sound : {"ef909", "ef933", "ef044", "ef703"})
            play_sound(sound, t);
        catalogue().SpawnFx_641(r.position, s, t);
    }
    return nullptr;
}

// Red rings and a flash, the impact combo and a flash of the hit, then the rising hit.
CEffect* rising_hit_642(const request_t& r)
{
    spawn_ring_billboards(r.position, 2.0f * r.scale, 0x64C85032, 4.0f * r.scale, 0x64FFFFFF);
    catalogue().SpawnImpactCombo(r.position, r.scale, 0.0f);
    catalogue().SpawnCircleFlash(r.position, 0xF0C85032, r.scale, 2, 1.0f, 0.0);
    catalogue().CUpperHitEx2(r.position, r.scale, 1.0f);
    return nullptr;
}

CEffect* upper_643_644(const request_t& r)
{
    if (r.id == 643)
        catalogue().CUpper(r.position, 0xC832C832, 1.0f, true, 5, r.scale);
    else
        catalogue().CUpper(r.position, 0xC8C83232, 1.0f, true, 2, r.scale);
    return nullptr;
}

// One, two or three charms 0.08 s apart; their sounds follow the time the first one takes.
CEffect* charms_645_647(const request_t& r)
{
    const bool struck = is_set(r.param1);
    play_sound("ef037");
    const double after = catalogue().SpawnFuda_645(r.position, r.scale, r.variant, struck, 0.0);
    for (int i = 1; i <= r.id - 645; ++i)
        catalogue().SpawnFuda_645(r.position, r.scale, r.variant, struck, 0.08 * i);
    if (struck) {
        play_sound("ef906", after, 90);
        play_sound("ef014", after);
    } else {
        play_sound("se023", after);
    }
    return nullptr;
}

CEffect* circle_rise_648(const request_t& r)
{
    catalogue().SpawnCircleRise_648(r.position, r.scale);
    return nullptr;
}

CEffect* aria_649(const request_t& r)
{
    return catalogue().SpawnAria_649(r.position, r.scale, r.variant, r.param1.f);
}

// A blue thrust along the request's whole direction vector.
CEffect* thrust_650(const request_t& r)
{
    catalogue().CHitThrust3(r.position, r.direction, true, 0.5f * r.scale);
    play_sound("ef704");
    play_sound("ef044");
    return nullptr;
}

CEffect* thrust_651(const request_t& r)
{
    catalogue().SpawnHitThrust3_651(r.position, r.scale, r.direction);
    return nullptr;
}

CEffect* galaxy_ball_652(const request_t& r)
{
    catalogue().SpawnGalaxyBall(r.position, r.scale, false, 2.0);
    return nullptr;
}

CEffect* special_fire_653(const request_t& r)
{
    catalogue().CSpecialFire(r.position, r.scale, r.param1.f);
    return nullptr;
}

CEffect* ice_654_655(const request_t& r)
{
    catalogue().SpawnFx_654(r.position, r.scale, r.id == 654 ? 0 : 1);
    return nullptr;
}

// Twenty-four falling crystal sets of twice the scale at random spots of the disc of radius
// 18 x scale (evenly spread over its area), then the glaciation a second late.
CEffect* ice_field_656(const request_t& r)
{
    const float s = r.scale;
    for (int i = 0; i < 24; ++i) {
        const float a = effect_angle_below_turn();
        const float distance = 18.0f * s * std::sqrt(effect_unit());
        catalogue().SpawnFx_654(r.position + D3DXVECTOR3(distance * std::cos(a), 0.0f, distance * std::sin(a)),
                                2.0f * s, 0);
    }
    catalogue().CGlaciation(r.position, 1.3, 1.0, 1.3f * s);
    return nullptr;
}

// The lettered cut-in of the first parameter's picture with the second parameter's beside it,
// mirrored for a unit facing the other way; always on the units' overlay, the switch off
// afterwards.
CEffect* cut_in_657(const request_t& r)
{
    {
        EffectOverlayScope overlay;
        catalogue().CCutIn(truncated(r.param1.f), 0, truncated(r.param2.f), 1.0f, D3DXVECTOR3(0, 0, 0),
                           D3DXVECTOR2(r.scale, r.scale), truncated(r.direction.x) < 0, false);
    }
    EffectOverlay = false;
    return nullptr;
}

// The combo and the column in the variant's colours on the units' overlay; the enchant after
// the switch is off, handed back.
CEffect* enchant_658(const request_t& r)
{
    const std::uint32_t first = first_colours_658(r.variant);
    const std::uint32_t faint = halved_alpha(first);
    {
        EffectOverlayScope overlay;
        catalogue().CCombo(r.position, r.scale, faint, second_colours_658(r.variant), 1, 5);
        catalogue().CUpper(r.position, first, r.scale / 3.0f, true, 5, r.scale);
    }
    EffectOverlay = false;
    return catalogue().CEffectEnchant(r.position, faint, r.scale);
}

CEffect* fireball_strike_659(const request_t& r)
{
    catalogue().SpawnFire_659(r.position, r.target, or_default(r.scale, 3.0f), r.variant, r.param1.f);
    return nullptr;
}

// A ring 0.1 s late under a slash swirl, ice shards or spark arcs.
CEffect* ring_strike_660_662(const request_t& r)
{
    const float s = r.scale;
    auto& c = catalogue();
    if (r.id == 660) {
        c.SpawnHitRing(r.position, 0xC8C83232, 0.1f, 0.7f * s, 1.0, 0.1);
        c.SpawnFx_660(r.position, s, 0, 0xC8DC4669, 1.5f * s, 0.1);
    } else if (r.id == 661) {
        c.SpawnHitRing(r.position, 0xC85A5AE6, 0.1f, 0.7f * s, 1.0, 0.1);
        c.SpawnFx_661(r.position, s, 0.0f);
        c.SpawnFx_661(r.position, s, 0.1f);
    } else {
        c.SpawnHitRing(r.position, 0xC8FFD700, 0.1f, 0.7f * s, 1.0, 0.1);
        c.SpawnLightningRun_662(r.position, s, 0.1f, 0.1f);
    }
    return nullptr;
}

CEffect* purple_burst_663(const request_t& r)
{
    catalogue().SpawnFx_663(r.position, r.scale);
    return nullptr;
}

// Sixteen bolts over the disc of radius 5 x scale, each up to 1.2 s late; the pattern comes
// from a fixed state of the effects' generator, which is put back afterwards.
CEffect* thunder_field_664(const request_t& r)
{
    const float s = r.scale;
    const double duration = r.param1.f;
    {
        effect_value_scope<Xorshift::xorshift128_t> fixed(
            effect_random(), Xorshift::xorshift128_t{0xFAD6A65A, 0x63F57762, 0x9E769A2E, 0x74C68950});
        for (int i = 0; i < 16; ++i) {
            const float a = effect_unit() * effect_turn;
            const float distance = 5.0f * s * std::sqrt(effect_unit());
            const double delay = 1.2 * effect_unit();
            const D3DXVECTOR3 point = r.position + D3DXVECTOR3(distance * std::cos(a), 0.0f, distance * std::sin(a));
            start_late(catalogue().CThunderVolt(point, false, duration, 0.0, 2.0f * s / 3.0f), delay);
            play_sound("ef933", duration + delay);
            play_sound("ef931", duration + delay);
        }
    }
    play_sound("ef930", duration);
    return nullptr;
}

CEffect* skill_665(const request_t& r)
{
    catalogue().SpawnFx_665(r.position, r.scale);
    return nullptr;
}

CEffect* concentrate_666(const request_t& r)
{
    catalogue().SpawnConcentrate_428(r.position, r.scale, 2);
    return nullptr;
}

CEffect* fire_667(const request_t& r)
{
    catalogue().SpawnFire(r.position, r.scale);
    return nullptr;
}

CEffect* blizzard_668(const request_t& r)
{
    catalogue().SpawnBlizzard_668(r.position, r.scale);
    return nullptr;
}

CEffect* blizzard_669(const request_t& r)
{
    catalogue().SpawnBlizzard_669(r.position, r.scale);
    return nullptr;
}

CEffect* energy_ball_670(const request_t& r) { return catalogue().CEnergyBallInPlace(r.position, r.scale, r.variant); }

// Twenty pairs of explosion sprites in a row along one random direction, 6 ms apart, then three
// explosions.
CEffect* explosion_671(const request_t& r)
{
    const float s = r.scale;
    D3DXVECTOR3 direction;
    const float azimuth = effect_unit() * effect_turn;
    const float elevation = effect_unit() * effect_turn;
    DirectionFromAngles(&direction, elevation, azimuth);
    for (int i = 0; i < 20; ++i) {
        const float size = (0.2f + 0.2f * effect_unit()) * s;
        catalogue().SpawnExplosionSprites(r.position + direction * (0.04f * s * float(i)), false, 0.7, size,
                                          0.0 - 0.006 * i);
    }
    for (int i = 0; i < 3; ++i)
        catalogue().CExplode(r.position, s, true, 0x8CC85032, 1, false, 0.7, 0.3f * s, 0.0f);
    play_sound("ef073");
    play_sound("ef060");
    play_sound("ef061");
    return nullptr;
}

CEffect* magma_672(const request_t& r) { return catalogue().CMagmaInPlace(r.position, r.scale); }

CEffect* skill_673(const request_t& r)
{
    catalogue().SpawnFx_673(r.position, r.scale);
    return nullptr;
}

// Orange and yellow ball rings (spread by the scale, streaks sized by the first parameter), then
// six sparks at random spots of a circle of the scale's radius, alternately orange and yellow.
CEffect* ball_rings_674(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0x64C86432, 0x64969632};
    for (const std::uint32_t colour : colours)
        catalogue().SpawnBallPrimitiveRing(r.position, colour, r.scale, r.param1.f);
    for (int i = 0; i < 6; ++i) {
        const float a = effect_unit() * effect_turn;
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(r.scale * std::cos(a), 0.0f, r.scale * std::sin(a));
        catalogue().SpawnFx_674(a, point, 0.5f * r.param1.f, colours[i % 2], 0, 5, 1.0);
    }
    return nullptr;
}

CEffect* skill_675(const request_t& r)
{
    catalogue().SpawnFx_675(r.position, r.scale, r.variant);
    return nullptr;
}

CEffect* point_cure_676_680(const request_t& r)
{
    struct cure_t {
        std::uint32_t colour;
        bool full;
        float cross;
    };
    constexpr cure_t cures[] = {
        {0xC864FA14, false, 1.0f}, {0xC864FA14, true, 1.2f}, {0xC8FFD700, false, 1.0f},
        {0xFFFF6446, false, 1.0f}, {0xFFFF6446, true, 1.2f},
    };
    const cure_t& cure = cures[r.id - 676];
    catalogue().CPointCure(r.position, r.scale, cure.colour, cure.full, cure.cross);
    return nullptr;
}

// Green healing spirals as tall as the first parameter, small, medium and large.
CEffect* healing_681_683(const request_t& r)
{
    const float s = r.scale;
    if (r.id == 681)
        catalogue().CHealing(r.position, s, r.param1.f, 0.9f, 0xC850C810, 0, 0.0f);
    else if (r.id == 682)
        catalogue().CHealing(r.position, s, r.param1.f, 1.0f, 0xC850C810, 4, 0.0f);
    else
        catalogue().CHealing(r.position, s, r.param1.f, 1.0f, 0xC850C810, 6, 3.6f * s);
    return nullptr;
}

// Two registering blizzards without rings, the second 1.3 times as wide.
CEffect* blizzards_684(const request_t& r)
{
    for (const float widening : {1.0f, 1.3f})
        catalogue().CBlizzard(r.position, true, true, 3.0, 0.0, 8.0f * r.scale, 12.0f * widening * r.scale);
    return nullptr;
}

CEffect* blizzard_685(const request_t& r)
{
    catalogue().SpawnBlizzard_685(r.position, r.scale);
    return nullptr;
}

// Ten sparks at random spots of a circle of the scale's radius in the variant's colour.
CEffect* sparks_686(const request_t& r)
{
    const std::uint32_t colour = colours_686(r.variant);
    const std::int32_t group = r.variant == 12 ? 2 : 5;
    for (int i = 0; i < 10; ++i) {
        const float a = effect_unit() * effect_turn;
        const D3DXVECTOR3 point = r.position + D3DXVECTOR3(r.scale * std::cos(a), 0.0f, r.scale * std::sin(a));
        catalogue().SpawnFx_674(a, point, r.param1.f, colour, 0, group, 1.0);
    }
    return nullptr;
}

// The words of a miss (687) and of a level-up (688).
CEffect* word_popup_687_688(const request_t& r)
{
    catalogue().CPopupWord(r.position, r.id == 687 ? 10 : 11);
    return nullptr;
}

// The number of the first parameter in the kind of the id, flagged by the second.
CEffect* number_popup_689_695(const request_t& r)
{
    constexpr std::int32_t kinds[] = {0, 3, 0, 1, 2, 3, 4};
    catalogue().CPopup(r.position, r.param1.i, kinds[r.id - 689], r.param2.i != 0);
    return nullptr;
}

CEffect* twinkle_696(const request_t& r) { return catalogue().SpawnTwinkle(r.position, r.scale); }

CEffect* circle_trap_697(const request_t& r) { return catalogue().CCircleTrap(r.position, r.scale); }

// The barrier, handed back, already holding sixty pieces of its field 0.3 s apart in age.
CEffect* barrier_698(const request_t& r)
{
    CEffect* barrier = catalogue().CMagicBarrierInPlace(r.position, r.scale, 0xC8C85032, 255, 5);
    for (int n = 0; n < 60; ++n)
        catalogue().SpawnBarrierField_698(barrier, 0.3 * n);
    return barrier;
}

CEffect* encounter_699(const request_t& r) { return catalogue().CEncountInPlace(r.position, r.scale, 255); }

CEffect* ball_fountain_700(const request_t& r)
{
    catalogue().SpawnBallFountain(r.position, r.scale, 0.0);
    play_sound("ef105");
    return nullptr;
}

// Petals, leaves or plumes falling from two scales above the position for the first
// parameter's time (2 s when it is 0).
CEffect* falling_leaves_701_704(const request_t& r)
{
    struct leaf_t {
        const char* texture;
        std::uint32_t colour;
        float size;
    };
    constexpr leaf_t leaves[] = {
        {"sakura", 0xD2FFFFFF, 0.5f}, {"maple", 0xE1FFFFFF, 0.8f}, {"ginkgo", 0xE1FFFFFF, 0.7f}, {"plume", 0xD2FFFFFF, 0.8f}};
    const leaf_t& leaf = leaves[r.id - 701];
    const float s = r.scale;
    catalogue().CSakura(leaf.texture, raised(r.position, 2.0f * s), leaf.colour, 10.0f * s, 120, r.position.y, 2, true,
                        or_default(r.param1.f, 2.0f), r.param2.f, leaf.size * s);
    return nullptr;
}

CEffect* combo_705(const request_t& r)
{
    catalogue().SpawnCombo_705(r.position, r.scale);
    return nullptr;
}

CEffect* yinyang_706(const request_t& r) { return catalogue().CYinyangInPlace(r.position, r.scale); }

CEffect* knife_burst_707(const request_t& r)
{
    catalogue().SpawnFx_707(r.position, r.scale, r.param1.f, r.direction.x);
    return nullptr;
}

// The knife burst, a square of novas and the red rotating hit 0.2 s late with its sounds.
CEffect* knife_novas_708(const request_t& r)
{
    catalogue().SpawnFx_707(r.position, 0.6f * r.scale, 90.0f, 0.0f);
    catalogue().SpawnFx_708(r.position, r.scale, 0.2);
    start_late(catalogue().CRotateHit(r.position, 0xF0C83232, 0.3, 1.2f * r.scale), 0.2);
    for (const char* sound : {"ef060", "ef061", "ef073", "ef810"})
        play_sound(sound, 0.2);
    return nullptr;
}

CEffect* knife_flurry_709(const request_t& r)
{
    catalogue().SpawnKnifeSkill_709(r.position);
    return nullptr;
}

CEffect* blade_flurry_710(const request_t& r)
{
    catalogue().SpawnFx_710(r.position, r.scale);
    return nullptr;
}

CEffect* double_poison_711(const request_t& r)
{
    catalogue().SpawnBatPoison_711(r.position, r.scale);
    return nullptr;
}

CEffect* upper_712(const request_t& r)
{
    catalogue().SpawnUpper_712(r.position, r.scale);
    return nullptr;
}

CEffect* fortune_713(const request_t& r)
{
    catalogue().SpawnFortune_713(r.position, r.scale);
    return nullptr;
}

CEffect* fire_tornado_714(const request_t& r)
{
    catalogue().SpawnMolotov_714(r.position, r.scale);
    return nullptr;
}

CEffect* fire_bomb_storm_715(const request_t& r)
{
    catalogue().SpawnMolotov_715(r.position);
    return nullptr;
}

CEffect* sword_flash_716(const request_t& r)
{
    catalogue().SpawnFx_716(r.position, r.scale);
    return nullptr;
}

} // namespace

void serve_ids_601_to_716(effect_handler_table_t& table)
{
    serve(table, {601}, skill_slash_601);
    serve(table, {602}, arrow_602);
    serve(table, {603}, music_note_603);
    serve_range(table, 605, 606, healing_605_606);
    serve_range(table, 607, 608, shard_burst_607_608);
    serve(table, {609}, slash_spiral_609);
    serve(table, {610, 611, 639, 640}, ring_flash_610_640);
    serve(table, {612}, wind_blade_612);
    serve(table, {616}, lightning_burst_616);
    serve(table, {617}, pillars_617);
    serve(table, {618}, down_hit_618);
    serve(table, {619}, charged_cross_619);
    serve(table, {620}, reppa_620);
    serve_range(table, 621, 622, cure_621_622);
    serve_range(table, 623, 637, kind_level_623_637);
    serve(table, {638}, circle_rise_638);
    serve(table, {641}, knife_waves_641);
    serve(table, {642}, rising_hit_642);
    serve_range(table, 643, 644, upper_643_644);
    serve_range(table, 645, 647, charms_645_647);
    serve(table, {648}, circle_rise_648);
    serve(table, {649}, aria_649);
    serve(table, {650}, thrust_650);
    serve(table, {651}, thrust_651);
    serve(table, {652}, galaxy_ball_652);
    serve(table, {653}, special_fire_653);
    serve_range(table, 654, 655, ice_654_655);
    serve(table, {656}, ice_field_656);
    serve(table, {657}, cut_in_657);
    serve(table, {658}, enchant_658);
    serve(table, {659}, fireball_strike_659);
    serve_range(table, 660, 662, ring_strike_660_662);
    serve(table, {663}, purple_burst_663);
    serve(table, {664}, thunder_field_664);
    serve(table, {665}, skill_665);
    serve(table, {666}, concentrate_666);
    serve(table, {667}, fire_667);
    serve(table, {668}, blizzard_668);
    serve(table, {669}, blizzard_669);
    serve(table, {670}, energy_ball_670);
    serve(table, {671}, explosion_671);
    serve(table, {672}, magma_672);
    serve(table, {673}, skill_673);
    serve(table, {674}, ball_rings_674);
    serve(table, {675}, skill_675);
    serve_range(table, 676, 680, point_cure_676_680);
    serve_range(table, 681, 683, healing_681_683);
    serve(table, {684}, blizzards_684);
    serve(table, {685}, blizzard_685);
    serve(table, {686}, sparks_686);
    serve_range(table, 687, 688, word_popup_687_688);
    serve_range(table, 689, 695, number_popup_689_695);
    serve(table, {696}, twinkle_696);
    serve(table, {697}, circle_trap_697);
    serve(table, {698}, barrier_698);
    serve(table, {699}, encounter_699);
    serve(table, {700}, ball_fountain_700);
    serve_range(table, 701, 704, falling_leaves_701_704);
    serve(table, {705}, combo_705);
    serve(table, {706}, yinyang_706);
    serve(table, {707}, knife_burst_707);
    serve(table, {708}, knife_novas_708);
    serve(table, {709}, knife_flurry_709);
    serve(table, {710}, blade_flurry_710);
    serve(table, {711}, double_poison_711);
    serve(table, {712}, upper_712);
    serve(table, {713}, fortune_713);
    serve(table, {714}, fire_tornado_714);
    serve(table, {715}, fire_bomb_storm_715);
    serve(table, {716}, sword_flash_716);
}

} // namespace orvane::effect
