#pragma once
// Top-level menus over a running game process, on the null device with the scenario menus'
// input device, and a record of what the hooks heard.
#include "adv/menu/menu_fixture.h"

#include "app/process/process.h"
#include "front/toplevel/toplevel_hooks.h"
#include "front/toplevel/toplevel_menu.h"
#include "ui/menu2/font.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

// A menu whose handler and decision the test chooses.
class fake_toplevel_menu : public front::toplevel_menu_ex {
public:
    using handler_t = std::function<bool(fake_toplevel_menu&, UINT)>;
    fake_toplevel_menu(bool grouped, handler_t handler = {}) : toplevel_menu_ex(grouped), handler(std::move(handler)) {}

    void on_decide(menu2::CMenu2&, bool decided, const menu2::GridT*) override { decisions.push_back(decided); }
    bool on_message(HWND, UINT message, WPARAM, LPARAM) override
    {
        ++messages_seen;
        return handler ? handler(*this, message) : true;
    }

    handler_t handler;
    std::vector<bool> decisions;
    int messages_seen = 0;
};

// "open:name" or "close:name" for each hook call, in order.
inline std::vector<std::string>& heard()
{
    static std::vector<std::string> calls;
    return calls;
}

// A hook whose user is its name.
inline void recording_hook(bool opened, void* user)
{
    heard().push_back(std::string(opened ? "open:" : "close:") + static_cast<const char*>(user));
}

class toplevel_test : public menu_test {
protected:
    void SetUp() override
    {
        menu_test::SetUp();
        front::reset_toplevel_hooks();
        heard().clear();
        game = std::make_unique<CProcess>("Game");
    }
    void TearDown() override
    {
        front::close_all_toplevel_menus();
        game.reset();
        front::reset_toplevel_hooks();
        menu2::ReleaseFonts(); // the menus' fonts belong to the device the base fixture releases
        menu_test::TearDown();
    }

    static std::shared_ptr<fake_toplevel_menu> open(bool grouped = true, fake_toplevel_menu::handler_t handler = {})
    {
        auto menu = std::make_shared<fake_toplevel_menu>(grouped, std::move(handler));
        front::push_toplevel_menu(menu);
        return menu;
    }

    static bool system_menu_on_top() { return CProcess::IsTop("SystemMenu"); }

    std::unique_ptr<CProcess> game;
};

} // namespace orvane::test
