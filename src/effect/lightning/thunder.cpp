#include "effect/lightning/thunder.h"

#include "device/d3d/resources/d3d_texture.h"
#include "effect/lightning/ribbon.h"
#include "effect/registry/state_guards.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_assets.h"
#include "effect/toolkit/effect_draws.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t thunder_group = 5;
constexpr double volt_interval = 0.03;
constexpr std::size_t thunder_points = thunder_max_segments + 1;

// Point t of two quadratic arcs joined at the middle, their controls a quarter of the chord away.
D3DXVECTOR3 base_curve(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end, float t)
{
    const D3DXVECTOR3 quarter = (end - start) * 0.25f;
    const bool first_arc = t < 0.5f;
    const float u = first_arc ? 2 * t : 2 * t - 1;
    const D3DXVECTOR3& a = first_arc ? start : middle;
    const D3DXVECTOR3 c = first_arc ? middle - quarter : middle + quarter;
    const D3DXVECTOR3& b = first_arc ? middle : end;
    return a * ((1 - u) * (1 - u)) + c * (2 * u * (1 - u)) + b * (u * u);
}

bool crossed_multiple(double time, double dt, double interval)
{
    return std::floor((time - dt) / interval) != std::floor(time / interval);
}

std::uint32_t with_alpha_byte(std::uint32_t argb, std::uint32_t alpha)
{
    return (argb & 0x00FFFFFFu) | (alpha & 0xFFu) << 24;
}

float distance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 between = a - b;
    return D3DXVec3Length(&between);
}

} // namespace

int AutomaticSegmentCount(float length, float width)
{
    const double count = double(length) / double(width) / 5.0;
    if (!std::isfinite(count) || count > thunder_max_segments)
        return thunder_max_segments;
    return count < 1 ? 1 : int(count);
}

CEffectThunder::CEffectThunder(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end,
                               float width, float jitter, double interval)
    : CSpawnedEffect(thunder_group),
      start(start),
      middle(middle),
      end(end),
      width(width),
      jitter(jitter),
      interval(interval)
{
}

CEffectThunder::~CEffectThunder()
{
    if (texture)
        texture->Release();
}

bool CEffectThunder::BuildBolt()
{
    segmentCount = std::clamp(segmentCount, 1, thunder_max_segments);
    const int n = segmentCount;
    if (builtCount != n) {
        builtCount = n;
        for (int i = 0; i <= n; ++i)
            basePoints[std::size_t(i)] = base_curve(start, middle, end, float(i) / float(n));
    }
    for (int i = 1; i < n; ++i) {
        const float a = effect_unit() * effect_turn;
        const float b = effect_unit() * effect_turn;
        D3DXVECTOR3 direction;
        DirectionFromAngles(&direction, a, b);
        boltPoints[std::size_t(i)] = basePoints[std::size_t(i)] + direction * (effect_unit() * jitter);
    }
    boltPoints[0] = start;
    boltPoints[std::size_t(n)] = end;
    const float slide = effect_unit();
    uvRect.y += slide;
    uvRect.w += slide;
    return true;
}

bool CEffectThunder::Update(double dt)
{
    if (interval != 0 && crossed_multiple(time, dt, interval))
        BuildBolt();
    return true;
}

void CEffectThunder::BuildWithDefaults(float givenJitter, int givenSegments)
{
    const float length = distance(start, middle) + distance(end, middle);
    jitter = givenJitter != 0 ? givenJitter : length * width / 10;
    segmentCount = givenSegments != 0 ? givenSegments : AutomaticSegmentCount(length, width);
    lastPoint = segmentCount;
    BuildBolt();
}

double CEffectThunder::LifeShare(double lifetime) const
{
    return lifetime > 0 ? time / lifetime : 1.0;
}

