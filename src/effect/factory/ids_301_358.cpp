// Numbered effects 301 to 358: variants of earlier effects (ice and sword flashes, drains, heals,
// molotovs, the dark spell, raised and lowered values).
#include "effect/factory/catalogue.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/handler_parts.h"
#include "effect/factory/id_table.h"
#include "effect/factory/palettes.h"
#include "effect/factory/request_values.h"
#include "effect/registry/effect.h"
#include "effect/toolkit/effect_shapes.h"

namespace orvane::effect {

namespace {

using request_t = SEffectRequest;

// Ice slashes at the stroke angle of the first parameter; 309 and 310 longer, 310 on the ground.
CEffect* ice_slash_308_310(const request_t& r)
{
    const float s = r.scale;
    if (r.id == 308)
        catalogue().SpawnFx_308(r.position, false, s, r.param1.f, r.direction.x, 1.0f, 0.0f, 0);
    else if (r.id == 309)
        catalogue().SpawnFx_308(r.position, true, s, r.param1.f, r.direction.x, 1.4f, 1.5f * s, 0);
    else
        catalogue().SpawnFx_308(r.position, true, s, r.param1.f, r.direction.x, 3.0f, 2.0f * s, 1);
    return nullptr;
}

CEffect* drain_311(const request_t& r)
{
    catalogue().SpawnDrain_81(r.position, r.target, r.scale / 3.0f, 0.0);
    return nullptr;
}

CEffect* motes_312(const request_t& r)
{
    catalogue().SpawnFx_83(r.position, 2.0f * r.scale, 0xC83232C8, 5);
    return nullptr;
}

CEffect* drain_313(const request_t& r)
{
    catalogue().SpawnDrain_82(r.position, r.target, r.scale / 3.0f, 0.0);
    return nullptr;
}

CEffect* motes_314(const request_t& r)
{
    catalogue().SpawnFx_314(r.position, 2.0f * r.scale);
    return nullptr;
}

CEffect* drain_315(const request_t& r)
{
    catalogue().SpawnDrain_315(r.position, r.target, r.scale / 3.0f);
    return nullptr;
}

CEffect* drain_316(const request_t& r)
{
    catalogue().SpawnDrain_72(r.position, r.target, r.scale / 3.0f);
    return nullptr;
}

CEffect* revival_317(const request_t& r)
{
    catalogue().CRevival(r.position, truncated(r.param1.f), 0.0f, false, r.scale);
    return nullptr;
}

// The heal's first size is the second parameter (1 when it is 0); 348 and 349 burst by the first
// parameter, with crosses, and are handed back.
CEffect* heal_318_319_348_349(const request_t& r)
{
    const float size = or_default(r.param2.f, 1.0f);
    switch (r.id) {
    case 318:
        catalogue().CHeal(size, r.scale, r.position, 0xC828C828, 0, 0.0f);
        return nullptr;
    case 319:
        catalogue().CHeal(size, r.scale, r.position, 0xC85014F0, 0, 0.0f);
        return nullptr;
    case 348:
        return catalogue().CHeal(size, r.scale, r.position, 0xC85050F0, truncated(r.param1.f), 1.0f);
    default:
        return catalogue().CHeal(size, r.scale, r.position, 0xC89664F0, truncated(r.param1.f), 1.0f);
    }
}

// Eight blue rings stacked up a column, each a little wider and later to fade.
CEffect* ring_column_320(const request_t& r)
{
    for (int i = 0; i < 8; ++i)
        SpawnCylinderModel(raised(r.position, 0.4f * float(i) * r.scale), (1.0f + 0.25f * float(i)) * r.scale,
                           0x806464C8, 0x003232C8, 1.0f, 0.5 + 0.05 * i);
    play_sound("ef70z2");
    play_sound("ef933");
    return nullptr;
}

// Sword flashes at the stroke angle of the first parameter; 322 and 323 heavy, 323 on the ground.
CEffect* sword_flash_321_323(const request_t& r)
{
    const float s = r.scale;
    if (r.id == 321)
        catalogue().SpawnSwordFlash(r.position, false, s, r.param1.f, r.direction.x, 1.0f, 0.0f, false, 4, 0.0);
    else if (r.id == 322)
        catalogue().SpawnSwordFlash(r.position, true, s, r.param1.f, r.direction.x, 1.4f, 1.5f * s, false, 4, 0.0);
    else
        catalogue().SpawnSwordFlash(r.position, true, s, r.param1.f, r.direction.x, 3.0f, 2.0f * s, true, 4, 0.0);
    return nullptr;
}

CEffect* fatal_hit_330(const request_t& r)
{
    catalogue().SpawnFatalHit(r.position, 0xC8C83232, 0xC8C83232, r.scale);
    return nullptr;
}

// Coloured by the first parameter, always on the units' overlay; the switch is off afterwards.
CEffect* combo_331(const request_t& r)
{
    const std::int32_t colour = truncated(r.param1.f);
    {
        EffectOverlayScope overlay;
        catalogue().CCombo(r.position, r.scale, first_colours_331(colour), second_colours_331(colour), 1, 5);
    }
    EffectOverlay = false;
    play_sound("ef109");
    return nullptr;
}

CEffect* molotov_333(const request_t& r)
{
    catalogue().SpawnMolotov_333(r.position, r.scale);
    return nullptr;
}

CEffect* molotov_334(const request_t& r)
{
    catalogue().SpawnMolotov_46(r.position, r.scale);
    return nullptr;
}

CEffect* molotov_335(const request_t& r)
{
    catalogue().SpawnMolotov_335(r.position, r.scale);
    return nullptr;
}

CEffect* ice_crystals_336_337(const request_t& r)
{
    if (r.id == 336)
        catalogue().SpawnFx_336(r.position, r.scale, 5, 0);
    else
        catalogue().SpawnFx_336(r.position, r.scale, 9, 1);
    return nullptr;
}

CEffect* glaciation_338(const request_t& r)
{
    catalogue().CGlaciation(r.position, 1.3, 0.0, r.scale / 5.0f);
    return nullptr;
}

CEffect* move_tornado_341(const request_t& r)
{
    catalogue().CMoveTornado(r.position, 0.0f, 0.25f * 9.0f * r.scale, 5.0, r.startTime);
    return nullptr;
}

CEffect* thunder_volt_342(const request_t& r)
{
    catalogue().CThunderVolt(r.position, false, r.param1.f, r.startTime, 2.0f * r.scale / 3.0f);
    return nullptr;
}

// A yellow impact timed by the first parameter, then the volt striking at that time.
CEffect* thunder_impact_343(const request_t& r)
{
    const four_colours_t colours = PaletteColors_297(4);
    const float size = 5.0f * r.scale / 3.0f;
    const double delay = r.param1.f;
    auto& c = catalogue();
    c.SpawnImpactFlash(r.position, colours[2], size, delay);
    c.SpawnBallPrimitives(r.position, colours[0], 0.15f, 1.1f * size, 8, 0.6, delay);
    c.SpawnFx_285(r.position, 0.8f * size, colours[1], r.param1.f);
    play_sound("ef933", delay);
    play_sound("ef931", delay);
    c.CThunderVolt(r.position, false, r.param1.f, r.startTime, 2.0f * r.scale / 3.0f);
    return nullptr;
}

CEffect* veyra_skill_344(const request_t& r)
{
    start_late(catalogue().CVeyraSkill7(r.position, false, r.param1.f, 0.25f * 7.0f * r.scale), r.param1.f);
    return nullptr;
}

CEffect* dark_magic_345_347(const request_t& r)
{
    const float size = 2.5f * r.scale;
    if (r.id == 345)
        catalogue().CDarkMagic(r.position, size, 0, 0, 0, 1.0);
    else if (r.id == 346)
        catalogue().CDarkMagic(r.position, size, 1, 16, 0, 1.0);
    else
        catalogue().CDarkMagic(r.position, size, 1, 20, 1, 1.0);
    return nullptr;
}

// Only when the first parameter is 0.
CEffect* upper_350_354(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0xC8C83232, 0xC8C86432, 0xC8643296, 0xC864F064, 0xC83232C8};
    if (r.param1.f == 0.0f)
        catalogue().CUpper(r.position, colours[r.id - 350], 1.0f, true, 5, r.scale);
    return nullptr;
}

CEffect* downer_357_359(const request_t& r)
{
    constexpr std::uint32_t colours[] = {0xC8643296, 0xC832C832, 0xC83232C8};
    catalogue().CDowner(r.position, colours[r.id - 357], 3.0f, r.scale + 1.0f);
    return nullptr;
}

} // namespace

