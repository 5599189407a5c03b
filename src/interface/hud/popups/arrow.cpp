#include "interface/hud/popups/arrow.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "foundation/runtime/numeric.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace orvane::Interface {

namespace {

constexpr float shaft_half_width = 10.0f;
constexpr float head_factor = 2.95f;
constexpr float shaft_factor = 0.95f;
constexpr float tip_margin = 0.05f;
constexpr DWORD arrow_fvf = D3DFVF_XYZ | D3DFVF_DIFFUSE;

float evaluate(const quadratic_t& fit, float t)
{
    const float u = t + float(fit.shift);
    return fit.a * u * u + fit.b * u + fit.c;
}

// Half of the ribbon's width on screen at sample i, in layout pixels before the view scale.
float width_factor(int i, int head)
{
    if (i <= head)
        return (float(i) / float(head)) * shaft_factor;
    return (float(i - arrow_t::sample_steps) / float(head - arrow_t::sample_steps)) * head_factor;
}

// The sample where the head begins: a short arrow, or one whose arc ends flat, gets a longer head.
int head_sample_of(const quadratic_t& fit, float length)
{
    const float steps = float(arrow_t::sample_steps);
    const float rise = std::fabs(evaluate(fit, length * 30.1f / steps) - evaluate(fit, length * 29.9f / steps));
    const float samples = 2500.0f / (1.0f + std::sqrt(std::atan2(rise, 0.2f))) / length / steps;
    // Compared as a float first: a very short arrow's count is beyond any int, and one too short
    // for the arc's fit has none; both get the longest head.
    const int head_length = samples < steps ? std::max(int(samples), 1) : arrow_t::sample_steps;
    return std::max(arrow_t::sample_steps - head_length, 1);
}

} // namespace

std::uint32_t arrow_fill_colour(std::uint32_t colour)
{
    return (colour & 0x00FFFFFFu) | ((colour >> 1) & 0x7F000000u);
}

std::uint32_t arrow_edge_colour(std::uint32_t colour)
{
    return ((colour >> 1) & 0x007F7F7Fu) | 0xFF000000u;
}

arrow_t::arrow_t(std::uint32_t colour, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height)
    : arrow_t(colour, from, to, height, core::camera_info())
{
}

arrow_t::arrow_t(std::uint32_t colour, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height,
                 const render::camera_info_t& camera)
    : fill_colour_(arrow_fill_colour(colour)), edge_colour_(arrow_edge_colour(colour)),
      line_(1.5f * float(core::view_scale()))
{
    set_depth(1.0f);
    build(from, to, height, camera);
}

