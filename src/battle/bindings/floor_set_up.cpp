#include "battle/bindings/floor_set_up.h"

#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_start_hooks.h"

namespace orvane::battle {

namespace {

set_up_save_port_t default_save_port;
set_up_save_port_t* installed_save_port = &default_save_port;

} // namespace

set_up_save_port_t& set_up_save_port()
{
    return *installed_save_port;
}

void install_set_up_save_port(set_up_save_port_t* port)
{
    installed_save_port = port ? port : &default_save_port;
}

void finish_floor_set_up()
{
    system_t* system = current_system();
    if (system)
        floor_start_port().on_initialized(*system);
    drop_carried_resources();
    const bool body = battle_process().body != nullptr;
    if (body && system && system->save_disabled)
        set_up_save_port().save(set_up_save_t::none);
    else
        set_up_save_port().save(body ? set_up_save_t::always : set_up_save_t::when_requested);
}

} // namespace orvane::battle
