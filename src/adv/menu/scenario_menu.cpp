#include "adv/menu/scenario_menu.h"

#include "adv/menu/menu_context.h"
#include "adv/scenario/resource_categories.h"
#include "app/startup/optional_file.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/bokeh.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace orvane::adv {

namespace {

constexpr int frame_file_category = 5;

void release_texture(D3DTexture*& texture)
{
    if (texture)
        texture->Release();
    texture = nullptr;
}

// Half an image side, truncated; 0 without the image.
int half_width(const D3DTexture* texture) { return texture ? int(texture->image_width) / 2 : 0; }
int half_height(const D3DTexture* texture) { return texture ? int(texture->image_height) / 2 : 0; }

// "frame.png" gives "frame0.png": the digit goes before the extension.
std::string numbered_part_name(const std::string& name, int digit)
{
    const std::size_t dot = name.find_last_of('.');
    const std::size_t slash = name.find_last_of("\\/");
    const bool has_extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::size_t at = has_extension ? dot : name.size();
    return name.substr(0, at) + char('0' + digit) + name.substr(at);
}

// The five parts of a frame: "frame.png" gives frame0.png to frame4.png; missing ones stay null.
void load_frame_parts(std::array<D3DTexture*, 5>& parts, const char* name)
{
    const std::string base = name ? name : "";
    for (int i = 0; i < int(parts.size()); ++i)
        parts[std::size_t(i)] = LoadFramePicture(numbered_part_name(base, i));
}

} // namespace

