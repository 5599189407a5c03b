#include "battle/stratum/overlay_frame.h"

#include "battle/stratum/grid_world.h"
#include "core/core.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/logstream.h"

#include <limits>

namespace orvane::stratum::implement_t {

namespace {

constexpr int image_category = 18;

struct frame_layer_t {
    float margin;
    float height;
    D3DCOLOR colour;
};
constexpr std::array<frame_layer_t, 3> frame_layers{{{0.575f, 0.2f, 0x80000000},
                                                    {0.7f, 2.0f, 0xC0FFFFFF},
                                                    {0.7f, 2.0f, 0x40FFFFFF}}};
constexpr std::array<std::uint16_t, 12> lower_indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
constexpr std::array<std::uint16_t, 6> upper_indices{8, 9, 10, 8, 10, 11};

// The coordinate before c, unset when there is none.
std::int32_t before(std::int32_t c)
{
    return c == std::numeric_limits<std::int32_t>::min() ? unset_coord : c - 1;
}

// A missing image is the one line here; an image that does not load is the texture's line.
D3DTexture* load_frame_image()
{
    critical_section_guard_t lock(&d3d::d3d_lock());
    const char* path = resolve_resource_path(data_path_table, image_category, frame_image_name);
    if (!path || !find_first_file_any(std::string_view(path), nullptr, nullptr)) {
        logstream::instance() << "stratum(frame): error: no image " << frame_image_name
                              << "; the area frame is not drawn" << log_endl;
        return nullptr;
    }
    D3DTexture* texture = nullptr;
    return SUCCEEDED(D3D_LoadTexture(path, &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)) ? texture : nullptr;
}

void draw_frame(const grid_enclosed_t& frame, std::span<const std::uint16_t> indices, bool lower)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !frame.texture())
        return;
    graphic::transform_keeper_t world(D3DTS_WORLD);
    graphic::set_world_transform(*graphic::identity_matrix());
    graphic::texture_guard_t texture(0, frame.texture()->texture);
    graphic::state_stack_t states;
    states.fvf(core::ROUND_SHADOW::vertex_format);
    const auto draw = [&] {
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(frame.vertices().size()), UINT(indices.size() / 3),
                                       indices.data(), D3DFMT_INDEX16, frame.vertices().data(),
                                       sizeof(frame_vertex_t));
    };
    if (!lower) {
        states.render_state(D3DRS_ZENABLE, D3DZB_FALSE);
        states.render_state(D3DRS_ZWRITEENABLE, FALSE);
        draw();
        return;
    }
    states.render_state(D3DRS_ZENABLE, D3DZB_TRUE);
    states.render_state(D3DRS_ALPHATESTENABLE, TRUE);
    states.render_state(D3DRS_ALPHAREF, 96);
    states.render_state(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    states.render_state(D3DRS_ZWRITEENABLE, TRUE);
    draw();
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    draw();
}

} // namespace

grid_enclosed_t::grid_enclosed_t(const cell_box& area) : texture_(load_frame_image())
{
    const grid_point first = cell_to_point({area.x0, area.y0});
    const grid_point last = cell_to_point({before(area.x1), before(area.y1)});
    for (std::size_t layer = 0; layer < frame_layers.size(); ++layer) {
        const frame_layer_t& l = frame_layers[layer];
        const std::array<grid_point, 4> corners{grid_point{first.x - l.margin, first.y - l.margin},
                                                grid_point{last.x + l.margin, first.y - l.margin},
                                                grid_point{last.x + l.margin, last.y + l.margin},
                                                grid_point{first.x - l.margin, last.y + l.margin}};
        constexpr std::array<std::array<float, 2>, 4> uv{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const D3DXVECTOR3 p = point_to_world_at(corners[k], l.height);
            vertices_[layer * 4 + k] = {p.x, p.y, p.z, l.colour, uv[k][0], uv[k][1]};
        }
    }
    lo_ = std::make_shared<lo_t>(*this);
    hi_ = std::make_shared<hi_t>(*this);
}

void grid_enclosed_t::attach(core::core_t& core, const std::shared_ptr<grid_enclosed_t>&)
{
    if (!texture_)
        return;
    core.draws.add(lo_);
    core.draws.add(hi_);
}

void grid_enclosed_t::lo_t::draw(graphic::context_t&)
{
    draw_frame(owner_, lower_indices, true);
}

void grid_enclosed_t::hi_t::draw(graphic::context_t&)
{
    draw_frame(owner_, upper_indices, false);
}

} // namespace orvane::stratum::implement_t
