#include "interface/hud/boxes/manual_draw.h"

#include "core/skip_binding.h"
#include "device/d3d/app/d3d_app.h"
#include "foundation/runtime/clock.h"
#include "interface/hud/boxes/key_texts.h"
#include "platform/d3dx/d3dx_line.h"
#include "ui/menu2/bokeh.h"
#include "ui/menu2/font.h"
#include "ui/menu2/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::Interface {

namespace {

constexpr float layout_first_width = 200, layout_column_width = 312, layout_row_height = 40;
constexpr int layout_font_size = 16;
constexpr int frame_line_units = 3, grid_line_units = 1;
constexpr float squeeze_to = 0.97f;
constexpr double fast_forward_factor = 5.0;
constexpr double one_frame = 1.0 / 60.0;

float rounded(double value)
{
    return static_cast<float>(std::round(value));
}

// An odd pixel width, so the line sits on a pixel's centre.
float line_width(double scale, int units)
{
    return static_cast<float>(2 * std::floor(scale * units * 125 / 100 * 0.5) + 1);
}

D3DCOLOR with_alpha_byte(D3DCOLOR base, double alpha)
{
    return (D3DCOLOR(static_cast<std::uint32_t>((base >> 24) * alpha)) << 24) | (base & 0xFFFFFF);
}

} // namespace

bool fades(double seconds)
{
    return seconds > one_frame;
}

manual_layout_t manual_layout_t::compute(double scale, const core::view_rect_t& display, float vertical)
{
    if (std::isnan(vertical))
        vertical = manual_draw_t::default_vertical;
    manual_layout_t layout;
    layout.first_width = rounded(scale * layout_first_width);
    layout.column_width = rounded(scale * layout_column_width);
    layout.row_height = rounded(scale * layout_row_height);
    layout.width = 3 * layout.column_width + layout.first_width;
    layout.height = manual_draw_t::row_count * layout.row_height;
    layout.x = rounded(display.left + ((display.right - display.left) - layout.width) * 0.5);
    layout.y = rounded(display.top + ((display.bottom - display.top) - layout.height) * double(vertical));
    layout.x_end = layout.x + layout.width;
    layout.y_end = layout.y + layout.height;
    layout.backdrop = {LONG(std::ceil(layout.x)), LONG(std::ceil(layout.y)), LONG(std::floor(layout.x_end)),
                       LONG(std::floor(layout.y_end))};
    layout.frame_width = line_width(scale, frame_line_units);
    layout.grid_width = line_width(scale, grid_line_units);
    layout.font_size = static_cast<int>(std::floor(scale * layout_font_size * 125 / 100));
    return layout;
}

cell_placement_t cell_placement_t::of(float left, float top, float width, float height, float text_width,
                                      float text_height)
{
    cell_placement_t placement;
    if (text_width > 0)
        placement.scale_x = std::min(1.0f, width * squeeze_to / text_width);
    placement.scale_y = std::sqrt(placement.scale_x);
    placement.x = static_cast<int>(left + width * 0.5f - text_width * 0.5f * placement.scale_x);
    placement.y = static_cast<int>(top + height * 50 / 100 - text_height * 0.5f * placement.scale_y);
    return placement;
}

