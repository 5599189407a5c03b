#include "front/save_load/save_load_skins.h"

#include <cmath>

namespace orvane::front {

save_load_menu_t::frame_appearance_t::frame_appearance_t(const save_load_config_t& config,
                                                         const save_load_layout_t& l)
{
    const D3DCOLOR colour = config.is_save ? 0xFF72869E : 0xFF9B7979;
    const auto line = [&](float x0, float y0, float x1, float y1) {
        lines_.push_back({x0, y0, 0, 1, colour});
        lines_.push_back({x1, y1, 0, 1, colour});
    };
    const auto whole = [](float value) { return static_cast<float>(static_cast<int>(value)); };
    const float divider = whole(l.grid_width * 0.5f + l.grid_x + 0.5f);
    line(divider, whole(l.grid_y + 0.5f), divider, whole(l.grid_y + l.grid_height + 0.5f));
    for (int row = 0; row < config.rows; ++row) {
        const float y = whole(static_cast<float>(row) * l.slot_height + l.grid_y + 0.5f);
        line(whole(l.grid_x) + 1, y, whole(l.grid_x + l.grid_width), y);
    }
    for (int tab = 0; tab < config.page_count; ++tab) {
        const float x = whole(static_cast<float>(tab) * l.tab_width + l.tab_row_x + 0.5f);
        line(x, whole(l.tab_row_y) + 1, x, whole(l.tab_row_y + l.tab_height));
    }
}

void save_load_menu_t::frame_appearance_t::Draw(menu2::state_scope_t& scope, const menu2::frect_t& rect)
{
    CStandardFrameAppearance::Draw(scope, rect);
    scope.texture(nullptr);
    scope.stage(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    scope.stage(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    scope.fvf(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
    scope.device()->DrawPrimitiveUP(D3DPT_LINELIST, static_cast<UINT>(lines_.size() / 2), lines_.data(),
                                    sizeof(line_vertex_t));
    scope.stage(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    scope.stage(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
}

void save_load_menu_t::cursor_appearance_t::Layout()
{
    const float w = std::floor(Size().x + 0.5f) - 0.5f;
    const float h = std::floor(Size().y + 0.5f) - 0.5f;
    corners[0] = {0.5f, 0.5f};
    corners[1] = {w, 0.5f};
    corners[2] = {w, h};
    corners[3] = {0.5f, h};
}

} // namespace orvane::front
