#include "effect/catalogue/elements/ice_needle.h"

#include "effect/catalogue/elements/ice_curves.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/factory/request_values.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <array>

namespace efEffect {
namespace {

constexpr double needle_cluster_lifetime = 0.8;
constexpr double needle_cluster_period = 0.18;
constexpr std::int32_t needle_group = 5;

// Per spike of a cluster: how far its lean goes out (times the axis's x) and its height (times H).
struct needle_spike_shape_t {
    float lean;
    float height;
};
constexpr std::array<needle_spike_shape_t, 5> needle_spike_shapes{
    {{0, 2.3f}, {-1, 1.5f}, {1, 1.5f}, {-2, 1.0f}, {2, 1.0f}}};

D3DXVECTOR3 needle_spike_axis(const D3DXVECTOR3& axis, float lean, float step)
{
    D3DXVECTOR3 spike_axis(axis.x * lean, axis.y, axis.z);
    D3DXMATRIX turn;
    D3DXMatrixRotationZ(&turn, -0.3f * step);
    D3DXVec3TransformNormal(&spike_axis, &spike_axis, &turn);
    return spike_axis;
}

} // namespace

CIceNeedle::CIceNeedle(const D3DXVECTOR3& position, std::uint32_t count, registration who, double startTime,
                       float step, float scale)
    : CCatalogueEffect(needle_group, who, startTime),
      position(position),
      step(step),
      scale(scale),
      count(std::max(count, 1u))
{
    const D3DXVECTOR3 lean(step, 3, 0);
    D3DXVec3Normalize(&axis, &lean);
    assets.LoadTextures({"ice_00", "cross_00", "wind_00"});
}

bool CIceNeedle::Update(double dt)
{
    age_owned_particles(rectangles, dt, updateMask);
    if (index < count) {
        std::uint32_t ticks = ticks_in_frame(time, dt, needle_cluster_period);
        // The first cluster comes in the first update.
        if (index == 0)
            ticks = std::max(ticks, 1u);
        for (; ticks > 0 && index < count; --ticks)
            make_cluster(index++);
    }
    hear_shatters();
    return time < double(count - 1) * needle_cluster_period + needle_cluster_lifetime;
}

void CIceNeedle::make_cluster(std::uint32_t i)
{
    const float s = float(scale * (double(i) + 1.0 + double(count)) / (2.0 * double(count)));
    const D3DXVECTOR3 p(position.x + 1.5f * step * s * float(i), position.y + 0.3f, position.z);
    const float H = 3.0f * s;
    const double a0 = time - double(i) * needle_cluster_period;

    SBillboardDesc rectangle = quad_desc(p, s, 0, 0xFFFFFFFF);
    rectangle.pivot = {0, 1};
    D3DXVECTOR2 grown(1.5f * s, 3.45f * s);
    if (step != 0) {
        rectangle.position.x += 0.8f * step * s;
        grown.x = 2.1f * s;
    }
    owned_particle_t& hidden =
        rectangles.emplace_back(make_hidden_rectangle(rectangle, needle_cluster_lifetime, needle_group));
    hidden->sizeTween = {&TweenLerp2, &EaseRamp20, grown, {}};
    hidden->age = a0;

    const std::int32_t shatter = ice_shatter_strength(2.0f * s);
    for (const needle_spike_shape_t& shape : needle_spike_shapes)
        SpawnIceSpike({p, needle_spike_axis(axis, shape.lean, step), s, shape.height * H, a0, shatter});

    SpawnIceGlow(p, 1.4f * s, 0xA0643296, needle_cluster_lifetime);
    SpawnIceGlow(p, 1.4f * s, 0xA06464C8, needle_cluster_lifetime);
    const float w = 2.8f * s * (0.8f + 0.4f * orvane::random_range(orvane::effect_random(), 0.0f, 1.0f));
    SpawnWindSwirlPair(p, 0xB4FFFFFF, needle_cluster_lifetime, w);
    orvane::effect::play_sound("ef051");
}

// Each cluster's shatter is heard once, in the update its spikes end in (they end together).
void CIceNeedle::hear_shatters()
{
    while (shattersHeard < index &&
           time >= double(shattersHeard) * needle_cluster_period + needle_cluster_lifetime) {
        orvane::effect::play_sound("ef095");
        ++shattersHeard;
    }
}

void CIceNeedle::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    for (const owned_particle_t& rectangle : rectangles)
        append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

CIceNeedle* SpawnIceNeedle(const SEffectRequest& request)
{
    const std::int32_t n = orvane::effect::truncated(request.param1.f);
    // In unsigned arithmetic: the magnitude of the lowest int does not fit an int.
    const std::uint32_t clusters = n < 0 ? 0u - std::uint32_t(n) : std::uint32_t(n);
    const float step = n < 0 ? -request.direction.x : request.direction.x;
    return new CIceNeedle(request.position, clusters, registration::by_holder, request.startTime, step,
                          request.scale);
}

} // namespace efEffect
