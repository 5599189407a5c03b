// Drawing the scenario menus: the tiled background, the frame, the scroll parts, the rows with
// the pulsing cursor bar, and all menus in their depth groups.
#include "adv/menu/scenario_menu.h"
#include "app/cursor/mouse_cursor.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/dinput/input_devices.h"
#include "ui/menu2/bokeh.h"

#include <algorithm>
#include <cmath>

namespace orvane::adv {

namespace {

constexpr float depth_step = 0.01f;
constexpr DWORD group_alpha_reference = 96;

struct frect_t {
    float left, top, right, bottom;
};

void draw_part(D3DTexture* texture, const frect_t& dest, const frect_t& source, D3DCOLOR colour)
{
    const float to[4] = {dest.left, dest.top, dest.right, dest.bottom};
    const float from[4] = {source.left, source.top, source.right, source.bottom};
    D3DTexture::Draw(texture, to, from, colour, 0);
}

void set_addressing(IDirect3DDevice9& device, DWORD mode)
{
    device.SetSamplerState(0, D3DSAMP_ADDRESSU, mode);
    device.SetSamplerState(0, D3DSAMP_ADDRESSV, mode);
}

void set_filter(IDirect3DDevice9& device, DWORD filter)
{
    device.SetSamplerState(0, D3DSAMP_MINFILTER, filter);
    device.SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
}

// The frame parts' sizes at the menu's scale.
struct scaled_frame_t {
    float s;
    int marginX, marginY, cornerW, cornerH;
};

void draw_background(IDirect3DDevice9& device, CMenu& menu, const scaled_frame_t& scaled)
{
    const frame_layout_t& layout = menu_globals().layout;
    const int w = menu.innerRect.right - menu.innerRect.left;
    const int h = menu.inner_height();
    const auto& insets = layout.background_insets;
    const float s = scaled.s;
    const float left = float(menu.innerRect.left - scaled.marginX);
    const float top = float(menu.innerRect.top - scaled.marginY);
    const frect_t source{float(insets[0]), float(insets[1]), float(2 * menu.marginX - insets[2] + w),
                         float(2 * menu.marginY - insets[3] + h)};
    const frect_t dest{left + insets[0] * s, top + insets[1] * s, left + 2 * scaled.marginX - insets[2] * s + w,
                       top + 2 * scaled.marginY - insets[3] * s + h};
    if (menu.flags & MENU_BLUR_BACKGROUND) {
        const RECT blur{LONG(dest.left), LONG(dest.top), LONG(dest.right), LONG(dest.bottom)};
        menu2::DrawBokeh(menu.attachment, blur, float(menu.color >> 24) / 255.0f);
        menu.flags |= MENU_BLUR_ACTIVE;
    } else if (menu.flags & MENU_BLUR_ACTIVE) {
        menu.attachment.reset();
        menu.flags &= ~MENU_BLUR_ACTIVE;
    }
    if (!menu.frameParts[0])
        return;
    set_addressing(device, D3DTADDRESS_WRAP);
    draw_part(menu.frameParts[0], dest, source, menu.color);
    set_addressing(device, D3DTADDRESS_CLAMP);
}

void draw_frame(IDirect3DDevice9& device, const CMenu& menu, const scaled_frame_t& scaled)
{
    const RECT& outer = menu.outerRect;
    const float l = float(outer.left), t = float(outer.top), r = float(outer.right), b = float(outer.bottom);
    const float cw = float(scaled.cornerW), ch = float(scaled.cornerH);
    const float mx = float(scaled.marginX), my = float(scaled.marginY);
    if (D3DTexture* corners = menu.frameParts[3]) {
        const float iw = float(corners->image_width), ih = float(corners->image_height);
        const float sw = float(menu.cornerW), sh = float(menu.cornerH);
        draw_part(corners, {l, t, l + cw, t + ch}, {0, 0, sw, sh}, menu.color);
        draw_part(corners, {r - cw, t, r, t + ch}, {iw - sw, 0, iw, sh}, menu.color);
        draw_part(corners, {l, b - ch, l + cw, b}, {0, ih - sh, sw, ih}, menu.color);
        draw_part(corners, {r - cw, b - ch, r, b}, {iw - sw, ih - sh, iw, ih}, menu.color);
    }
    set_addressing(device, D3DTADDRESS_WRAP);
    if (D3DTexture* sides = menu.frameParts[1]; sides && scaled.s > 0) {
        const float iw = float(sides->image_width), length = (b - ch - (t + ch)) / scaled.s;
        const float m = float(menu.marginX);
        draw_part(sides, {l, t + ch, l + mx, b - ch}, {0, 0, m, length}, menu.color);
        draw_part(sides, {r - mx, t + ch, r, b - ch}, {iw - m, 0, iw, length}, menu.color);
    }
    if (D3DTexture* edges = menu.frameParts[2]; edges && scaled.s > 0) {
        const float ih = float(edges->image_height), length = (r - cw - (l + cw)) / scaled.s;
        const float m = float(menu.marginY);
        draw_part(edges, {l + cw, t, r - cw, t + my}, {0, 0, length, m}, menu.color);
        draw_part(edges, {l + cw, b - my, r - cw, b}, {0, ih - m, length, ih}, menu.color);
    }
    set_addressing(device, D3DTADDRESS_CLAMP);
}

RECT rect_of(const frect_t& rect) { return {LONG(rect.left), LONG(rect.top), LONG(rect.right), LONG(rect.bottom)}; }

// The scroll image in quarters: thumb body top right, its caps top left, down arrow bottom
// left, up arrow bottom right.
void draw_scroll_parts(CMenu& menu, const scaled_frame_t& scaled)
{
    menu.upArrowRect = menu.downArrowRect = menu.thumbRect = {};
    D3DTexture* parts = menu.frameParts[4];
    if (!parts || menu.count() <= 1)
        return;
    const frame_layout_t& layout = menu_globals().layout;
    const float s = scaled.s;
    const float qw = float(parts->image_width / 2), qh = float(parts->image_height / 2);
    const float sqw = std::trunc(qw * s), sqh = std::trunc(qh * s);
    const int w = menu.innerRect.right - menu.innerRect.left;
    const int h = menu.inner_height();
    const float inner_left = float(menu.innerRect.left), inner_top = float(menu.innerRect.top);

    if (!(menu.flags & (MENU_NO_THUMB | MENU_SUSPENDED)) && h < menu.contentHeight && menu.itemHeight > 0) {
        const float thumb = h < menu.contentHeight / menu.itemHeight + sqh
                                ? std::min(float(h) * float(h) / float(menu.contentHeight), sqh)
                                : sqh;
        const float x = std::round(layout.thumb_offset[0] * s) + inner_left + float(w);
        const float y = std::round(layout.thumb_offset[1] * s) +
                        (float(h) - thumb) * float(menu.scroll) / float(std::max(menu.contentHeight - h, 1)) +
                        inner_top;
        const float cap = sqh / 2;
        draw_part(parts, {x, y, x + sqw, y + thumb}, {qw, 1, 2 * qw, qh - 1}, menu.color);
        draw_part(parts, {x, y - cap, x + sqw, y}, {0, 0, qw, qh / 2}, menu.color);
        draw_part(parts, {x, y + thumb, x + sqw, y + thumb + cap}, {0, qh / 2, qw, qh}, menu.color);
        menu.thumbRect = rect_of({x, y - cap, x + sqw, y + thumb + cap});
    }
    if (menu.flags & MENU_NO_ARROWS)
        return;
    const float centred = float(w / 2) - sqw / 2;
    if (menu.scroll + h < menu.contentHeight && menu.cursor != menu.count() - 1) {
        const float x = std::trunc(layout.down_arrow_offset[0] * s) + centred + float(menu.downArrowOffset.x) + inner_left;
        const float y = std::trunc(layout.down_arrow_offset[1] * s) + float(menu.downArrowOffset.y) + inner_top + float(h);
        draw_part(parts, {x, y, x + sqw, y + sqh}, {0, qh, qw, 2 * qh}, menu.color);
        menu.downArrowRect = rect_of({x, y, x + sqw, y + sqh});
    }
    if (menu.scroll > 0 && menu.cursor > 0) {
        const float x = std::trunc(layout.up_arrow_offset[0] * s) + centred + float(menu.upArrowOffset.x) + inner_left;
        const float y = std::trunc(layout.up_arrow_offset[1] * s) + float(menu.upArrowOffset.y) - sqh + inner_top;
        draw_part(parts, {x, y, x + sqw, y + sqh}, {qw, qh, 2 * qw, 2 * qh}, menu.color);
        menu.upArrowRect = rect_of({x, y, x + sqw, y + sqh});
    }
}

// The additive bar pulsing with the time since the cursor moved.
void draw_cursor_bar(IDirect3DDevice9& device, const RECT& bar)
{
    const auto alpha = D3DCOLOR(std::floor(std::fabs(std::cos(2 * menu_globals().hoverTime)) * 255));
    DWORD z_enable = 0, z_write = 0, alpha_test = 0, dest_blend = 0;
    device.GetRenderState(D3DRS_ZENABLE, &z_enable);
    device.GetRenderState(D3DRS_ZWRITEENABLE, &z_write);
    device.GetRenderState(D3DRS_ALPHATESTENABLE, &alpha_test);
    device.GetRenderState(D3DRS_DESTBLEND, &dest_blend);
    device.SetRenderState(D3DRS_ZENABLE, FALSE);
    device.SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device.SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device.SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    D3D_ColorFill(&bar, alpha << 24 | 0x0000A0);
    device.SetRenderState(D3DRS_ZENABLE, z_enable);
    device.SetRenderState(D3DRS_ZWRITEENABLE, z_write);
    device.SetRenderState(D3DRS_ALPHATESTENABLE, alpha_test);
    device.SetRenderState(D3DRS_DESTBLEND, dest_blend);
}

// The pointer goes to the cursor row: at once with the warp flags, else by the shell's glide.
void place_pointer(CMenu& menu, const RECT& row)
{
    const int middle = (row.top + row.bottom) / 2;
    if ((menu.flags & (MENU_WARP_POINTER | MENU_WARP_ONCE)) && menu_globals().dragPart == 0) {
        platform::dinput::move_pointer(row.right - 1, middle);
        menu.flags &= ~MENU_WARP_ONCE;
        return;
    }
    const auto at = platform::dinput::pointer_position();
    app::start_cursor_glide(std::clamp(at.x, int(row.left) + 8, std::max(int(row.left) + 8, int(row.right) - 8)), middle);
}

// A row's own smaller font when its text does not fit the content width or the visible row.
D3DFont* row_font(CMenu& menu, int index, int visible_height)
{
    D3DFont*& own = menu.itemFonts[std::size_t(index)];
    if (own || !menu.shrinkToFit)
        return own ? own : menu.font;
    const CMenuItem& row = *menu.items[std::size_t(index)];
    d3d::text_size_t size;
    menu.font->MeasureText(&size, row.text.data(), row.text.data() + row.text.size(), 0, nullptr);
    const int content_width = menu.innerRect.right - menu.innerRect.left;
    const bool wider = size.cx > content_width;
    const bool taller = size.cy > visible_height;
    if (!wider && !taller)
        return menu.font;
    MESSAGE_FONT_DESC desc = menu.fontDesc;
    if (wider) {
        const LONG base = desc.logfont.lfWidth ? desc.logfont.lfWidth : desc.logfont.lfHeight / 2;
        desc.logfont.lfWidth = std::max<LONG>(1, LONG(std::int64_t(base) * content_width / size.cx));
    }
    if (taller)
        desc.logfont.lfHeight = std::max<LONG>(1, LONG(std::int64_t(desc.logfont.lfHeight) * visible_height / size.cy));
    own = CreateMessageFont(desc);
    return own ? own : menu.font;
}

void draw_row_text(CMenu& menu, int index, const RECT& visible)
{
    const CMenuItem& row = *menu.items[std::size_t(index)];
    D3DFont* font = row_font(menu, index, visible.bottom - visible.top);
    d3d::text_size_t size;
    font->MeasureText(&size, row.text.data(), row.text.data() + row.text.size(), 0, nullptr);
    const int block = menu.maxLines * font->shared->line_height;
    const float y = float(visible.top) + float((visible.bottom - visible.top) - block) / 2;
    float x = float(menu.innerRect.left);
    const int room = menu.innerRect.right - menu.innerRect.left;
    if (row.flags & ROW_CENTRED)
        x += float(room - size.cx) / 2;
    else if (row.flags & ROW_RIGHT)
        x += float(room - size.cx);
    font->Draw(x, y, nullptr, 0, row.text.data(), row.text.data() + row.text.size(), font->scale_x, font->scale_y,
               font->draw_flags, row.color, nullptr, nullptr, nullptr);
}

void draw_rows(IDirect3DDevice9& device, CMenu& menu)
{
    device.SetRenderState(D3DRS_ALPHAREF, 1);
    const RECT& inner = menu.innerRect;
    const int snapped = menu.flags & MENU_FREE_SCROLL || menu.itemHeight <= 0
                            ? menu.scroll
                            : menu.scroll / menu.itemHeight * menu.itemHeight;
    const int first_top = inner.top - snapped;
    const bool bar_shown = menu_globals().active == &menu && !(menu.flags & (MENU_DISABLED | MENU_SUSPENDED));
    DWORD scissor = 0;
    device.GetRenderState(D3DRS_SCISSORTESTENABLE, &scissor);
    device.SetScissorRect(&inner);
    device.SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    for (int i = 0; i < menu.count(); ++i) {
        const int top = first_top + i * menu.itemHeight;
        const int bottom = top + menu.itemHeight;
        if (bottom <= inner.top)
            continue;
        if (top >= inner.bottom)
            break;
        const RECT visible{inner.left, std::max(top, int(inner.top)), inner.right, std::min(bottom, int(inner.bottom))};
        const CMenuItem& row = *menu.items[std::size_t(i)];
        if (bar_shown && i == menu.cursor && !(row.flags & ROW_NO_BAR)) {
            draw_cursor_bar(device, visible);
            if (menu.flags & MENU_PLACE_POINTER)
                place_pointer(menu, visible);
        }
        menu_row_draw_t record{i, {inner.left, top, inner.left + row.extent.right, bottom}, &row, row};
        if (menu.Notify(MENU_DRAW_ROW, reinterpret_cast<std::intptr_t>(&record)) == 0 && !row.text.empty())
            draw_row_text(menu, i, visible);
    }
    device.SetRenderState(D3DRS_SCISSORTESTENABLE, scissor);
}

} // namespace

void CMenu::Draw()
{
    if (flags & MENU_HIDDEN)
        return;
    flags |= MENU_DRAWN;
    if (flags & MENU_SUSPENDED) {
        flags &= ~MENU_PLACE_POINTER;
        return;
    }
    if (Notify(MENU_BEFORE_DRAW, 0) != 0)
        return;
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    set_addressing(*device, D3DTADDRESS_CLAMP);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    if (count() > 0 && !font) {
        font = CreateMessageFont(fontDesc);
        if (!font)
            return;
    }
    const float s = float(itemHeight) / 30.0f;
    const scaled_frame_t scaled{s, int(float(marginX) * s), int(float(marginY) * s), int(float(cornerW) * s),
                                int(float(cornerH) * s)};
    set_filter(*device, core::view_scale() != 1.0 || s != 1.0f ? D3DTEXF_LINEAR : D3DTEXF_POINT);
    if (!(flags & MENU_NO_BACKGROUND))
        draw_background(*device, *this, scaled);
    if (!(flags & MENU_NO_FRAME))
        draw_frame(*device, *this, scaled);
    draw_scroll_parts(*this, scaled);
    draw_rows(*device, *this);
    flags &= ~MENU_PLACE_POINTER;
    Notify(MENU_AFTER_DRAW, 0);
}

void CMenu::DrawAll()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    menu_globals_t& globals = menu_globals();
    if (!device || globals.menus.empty())
        return;
    constexpr D3DRENDERSTATETYPE kept[] = {D3DRS_ZENABLE,        D3DRS_ZFUNC,     D3DRS_ZWRITEENABLE,
                                           D3DRS_ALPHATESTENABLE, D3DRS_ALPHAFUNC, D3DRS_ALPHAREF};
    DWORD saved[std::size(kept)] = {};
    for (std::size_t i = 0; i < std::size(kept); ++i)
        device->GetRenderState(kept[i], &saved[i]);
    const float saved_depth = D3D_Depth2D();