bool CEffectThunder::Draw()
{
    if (builtCount != segmentCount || segmentCount <= 0)
        return false;
    firstPoint = std::max(0, std::min(firstPoint, lastPoint));
    if (firstPoint > std::min(segmentCount, lastPoint)) {
        lastPoint = firstPoint;
        return true;
    }
    lastPoint = std::min(lastPoint, segmentCount);
    if (lastPoint <= firstPoint)
        return true;

    begin_ribbon(texture);
    D3DStateGuard depth(D3DRS_ZENABLE, depthTest ? TRUE : FALSE);
    // Shared by every bolt: drawing is not re-entrant.
    static std::array<ribbon_point_t, thunder_points> projected;
    static std::array<BillboardVertex, thunder_points * 2> strip;
    const EffectView& view = GetEffectView();
    const auto last = std::size_t(segmentCount);
    project_ribbon(view, boltPoints.data(), last + 1, projected.data());

    std::size_t in_strip = 0;
    float v = uvRect.y;
    const float v_step = uvRect.w - uvRect.y;
    for (auto i = std::size_t(firstPoint); i <= std::size_t(lastPoint); ++i, v += v_step) {
        const ribbon_point_t& point = projected[i];
        if (point.behind) {
            draw_ribbon_strip(strip.data(), in_strip);
            in_strip = 0;
            continue;
        }
        const std::uint32_t specular = fog_specular(view, point.screen.w);
        BillboardVertex* pair = &strip[in_strip * 2];
        const bool cap = taperEnds && (i == std::size_t(firstPoint) || i == std::size_t(lastPoint));
        if (cap) {
            const float centre_u = (uvRect.x + uvRect.z) / 2;
            write_ribbon_pair(point.screen, {0, 0, 0}, 0, capColour, specular, centre_u, centre_u, v, pair);
        } else {
            const float h = point.screen.rhw * width * view.pixelScale;
            write_ribbon_pair(point.screen, ribbon_direction(projected.data(), i, last), h, colour, specular,
                              uvRect.x, uvRect.z, v, pair);
        }
        ++in_strip;
    }
    draw_ribbon_strip(strip.data(), in_strip);
    return true;
}

CLightningVolt::CLightningVolt(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end,
                               float width, double lifetime, float jitter, int segments)
    : CEffectThunder(start, middle, end, width, 0, volt_interval), lifetime(lifetime)
{
    BuildWithDefaults(jitter, segments);
}

bool CLightningVolt::Update(double dt)
{
    CEffectThunder::Update(dt);
    if (time > lifetime)
        return false;
    if (!texture)
        load_effect_texture(texture, group == premultiplied_group ? "thunder_10" : "thunder_00");
    const double share = LifeShare(lifetime);
    const auto alpha = std::uint32_t(std::clamp((1 - share) * 255, 0.0, 255.0));
    colour = with_alpha_byte(colour, alpha);
    capColour = with_alpha_byte(capColour, alpha);
    // Still for the last fifth of its life.
    if (share > 0.8)
        interval = 0;
    return true;
}

CLightningRun::CLightningRun(const D3DXVECTOR3& start, const D3DXVECTOR3& middle, const D3DXVECTOR3& end, float tail,
                             float width, float jitter, int segments, double lifetime)
    : CEffectThunder(start, middle, end, width, 0, volt_interval), lifetime(lifetime), tail(tail)
{
    BuildWithDefaults(jitter, segments);
}

bool CLightningRun::Update(double dt)
{
    if (time > lifetime)
        return false;
    const double head = LifeShare(lifetime) * (1 + double(tail));
    const double n = segmentCount;
    const auto point_at = [n](double share) { return int(std::clamp(share * n, 0.0, n)); };
    firstPoint = point_at(head - double(tail));
    lastPoint = point_at(head);
    return CEffectThunder::Update(dt);
}

CLightningRun* SpawnLightningRun(const char* textureName, const D3DXVECTOR3& start, const D3DXVECTOR3& middle,
                                 const D3DXVECTOR3& end, float tail, float width, float jitter, int segments,
                                 double lifetime)
{
    auto* run = new CLightningRun(start, middle, end, tail, width, jitter, segments, lifetime);
    load_effect_texture(run->texture, textureName);
    run->taperEnds = true;
    return run;
}
