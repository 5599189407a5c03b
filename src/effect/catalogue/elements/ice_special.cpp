#include "effect/catalogue/elements/ice_special.h"

#include "effect/catalogue/elements/ice_curves.h"
#include "effect/catalogue/elements/ice_needle.h"
#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"

namespace efEffect {
namespace {

constexpr double ice_special_lifetime = 1.2;
constexpr std::int32_t ice_special_group = 5;
constexpr int ice_special_rows = 6;
// Each row waits this much longer than the one above it.
constexpr double ice_special_row_delay = 0.04;

} // namespace

CIceSpecial::CIceSpecial(const D3DXVECTOR3& top, float height, float width, double startTime)
    : CCatalogueEffect(ice_special_group, registration::by_holder, startTime),
      top(top),
      height(height),
      width(width)
{
}

bool CIceSpecial::Update(double dt)
{
    age_owned_particles(rectangles, dt, updateMask);
    if (rectangles.empty()) {
        SBillboardDesc pillar = quad_desc(top + D3DXVECTOR3(0, 0.3f, 0), 1.5f * width, 0, 0xFFFFFFFF);
        pillar.pivot = {0, -1};
        owned_particle_t& hidden =
            rectangles.emplace_back(make_hidden_rectangle(pillar, ice_special_lifetime, ice_special_group));
        hidden->sizeTween = {&TweenLerp2, &EaseRamp40, {3 * width, 0.5f * height}, {}};
    }
    return time < ice_special_lifetime;
}

void CIceSpecial::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    for (const owned_particle_t& rectangle : rectangles)
        append_screen_rect(rects, rectangle.get(), rect_form::unchanged);
}

CIceSpecial* SpawnIceSpecial(const SEffectRequest& request)
{
    const D3DXVECTOR3& P = request.position;
    const float S = 1.5f * request.scale;
    const float W = 1.5f * S;
    const float R = 20.0f * S;
    for (int i = 0; i < ice_special_rows; ++i) {
        const float y = P.y + R * float(ice_special_rows - 1 - i) / float(ice_special_rows - 1);
        const struct {
            float x;
            float step;
            float scale;
        } row[] = {{P.x + W, 1, S}, {P.x - W, -1, S}, {P.x, 0, W}};
        for (const auto& cluster : row) {
            auto* needle = new CIceNeedle({cluster.x, y, P.z}, 1, registration::self, request.startTime,
                                          cluster.step, cluster.scale);
            needle->time = -ice_special_row_delay * i;
        }
    }
    return new CIceSpecial(P + D3DXVECTOR3(0, R + 15 * S, 0), R + 15 * S, W, request.startTime);
}

} // namespace efEffect