void serve_ids_301_to_358(effect_handler_table_t& table)
{
    serve_range(table, 308, 310, ice_slash_308_310);
    serve(table, {311}, drain_311);
    serve(table, {312}, motes_312);
    serve(table, {313}, drain_313);
    serve(table, {314}, motes_314);
    serve(table, {315}, drain_315);
    serve(table, {316}, drain_316);
    serve(table, {317}, revival_317);
    serve(table, {318, 319, 348, 349}, heal_318_319_348_349);
    serve(table, {320}, ring_column_320);
    serve_range(table, 321, 323, sword_flash_321_323);
    serve(table, {330}, fatal_hit_330);
    serve(table, {331}, combo_331);
    serve(table, {333}, molotov_333);
    serve(table, {334}, molotov_334);
    serve(table, {335}, molotov_335);
    serve_range(table, 336, 337, ice_crystals_336_337);
    serve(table, {338}, glaciation_338);
    serve(table, {341}, move_tornado_341);
    serve(table, {342}, thunder_volt_342);
    serve(table, {343}, thunder_impact_343);
    serve(table, {344}, veyra_skill_344);
    serve_range(table, 345, 347, dark_magic_345_347);
    serve_range(table, 350, 354, upper_350_354);
    serve_range(table, 357, 359, downer_357_359);
}

} // namespace orvane::effect
