#include "effect/catalogue/marks/set_trap.h"

#include "device/d3d/app/d3d_app.h"
#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_assets.h"

#include <algorithm>

namespace efEffect {
namespace {

constexpr std::int32_t set_trap_layer = 5;
constexpr std::int32_t mark_group = 5;
constexpr double mark_lifetime = 2.0;
constexpr double flash_lifetime = 1.0;
constexpr double flash_delay = 1.0;
constexpr double fade_seconds = 0.5;
const D3DXVECTOR3 trap_floor_up(0, 1, 0);

owned_particle_t set_trap_mark(const char* texture, const D3DXVECTOR3& at, std::uint32_t colour, std::int32_t group,
                            float fullSize)
{
    const SBillboardDesc desc(at, 0.0f, 0.0f, 0.0f, colour, {0, 0, 1, 1});
    owned_particle_t mark = std::make_unique<CPrimitive>(desc, group, false, trap_floor_up, mark_lifetime);
    load_effect_texture(mark->texture, texture);
    mark->sizeTween = {&TweenLerp2, &EaseSqrtHold15, {fullSize, fullSize}, {}};
    return mark;
}

void set_trap_flash(const char* texture, const D3DXVECTOR3& at, float size, std::uint32_t colour)
{
    const SBillboardDesc desc(at, size, size, 0.0f, colour, {0, 0, 1, 1});
    CPrimitive* shown = hand_over(texture, new CPrimitive(desc, mark_group, false, trap_floor_up, flash_lifetime));
    if (!shown)
        return;
    shown->alphaTween = {&TweenEnvelope, &EaseLinear, 0.4f, 0.6f};
    shown->age = delayed_start(flash_delay);
}

std::uint32_t set_trap_faded_colour(std::uint32_t colour, double k)
{
    const auto alpha = std::uint32_t(double(colour >> 24) * k);
    return (colour & 0x00FFFFFFu) | alpha << 24;
}

} // namespace

CSetTrap::CSetTrap(const D3DXVECTOR3& position, float size) : CCatalogueEffect(set_trap_layer)
{
    owned.push_back(set_trap_mark("circle_02", position, shadowColour, set_trap_shadow_group, size));
    owned.push_back(set_trap_mark("s_spiderweb", position, markColour, mark_group, 0.8f * size));
    owned.push_back(set_trap_mark("circle_17", position, markColour, mark_group, 1.2f * size));
    set_trap_flash("s_spiderweb", position, 0.8f * size, markColour);
    set_trap_flash("circle_17", position, 1.2f * size, markColour);
    orvane::effect::play_sound("ef109b");
    orvane::effect::play_sound("ef075");
    orvane::effect::play_sound("ef107", 1.0);
}

void CSetTrap::SetActive(std::int32_t value)
{
    if (value == 0)
        fade = fade_seconds;
}

bool CSetTrap::Update(double dt)
{
    const double step = paused_step(dt, updateMask);
    if (fade > 0.0)
        faded = std::min(fade, faded + step);
    if (fade > 0.0)
        tint_for_fade();
    for (const owned_particle_t& particle : owned)
        if (particle)
            step_owned_particle(*particle, dt, updateMask);
    return !(fade > 0.0 && faded >= fade);
}

void CSetTrap::tint_for_fade()
{
    const double k = 1.0 - faded / fade;
    for (const owned_particle_t& particle : owned) {
        if (!particle)
            continue;
        const std::uint32_t base = particle->group == set_trap_shadow_group ? shadowColour : markColour;
        const std::uint32_t colour = set_trap_faded_colour(base, k);
        particle->initial.colour = colour;
        particle->current.colour = colour;
        particle->initialAlpha = float(colour >> 24) / 255.0f;
    }
}

bool CSetTrap::Draw()
{
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    D3D_SetTransform(D3DTS_WORLD, &identity);
    for (const owned_particle_t& particle : owned) {
        if (!particle)
            continue;
        if (particle->group == set_trap_shadow_group) {
            D3DStateGuard source(D3DRS_SRCBLEND, D3DBLEND_ZERO);
            D3DStateGuard destination(D3DRS_DESTBLEND, D3DBLEND_INVSRCCOLOR);
            particle->Draw();
        } else {
            particle->Draw();
        }
    }
    return true;
}

} // namespace efEffect
