#include "ui/menu2/appearance.h"

#include "ui/menu2/lock.h"

#include <array>
#include <cstring>
#include <memory>

namespace orvane::menu2 {
namespace {

enum class skin_t { frame, frame_alternative, balloon };

constexpr UINT skin_size = 16;
constexpr float skin_corner = 4; // texels (and pixels) of each corner slice

struct skin_colours_t {
    D3DCOLOR border;
    D3DCOLOR fill;
    bool rounded;
};
constexpr skin_colours_t skin_colours[] = {
    {0xFFC8D0E8, 0xD0101830, false}, // frame
    {0xFFE8C888, 0xD0302010, false}, // frame_alternative
    {0xFF606070, 0xF0F4F0E4, true},  // balloon: light, under the dark text balloons carry
};

// The skin textures, for one device.
struct appearance_cache_t {
    IDirect3DDevice9* device = nullptr;
    std::array<IDirect3DTexture9*, 3> skins{};

    ~appearance_cache_t()
    {
        for (auto* skin : skins)
            if (skin)
                skin->Release();
    }
};

int live_appearances = 0;
std::unique_ptr<appearance_cache_t> cache;

D3DCOLOR skin_texel(const skin_colours_t& colours, UINT x, UINT y)
{
    const UINT last = skin_size - 1;
    const bool corner_pixel = (x == 0 || x == last) && (y == 0 || y == last);
    if (colours.rounded && corner_pixel)
        return 0;
    const bool border = x < 2 || y < 2 || x > last - 2 || y > last - 2;
    return border ? colours.border : colours.fill;
}

IDirect3DTexture9* make_skin(IDirect3DDevice9* device, const skin_colours_t& colours)
{
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(device->CreateTexture(skin_size, skin_size, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture,
                                     nullptr)))
        return nullptr;
    D3DLOCKED_RECT locked{};
    if (FAILED(texture->LockRect(0, &locked, nullptr, 0))) {
        texture->Release();
        return nullptr;
    }
    for (UINT y = 0; y < skin_size; ++y) {
        for (UINT x = 0; x < skin_size; ++x) {
            const D3DCOLOR texel = skin_texel(colours, x, y);
            std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &texel, 4);
        }
    }
    texture->UnlockRect(0);
    return texture;
}

IDirect3DTexture9* skin_texture(IDirect3DDevice9* device, skin_t skin)
{
    lock_guard_t guard;
    if (!cache || cache->device != device) {
        cache = std::make_unique<appearance_cache_t>();
        cache->device = device;
    }
    auto& slot = cache->skins[static_cast<int>(skin)];
    if (!slot)
        slot = make_skin(device, skin_colours[static_cast<int>(skin)]);
    return slot;
}

// Draws a skin's nine slices over the rectangle; its corners keep their size.
void draw_skin(state_scope_t& scope, skin_t skin, const frect_t& rect, D3DCOLOR colour)
{
    IDirect3DTexture9* texture = skin_texture(scope.device(), skin);
    if (!texture || rect.width() <= 0 || rect.height() <= 0)
        return;
    scope.sampler(D3DSAMP_MINFILTER, D3DTEXF_POINT);
    scope.sampler(D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    // Slice edges in pixels and in texture coordinates; small boxes shrink their corners.
    const float cx = std::min(skin_corner, rect.width() / 2), cy = std::min(skin_corner, rect.height() / 2);
    const float xs[4] = {rect.left, rect.left + cx, rect.right - cx, rect.right};
    const float ys[4] = {rect.top, rect.top + cy, rect.bottom - cy, rect.bottom};
    constexpr float size = skin_size;
    const float us[4] = {0, skin_corner / size, 1 - skin_corner / size, 1};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            draw_texture(scope, texture, {xs[column], ys[row], xs[column + 1], ys[row + 1]},
                         {us[column], us[row], us[column + 1], us[row + 1]}, colour);
}

} // namespace

CAppearance::CAppearance()
{
    lock_guard_t guard;
    ++live_appearances;
}

CAppearance::~CAppearance()
{
    lock_guard_t guard;
    if (--live_appearances == 0)
        cache.reset();
}

void CAppearance::LayoutAndDraw(state_scope_t& scope, const frect_t& rect)
{
    if (layout_pending) {
        layout_pending = false;
        Layout();
    }
    Draw(scope, rect);
}

int appearance_count()
{
    lock_guard_t guard;
    return live_appearances;
}

bool appearance_cache_exists()
{
    lock_guard_t guard;
    return cache != nullptr;
}

void CStandardFrameAppearance::SetOuterRect(const frect_t& rect)
{
    if (rect == outer_)
        return;
    outer_ = rect;
    layout_pending = true;
}

void CStandardFrameAppearance::SetMargins(float left, float top, float right, float bottom)
{
    const float margins[4] = {left, top, right, bottom};
    if (std::memcmp(margins, margins_, sizeof margins) == 0)
        return;
    std::memcpy(margins_, margins, sizeof margins);
    layout_pending = true;
}

void CStandardFrameAppearance::Layout()
{
    content_ = {outer_.left + margins_[0], outer_.top + margins_[1], outer_.right - margins_[2],
                outer_.bottom - margins_[3]};
}

void CStandardFrameAppearance::Draw(state_scope_t& scope, const frect_t& rect)
{
    draw_skin(scope, style ? skin_t::frame_alternative : skin_t::frame, rect, with_opacity(0xFFFFFFFF, opacity));
}

void CBalloonAppearance::Draw(state_scope_t& scope, const frect_t& rect)
{
    draw_skin(scope, skin_t::balloon, rect, with_opacity(colour, opacity));
}

} // namespace orvane::menu2
