#include "front/system_menu/script_shell_port.h"

#include "app/online/login_params.h"
#include "app/window/window_placement.h"
#include "core/view_rect.h"
#include "platform/win/window.h"
#include "script/system_ports.h"

namespace orvane::front {

namespace {

// The message font's size at the layout's scale, as start-up made it.
constexpr double text_base_size_at_1280 = 25.0;

class script_shell_port_t final : public script::shell_port {
public:
    int client_width() override { return client().right; }
    int client_height() override { return client().bottom; }
    script::visual_rect_t visual_rect() override
    {
        const core::view_rect_t& view = core::view_rect();
        return {view.left, view.top, view.right, view.bottom};
    }
    int text_base_size() override { return static_cast<int>(core::view_scale() * text_base_size_at_1280); }
    bool is_full_screen() override { return app::windowed_now == 0; }
    void toggle_full_screen() override { app::toggle_screen_mode(platform::win::early_window()); }
    const char* login_param(const char* name) override { return app::get_login_param(name); }

private:
    static RECT client()
    {
        RECT area{};
        GetClientRect(platform::win::early_window(), &area);
        return area;
    }
};

} // namespace

void install_script_shell_port()
{
    static script_shell_port_t port;
    script::ports::shell.install(port);
}

} // namespace orvane::front
