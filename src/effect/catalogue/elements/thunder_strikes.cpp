#include "effect/catalogue/elements/thunder_strikes.h"

#include "effect/catalogue/pattern/particle_recipe.h"
#include "effect/catalogue/pattern/screen_rects.h"
#include "effect/catalogue/pattern/timeline.h"
#include "effect/factory/factory_sounds.h"
#include "effect/lightning/thunder.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/eased_spawns.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <cmath>

namespace efEffect {
namespace {

using orvane::effect::play_sound;

constexpr double thunder_strike_period = 0.01;
constexpr int thunder_grid = 6;
constexpr float thunder_cell_size = 6.0f;
constexpr int thunder_cell_draws = 10000;
constexpr std::int32_t thunder_all_struck = 36;
constexpr float thunder_volt_height = 40.0f;


} // namespace

CThunder::CThunder(const D3DXVECTOR3& anchor, float strikeHeight, float widthScale, float ringScale)
    : CCatalogueEffect(16), anchor(anchor), widthScale(widthScale), ringScale(ringScale), strikeHeight(strikeHeight)
{
    cells[3 * thunder_grid + 3] = 1;
}

bool CThunder::Update(double dt)
{
    const std::uint32_t due = ticks_in_frame(time, dt, thunder_strike_period);
    for (std::uint32_t k = 0; k < due; ++k) {
        Strike();
        if (strikeCount >= thunder_all_struck)
            return false;
    }
    return true;
}

D3DXVECTOR3 CThunder::StrikePoint()
{
    for (int pair = 0; pair < thunder_cell_draws; ++pair) {
        const int i = int(effect_nonnegative() % thunder_grid);
        const int j = int(effect_nonnegative() % thunder_grid);
        std::int32_t& cell = cells[std::size_t(thunder_grid * i + j)];
        if (cell)
            continue;
        cell = 1;
        ++strikeCount;
        return anchor + D3DXVECTOR3((float(i - 3) + 0.5f) * thunder_cell_size, 0,
                                    (float(j - 3) + 0.5f) * thunder_cell_size);
    }
    const float angle = effect_turn * orvane::random_range(orvane::effect_random(), 0.0f, 0.99999994f);
    const float reach = 18.0f * std::sqrt(effect_unit());
    return anchor + D3DXVECTOR3(reach * std::cos(angle), 0, reach * std::sin(angle));
}

void CThunder::Strike()
{
    const D3DXVECTOR3 point = StrikePoint();
    SpawnThunderBolts(point + D3DXVECTOR3(0, strikeHeight, 0), point, 1.2f * widthScale, 0.0, nullptr);
    if (strikeCount % 2 == 1)
        SpawnThunderRing(point, 0x646464C8u, 13.0f * ringScale, 0.7);
    SpawnThunderBall(point, 6.0f * widthScale, 1.2f, true, 1.1);
}

CThunderVolt::CThunderVolt(const D3DXVECTOR3& anchor, bool blue, double delay, double startTime, float scale)
    : CCatalogueEffect(5, registration::self, startTime)
{
    const float h = 0.5f * scale;
    SBillboardDesc desc = quad_desc(anchor, h, thunder_volt_height, 0xFFFFFFFFu);
    desc.pivot = D3DXVECTOR2(0, 1);
    rectangle = make_hidden_rectangle(desc, 1.0, 5);
    rectangle->age = delayed_start(delay);

    SpawnThunderBolts(anchor + D3DXVECTOR3(0, thunder_volt_height, 0), anchor, h, delay, blue ? nullptr : "thunder_04");
    if (CBillboard* ring =
            SpawnBillboardEaseSqrt("circle_11", 0.7, anchor, 6.5f * scale, blue ? 0x806464C8u : 0x50C8C88Cu, 5))
        ring->age = delayed_start(delay);
    SpawnThunderBall(anchor, 4.0f * scale, 0.7f * h, blue, 1.0)->time = delayed_start(delay);

    if (delay > 0) {
        const double life = delay + 1.0;
        const SBillboardDesc glowDesc = quad_desc(anchor, 2.0f * scale, 2.0f * scale, blue ? 0xFF6464C8u : 0xFFC86432u);
        if (CPrimitive* glow = hand_over("ball_02", new CPrimitive(glowDesc, 5, false, D3DXVECTOR3(0, 1, 0), life)))
            glow->alphaTween = {&TweenEnvelope, &EaseLinear, float(delay / life), float((life - 0.5) / life)};
    }
    play_sound("ef153", delay);
    play_sound("ef931", delay);
}

bool CThunderVolt::Update(double dt)
{
    return age_owned_particle(rectangle, dt, updateMask);
}

void CThunderVolt::CollectScreenRects(std::vector<effect_screen_rect_t>& rects)
{
    if (rectangle && rectangle->age >= 0)
        append_screen_rect(rects, rectangle.get(), rect_form::double_width);
}

void SpawnThunderBallBurst(const D3DXVECTOR3& position, float scale)
{
    play_sound("ef153");
    SpawnThunderBall(position, 5.5f + 1.5f * scale, 0.7f, true, 0.5);
}

bool SpawnThunderRing(const D3DXVECTOR3& position, std::uint32_t colour, float size, double lifetime)
{
    return SpawnBillboardEaseSqrt("circle_11", lifetime, position, size, colour, 5) != nullptr;
}

void SpawnThunderBolts(const D3DXVECTOR3& top, const D3DXVECTOR3& foot, float width, double delay,
                       const char* texture, int count)
{
    const D3DXVECTOR3 middle = (top + foot) * 0.5f;
    for (int k = 0; k < count; ++k) {
        const float boltWidth = k == 0 ? width : 0.5f * width;
        auto* bolt = new ::CLightningVolt(top, middle, foot, boltWidth, 1.0, 0.0f, 0);
        bolt->time = delayed_start(delay);
        bolt->taperEnds = true;
        if (texture)
            load_effect_texture(bolt->texture, texture);
    }
}

} // namespace efEffect
