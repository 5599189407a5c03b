#include "front/toplevel/toplevel_menu.h"

#include "core/view_rect.h"
#include "front/toplevel/toplevel_hooks.h"
#include "platform/win/window.h"
#include "ui/menu2/grid_menu.h"

#include <algorithm>
#include <cmath>

namespace orvane::front {

namespace {

constexpr UINT WM_UNICHAR = 0x0109;
constexpr UINT WM_MOUSEHWHEEL = 0x020E;

std::weak_ptr<toplevel_menu_t::caller_t>& live_caller()
{
    static std::weak_ptr<toplevel_menu_t::caller_t> caller;
    return caller;
}

std::shared_ptr<toplevel_menu_t::caller_t> acquire_caller()
{
    if (auto caller = live_toplevel_caller())
        return caller;
    auto caller = std::make_shared<toplevel_menu_t::caller_t>();
    live_caller() = caller;
    // Told after the object is findable, so a hook may already ask for it.
    notify_toplevel_hooks(true);
    return caller;
}

void flush_messages(UINT first, UINT last)
{
    MSG message;
    while (PeekMessage(&message, nullptr, first, last, PM_REMOVE)) {
    }
}

} // namespace

toplevel_menu_t::caller_t::caller_t() = default;

toplevel_menu_t::caller_t::~caller_t() { notify_toplevel_hooks(false); }

toplevel_menu_t::toplevel_menu_t(bool grouped)
    : caller_(acquire_caller()), grouped_(grouped), host_(acquire_toplevel()),
      menu_(std::make_shared<menu2::CMenu2>(
          [this](menu2::CMenu2& menu, bool decided, const menu2::GridT* cell) { on_decide(menu, decided, cell); }))
{
    // 25 pixels at 1280 × 720, following the view and never below 10 pixels. The toolkit sizes
    // fonts in layout units and scales them with the view itself, so the size is given unscaled.
    const double scale = core::view_scale();
    menu_->SetItemFontSize(std::max(25, scale > 0 ? static_cast<int>(std::ceil(10.0 / scale)) : 0));
}

toplevel_menu_t::~toplevel_menu_t()
{
    if (forced_)
        caller_->forced = true;
}

void toplevel_menu_t::close(bool forced)
{
    forced_ = forced;
    auto& list = open_toplevel_menus();
    const auto found = std::find_if(list.begin(), list.end(), [this](const auto& entry) { return entry.get() == this; });
    if (found != list.end())
        list.erase(found);
}

toplevel_menu_ex::toplevel_menu_ex(bool grouped)
    : toplevel_menu_t(grouped),
      registration_(host_->add_handler([this](HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
          return on_message(window, message, wparam, lparam);
      }))
{
}

toplevel_menu_ex::~toplevel_menu_ex() = default;

toplevel_menu_list_t& open_toplevel_menus()
{
    static toplevel_menu_list_t menus;
    return menus;
}

void push_toplevel_menu(std::shared_ptr<toplevel_menu_t> menu)
{
    if (menu)
        open_toplevel_menus().push_front(std::move(menu));
}

bool close_toplevel_group(bool forced)
{
    bool closed = false;
    for (;;) {
        auto& list = open_toplevel_menus();
        const auto found = std::find_if(list.begin(), list.end(), [](const auto& entry) { return entry->grouped(); });
        if (found == list.end())
            return closed;
        // Held across the closing: the list entry goes first, the menu after.
        const auto menu = *found;
        menu->close(forced);
        closed = true;
    }
}

void close_all_toplevel_menus()
{
    auto& list = open_toplevel_menus();
    while (!list.empty()) {
        const auto menu = list.front();
        menu->close(true);
    }
}

void mark_toplevel_caller_forced()
{
    if (const auto caller = live_toplevel_caller())
        caller->forced = true;
}

std::shared_ptr<toplevel_menu_t::caller_t> live_toplevel_caller() { return live_caller().lock(); }

bool is_grouped_menu_open()
{
    const auto& list = open_toplevel_menus();
    return std::any_of(list.begin(), list.end(), [](const auto& entry) { return entry->grouped(); });
}

void flush_key_messages() { flush_messages(WM_KEYDOWN, WM_UNICHAR); }

void flush_mouse_messages() { flush_messages(WM_LBUTTONDOWN, WM_MOUSEHWHEEL); }

} // namespace orvane::front
