// The scenario menus' place in the frame, the main window and the scenario: start-up loads the
// default frame parts; the frame runs their input and drawing; the window procedure shows them
// the mouse moves; the script waits while one is shown.
#include "adv/message/message_hooks.h"
#include "adv/menu/scenario_menu.h"
#include "app/frame/frame_overlays.h"
#include "app/window/window_services.h"

namespace orvane::adv {

void install_scenario_menus()
{
    CMenu::SetDefaultFrame("frame.png");
    app::overlay_layers().advance_scenario_menus = CMenu::Update;
    app::overlay_layers().draw_scenario_menus = CMenu::DrawAll;
    app::window_services().scenario_menu_hook = [](HWND, UINT message, WPARAM, LPARAM) {
        CMenu::OnWindowMessage(message);
    };
    message_hooks().scenario_menu_visible = [] { return menu_globals().active && !CMenu::AllHidden(); };
}

} // namespace orvane::adv
