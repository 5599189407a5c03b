#include "camp/system/sysmenu_care.h"

#include "app/process/process.h"
#include "app/window/window_services.h"
#include "camp/system/camp_system.h"
#include "camp/system/menu_node.h"

namespace orvane::camp {

sysmenu_care_t::sysmenu_care_t()
{
    auto& add = app::window_services().add_toplevel_hook;
    if (!add)
        return;
    add(&sysmenu_care_t::on_toplevel, &registered);
    registered = true;
}

sysmenu_care_t::~sysmenu_care_t()
{
    auto& remove = app::window_services().remove_toplevel_hook;
    if (registered && remove)
        remove(&sysmenu_care_t::on_toplevel, &registered);
}

void sysmenu_care_t::on_toplevel(bool opening, void* /*user*/)
{
    if (opening)
        return;
    CProcess* const camp = CProcess::Topmost("Camp");
    if (camp && CProcess::BringToTop(camp) && camp_holder().body)
        refresh_focused_menu();
    if (CProcess* const system_menu = CProcess::Topmost("SystemMenu"))
        CProcess::BringToTop(system_menu);
}

} // namespace orvane::camp
