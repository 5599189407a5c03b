// The active scenario menu's input in each frame, and the mouse moves of the main window.
#include "adv/scenario/frame_input.h"
#include "adv/menu/menu_context.h"
#include "adv/menu/scenario_menu.h"
#include "app/cursor/mouse_cursor.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/messages.h"
#include "ui/menu2/balloon.h"

#include <algorithm>
#include <cstdlib>

namespace orvane::adv {

namespace {

struct menu_key_t {
    int code;
    int acts_as;
    bool on_press_only;
};

// The keys in the order they are looked at; the number-pad digits stand for the arrows.
constexpr menu_key_t menu_keys[] = {
    {DIK_UP, DIK_UP, false},          {DIK_NUMPAD8, DIK_UP, false},         {DIK_DOWN, DIK_DOWN, false},
    {DIK_NUMPAD2, DIK_DOWN, false},   {DIK_LEFT, DIK_LEFT, false},          {DIK_NUMPAD4, DIK_LEFT, false},
    {DIK_RIGHT, DIK_RIGHT, false},    {DIK_NUMPAD6, DIK_RIGHT, false},      {DIK_PRIOR, DIK_PRIOR, false},
    {DIK_NEXT, DIK_NEXT, false},      {DIK_RETURN, DIK_RETURN, true},       {DIK_NUMPADENTER, DIK_NUMPADENTER, true},
    {DIK_ESCAPE, DIK_ESCAPE, true},   {DIK_BACK, DIK_BACK, true}, {DIK_SPACE, DIK_SPACE, true},
};

enum drag_part_t { no_part = 0, up_arrow_part = 1, down_arrow_part = 2, thumb_part = 3 };

bool contains(const RECT& rect, POINT point)
{
    return rect.left <= point.x && point.x < rect.right && rect.top <= point.y && point.y < rect.bottom;
}

POINT pointer()
{
    const auto position = platform::dinput::pointer_position();
    return {position.x, position.y};
}

int part_under(const CMenu& menu, POINT at)
{
    if (contains(menu.upArrowRect, at))
        return up_arrow_part;
    if (contains(menu.downArrowRect, at))
        return down_arrow_part;
    if (contains(menu.thumbRect, at))
        return thumb_part;
    return no_part;
}

bool is_arrow(int key) { return key == DIK_UP || key == DIK_DOWN || key == DIK_LEFT || key == DIK_RIGHT; }

int keyboard_key(const frame_input_t& input, CMenu& menu)
{
    for (const menu_key_t& key : menu_keys) {
        if (key.on_press_only ? input.pressed(key.code) : input.held(key.code)) {
            if (key.acts_as == DIK_UP || key.acts_as == DIK_DOWN)
                menu.flags |= MENU_WARP_ONCE;
            return key.acts_as;
        }
    }
    return 0;
}

// The pad's stick without a key, then its buttons, each later one overriding.
int pad_key(const DIApplication& device, const frame_input_t& input, CMenu& menu, int key)
{
    const double threshold = 0.9 * double(device.padMax);
    auto dead_zone = [threshold](std::int32_t axis) { return std::abs(double(axis)) <= threshold / 2 ? 0 : axis; };
    std::int32_t ax = dead_zone(device.padState.stickX);
    std::int32_t ay = dead_zone(device.padState.stickY);
    if (ax != 0 && ay != 0)
        (std::abs(ax) < std::abs(ay) ? ax : ay) = 0;
    if (key == 0) {
        if (ax < -threshold)
            key = DIK_LEFT;
        else if (ax > threshold)
            key = DIK_RIGHT;
        if (ay < -threshold || ay > threshold) {
            key = ay < 0 ? DIK_UP : DIK_DOWN;
            menu.flags |= MENU_WARP_ONCE;
        }
    }
    if (input.pad_pressed(0) || input.pad_pressed(3))
        key = DIK_RETURN;
    if (input.pad_pressed(1) || input.pad_pressed(2))
        key = DIK_ESCAPE;
    if (input.pad_pressed(4) || input.pad_pressed(6)) {
        key = DIK_PRIOR;
        menu.flags |= MENU_WARP_ONCE;
    }
    if (input.pad_pressed(5) || input.pad_pressed(7)) {
        key = DIK_NEXT;
        menu.flags |= MENU_WARP_ONCE;
    }
    return key;
}

int largest_scroll(const CMenu& menu)
{
    return menu.height == CMenu::automatic ? 0 : std::max(0, menu.contentHeight - menu.height);
}

void clamp_scroll(CMenu& menu) { menu.scroll = std::clamp(menu.scroll, 0, largest_scroll(menu)); }

// Dragging the thumb scrolls the rows and keeps the cursor among the visible ones.
void drag_thumb(CMenu& menu, POINT at)
{
    const menu_globals_t& globals = menu_globals();
    const int thumb_height = menu.thumbRect.bottom - menu.thumbRect.top;
    const int track = (menu.outerRect.bottom - thumb_height) - menu.outerRect.top;
    if (track <= 0 || menu.itemHeight <= 0)
        return;
    const int position = std::clamp(int(at.y - menu.outerRect.top) - globals.dragGrab, 0, track);
    menu.scroll = int(std::int64_t(position) * largest_scroll(menu) / track);
    if (!(menu.flags & MENU_FREE_SCROLL))
        menu.scroll = (menu.scroll + menu.itemHeight / 2) / menu.itemHeight * menu.itemHeight;
    const int first = (menu.scroll + menu.itemHeight - 1) / menu.itemHeight;
    const int last = std::max(first, (menu.scroll + menu.inner_height()) / menu.itemHeight - 1);
    if (menu.cursor < first)
        menu.MoveCursor(first - menu.cursor);
    else if (menu.cursor > last)
        menu.MoveCursor(last - menu.cursor);
}

// A held key fires again after the first-repeat delay, then at the repeat interval; Return
// never repeats. Answers the key, or 0 when it is dropped.
int repeated_key(int key, double dt, const DIApplication* device)
{
    menu_globals_t& globals = menu_globals();
    if (key == 0) {
        globals.lastKey = 0;
        return 0;
    }
    const double delay = device ? device->repeatDelay : 0;
    const double interval = device ? device->repeatInterval : 0;
    if (key != globals.lastKey || key == DIK_RETURN || key == DIK_NUMPADENTER) {
        globals.lastKey = key;
        globals.repeatTimer = delay;
        return key;
    }
    globals.repeatTimer -= dt;
    if (globals.repeatTimer > 0)
        return 0;
    if (interval <= 0)
        globals.repeatTimer = 0;
    while (globals.repeatTimer <= 0 && interval > 0)
        globals.repeatTimer += interval;
    return key;
}

// The key's message, then its default cursor move unless the callback took it. False when a
// callback removed the menu.
bool act_on_key(CMenu& menu, int key, bool from_mouse)
{
    const int rows = menu.count();
    const int page = menu.itemHeight > 0 ? menu.inner_height() / menu.itemHeight : 0;
    const int scrolled_rows = menu.itemHeight > 0 ? menu.scroll / menu.itemHeight : 0;
    const bool suspended = menu.flags & MENU_SUSPENDED;
    int move = 0;
    switch (key) {
    case DIK_ESCAPE:
    case DIK_BACK:
    case DIK_SPACE:
        if (!suspended)
            menu.Notify(MENU_CANCEL, menu.cursor);
        break;
    case DIK_RETURN:
    case DIK_NUMPADENTER:
        if (rows > 0 && !suspended && !(menu.GetItem(-1)->flags & (ROW_UNSELECTABLE | ROW_NO_DECIDE)))
            menu.Notify(MENU_DECIDE, menu.cursor);
        break;
    case DIK_UP:
        if (from_mouse && menu.Notify(MENU_MOUSE_UP, menu.cursor) != 0)
            break;
        if (CMenu::Listed(&menu) && menu.Notify(MENU_UP, menu.cursor) == 0)
            move = menu.flags & MENU_PAGE_CURSOR ? scrolled_rows - menu.cursor - 1 : -1;
        break;
    case DIK_DOWN:
        if (from_mouse && menu.Notify(MENU_MOUSE_DOWN, menu.cursor) != 0)
            break;
        if (CMenu::Listed(&menu) && menu.Notify(MENU_DOWN, menu.cursor) == 0) {
            const int height_rows = menu.itemHeight > 0 ? menu.height / menu.itemHeight : 0;
            move = menu.flags & MENU_PAGE_CURSOR ? height_rows + scrolled_rows - menu.cursor : 1;
        }
        break;
    case DIK_PRIOR:
        if (menu.Notify(MENU_PAGE_UP, menu.cursor) == 0)
            move = -page;
        break;
    case DIK_NEXT:
        if (menu.Notify(MENU_PAGE_DOWN, menu.cursor) == 0)
            move = page;
        break;
    case DIK_LEFT: menu.Notify(MENU_LEFT, menu.cursor); break;
    case DIK_RIGHT: menu.Notify(MENU_RIGHT, menu.cursor); break;
    default: break;
    }
    if (!CMenu::Listed(&menu))
        return false;
    if (move != 0) {
        const int before = menu.cursor;
        menu.MoveCursor(move);
        if (menu.cursor == before) {
            menu.scroll += move * menu.itemHeight;
            clamp_scroll(menu);
        }
    }
    return CMenu::Listed(&menu);
}

void update_tooltip(CMenu& menu)
{
    menu_globals_t& globals = menu_globals();
    const bool out_of_sight = menu.flags & (MENU_HIDDEN | MENU_SUSPENDED);
    if (globals.tooltip) {
        if (!globals.tooltipsEnabled || out_of_sight) {
            menu2::CBalloon::Destroy(globals.tooltip);
            globals.tooltip = nullptr;
        }
        return;
    }
    if (!globals.tooltipsEnabled || menu.count() == 0 || globals.tooltipCountdown != 0 || menu.cursor < 0 ||
        menu.cursor >= menu.count() || menu.contentWidth == 0 || out_of_sight)
        return;
    const std::string& help = menu.GetItem(-1)->help;
    if (help.empty())
        return;
    const float x = float(menu.innerRect.left + menu.innerRect.right) / 2;
    const float y = float(menu.innerRect.top + menu.cursor * menu.itemHeight - menu.scroll);
    globals.tooltip = menu2::CBalloon::CreateText(x, y, help);
}

} // namespace

void CMenu::Update(double dt)
{
    menu_globals_t& globals = menu_globals();
    if (globals.menus.empty())
        return;
    globals.hoverTime += dt;
    globals.tooltipCountdown = std::max(0.0, globals.tooltipCountdown - dt * 1000);
    for (CMenu* menu : globals.menus)
        menu->flags &= ~MENU_DRAWN;
    CMenu* menu = globals.active;
    if (!menu)
        return;
    const DIApplication* device = DIApplication::current();
    const frame_input_t input(device);

    int key = keyboard_key(input, *menu);
    if (device && (device->devices & DEVICE_PAD))
        key = pad_key(*device, input, *menu, key);
    if (key != 0 && globals.inputLocked)
        return;
    if (key == 0)
        globals.inputLocked = false;

    const POINT at = pointer();
    if (globals.wheelEnabled && device && device->wheelStep >= 1) {
        if (menu->flags & (MENU_HIDDEN | MENU_DISABLED | MENU_SUSPENDED))
            menu->wheelAccumulator = wheel_rest_value();
        else
            menu->wheelAccumulator += device->mouse.lZ;
    }
    const int part = part_under(*menu, at);
    RECT cursor_row{};
    const bool on_cursor_row = menu->GetItemRect(&cursor_row, -1) && contains(cursor_row, at);
    app::request_cursor(part != no_part || on_cursor_row ? 2 : key != 0 ? 0 : 1);

    bool from_mouse = false;
    if (input.mouse_pressed(0) && menu->count() > 0) {
        globals.dragPart = part;
        globals.dragGrab = int(at.y - menu->thumbRect.top);
        if (on_cursor_row && !(menu->GetItem(-1)->flags & (ROW_UNSELECTABLE | ROW_NO_DECIDE))) {
            key = DIK_RETURN;
        } else {
            const bool disabled_only = (menu->flags & MENU_DISABLED) && !(menu->flags & MENU_SUSPENDED);
            if (((menu->flags & MENU_MODAL) || disabled_only) && menu->Notify(MENU_DECIDE, -1) != 0)
                return;
            if (!Listed(menu))
                return;
            if (part == up_arrow_part || part == down_arrow_part) {
                key = part == up_arrow_part ? DIK_UP : DIK_DOWN;
                from_mouse = true;
            }
        }
    } else if (input.mouse_held(0)) {
        if ((globals.dragPart == up_arrow_part || globals.dragPart == down_arrow_part) && part == globals.dragPart) {
            key = part == up_arrow_part ? DIK_UP : DIK_DOWN;
            from_mouse = true;
        }
    } else {
        globals.dragPart = no_part;
    }
    if (input.mouse_pressed(1))
        key = DIK_ESCAPE;

    if (globals.wheelEnabled && device && device->wheelStep >= 1 && device->wheelNotch > 0 &&
        std::abs(menu->wheelAccumulator) > device->wheelStep) {
        const int threshold = device->wheelStep;
        int steps = std::max(1, (std::abs(menu->wheelAccumulator) + threshold) / device->wheelNotch);
        if (menu->wheelAccumulator > threshold)
            steps = -steps;
        if (menu->Notify(MENU_WHEEL, steps) == 0 && Listed(menu)) {
            menu->scroll += steps * menu->itemHeight;
            menu->flags |= MENU_WARP_ONCE;
        }
        if (!Listed(menu))
            return;
        menu->wheelAccumulator = steps < 0 ? -wheel_rest_value() : wheel_rest_value();
    }
    clamp_scroll(*menu);
    if (globals.dragPart == thumb_part && input.mouse_held(0)) {
        drag_thumb(*menu, at);
        key = 0;
    }

    key = repeated_key(key, dt, device);
    if (key != 0) {
        if (!(menu->flags & (MENU_WARP_POINTER | MENU_WARP_ONCE)) || globals.dragPart != no_part)
            app::cancel_cursor_glide();
        else if (is_arrow(key))
            menu->flags |= MENU_PLACE_POINTER;
        if (!act_on_key(*menu, key, from_mouse))
            return;
    }
    update_tooltip(*menu);
    menu->frameTime = dt;
    if (menu->Notify(MENU_FRAME, menu->cursor) == 0 && Listed(menu))
        menu->frameTime = 0;
}

int CMenu::OnWindowMessage(UINT message)
{
    if (message == WM_MOUSEMOVE && !menu_globals().menus.empty()) {
        app::mouse_cursor().pointer_moved = 1;
        OnMouseMove();
    }
    else if (message == WM_DESTROY)
        ReleaseDefaultFrame();
    return 0;
}

void CMenu::OnMouseMove()
{
    menu_globals_t& globals = menu_globals();
    const POINT at = pointer();
    const std::intptr_t packed = std::intptr_t(std::uint32_t(at.y) << 16 | (std::uint32_t(at.x) & 0xFFFF));
    CMenu* active = globals.active;
    auto on_scroll_part = [at](const CMenu& menu) { return part_under(menu, at) != no_part; };
    CMenu* hit = nullptr;
    if (active && (contains(active->outerRect, at) || on_scroll_part(*active))) {
        active->Notify(contains(active->outerRect, at) ? MENU_HOVER : MENU_HOVER_FRAME, packed);
        hit = active;
    } else {
        const int lowest_level = active ? active->level : INT32_MIN;
        for (CMenu* menu : std::vector<CMenu*>(globals.menus)) {
            if (menu->level < lowest_level || (menu->flags & (MENU_DISABLED | MENU_SUSPENDED)))
                continue;
            if (contains(menu->outerRect, at) || on_scroll_part(*menu)) {
                menu->Notify(contains(menu->outerRect, at) ? MENU_HOVER : MENU_HOVER_FRAME, packed);
                hit = menu;
                break;
            }
        }
    }
    active = globals.active;
    if (!active || !hit || !Listed(hit) || (hit->flags & (MENU_DISABLED | MENU_SUSPENDED)) ||
        ((active->flags & MENU_MODAL) && hit != active) || hit->count() == 0)
        return;
    const int before = hit->cursor;
    if (contains(hit->innerRect, at) && hit->itemHeight > 0) {
        const int row = int(at.y - hit->innerRect.top + hit->scroll) / hit->itemHeight;
        if (row >= 0 && row < hit->count()) {
            if (!hit->selectable(row))
                return;
            hit->cursor = row;
        }
    }
    if (hit != active) {
        hit->Activate();
    } else if (hit->cursor != before) {
        hit->Notify(MENU_CURSOR, hit->cursor);
        HideTooltip();
    }
}

} // namespace orvane::adv
