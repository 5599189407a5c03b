#pragma once
// The "SystemMenu" process: it lives while any top-level menu lives, sits on top of the process
// stack, routes the window messages and a per-frame update message to the menus' handlers
// (newest first), keeps the older scenario menus out of the input and the balloons hidden while it lives and draws a
// still of the game behind the menus.
#include "app/process/process.h"
#include "core/sprite_port.h"
#include "front/toplevel/frozen_still.h"
#include "platform/d3d9/device.h"
#include "platform/win/messages.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace orvane::adv {
class CMenu;
}
namespace orvane::menu2 {
class CBalloon;
class CMenu2;
} // namespace orvane::menu2

namespace orvane::front {

// Sent to the handlers once a frame; lParam is the address of the frame's seconds (double).
inline constexpr UINT WM_TOPLEVEL_UPDATE = 0x450;
inline constexpr UINT WM_SYSTEM_MENU_REFRESH = 0x455;
inline constexpr UINT WM_MESSAGEBOX_RESULT = 0x456;

class toplevel_t;

// A menu's handler registration; dropping it empties the handler and releases the host.
class toplevel_registration_t {
public:
    toplevel_registration_t(std::shared_ptr<toplevel_t> host, int key) : host_(std::move(host)), key_(key) {}
    ~toplevel_registration_t();
    toplevel_registration_t(const toplevel_registration_t&) = delete;
    toplevel_registration_t& operator=(const toplevel_registration_t&) = delete;

private:
    std::shared_ptr<toplevel_t> host_;
    int key_;
};

class toplevel_t : public CProcess, public std::enable_shared_from_this<toplevel_t> {
public:
    // False means handled: the walk stops.
    using handler_t = std::function<bool(HWND, UINT, WPARAM, LPARAM)>;

    toplevel_t();
    ~toplevel_t() override;

    // 0 keeps the game beneath from updating this frame.
    int Update(double elapsed) override;
    int Draw() override;
    int OnMessage(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override;

    std::unique_ptr<toplevel_registration_t> add_handler(handler_t handler);
    // Newest handler first; false as soon as one handled the message. A handler that closes its
    // own menu must answer false, since the host may be gone.
    bool dispatch(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

private:
    friend class toplevel_registration_t;

    struct suspended_menu_t {
        std::uint32_t saved_bits;
        std::vector<D3DCOLOR> colours;
    };
    struct held_sprite_t {
        core::sprite_t* sprite;
        std::uint32_t serial;
        std::uint32_t saved_bits; // of the visibility and running bits
    };

    void suspend_scenario_menus();
    void restore_scenario_menus();
    void hide_balloons();
    void show_balloons();
    void hold_sprites();
    void release_sprites();

    std::unique_ptr<frozen_still_t> still_;
    int next_key_ = 0;
    std::map<int, handler_t> handlers_;
    adv::CMenu* saved_active_ = nullptr;
    std::map<adv::CMenu*, suspended_menu_t> suspended_menus_;
    std::shared_ptr<menu2::CMenu2> barrier_;
    std::map<menu2::CBalloon*, bool> hidden_balloons_; // whether each was visible
    std::vector<held_sprite_t> held_sprites_;
};

// The live host, or a new one.
std::shared_ptr<toplevel_t> acquire_toplevel();
// The live host, if any.
std::shared_ptr<toplevel_t> live_toplevel();

} // namespace orvane::front
