#include "front/launcher/startup_page.h"

#include "app/launcher/launcher.h"
#include "front/launcher/account_controls.h"
#include "front/launcher/display_settings.h"
#include "front/launcher/network_options.h"
#include "front/launcher/pad_selection.h"
#include "front/settings/settings_page_reset.h"

namespace orvane::front {

void draw_startup_page(platform::win::dialog_frame_t& frame)
{
    draw_display_group(frame);
    draw_pad_group(frame);
    draw_network_options(frame);
    if (reset_page_confirmed(frame, reset_startup_page_button)) {
        reset_display_group();
        reset_pad_group();
        reset_network_options();
    }
}

void install_launcher_settings_page()
{
    auto& parts = app::launcher_settings();
    parts.load_display_settings = load_display_settings;
    parts.display_modes_empty = [] { return display_group().resolutions.empty(); };
    parts.draw_settings_page = draw_startup_page;
    parts.end_settings_page = [] { account_controls().end_page(); };
}

} // namespace orvane::front
