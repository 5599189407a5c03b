#include "interface/hud/overlays/scope.h"

#include "core/core.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/logstream.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/actors/actor/camera_focus.h"
#include "interface/actors/actor/weak_list.h"
#include "ui/menu2/image_texture.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

struct size_row_t {
    double base_radius;
    float anchor_y, factor_x, factor_y;
};

constexpr std::array<size_row_t, 5> size_table{{
    {80, 0.43f, 1.0f, 1.0f},
    {140, 0.4475f, 1.0f, 1.0f},
    {200, 0.465f, 1.1f, 0.966f},
    {260, 0.4825f, 1.2f, 0.933f},
    {320, 0.5f, 1.3f, 0.9f},
}};

// The whole texture over the middle cell; the outer cells repeat its edge texels.
constexpr float grid_u(int column) { return column < 2 ? 0.0f : 1.0f; }

// The grid line of a hole edge: on a pixel boundary, with the texel-to-pixel offset.
float edge(float at) { return std::round(at) - 0.5f; }

} // namespace

const std::array<std::uint16_t, 54>& scope_t::indices()
{
    static const std::array<std::uint16_t, 54> list = [] {
        std::array<std::uint16_t, 54> made{};
        std::size_t i = 0;
        for (const std::uint16_t a : {0, 1, 2, 4, 5, 6, 8, 9, 10})
            for (const int offset : {0, 1, 5, 5, 4, 0})
                made[i++] = std::uint16_t(a + offset);
        return made;
    }();
    return list;
}

scope_t::hole_size_t scope_t::size_of(int level, double view_scale)
{
    const size_row_t& row = size_table[std::size_t(std::clamp(level, 0, int(size_table.size()) - 1))];
    const float r = float(row.base_radius * view_scale);
    return {0.5f, row.anchor_y, r * row.factor_x, r * row.factor_y};
}

std::shared_ptr<scope_t> scope_t::make(core::core_t& core, actor_stage_t* stage, int level, bool shown)
{
    auto made = std::make_shared<scope_t>(core, stage, level, shown);
    core.draws.add(made);
    core.advancers.add(made);
    suicider::own(core.owned_nodes, made);
    return made;
}

scope_t::scope_t(core::core_t& core, actor_stage_t* stage, int level, bool shown)
    : draw::node_t(scope_priority, 1.0f), core(&core), stage(stage), opacity(shown ? 1.0 : 0.0), level(level)
{
    const hole_size_t size = size_of(level, core::view_scale());
    anchor_x = size.anchor_x;
    anchor_y = size.anchor_y;
    radius_x = size.radius_x;
    radius_y = size.radius_y;
    build_geometry(vertices, 0.0f, 0.0f);
    for (int i = 0; i < 16; ++i) {
        vertex_t& vertex = vertices[std::size_t(i)];
        vertex.u = grid_u(i % 4);
        vertex.v = grid_u(i / 4);
        vertex.diffuse = 0xFFFFFFFF;
    }
}

void scope_t::build_geometry(grid_t& grid, float ox, float oy) const
{
    const core::view_rect_t& view = core::view_rect();
    const float left = float(view.left), top = float(view.top), right = float(view.right), bottom = float(view.bottom);
    const float cx = left + (right - left) * anchor_x + ox;
    const float cy = top + (bottom - top) * anchor_y + oy;
    const float x1 = edge(cx - radius_x), x2 = edge(cx + radius_x);
    const float y1 = edge(cy - radius_y), y2 = edge(cy + radius_y);
    const std::array<float, 4> xs{std::min(left - 0.5f, x1), x1, x2, std::max(right - 0.5f, x2)};
    const std::array<float, 4> ys{std::min(top - 0.5f, y1), y1, y2, std::max(bottom - 0.5f, y2)};
    for (std::size_t i = 0; i < grid.size(); ++i) {
        grid[i].x = xs[i % 4];
        grid[i].y = ys[i / 4];
        grid[i].z = 0.0f;
        grid[i].rhw = 1.0f;
    }
}

scope_t::grid_t& scope_t::placed_grid()
{
    camera_focus_t* focus = stage ? stage->camera_focus() : nullptr;
    const bool following = focus && focus->active();
    if (following && !shifted)
        return vertices;
    if (!shifted)
        shifted = std::make_unique<grid_t>(vertices);
    const std::array<float, 2> offset = focus ? focus->screen_offset() : std::array<float, 2>{0.0f, 0.0f};
    if (offset[0] != 0.0f || offset[1] != 0.0f) {
        build_geometry(*shifted, offset[0], offset[1]);
        return *shifted;
    }
    // The camera has caught up with the actor: the hole is back at its anchor.
    if (following)
        shifted.reset();
    return vertices;
}

bool scope_t::load_hole()
{
    if (hole || hole_missing_)
        return bool(hole);
    hole = menu2::load_image_texture("battle\\hole");
    if (!hole) {
        hole_missing_ = true;
        logstream::instance() << "Interface::scope_t: no texture battle\\hole" << log_endl;
    }
    return bool(hole);
}

void scope_t::draw(graphic::context_t& context)
{
    const double product = opacity * context.alpha;
    D3DCOLOR colour = shade;
    if (product != 1.0) {
        const int alpha = std::clamp(int(std::trunc(double(shade >> 24) * product)), 0, 255);
        colour = D3DCOLOR(alpha) << 24;
    }
    if ((colour >> 24) == 0)
        return;
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !load_hole())
        return;

    grid_t& grid = placed_grid();
    for (vertex_t& vertex : grid)
        vertex.diffuse = colour;

    graphic::filter_guard_t filters(D3DTEXF_LINEAR);
    graphic::blend_keeper_t blend(graphic::default_blend()->id, -1);
    graphic::state_stack_t states;
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    // The shade's alpha counts with the hole's, so the vignette is translucent and fades.
    states.stage_state(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    graphic::fvf_keeper_t format;
    graphic::texture_guard_t bound(0, static_cast<IDirect3DBaseTexture9*>(hole->plain_texture()));
    device->SetFVF(vertex_format);
    device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(grid.size()), UINT(indices().size() / 3),
                                   indices().data(), D3DFMT_INDEX16, grid.data(), sizeof(vertex_t));
}

void scope_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    drop_expired_back(holders);
    if (holders.empty()) {
        opacity -= fade_rate * state.advance_dt;
        if (opacity <= 0.0) {
            // Out of the containers at once, so a holder of the pointer neither draws nor
            // advances it again.
            core->draws.remove(this);
            core->advancers.remove(this);
            suicide();
            return;
        }
    } else if (opacity < 1.0) {
        opacity = std::min(opacity + fade_rate * state.advance_dt, 1.0);
    }
}

} // namespace orvane::Interface