manual_draw_t::manual_draw_t(float vertical, double fade_seconds)
    : layout(manual_layout_t::compute(core::view_scale(), core::view_rect(), vertical)),
      last_clock(std::numeric_limits<double>::quiet_NaN())
{
    const manual_layout_t& l = layout;
    header_style.font = menu2::GetFont(l.font_size, 1);
    row_style.font = menu2::GetFont(l.font_size, 0);
    header_style.flags = row_style.flags = text_flags;

    const float header_bottom = l.y + l.row_height;
    const float first_right = l.x + l.first_width;
    const struct {
        float left, top, right, bottom;
        D3DCOLOR tint;
    } quads[] = {
        {l.x, l.y, l.x_end, header_bottom, header_tint},
        {l.x, header_bottom, first_right, l.y_end, first_column_tint},
        {first_right, header_bottom, l.x_end, l.y_end, cells_tint},
    };
    for (std::size_t q = 0; q < std::size(quads); ++q) {
        const auto& quad = quads[q];
        const float corners[4][2] = {
            {quad.left, quad.top}, {quad.right, quad.top}, {quad.left, quad.bottom}, {quad.right, quad.bottom}};
        for (std::size_t c = 0; c < 4; ++c) {
            base_colours[q * 4 + c] = quad.tint;
            vertices[q * 4 + c] = {corners[c][0], corners[c][1], 0.0f, 1.0f, quad.tint};
        }
        const auto first = static_cast<std::uint16_t>(q * 4);
        const std::uint16_t triangles[6] = {first, std::uint16_t(first + 1), std::uint16_t(first + 2),
                                            std::uint16_t(first + 2), std::uint16_t(first + 1),
                                            std::uint16_t(first + 3)};
        std::copy(std::begin(triangles), std::end(triangles), indices.begin() + std::ptrdiff_t(q * 6));
    }

    frame_points = {D3DXVECTOR2{l.x, l.y}, D3DXVECTOR2{l.x_end, l.y}, D3DXVECTOR2{l.x_end, l.y_end},
                    D3DXVECTOR2{l.x, l.y_end}, D3DXVECTOR2{l.x, l.y}};
    // Each separator runs back the way the previous one came, so one polyline draws them all.
    bool forward = true;
    for (float sx = first_right; sx < l.x_end; sx += l.column_width, forward = !forward) {
        grid_points[0].push_back({sx, forward ? l.y : l.y_end});
        grid_points[0].push_back({sx, forward ? l.y_end : l.y});
    }
    forward = true;
    for (float sy = l.y + l.row_height; sy < l.y_end; sy += l.row_height, forward = !forward) {
        grid_points[1].push_back({forward ? l.x : l.x_end, sy});
        grid_points[1].push_back({forward ? l.x_end : l.x, sy});
    }

    fading = fades(fade_seconds);
    if (fading) {
        fade_rate = 1 / fade_seconds;
        alpha = 0;
    } else {
        fade_rate = std::numeric_limits<double>::max();
        alpha = 1;
    }
    apply_alpha();
}

manual_draw_t::~manual_draw_t()
{
    if (frame_line_)
        frame_line_->Release();
    if (grid_line_)
        grid_line_->Release();
}

void manual_draw_t::apply_alpha()
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].colour = with_alpha_byte(base_colours[i], alpha);
    colour = (D3DCOLOR(static_cast<int>(alpha * 255)) << 24) | 0xFFFFFF;
    header_style.colour = colour;
    row_style.colour = colour;
}

void manual_draw_t::hide(double fade_seconds)
{
    shown = false;
    fading = fades(fade_seconds);
    if (fading) {
        fade_rate = 1 / fade_seconds;
    } else {
        fade_rate = std::numeric_limits<double>::max();
        alpha = 0;
    }
    last_clock = std::numeric_limits<double>::quiet_NaN();
}

bool manual_draw_t::step()
{
    const double now = query_clock();
    // A first step sees a tiny negative time and so does not fade yet.
    if (std::isnan(last_clock))
        last_clock = std::nextafter(now, std::numeric_limits<double>::infinity());
    const double elapsed = (core::is_fast_forward_held() ? fast_forward_factor : 1.0) * (now - last_clock);
    last_clock = now;
    if (fading && elapsed > 0) {
        const double change = elapsed * fade_rate;
        if (shown) {
            alpha += change;
            if (alpha >= 1) {
                alpha = 1;
                fading = false;
            }
        } else {
            alpha -= change;
            if (alpha <= 0) {
                alpha = 0;
                fading = false;
            }
        }
        apply_alpha();
    }
    if (!shown && !fading)
        return true;
    draw();
    return false;
}

