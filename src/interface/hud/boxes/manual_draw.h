#pragma once
// The operation guide: a table of the game's operations (a header row and twelve rows of name,
// second text, keyboard keys and pad buttons) over a blurred, tinted box with grid lines, drawn
// in back-buffer pixels. It shows at once or fades in, and hides at once or fades out.
#include "core/view_rect.h"
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"
#include "ui/widget/styled_text.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class ID3DXLine;

namespace orvane::menu2 {
class CVirtual;
}

namespace orvane::Interface {

// Where the table lies for a display scale and display rectangle; sizes rounded to whole pixels.
struct manual_layout_t {
    float first_width = 0, column_width = 0, row_height = 0;
    float width = 0, height = 0;
    float x = 0, y = 0, x_end = 0, y_end = 0;
    RECT backdrop{}; // the blurred part: the table's whole pixels
    float frame_width = 0, grid_width = 0;
    int font_size = 0;

    // `vertical`: where the table's top sits in the free height (0 top, 1 bottom); NaN is 0.55.
    static manual_layout_t compute(double scale, const core::view_rect_t& display, float vertical);
};

// A text centred in a cell, squeezed to 97 % of its width (and by the square root of that in
// height) when wider.
struct cell_placement_t {
    int x = 0, y = 0;
    float scale_x = 1, scale_y = 1;

    static cell_placement_t of(float left, float top, float width, float height, float text_width,
                               float text_height);
};

class manual_draw_t {
public:
    static constexpr float default_vertical = 0.55f;
    static constexpr std::int32_t header_operation = 397;
    static constexpr std::int32_t row_count = 13; // the header, then operations 398 to 409
    static constexpr DWORD vertex_format = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;
    static constexpr std::uint32_t text_flags = 0x10C00;
    static constexpr D3DCOLOR header_tint = 0xB300000E, first_column_tint = 0xB3113172, cells_tint = 0xB3222121;

    struct vertex_t {
        float x, y, z, rhw;
        D3DCOLOR colour;
    };
    static_assert(sizeof(vertex_t) == 20);

    struct cell_text_t {
        std::string text;
        float width = 0, height = 0;
    };

    // Laid out on the display in force; shown at once when `fade_seconds` is at most a frame,
    // else fading in over it.
    manual_draw_t(float vertical, double fade_seconds);
    manual_draw_t(const manual_draw_t&) = delete;
    manual_draw_t& operator=(const manual_draw_t&) = delete;
    virtual ~manual_draw_t();

    // The backdrop, the tinted boxes, the grid and frame lines and the cell texts.
    void draw();
    // One frame of a listed guide on the program clock (five times as fast while fast-forward
    // is held): the fade moves on and a visible guide draws. True once it has faded out.
    bool step();
    // Starts hiding: fading out over `fade_seconds`, or at once when that is at most a frame.
    void hide(double fade_seconds);
    // The alpha onto the vertices, the lines' and the texts' colour.
    void apply_alpha();

    manual_layout_t layout;
    std::array<D3DCOLOR, 12> base_colours{};
    std::array<vertex_t, 12> vertices{};
    std::array<std::uint16_t, 18> indices{};
    std::array<D3DXVECTOR2, 5> frame_points{};
    std::array<std::vector<D3DXVECTOR2>, 2> grid_points; // vertical, then horizontal separators
    widget::text_style_t header_style, row_style;
    std::shared_ptr<menu2::CVirtual> bokeh;
    // By (device mode, operation, header font).
    std::map<std::tuple<std::int32_t, std::int32_t, bool>, cell_text_t> cell_cache;
    bool fading = false;
    bool shown = true;
    double fade_rate = 0; // alpha a second
    double alpha = 1;
    double last_clock;
    D3DCOLOR colour = 0xFFFFFFFF;

private:
    const cell_text_t& cell_text(std::int32_t mode, std::int32_t operation, bool header);
    void draw_row(std::int32_t operation, bool header, float top);
    // Made on the first draw with a device, for that device.
    bool make_lines(IDirect3DDevice9* device);

    ID3DXLine* frame_line_ = nullptr;
    ID3DXLine* grid_line_ = nullptr;
    IDirect3DDevice9* line_device_ = nullptr;
};

// Fades of at most one frame are none.
bool fades(double seconds);

} // namespace orvane::Interface