    device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_LESSEQUAL);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_ALPHAREF, group_alpha_reference);
    set_filter(*device, core::view_scale() != 1.0 ? D3DTEXF_LINEAR : D3DTEXF_POINT);

    float& depth = D3D_Depth2D();
    depth = depth_step;
    CMenu* active = globals.active;
    if (active && active->group == 0) {
        active->Draw();
        if (globals.active && globals.active != active)
            globals.active->Draw();
    }
    int previous_group = 0;
    const std::vector<CMenu*> menus(globals.menus);
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
        CMenu* menu = *it;
        if (!Listed(menu) || menu == globals.active || (menu->flags & (MENU_HIDDEN | MENU_DRAWN)))
            continue;
        if (menu->group < 1 || menu->group != previous_group)
            depth += depth_step;
        previous_group = menu->group;
        menu->Draw();
    }
    if (active && active->group != 0 && Listed(active)) {
        depth = depth_step;
        active->Draw();
    }
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHAREF, group_alpha_reference);
    const std::vector<CMenu*> drawn(globals.menus);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
        if (Listed(*it) && !((*it)->flags & MENU_HIDDEN) && (*it)->callback)
            (*it)->Notify(MENU_ALL_DRAWN, 0);

    for (std::size_t i = 0; i < std::size(kept); ++i)
        device->SetRenderState(kept[i], saved[i]);
    depth = saved_depth;
}

} // namespace orvane::adv