void arrow_t::build(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height, const render::camera_info_t& camera)
{
    const D3DXVECTOR3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (!(length > 0.0f) || std::isinf(length))
        return;
    const bool forward = d.z > 0.0f;
    const bool steep = std::fabs(d.z) > 3.0f * std::fabs(d.x);
    const quadratic_t arc = fit_quadratic(0.0f, 0.0f, length / 2.0f, d.y / 2.0f + height, length, d.y);
    const auto point_at = [&](float u) {
        return D3DXVECTOR3(from.x + u * d.x, from.y + evaluate(arc, u * length), from.z + u * d.z);
    };
    head_sample_ = head_sample_of(arc, length);

    const float scale = float(core::view_scale());
    const float steps = float(sample_steps);
    std::vector<D3DXVECTOR3> screen_pairs;
    screen_pairs.reserve(2 * (sample_steps + 2));
    const auto add_pair = [&](const D3DXVECTOR3& centre, float angle, float half_width) {
        const D3DXVECTOR3 offset(std::cos(angle) * half_width, std::sin(angle) * half_width, 0.0f);
        screen_pairs.push_back(centre + offset);
        screen_pairs.push_back(centre - offset);
    };
    for (int i = 0; i <= sample_steps; ++i) {
        D3DXVECTOR3 before, centre, after;
        const D3DXVECTOR3 world_before = point_at((float(i) - 0.1f) / steps);
        const D3DXVECTOR3 world_centre = point_at(float(i) / steps);
        const D3DXVECTOR3 world_after = point_at((float(i) + 0.1f) / steps);
        D3DXVec3Project(&before, &world_before, &camera.viewport, nullptr, nullptr, &camera.view_projection);
        D3DXVec3Project(&centre, &world_centre, &camera.viewport, nullptr, nullptr, &camera.view_projection);
        D3DXVec3Project(&after, &world_after, &camera.viewport, nullptr, nullptr, &camera.view_projection);
        const float across = std::atan2(after.y - before.y, after.x - before.x) - std::numbers::pi_v<float> / 2.0f;
        add_pair(centre, across, shaft_half_width * scale * (width_factor(i, head_sample_) + tip_margin));
        if (i == head_sample_)
            add_pair(centre, across, shaft_half_width * scale * (head_factor + tip_margin));
    }
    std::vector<D3DXVECTOR3> scene_pairs(screen_pairs.size());
    D3DXVec3UnprojectArray(scene_pairs.data(), sizeof(D3DXVECTOR3), screen_pairs.data(), sizeof(D3DXVECTOR3),
                           &camera.viewport, nullptr, nullptr, &camera.view_projection, UINT(screen_pairs.size()));

    fill_.reserve(scene_pairs.size());
    for (std::size_t pair = 0; pair < scene_pairs.size(); pair += 2) {
        D3DXVECTOR3 first = scene_pairs[pair];
        D3DXVECTOR3 second = scene_pairs[pair + 1];
        // Seen end-on, the screen's sides say little: order the pair along the scene's x.
        if (steep && (forward ? first.x < second.x : first.x > second.x))
            std::swap(first, second);
        fill_.push_back({first.x, first.y, first.z, fill_colour_});
        fill_.push_back({second.x, second.y, second.z, fill_colour_});
    }
    edge_ = fill_;
    for (vertex_t& vertex : edge_)
        vertex.colour = edge_colour_;

    // The shaft's end and the head's base lie on one line: no quad between them.
    const std::uint16_t quad_indices[] = {0, 2, 1, 1, 2, 3};
    indices_.reserve(6 * sample_steps);
    for (int quad = 0; quad <= sample_steps; ++quad) {
        if (quad == head_sample_)
            continue;
        for (std::uint16_t index : quad_indices)
            indices_.push_back(std::uint16_t(2 * quad + index));
    }

    // One side from the tip back to the tail, then the other from the tail to the tip, closed.
    std::deque<D3DXVECTOR3> loop;
    for (std::size_t i = 0; i < fill_.size(); ++i) {
        const D3DXVECTOR3 point(fill_[i].x, fill_[i].y, fill_[i].z);
        if (i % 2 == 0)
            loop.push_back(point);
        else
            loop.push_front(point);
    }
    outline_.assign(loop.begin(), loop.end());
    outline_.push_back(outline_.front());
}

void arrow_t::render(const render::params_t& params)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (params.pass != 7 || indices_.empty() || !device)
        return;
    // Over the scene, while its own triangles still test against each other.
    device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    graphic::state_stack_t states;
    states.fvf(arrow_fvf);
    states.unbind_texture(0);
    states.unbind_stream_source();
    states.keep_indices();
    device->SetIndices(nullptr);
    states.keep_blend_ex(false);
    graphic::apply_blend(*graphic::default_blend());
    graphic::transform_keeper_t world(D3DTS_WORLD);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    device->SetTransform(D3DTS_WORLD, &identity);
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    states.render_state(D3DRS_ALPHATESTENABLE, FALSE);
    states.render_state(D3DRS_ZENABLE, D3DZB_TRUE);
    states.render_state(D3DRS_ZWRITEENABLE, TRUE);
    states.render_state(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    states.render_state(D3DRS_FOGENABLE, FALSE);
    states.render_state(D3DRS_LIGHTING, FALSE);

    // Faces turned one way show the opaque edge colour, the others the see-through fill.
    const UINT primitives = UINT(indices_.size() / 3);
    states.force_render_state(D3DRS_CULLMODE, D3DCULL_CW);
    device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(edge_.size()), primitives, indices_.data(),
                                   D3DFMT_INDEX16, edge_.data(), sizeof(vertex_t));
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(fill_.size()), primitives, indices_.data(),
                                   D3DFMT_INDEX16, fill_.data(), sizeof(vertex_t));

    if (ID3DXLine* line = line_.get()) {
        states.force_render_state(D3DRS_ZENABLE, D3DZB_FALSE);
        const D3DXMATRIX& view_projection =
            params.camera ? params.camera->view_projection : core::camera_info().view_projection;
        if (SUCCEEDED(line->Begin())) {
            line->DrawTransform(outline_.data(), DWORD(outline_.size()), &view_projection, edge_colour_);
            line->End();
        }
    }
    states.end();
    world.end();
}

} // namespace orvane::Interface
