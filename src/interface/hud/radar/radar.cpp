#include "interface/hud/radar/radar.h"

#include "battle/layout/rogue_map.h"
#include "battle/stratum/grid.h"
#include "core/view_rect.h"
#include "data/tables/config_documents.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/resources/d3d_texture.h"
#include "interface/actors/actor/actor.h"
#include "interface/actors/actor/actor_stage.h"
#include "ui/menu2/image_texture.h"

#include <algorithm>
#include <cmath>

namespace orvane::Interface {

namespace {

constexpr float radar_draw_value = 1.0f;
constexpr DWORD radar_vertex_format = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr float dot_half_size = 0.725f; // of a dot's size, in cells
constexpr double blink_rate = 3.0;      // radians of the blink's cosine per running second

std::int32_t display_kind_of(const actor_t* actor)
{
    const std::int32_t kind = actor ? actor->marker.display_kind : 0;
    return kind >= 0 && kind < radar_t::display_kinds ? kind : 0;
}

// The texture rectangle of an atlas quarter: u0, v0, u1, v1.
std::array<float, 4> quarter_of(radar_t::icon_t icon)
{
    switch (icon) {
    case radar_t::icon_t::ring: return {0, 0, 0.5f, 0.5f};
    case radar_t::icon_t::top_right: return {0.5f, 0, 1, 0.5f};
    case radar_t::icon_t::bottom_left: return {0, 0.5f, 0.5f, 1};
    case radar_t::icon_t::bottom_right: return {0.5f, 0.5f, 1, 1};
    case radar_t::icon_t::none: break;
    }
    return {0, 0, 0, 0};
}

// A world point on the map: the centre of its cell in pixels (NaN stays NaN).
D3DXVECTOR2 map_point(const D3DXVECTOR3& world, const radar_t::layout_t& layout)
{
    const float fw = float(stratum::grid_width), fh = float(stratum::grid_height);
    const float column = world.x / 5.0f + fw / 2.0f;
    const float row = (fh - 1.0f) - (world.z / 5.0f + fh / 2.0f);
    return {layout.left + (column + 0.5f) * layout.cell, layout.top + (row + 0.5f) * layout.cell};
}

D3DXVECTOR3 display_position_of(const actor_t& actor)
{
    return *std::get<2>(actor.display_position());
}

// A marker whose linked list still holds a live entry stays off the radar; expired entries at
// the end go first.
bool linked_elsewhere(marker_t& marker)
{
    while (!marker.linked.empty() && marker.linked.back().expired())
        marker.linked.pop_back();
    return std::any_of(marker.linked.begin(), marker.linked.end(),
                       [](const std::weak_ptr<void>& one) { return !one.expired(); });
}

} // namespace

const std::array<radar_t::dot_kind_t, radar_t::display_kinds>& radar_t::dot_kinds()
{
    static const std::array<dot_kind_t, display_kinds> kinds = [] {
        std::array<dot_kind_t, display_kinds> table{};
        for (dot_kind_t& kind : table)
            kind = {0, 0, 0, icon_t::none, false};
        table[1] = {0xFF00FF00, 1.25f, 4, icon_t::top_right, false};
        table[2] = {0xFFFFC000, 0.75f, 0, icon_t::bottom_left, false};
        table[3] = {0xFF00FF00, 0.75f, 0, icon_t::bottom_left, false};
        table[4] = {0xFF00FF00, 0.75f, 0, icon_t::bottom_right, false};
        table[8] = {0xFFFF0000, 0.75f, unlimited_pings, icon_t::top_right, false};
        table[10] = {0xFFFF0000, 2.0f, 0, icon_t::top_right, false};
        table[11] = {0xFFFF0000, 3.0f, 0, icon_t::top_right, false};
        table[13] = {0xFFFFFFFF, 1.25f, 4, icon_t::top_right, true};
        return table;
    }();
    return kinds;
}

radar_t::radar_t(actor_stage_t& owner)
    : draw::node_t(radar_priority, radar_draw_value), owner(owner), mini_zoom(data::config_float(73, 5.0f)),
      full_cap(data::config_float(75, 8.0f)), full_fraction(data::config_float(74, 0.75f))
{
}

void radar_t::set_mode(std::int32_t wanted)
{
    const std::int32_t m = wanted == 0 ? 2 : wanted;
    if (m == mode)
        return;
    const std::int32_t old_mode = mode;
    mode = m;
    if (m == 2) {
        zoom = mini_zoom;
    } else if (m == 3) {
        const float across = 1280.0f / float(stratum::grid_width) * full_fraction;
        const float down = 720.0f / float(stratum::grid_height) * full_fraction;
        zoom = std::round(std::min({across, down, full_cap}));
    }
    if (old_mode == 1)
        if (ROGUE::CRogueMap* map = owner.radar_floor())
            map->update_radar_map();
}

void radar_t::advance(const advancer::state_t& state)
{
    if (hidden || !state.running)
        return;
    tick += state.dt;
    for (ping_t& ping : pings)
        ping.age += state.dt;
    run_time += state.dt;
}

void radar_t::draw(graphic::context_t& /*context*/)
{
    if (hidden || mode == 1)
        return;
    const layout_t layout = draw_map();
    build_geometry(layout);
    submit();
}

radar_t::layout_t radar_t::draw_map()
{
    const bool full = mode == 3;
    const float s = float(core::view_scale());
    float width = float(stratum::grid_width) * zoom * s;
    float height = float(stratum::grid_height) * zoom * s;
    float cell = zoom * s;
    ROGUE::CRogueMap* map = owner.radar_floor();
    IDirect3DDevice9* device = D3D_GetDevice();
    if (map && map->radar_map && device) {
        {
            // The map's colour alpha counts only where the stage modulates it.
            graphic::state_stack_t states;
            states.stage_state(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
            map->draw_radar_map(zoom, full);
        }
        width = map->drawn_width;
        height = map->drawn_height;
        cell = float(map->radar_cell_size) * map->radar_scale;
    }
    const core::view_rect_t& view = core::view_rect();
    const float parts = full ? 2.0f : 1.0f;
    return {float(view.left) + (float(view.right - view.left) - width) / parts,
            float(view.top) + (float(view.bottom - view.top) - height) / parts, cell};
}

void radar_t::refresh_actors()
{
    const std::int32_t version = owner.radar_actors_version();
    if (version == actors_version)
        return;
    actors_version = version;
    actors = owner.radar_actors();
    std::sort(actors.begin(), actors.end(), [](const std::weak_ptr<actor_t>& a, const std::weak_ptr<actor_t>& b) {
        return display_kind_of(a.lock().get()) < display_kind_of(b.lock().get());
    });
}

void radar_t::add_quad(float left, float top, float right, float bottom, D3DCOLOR colour, icon_t icon)
{
    const std::array<float, 4> uv = quarter_of(icon);
    const auto base = std::uint16_t(vertices.size());
    vertices.push_back({left, top, 0, 1, colour, uv[0], uv[1]});
    vertices.push_back({right, top, 0, 1, colour, uv[2], uv[1]});
    vertices.push_back({left, bottom, 0, 1, colour, uv[0], uv[3]});
    vertices.push_back({right, bottom, 0, 1, colour, uv[2], uv[3]});
    for (const int corner : {0, 1, 3, 0, 2, 3})
        indices.push_back(std::uint16_t(base + corner));
}

void radar_t::build_geometry(const layout_t& layout)
{
    refresh_actors();
    const bool on_tick = tick >= 1.0;
    if (on_tick)
        tick = 0;
    vertices.clear();
    indices.clear();

    for (const std::weak_ptr<actor_t>& entry : actors) {
        const std::shared_ptr<actor_t> actor = entry.lock();
        if (!actor || !actor->marker.visible || linked_elsewhere(actor->marker))
            continue;
        const std::int32_t kind = display_kind_of(actor.get());
        const dot_kind_t& r = dot_kinds()[std::size_t(kind)];
        const D3DXVECTOR3 position = display_position_of(*actor);
        const D3DXVECTOR2 centre = map_point(position, layout);
        D3DCOLOR colour = r.colour;
        if (r.blinks) {
            const double alpha = double(colour >> 24) * std::fabs(std::cos(blink_rate * run_time));
            colour = (colour & 0x00FFFFFFu) | D3DCOLOR(std::clamp(int(alpha), 0, 255)) << 24;
        }
        const float hs = std::round(r.size * dot_half_size * layout.cell);
        add_quad(centre.x - hs, centre.y - hs, centre.x + hs, centre.y + hs, colour, r.icon);
        std::int32_t& count = ping_counts[std::size_t(kind)];
        if (on_tick && r.ping_limit != 0 && count < r.ping_limit) {
            if (r.ping_limit != unlimited_pings)
                ++count;
            pings.push_back({actor, 0.0, position, &r});
        }
    }

    const bool full = mode == 3;
    for (auto it = pings.begin(); it != pings.end();) {
        if (it->age >= 1.0) {
            it = pings.erase(it);
            continue;
        }
        if (const std::shared_ptr<actor_t> actor = it->actor.lock())
            it->position = display_position_of(*actor);
        const double t = it->age;
        const D3DCOLOR colour = (it->kind->colour & 0x00FFFFFFu) | D3DCOLOR(int(192 - 160 * t * t)) << 24;
        const float half = float((1.1 + 3.4 * t) * it->kind->size) * 0.5f * layout.cell;
        const D3DXVECTOR2 centre = map_point(it->position, layout);
        const float left = std::floor(centre.x - half) - 0.5f, top = std::floor(centre.y - half) - 0.5f;
        const float right = (full ? std::ceil(centre.x + half) : std::floor(centre.x + half)) - 0.5f;
        const float bottom = (full ? std::ceil(centre.y + half) : std::floor(centre.y + half)) - 0.5f;
        add_quad(left, top, right, bottom, colour, icon_t::ring);
        ++it;
    }
}

void radar_t::submit()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || indices.empty())
        return;
    // Looked for once: a missing atlas draws untextured quads rather than search every frame.
    if (!texture_looked_up) {
        texture_looked_up = true;
        texture = menu2::load_image_texture("battle\\radar");
    }
    graphic::fvf_keeper_t format;
    graphic::texture_guard_t bound(0, texture ? static_cast<IDirect3DBaseTexture9*>(texture->plain_texture()) : nullptr);
    // A setting whose read fails is left alone; the rest go back in reverse order afterwards.
    graphic::state_stack_t states;
    states.sampler_state(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states.sampler_state(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    states.sampler_state(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    states.sampler_state(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states.render_state(D3DRS_ALPHATESTENABLE, FALSE);
    states.render_state(D3DRS_ALPHABLENDENABLE, TRUE);
    states.render_state(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetFVF(radar_vertex_format);
    device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertices.size()), UINT(indices.size() / 3),
                                   indices.data(), D3DFMT_INDEX16, vertices.data(), sizeof(vertex_t));
}

} // namespace orvane::Interface