bool manual_draw_t::make_lines(IDirect3DDevice9* device)
{
    if (line_device_ == device && frame_line_ && grid_line_)
        return true;
    for (ID3DXLine** line : {&frame_line_, &grid_line_}) {
        if (*line)
            (*line)->Release();
        *line = nullptr;
    }
    line_device_ = nullptr;
    if (FAILED(D3DXCreateLine(device, &frame_line_)) || FAILED(D3DXCreateLine(device, &grid_line_)))
        return false;
    frame_line_->SetWidth(layout.frame_width);
    grid_line_->SetWidth(layout.grid_width);
    frame_line_->SetAntialias(TRUE);
    grid_line_->SetAntialias(TRUE);
    line_device_ = device;
    return true;
}

const manual_draw_t::cell_text_t& manual_draw_t::cell_text(std::int32_t mode, std::int32_t operation, bool header)
{
    const auto key = std::make_tuple(mode, operation, header);
    auto found = cell_cache.find(key);
    if (found != cell_cache.end())
        return found->second;
    cell_text_t cell{std::string(command_key_text(operation, mode, 1, false).view())};
    widget::text_style_t measuring = header ? header_style : row_style;
    measuring.scale = 1.0f;
    const d3d::text_size_t size = widget::measure_styled_text(measuring, cell.text);
    cell.width = static_cast<float>(size.cx);
    cell.height = static_cast<float>(size.cy);
    return cell_cache.emplace(key, std::move(cell)).first->second;
}

void manual_draw_t::draw_row(std::int32_t operation, bool header, float top)
{
    const widget::text_style_t& style = header ? header_style : row_style;
    if (!style.font)
        return;
    static constexpr POINT no_offset[] = {{0, 0}};
    for (std::int32_t column = 0; column < 4; ++column) {
        const float left = column == 0 ? layout.x : layout.x + layout.first_width + (column - 1) * layout.column_width;
        const float width = column == 0 ? layout.first_width : layout.column_width;
        const cell_text_t& cell = cell_text(column, operation, header);
        if (cell.text.empty())
            continue;
        const cell_placement_t at = cell_placement_t::of(left, top, width, layout.row_height, cell.width, cell.height);
        D3DCOLOR current = 0;
        style.font->Draw(float(at.x), float(at.y), no_offset, 1, cell.text.data(), cell.text.data() + cell.text.size(),
                         at.scale_x, at.scale_y, style.flags, style.colour, nullptr, &current, nullptr);
    }
}

void manual_draw_t::draw()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !make_lines(device))
        return;
    D3DVIEWPORT9 kept{};
    device->GetViewport(&kept);
    const D3DPRESENT_PARAMETERS& params = D3D_GetApp()->present_params;
    const D3DVIEWPORT9 whole{0, 0, params.BackBufferWidth, params.BackBufferHeight, 0.0f, 1.0f};
    device->SetViewport(&whole);
    {
        menu2::state_scope_t scope(device);
        scope.begin_2d(true);
        menu2::DrawBokeh(bokeh, layout.backdrop, static_cast<float>(alpha));
        scope.texture(nullptr);
        scope.fvf(vertex_format);
        device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, UINT(vertices.size()), UINT(indices.size() / 3),
                                       indices.data(), D3DFMT_INDEX16, vertices.data(), sizeof(vertex_t));
        grid_line_->Begin();
        for (const auto& polyline : grid_points)
            grid_line_->Draw(polyline.data(), DWORD(polyline.size()), colour);
        grid_line_->End();
        frame_line_->Begin();
        frame_line_->Draw(frame_points.data(), DWORD(frame_points.size()), colour);
        frame_line_->End();
        scope.sampler(D3DSAMP_MINFILTER, D3DTEXF_POINT);
        scope.sampler(D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        draw_row(header_operation, true, layout.y);
        for (std::int32_t row = 1; row < row_count; ++row)
            draw_row(header_operation + row, false, layout.y + row * layout.row_height);
    }
    device->SetViewport(&kept);
}

} // namespace orvane::Interface
