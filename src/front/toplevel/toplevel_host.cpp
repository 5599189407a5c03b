#include "front/toplevel/toplevel_host.h"

#include "adv/menu/scenario_menu.h"
#include "device/input/di_application.h"
#include "ui/menu2/balloon.h"
#include "ui/menu2/grid_menu.h"
#include "ui/menu2/widgets.h"

#include <algorithm>
#include <optional>

namespace orvane::front {

namespace {

// The scenario menu bits the host sets while it lives: out of the input and the hit tests.
constexpr std::uint32_t suspension_bits = adv::MENU_DISABLED | adv::MENU_SUSPENDED;

std::weak_ptr<toplevel_t>& live_host()
{
    static std::weak_ptr<toplevel_t> host;
    return host;
}

// What the host takes from every sprite while it lives: its visibility and its animation.
constexpr std::uint32_t held_sprite_bits = core::sprite_t::play_visible | core::sprite_t::play_running;

D3DCOLOR half_bright(D3DCOLOR colour) { return (colour & 0xFF000000) | ((colour >> 1) & 0x7F7F7F); }

} // namespace

toplevel_registration_t::~toplevel_registration_t()
{
    if (const auto found = host_->handlers_.find(key_); found != host_->handlers_.end())
        found->second = nullptr;
}

toplevel_t::toplevel_t() : CProcess("SystemMenu"), still_(std::make_unique<frozen_still_t>())
{
    // The menus that hold the host own it: a walk that releases every process (the scenario's
    // reset, run from a menu's own choice while that menu still lives) leaves it to them.
    AddRef();
    saved_active_ = adv::menu_globals().active;
    suspend_scenario_menus();
    barrier_ = std::make_shared<menu2::CMenu2>();
    barrier_->SetVisible(false);
    barrier_->SetEnabled(false);
    menu2::CWidgets::GetInstance().barrier = barrier_->GetSequence();
    hide_balloons();
    hold_sprites();
}

toplevel_t::~toplevel_t()
{
    release_sprites();
    show_balloons();
    menu2::CWidgets::GetInstance().barrier = 0;
    barrier_.reset();
    restore_scenario_menus();
    still_.reset();
    DIApplication::Refresh();
}

void toplevel_t::suspend_scenario_menus()
{
    for (adv::CMenu* menu : adv::menu_globals().menus) {
        if (suspended_menus_.contains(menu))
            continue;
        suspended_menu_t saved{menu->flags & suspension_bits, {}};
        menu->flags |= suspension_bits;
        for (auto& item : menu->items) {
            saved.colours.push_back(item->color);
            item->color = half_bright(item->color);
        }
        suspended_menus_.emplace(menu, std::move(saved));
    }
}

void toplevel_t::restore_scenario_menus()
{
    for (auto& [menu, saved] : suspended_menus_) {
        // A menu deleted meanwhile is no longer listed; one made since at the same address lacks
        // the bits the host set.
        if (!adv::CMenu::Listed(menu) || (menu->flags & suspension_bits) != suspension_bits)
            continue;
        menu->flags = (menu->flags & ~suspension_bits) | saved.saved_bits;
        const std::size_t restored = std::min(saved.colours.size(), menu->items.size());
        for (std::size_t i = 0; i < restored; ++i)
            menu->items[i]->color = saved.colours[i];
    }
    if (saved_active_ != nullptr && adv::CMenu::Listed(saved_active_)) {
        saved_active_->Activate();
        auto& globals = adv::menu_globals();
        globals.hoverTime = 0;
        globals.tooltipCountdown = globals.tooltipDelayMs;
        adv::CMenu::HideTooltip();
    }
}

void toplevel_t::hide_balloons()
{
    for (menu2::CBalloon* balloon : menu2::CBalloon::Live()) {
        hidden_balloons_.emplace(balloon, (balloon->state & menu2::CBalloon::state_hidden) == 0);
        balloon->state |= menu2::CBalloon::state_hidden;
    }
}

void toplevel_t::show_balloons()
{
    for (const auto& [balloon, visible] : hidden_balloons_) {
        // As with the menus: one made since at a freed balloon's address is not hidden by us.
        if (!menu2::CBalloon::IsLive(balloon) || (balloon->state & menu2::CBalloon::state_hidden) == 0)
            continue;
        if (visible)
            balloon->state &= ~menu2::CBalloon::state_hidden;
    }
}

void toplevel_t::hold_sprites()
{
    for (core::sprite_t* sprite : core::sprite_t::live()) {
        held_sprites_.push_back({sprite, sprite->serial, sprite->flags & held_sprite_bits});
        sprite->flags &= ~held_sprite_bits;
    }
}

void toplevel_t::release_sprites()
{
    // Sprites made since are not ours to change; those gone meanwhile are skipped.
    for (const held_sprite_t& held : held_sprites_)
        if (core::sprite_t::is_live(held.sprite, held.serial))
            held.sprite->flags = (held.sprite->flags & ~held_sprite_bits) | held.saved_bits;
}

int toplevel_t::Update(double elapsed)
{
    return dispatch(nullptr, WM_TOPLEVEL_UPDATE, 0, reinterpret_cast<LPARAM>(&elapsed)) ? 1 : 0;
}

int toplevel_t::Draw()
{
    still_->draw();
    return 1;
}

int toplevel_t::OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam)
{
    return dispatch(static_cast<HWND>(const_cast<void*>(window)), message, wparam, lparam) ? 1 : 0;
}

std::unique_ptr<toplevel_registration_t> toplevel_t::add_handler(handler_t handler)
{
    handlers_[--next_key_] = std::move(handler);
    return std::make_unique<toplevel_registration_t>(shared_from_this(), next_key_);
}

bool toplevel_t::dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A handler may register another one; the walk takes the keys in order without holding an
    // iterator across the call.
    std::optional<int> last;
    for (;;) {
        auto next = last ? handlers_.upper_bound(*last) : handlers_.begin();
        while (next != handlers_.end() && !next->second)
            ++next;
        if (next == handlers_.end())
            return true;
        last = next->first;
        const handler_t handler = next->second;
        if (!handler(window, message, wparam, lparam))
            return false;
    }
}

std::shared_ptr<toplevel_t> live_toplevel() { return live_host().lock(); }

std::shared_ptr<toplevel_t> acquire_toplevel()
{
    if (auto host = live_toplevel())
        return host;
    auto host = std::make_shared<toplevel_t>();
    live_host() = host;
    return host;
}

} // namespace orvane::front
