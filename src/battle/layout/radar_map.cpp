#include "battle/layout/rogue_map.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/logstream.h"

#include <algorithm>

namespace ROGUE {

namespace {

constexpr D3DCOLOR wall_shade = 0xff606060;
constexpr D3DCOLOR visible = 0xffffffff;
constexpr D3DCOLOR floor_colour = 0xff4040ff;
constexpr D3DCOLOR known_dark = 0xff010101;
constexpr D3DCOLOR radar_colour = 0x9cffffff;
constexpr std::int32_t default_cell_size = 8;

constexpr std::uint32_t any_mark = SCell::flag_lit | SCell::flag_explored | SCell::flag_revealed;

void fill(D3DTexture* texture, std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
          D3DCOLOR colour)
{
    const RECT area{LONG(left), LONG(top), LONG(right), LONG(bottom)};
    texture->ColorFill(&area, colour);
}

// One texture of the radar, filled transparent and named; null (with its log line) when it
// cannot be made.
D3DTexture* make_layer(std::int64_t width, std::int64_t height, const char* name)
{
    const D3DApp* app = D3D_GetApp();
    if (app && (width > std::int64_t(app->caps.MaxTextureWidth) || height > std::int64_t(app->caps.MaxTextureHeight))) {
        orvane::logstream::instance() << "radar: error: " << name << " of " << width << " x " << height
                                      << " pixels exceeds the device's texture size" << orvane::log_endl;
        return nullptr;
    }
    D3DTexture* texture = nullptr;
    if (width <= 0 || height <= 0
        || FAILED(D3D_CreateTexture(&texture, UINT(width), UINT(height), 0, D3DFMT_A4R4G4B4, D3DPOOL_DEFAULT)))
        return nullptr;
    texture->name = name;
    texture->ColorFill(nullptr, 0);
    return texture;
}

void release(D3DTexture*& texture)
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

void set_stage1(IDirect3DDevice9* device, DWORD op, DWORD coordinates, D3DTexture* texture)
{
    device->SetTextureStageState(1, D3DTSS_COLOROP, op);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, op);
    device->SetTextureStageState(1, D3DTSS_TEXCOORDINDEX, coordinates);
    const HRESULT result = device->SetTexture(1, texture ? texture->texture : nullptr);
    if (FAILED(result))
        orvane::d3d::log_failure("D3D_SetTexture", result);
}

} // namespace

CRogueMap::~CRogueMap()
{
    release_radar_textures();
}

void CRogueMap::release_radar_textures()
{
    release(radar_map);
    release(open_map);
}

// A rock cell's bands toward its neighbours that are floor: corners b × b, sides b wide.
void CRogueMap::draw_wall_edges(std::int32_t x, std::int32_t y, std::int32_t band, std::uint32_t colour)
{
    const std::int64_t s = radar_cell_size;
    const std::int64_t left = s * x, top = s * y, right = left + s, bottom = top + s;
    struct side_t {
        int dx, dy;
        std::int64_t l, t, r, b;
    };
    const side_t sides[] = {
        {-1, -1, left, top, left + band, top + band},       {0, -1, left, top, right, top + band},
        {1, -1, right - band, top, right, top + band},      {-1, 0, left, top, left + band, bottom},
        {1, 0, right - band, top, right, bottom},           {-1, 1, left, bottom - band, left + band, bottom},
        {0, 1, left, bottom - band, right, bottom},         {1, 1, right - band, bottom - band, right, bottom},
    };
    for (const side_t& side : sides) {
        const std::int32_t nx = x + side.dx, ny = y + side.dy;
        if (cell_inside(nx, ny) && !cell_at(nx, ny).is_rock())
            fill(radar_map, side.l, side.t, side.r, side.b, colour);
    }
}

bool CRogueMap::build_radar_map(std::int32_t cell_size, bool with_open_map)
{
    release_radar_textures();
    radar_cell_size = cell_size > 0 ? cell_size : default_cell_size;
    has_open_map = with_open_map;
    const std::int64_t pixel_width = std::int64_t(floor_width) * radar_cell_size;
    const std::int64_t pixel_height = std::int64_t(floor_height) * radar_cell_size;
    radar_map = make_layer(pixel_width, pixel_height, "RadarMap");
    if (!radar_map)
        return false;
    if (with_open_map && !(open_map = make_layer(pixel_width, pixel_height, "OpenMap")))
        return false;

    for (std::int32_t y = 0; y < floor_height; ++y)
        for (std::int32_t x = 0; x < floor_width; ++x)
            if (cell_at(x, y).is_rock())
                draw_wall_edges(x, y, 3, wall_shade);
    for (std::int32_t y = 0; y < floor_height; ++y)
        for (std::int32_t x = 0; x < floor_width; ++x) {
            if (cell_at(x, y).is_rock())
                draw_wall_edges(x, y, 2, visible);
            else
                fill_cell(radar_map, x, y, floor_colour);
        }
    radar_map->Backup();
    if (open_map)
        open_map->Backup();
    return true;
}

