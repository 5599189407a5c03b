#pragma once
// Puts the camp back on top when the system menu (or another top-level menu) has closed over
// it, keeping a remaining "SystemMenu" above it.
namespace orvane::camp {

class sysmenu_care_t {
public:
    // Registers the hook; `registered` tells whether the top-level menus took it.
    sysmenu_care_t();
    ~sysmenu_care_t();
    sysmenu_care_t(const sysmenu_care_t&) = delete;
    sysmenu_care_t& operator=(const sysmenu_care_t&) = delete;

    static void on_toplevel(bool opening, void* user);

    bool registered = false;
};

} // namespace orvane::camp
