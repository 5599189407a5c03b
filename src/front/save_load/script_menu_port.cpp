#include "front/save_load/script_menu_port.h"

#include "front/save_load/save_load_menu.h"
#include "front/settings/settings_dialog.h"
#include "front/title/title_flags.h"
#include "script/system_ports.h"

namespace orvane::front {

namespace {

class script_menu_port_t final : public script::front_end_port {
public:
    // The script's flag lets the save menu switch to loading.
    bool open_save_menu(bool flag) override { return front::open_save_menu(true, flag ? 1 : 0); }
    bool open_load_menu() override { return front::open_load_menu(true); }
    // `_OpenConfig` passes the sound page's command.
    void open_config(int command) override { open_settings_dialog(command); }
    // A picture shown or remembered unlocks the title entries that list it.
    void mark_picture_seen(const char* name) override { SetMeFlag(name != nullptr ? name : "", true); }
};

} // namespace

void install_script_menu_port()
{
    static script_menu_port_t port;
    script::ports::front_end.install(port);
}

} // namespace orvane::front