void CRogueMap::fill_cell(D3DTexture* texture, std::int32_t x, std::int32_t y, std::uint32_t colour)
{
    const std::int64_t s = radar_cell_size;
    fill(texture, s * x, s * y, s * x + s, s * y + s, colour);
}

// Visited cells show whole; a wall shows once anything next to it is known.
void CRogueMap::draw_visible_cell(std::int32_t x, std::int32_t y)
{
    const SCell& cell = cell_at(x, y);
    bool shown = cell.flags() & SCell::flag_lit;
    if (!shown && cell.is_rock())
        for (std::int32_t dy = -1; dy <= 1 && !shown; ++dy)
            for (std::int32_t dx = -1; dx <= 1 && !shown; ++dx)
                shown = (dx || dy) && cell_inside(x + dx, y + dy) && (cell_at(x + dx, y + dy).flags() & any_mark);
    if (shown)
        fill_cell(open_map, x, y, visible);
}

void CRogueMap::update_radar_map()
{
    if (!open_map)
        return;
    open_map->ColorFill(nullptr, 0);
    for (std::int32_t y = 0; y < floor_height; ++y)
        for (std::int32_t x = 0; x < floor_width; ++x)
            if (cell_at(x, y).flags() & (SCell::flag_explored | SCell::flag_revealed))
                fill_cell(open_map, x, y, known_dark);
    for (std::int32_t y = 0; y < floor_height; ++y)
        for (std::int32_t x = 0; x < floor_width; ++x)
            draw_visible_cell(x, y);
}

void CRogueMap::update_radar_cells(std::span<const std::int32_t> indices)
{
    if (!open_map || floor_width <= 0)
        return;
    const auto inside = [&](std::int32_t index) { return index >= 0 && std::size_t(index) < cells.size(); };
    // Every listed cell first, as the whole update does, so no neighbour's bright texels are
    // painted over by a later cell's base.
    for (const std::int32_t index : indices)
        if (inside(index)) {
            const std::int32_t x = index % floor_width, y = index / floor_width;
            const bool known = cells[std::size_t(index)].flags() & (SCell::flag_explored | SCell::flag_revealed);
            fill_cell(open_map, x, y, known ? known_dark : 0);
        }
    for (const std::int32_t index : indices)
        if (inside(index)) {
            const std::int32_t x = index % floor_width, y = index / floor_width;
            for (std::int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, floor_height - 1); ++ny)
                for (std::int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, floor_width - 1); ++nx)
                    draw_visible_cell(nx, ny);
        }
}

void CRogueMap::mark_explored(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    const std::int32_t left = std::max(x0, 0), top = std::max(y0, 0);
    const std::int32_t right = std::min(x1, floor_width - 1), bottom = std::min(y1, floor_height - 1);
    if (left > right || top > bottom)
        return;
    for (std::int32_t y = top; y <= bottom; ++y)
        for (std::int32_t x = left; x <= right; ++x)
            cell_at(x, y).set_flags(cell_at(x, y).flags() | SCell::flag_explored);
    if (!open_map)
        return;
    const std::int64_t s = radar_cell_size;
    fill(open_map, s * left, s * top, s * (std::int64_t(right) + 1), s * (std::int64_t(bottom) + 1), known_dark);
    for (std::int32_t y = std::max(top - 1, 0); y <= std::min(bottom + 1, floor_height - 1); ++y)
        for (std::int32_t x = std::max(left - 1, 0); x <= std::min(right + 1, floor_width - 1); ++x)
            draw_visible_cell(x, y);
}

void CRogueMap::draw_radar_map(float scale, bool centred)
{
    if (!radar_map)
        return;
    radar_mode = centred ? 1 : 0;
    radar_scale = float(double(scale) * orvane::core::view_scale() / radar_cell_size);
    drawn_width = float(radar_map->width) * radar_scale;
    drawn_height = float(radar_map->height) * radar_scale;
    const orvane::core::view_rect_t& view = orvane::core::view_rect();
    const float parts = float(radar_mode + 1);
    const float left = (float(view.right - view.left) - drawn_width) / parts + float(view.left);
    const float top = (float(view.bottom - view.top) - drawn_height) / parts + float(view.top);
    const float dest[4] = {left, top, left + drawn_width, top + drawn_height};
    const float source[4] = {0, 0, float(radar_map->image_width), float(radar_map->image_height)};
    IDirect3DDevice9* device = D3D_GetDevice();
    if (open_map && device)
        set_stage1(device, D3DTOP_MODULATE, 0, open_map);
    D3DTexture::Draw(radar_map, dest, source, radar_colour, 0);
    if (open_map && device)
        set_stage1(device, D3DTOP_DISABLE, 1, nullptr);
}

void CRogueMap::on_device_reset(bool reset)
{
    if (!reset) {
        release_radar_textures();
        return;
    }
    if (radar_cell_size <= 0)
        return;
    build_radar_map(radar_cell_size, has_open_map);
    update_radar_map();
}

} // namespace ROGUE
