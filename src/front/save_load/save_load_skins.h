#pragma once
// The save and load menus' own skins: the frame with the sheet's dividing lines, and a cursor
// that lands on whole pixels.
#include "front/save_load/save_load_menu.h"
#include "ui/menu2/cursor_appearance.h"

#include <vector>

namespace orvane::front {

// A pre-transformed line end with its colour.
struct line_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
};

class save_load_menu_t::frame_appearance_t : public menu2::CStandardFrameAppearance {
public:
    // The lines between the columns, the rows and the tabs, in the menu's colour.
    frame_appearance_t(const save_load_config_t& config, const save_load_layout_t& layout);

    void Draw(menu2::state_scope_t& scope, const menu2::frect_t& rect) override;
    const std::vector<line_vertex_t>& lines() const { return lines_; }

private:
    std::vector<line_vertex_t> lines_;
};

class save_load_menu_t::cursor_appearance_t : public menu2::CStandardCursorAppearance {
public:
    void Layout() override;
};

} // namespace orvane::front