D3DTexture* LoadFramePicture(const std::string& name)
{
    const char* path = resolve_resource_path(data_path_table, picture_category, name.c_str());
    if (!path || !find_first_file_any(std::string_view(path), nullptr, nullptr))
        return nullptr;
    D3DTexture* texture = nullptr;
    if (FAILED(D3D_LoadTexture(path, &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
        return nullptr;
    return texture;
}

menu_globals_t& menu_globals()
{
    static menu_globals_t globals;
    return globals;
}

void ReadFrameLayout()
{
    menu_globals_t& globals = menu_globals();
    globals.layoutRead = true;
    globals.layout = {};
    const auto bytes = app::read_optional_data_file(frame_file_category, "mainFrame.dat");
    if (!bytes)
        return;
    if (bytes->size() != sizeof(frame_layout_t)) {
        log_printf("mainFrame.dat: %zu bytes, not %zu; the default frame layout is used", bytes->size(),
                   sizeof(frame_layout_t));
        return;
    }
    std::memcpy(&globals.layout, bytes->data(), sizeof(frame_layout_t));
}

CMenu::CMenu()
{
    menu_globals_t& globals = menu_globals();
    wheelAccumulator = wheel_rest_value();
    globals.menus.push_back(this);
    if (!globals.layoutRead)
        ReadFrameLayout();
}

CMenu::~CMenu()
{
    menu_globals_t& globals = menu_globals();
    if (Listed(this)) {
        std::erase(globals.menus, this);
        Notify(MENU_DESTROYED, 0);
        for (D3DTexture*& part : frameParts)
            release_texture(part);
        release_fonts();
        items.clear();
        contentWidth = contentHeight = 0;
        Layout();
        Deactivate();
    }
    attachment.reset();
}

void CMenu::release_fonts()
{
    for (D3DFont*& row_font : itemFonts)
        if (row_font)
            row_font->Release();
    itemFonts.clear();
    if (font)
        font->Release();
    font = nullptr;
}

bool CMenu::Listed(const CMenu* menu)
{
    const auto& menus = menu_globals().menus;
    return std::find(menus.begin(), menus.end(), menu) != menus.end();
}

bool CMenu::selectable(int row) const
{
    return row >= 0 && row < count() && !(items[std::size_t(row)]->flags & ROW_UNSELECTABLE);
}

CMenu* CMenu::Create(int at_y, int item_height, callback_t menu_callback, std::uintptr_t user,
                     std::uint32_t menu_flags)
{
    x = automatic;
    y = at_y;
    width = height = automatic;
    flags = menu_flags | MENU_PLACE_POINTER;
    itemHeight = item_height;
    callback = menu_callback;
    userData = user;
    if (!(menu_flags & (MENU_DISABLED | MENU_NO_INPUT_LOCK | MENU_SUSPENDED)))
        menu_globals().inputLocked = true;
    Layout();
    if (Notify(MENU_CREATED, 0) != 0) {
        delete this;
        return nullptr;
    }
    const auto& defaults = menu_globals().defaultFrame;
    if (defaults[0]) {
        for (std::size_t i = 0; i < defaults.size(); ++i) {
            frameParts[i] = defaults[i];
            if (frameParts[i])
                frameParts[i]->AddRef();
        }
    }
    SetFont(menu_font_desc());
    Layout();
    return this;
}

int CMenu::AddItem(const CMenuItem& item)
{
    items.push_back(std::make_unique<CMenuItem>(item));
    itemFonts.push_back(nullptr);
    if (!font)
        font = CreateMessageFont(fontDesc);
    if (!font) {
        contentHeight += itemHeight;
        Layout();
        return count() - 1;
    }
    CMenuItem& row = *items.back();
    d3d::text_size_t size;
    font->MeasureText(&size, row.text.data(), row.text.data() + row.text.size(), 0, nullptr);
    const int lines = 1 + int(std::count(row.text.begin(), row.text.end(), '\n'));
    if (lines >= 2 && size.cy != 0) {
        itemHeight = int((lines + 0.8) * double(size.cy));
        maxLines = std::max(maxLines, lines);
    }
    row.extent = {0, 0, size.cx, itemHeight};
    contentWidth = std::max(contentWidth, int(size.cx));
    contentHeight += itemHeight;
    Layout();
    return count() - 1;
}

CMenuItem* CMenu::GetItem(int index)
{
    const int row = index < 0 ? cursor : index;
    if (row < 0 || row >= count())
        throw std::out_of_range("CMenu::GetItem: no row " + std::to_string(row));
    return items[std::size_t(row)].get();
}

bool CMenu::GetItemRect(RECT* rect, int index) const
{
    // A negative index is the cursor's row, which must be a row too (a menu without rows, or
    // one whose cursor another menu took, has none).
    const int row = index < 0 ? cursor : index;
    if (row < 0 || row >= count())
        return false;
    const int top = innerRect.top + row * itemHeight - scroll;
    rect->left = innerRect.left;
    rect->right = innerRect.right;
    rect->top = std::clamp(top, int(innerRect.top), int(innerRect.bottom));
    rect->bottom = std::clamp(top + itemHeight, int(innerRect.top), int(innerRect.bottom));
    return true;
}

int CMenu::Notify(int message, std::intptr_t param)
{
    return callback ? callback(this, message, param, userData) : 0;
}

void CMenu::SetFont(const MESSAGE_FONT_DESC& desc)
{
    fontDesc = desc;
    if (font)
        font->Release();
    font = CreateMessageFont(fontDesc);
}

void CMenu::Activate()
{
    menu_globals_t& globals = menu_globals();
    if (globals.active == this)
        return;
    if (CMenu* before = globals.active) {
        if (before->Notify(MENU_LOSING, reinterpret_cast<std::intptr_t>(this)) == 0)
            before->Notify(MENU_CURSOR, -1);
    }
    globals.active = this;
    if (Notify(MENU_ACTIVATED, cursor) == 0)
        Notify(MENU_CURSOR, cursor);
    HideTooltip();
    flags |= MENU_PLACE_POINTER;
    wheelAccumulator = wheel_rest_value();
}

void CMenu::Deactivate()
{
    menu_globals_t& globals = menu_globals();
    if (globals.active == this) {
        globals.active = nullptr;
        wheelAccumulator = wheel_rest_value();
        const auto& menus = globals.menus;
        for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
            CMenu* other = *it;
            if (other != this && other->count() > 0 && !(other->flags & (MENU_DISABLED | MENU_HIDDEN | MENU_SUSPENDED))) {
                other->Activate();
                break;
            }
        }
    }
    HideTooltip();
}

bool CMenu::MoveCursor(int n)
{
    if (flags & (MENU_DISABLED | MENU_SUSPENDED))
        return false;
    const int before = cursor;
    const int rows = count();
    if (rows == 0) {
        cursor = 0;
    } else {
        int at = cursor + n;
        if (!(flags & MENU_WRAP)) {
            at = std::clamp(at, 0, rows - 1);
        } else {
            while (at < 0)
                at += rows;
            at %= rows;
        }
        // The search for a selectable row: one wrap at most, else it turns back at an end.
        int step = n < 0 ? -1 : 1;
        bool may_wrap = (flags & MENU_WRAP) && (n == 1 || n == -1);
        const int start = at;
        for (int passes = 0; !selectable(at) && passes <= 2 * rows; ++passes) {
            int next = at + step;
            if (next < 0 || next >= rows) {
                if (may_wrap) {
                    next = next < 0 ? rows - 1 : 0;
                    may_wrap = false;
                } else {
                    step = -step;
                    next = at + step;
                    if (next < 0 || next >= rows)
                        break;
                }
            }
            at = next;
            if (at == start)
                break;
        }
        cursor = at;
    }
    menu_globals_t& globals = menu_globals();
    globals.hoverTime = 0;
    globals.tooltipCountdown = globals.tooltipDelayMs;
    if (globals.tooltip) {
        menu2::CBalloon::Destroy(globals.tooltip);
        globals.tooltip = nullptr;
    }
    const int inner = inner_height();
    if (cursor * itemHeight < scroll)
        scroll = cursor * itemHeight;
    if ((cursor + 1) * itemHeight > scroll + inner)
        scroll = (cursor + 1) * itemHeight - inner;
    if (itemHeight > 0 && rows <= inner / itemHeight && scroll >= itemHeight)
        scroll = 0;
    if (cursor != before)
        Notify(MENU_CURSOR, cursor);
    if ((flags & (MENU_WARP_POINTER | MENU_WARP_ONCE)) && globals.dragPart == 0)
        flags |= MENU_PLACE_POINTER;
    return true;
}

void CMenu::Layout()
{
    const frame_layout_t& layout = menu_globals().layout;
    if (layout.margin[0] != 0) {
        marginX = frameParts[1] ? layout.margin[0] : 0;
        cornerW = frameParts[3] ? layout.margin[0] : 0;
    } else {
        marginX = half_width(frameParts[1]);
        cornerW = marginX != 0 ? marginX : half_width(frameParts[3]);
    }
    if (layout.margin[1] != 0) {
        marginY = frameParts[2] ? layout.margin[1] : 0;
        cornerH = frameParts[3] ? layout.margin[1] : 0;
    } else {
        marginY = half_height(frameParts[2]);
        cornerH = marginY != 0 ? marginY : half_height(frameParts[3]);
    }
    const std::int64_t w = width == automatic ? contentWidth : width;
    const std::int64_t h = height == automatic ? contentHeight : height;
    const screen_size_t screen = menu_screen_size();
    std::int64_t left = x == automatic ? (std::int64_t(screen.width) - w) / 2 : x;
    std::int64_t top = y == automatic ? (std::int64_t(screen.height) - h) / 2 : y;
    // Kept on the screen: pushed back from the right and bottom edges, then from the left and top.
    if (left + w + marginX > screen.width)
        left -= left + w + marginX - screen.width;
    left = std::max<std::int64_t>(left, marginX);
    if (top + h + marginY > screen.height)
        top -= top + h + marginY - screen.height;
    top = std::max<std::int64_t>(top, marginY);
    innerRect = {LONG(left), LONG(top), LONG(left + w), LONG(top + h)};
    outerRect = {innerRect.left - marginX, innerRect.top - marginY, innerRect.right + marginX,
                 innerRect.bottom + marginY};
}

void CMenu::HideTooltip()
{
    menu_globals_t& globals = menu_globals();
    globals.hoverTime = 0;
    globals.tooltipCountdown = globals.tooltipDelayMs;
    if (globals.tooltip)
        menu2::CBalloon::Destroy(globals.tooltip);
    globals.tooltip = nullptr;
}

bool CMenu::AllHidden()
{
    const auto& menus = menu_globals().menus;
    return std::all_of(menus.begin(), menus.end(), [](const CMenu* menu) { return menu->flags & MENU_HIDDEN; });
}

void CMenu::SetDefaultFrame(const char* name)
{
    ReleaseDefaultFrame();
    load_frame_parts(menu_globals().defaultFrame, name);
}

void CMenu::SetFrame(const char* name)
{
    for (D3DTexture*& part : frameParts)
        release_texture(part);
    load_frame_parts(frameParts, name);
    Layout();
}

void ReleaseDefaultFrame()
{
    for (D3DTexture*& part : menu_globals().defaultFrame)
        release_texture(part);
}

void DestroyAllMenus()
{
    menu_globals_t& globals = menu_globals();
    while (!globals.menus.empty())
        delete globals.menus.back();
    globals.active = nullptr;
    CMenu::HideTooltip();
}

} // namespace orvane::adv
