#include "front/title/title_draw.h"

#include "adv/layers/layer_draw_steps.h"
#include "adv/menu/scenario_menu.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "front/title/title_state.h"
#include "script/title_callback.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/screen_draw.h"

#include <algorithm>
#include <cmath>

namespace orvane::front {

namespace {

// Shadows and glows take this share of the item's colour.
constexpr float shade_share = 0.625f;

// The layer after which the visual effects are drawn, and the effects' group.
constexpr int effects_after_layer = 8;
constexpr int title_effect_group = 5;

std::uint8_t colour_byte(float f)
{
    if (f <= 0)
        return 0;
    if (f >= 1)
        return 255;
    return std::uint8_t(std::floor(f * 255 + 0.5f));
}

D3DCOLOR to_colour(const std::array<float, 4>& rgba)
{
    return D3DCOLOR(colour_byte(rgba[3])) << 24 | D3DCOLOR(colour_byte(rgba[0])) << 16 |
           D3DCOLOR(colour_byte(rgba[1])) << 8 | D3DCOLOR(colour_byte(rgba[2]));
}

D3DTexture* state_texture(const title_item_t& item, int& state)
{
    for (; state >= 0; --state)
        if (item.textures[std::size_t(state)])
            return item.textures[std::size_t(state)];
    return nullptr;
}

// The rectangle scaled about its centre and turned by the pose.
void draw_title_quad(D3DTexture* texture, const float (&rect)[4], const RECT& source, const title_pose_t& pose,
                     const std::array<float, 4>& colour)
{
    const float cx = (rect[0] + rect[2]) / 2, cy = (rect[1] + rect[3]) / 2;
    const float hw = (rect[2] - rect[0]) / 2 * pose.sx, hh = (rect[3] - rect[1]) / 2 * pose.sy;
    const float dest[4] = {cx - hw, cy - hh, cx + hw, cy + hh};
    const float from[4] = {float(source.left), float(source.top), float(source.right), float(source.bottom)};
    D3DTexture::Draw(texture, dest, from, to_colour(colour), pose.angle);
}

// The visual effects over the layers below them, added to what is drawn; the items after them
// blend as before.
void draw_title_effects(IDirect3DDevice9* device)
{
    adv::draw_effects_added(device, title_effect_group, -1);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
}

void show_balloon(const title_item_t& item, double hover_time)
{
    const std::vector<std::string>& texts = title_balloon_texts();
    if (title_balloon() != nullptr || hover_time * 1000 < adv::menu_globals().tooltipDelayMs || item.entry < 0 ||
        std::size_t(item.entry) >= texts.size())
        return;
    const std::string& text = texts[std::size_t(item.entry)];
    if (text.empty() || text.front() == '*')
        return;
    title_balloon() = menu2::CBalloon::CreateText(float(item.rect.left + item.rect.right) / 2, float(item.rect.top), text);
}

} // namespace

menu2::CBalloon*& title_balloon()
{
    static menu2::CBalloon* balloon = nullptr;
    return balloon;
}

void release_title_balloon()
{
    if (title_balloon() != nullptr && menu2::CBalloon::IsLive(title_balloon()))
        menu2::CBalloon::Destroy(title_balloon());
    title_balloon() = nullptr;
}

void draw_title_item(const title_item_t& item, double hover_time, int state, int glow)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    int drawn_state = state;
    D3DTexture* texture = state_texture(item, drawn_state);
    if (device == nullptr || texture == nullptr)
        return;
    const title_pose_t pose = title_item_pose(item, state);
    const float s = float(core::view_scale());
    const float grow = s != 1.0f ? 0.5f : 0.0f;
    float rect[4] = {float(item.rect.left) + s * pose.dx, float(item.rect.top) + s * pose.dy,
                     float(item.rect.right) + s * pose.dx + grow, float(item.rect.bottom) + s * pose.dy + grow};
    const RECT& source = item.texture_rects[std::size_t(drawn_state)];
    std::array<float, 4> colour = pose.colour;

    const float shadow_offset = std::floor(6 * s);
    if ((item.flags & title_shadow) && shadow_offset != 0) {
        const float shadow_rect[4] = {rect[0] + shadow_offset, rect[1] + shadow_offset, rect[2] + shadow_offset,
                                      rect[3] + shadow_offset};
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ZERO);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_SRCCOLOR);
        draw_title_quad(texture, shadow_rect, source, pose,
                        {colour[0] * shade_share, colour[1] * shade_share, colour[2] * shade_share, colour[3]});
        device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    if (state == item_normal && (item.flags & title_dimmed))
        for (std::size_t k = 0; k < 3; ++k)
            colour[k] /= 2;
    draw_title_quad(texture, rect, source, pose, colour);
    if ((item.flags & title_glow) && state != item_normal) {
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
        draw_title_quad(texture, rect, source, pose, {0, 0, shade_share * colour[2], float(glow) / 255 * colour[3]});
        device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    }
    if (state == item_hovered)
        show_balloon(item, hover_time);
}

void draw_title()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    const title_state_t* state = title_state();
    if (device == nullptr || state == nullptr)
        return;
    menu2::state_scope_t scope(device);
    scope.begin_2d(core::view_scale() == 1.0);
    const core::view_rect_t& view = core::view_rect();
    if (view.left != 0 || view.top != 0)
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    const D3DVIEWPORT9 viewport{DWORD(view.left), DWORD(view.top), DWORD(view.right - view.left),
                                DWORD(view.bottom - view.top), 0.0f, 1.0f};
    if (viewport.Width != 0 && viewport.Height != 0)
        D3D_SetViewport(&viewport);

    const script::title_callback_t& callback = script::title_callback();
    if (callback(script::title_event_draw_start) == 0)
        return;
    const auto& items = state->items;
    const auto has = [&](int index, int texture_state) {
        return index >= 0 && std::size_t(index) < items.size() && items[std::size_t(index)]->textures[std::size_t(texture_state)];
    };
    const bool draw_hovered = has(state->hovered, item_hovered) && !(state->hovered == state->clicked && has(state->clicked, item_pressed));
    const bool draw_clicked = has(state->clicked, item_pressed);
    for (int layer = 0; layer < title_layer_count; ++layer) {
        for (int i = 0; i < int(items.size()); ++i) {
            const title_item_t& item = *items[std::size_t(i)];
            if (item.layer != layer || (i == state->hovered && draw_hovered) || (i == state->clicked && draw_clicked))
                continue;
            if (callback(script::title_event_draw_item, i) != 0)
                draw_title_item(item, state->hover_time, item_normal, 0);
        }
        if (layer == effects_after_layer)
            draw_title_effects(device);
    }
    if (draw_hovered && callback(script::title_event_draw_hovered, state->hovered) != 0) {
        draw_title_item(*items[std::size_t(state->hovered)], state->hover_time, item_hovered,
                        int(std::floor(std::fabs(std::cos(3 * state->hover_time)) * 255)));
        callback(script::title_event_hovered_drawn, state->hovered);
    }
    if (draw_clicked && callback(script::title_event_draw_clicked, state->clicked) != 0) {
        draw_title_item(*items[std::size_t(state->clicked)], state->hover_time, item_pressed, 255);
        callback(script::title_event_clicked_drawn, state->clicked);
    }
    callback(script::title_event_draw_end);
}

} // namespace orvane::front
