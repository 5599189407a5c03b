#include "effect/lightning/beam.h"

#include "device/d3d/resources/d3d_texture.h"
#include "effect/lightning/ribbon.h"
#include "effect/registry/state_guards.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t beam_group = 5;
constexpr auto beam_last_slot = std::size_t(beam_max_points - 1);

// The alpha byte scaled by the factor, limited to 0..1.
std::uint32_t faded(std::uint32_t argb, double factor)
{
    const double kept = std::clamp(factor, 0.0, 1.0);
    return (argb & 0x00FFFFFFu) | std::uint32_t(double(argb >> 24) * kept) << 24;
}

} // namespace

CEffectBeam::CEffectBeam(std::uint32_t colour, bool fadeAlpha, float width, float scrollSpeed, double lifetime)
    : CSpawnedEffect(beam_group),
      colour(colour),
      width(width),
      lifetime(lifetime),
      scrollSpeed(scrollSpeed),
      fadeAlpha(fadeAlpha)
{
}

CEffectBeam::~CEffectBeam()
{
    for (CBillboard* child : children)
        delete child;
    if (texture)
        texture->Release();
}

void CEffectBeam::AddPoint(const D3DXVECTOR3& position)
{
    if (lastIndex < 0) {
        lastIndex = 0;
        finished = false;
        ages[0] = 0;
        points[0] = position;
        texV[0] = 0;
        return;
    }
    if (std::size_t(lastIndex) == beam_last_slot) {
        std::copy(ages.begin() + 1, ages.end(), ages.begin());
        std::copy(points.begin() + 1, points.end(), points.begin());
        std::copy(texV.begin() + 1, texV.end(), texV.begin());
    } else {
        ++lastIndex;
    }
    const auto last = std::size_t(lastIndex);
    ages[last] = 0;
    points[last] = position;
    FollowTexture();
}

void CEffectBeam::FollowTexture()
{
    const auto last = std::size_t(lastIndex);
    const D3DXVECTOR3 step = points[last] - points[last - 1];
    // A ribbon of no width keeps its coordinate: no division by 0 reaches the vertices.
    const bool measurable = width != 0 && std::isfinite(width);
    texV[last] = texV[last - 1] +
                 (measurable ? D3DXVec3Length(&step) * (texURight - texULeft) / (2 * width) : 0.0f);
}

void CEffectBeam::MoveLastPoint(const D3DXVECTOR3& position)
{
    if (lastIndex < 0)
        return;
    points[std::size_t(lastIndex)] = position;
    if (lastIndex > 0)
        FollowTexture();
}

void CEffectBeam::AddChild(CBillboard* particle)
{
    children.push_back(particle);
}

bool CEffectBeam::Update(double dt)
{
    if (lastIndex >= 0) {
        bool all_spent = true;
        for (std::size_t i = 0; i <= std::size_t(lastIndex); ++i) {
            if (ages[i] >= lifetime)
                continue;
            all_spent = false;
            ages[i] += dt;
            texV[i] += scrollSpeed * float(dt);
        }
        finished = all_spent;
    }
    const bool none_before = std::all_of(children.begin(), children.end(), [](CBillboard* c) { return !c; });
    for (CBillboard*& child : children) {
        if (!child)
            continue;
        child->age = time;
        if (!child->Update(dt)) {
            delete child;
            child = nullptr;
        }
    }
    if (none_before)
        children.clear();
    return !(finished && children.empty());
}

bool CEffectBeam::Draw()
{
    if (lastIndex < 0)
        return true;
    if (lastIndex > 0)
        DrawRibbon();
    DrawChildren();
    return true;
}

void CEffectBeam::DrawRibbon()
{
    begin_ribbon(texture);
    D3DStateGuard depth(D3DRS_ZENABLE, depthTest ? TRUE : FALSE);
    // Shared by every beam: drawing is not re-entrant.
    static std::array<ribbon_point_t, beam_max_points> projected;
    static std::array<BillboardVertex, beam_max_points * 2> strip;
    const EffectView& view = GetEffectView();
    const auto last = std::size_t(lastIndex);
    project_ribbon(view, points.data(), last + 1, projected.data());
    const float scale = view.pixelScale * width;
    const bool living = lifetime > 0;
    std::size_t in_strip = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        const ribbon_point_t& point = projected[i];
        if (point.behind) {
            draw_ribbon_strip(strip.data(), in_strip);
            in_strip = 0;
            continue;
        }
        const double spent = living ? ages[i] / lifetime : 1.0;
        std::uint32_t point_colour = colour;
        if (fadeAlpha) {
            double a = 0;
            if (living && time < lifetime)
                a = (time - ages[i]) / lifetime;
            else if (spent < 1)
                a = 1 - spent;
            point_colour = faded(colour, 2 * a);
        }
        float h = point.screen.rhw * scale;
        if (!fadeAlpha)
            h *= float(std::max(0.0, 1 - spent));
        write_ribbon_pair(point.screen, ribbon_direction(projected.data(), i, last), h, point_colour,
                          fog_specular(view, point.screen.w), texULeft, texURight, texV[i], &strip[in_strip * 2]);
        ++in_strip;
    }
    draw_ribbon_strip(strip.data(), in_strip);
}

void CEffectBeam::DrawChildren()
{
    D3DStateGuard depth(D3DRS_ZENABLE, depthTest ? TRUE : FALSE);
    const D3DXVECTOR3& newest = points[std::size_t(lastIndex)];
    for (CBillboard* child : children) {
        if (!child)
            continue;
        child->current.position = newest;
        child->Draw();
        // The glow: the child again, smaller, under a brighter modulation.
        D3DTextureStageStateGuard glow(D3DTSS_COLOROP, D3DTOP_MODULATE4X);
        const D3DXVECTOR2 size = child->current.size;
        child->current.size = size * 0.75f;
        child->Draw();
        child->current.size = size;
    }
}
