#include "front/startup_page.h"

#include "app/launcher.h"
#include "front/network_options.h"
#include "front/pad_selection.h"
#include "front/settings_page_reset.h"

namespace orvane::front {

void draw_startup_page(platform::win::dialog_frame_t& frame)
{
    draw_pad_group(frame);
    draw_network_options(frame);
    if (reset_page_confirmed(frame, reset_startup_page_button)) {
        reset_pad_group();
        reset_network_options();
    }
}

void install_launcher_settings_page() { app::launcher_settings().draw_settings_page = draw_startup_page; }

} // namespace orvane::front
