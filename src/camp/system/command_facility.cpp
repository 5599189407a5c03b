#include "camp/system/command_facility.h"

#include "camp/system/menu_node.h"
#include "core/ports.h"

namespace orvane::camp {

command_menu_maker_t& command_menu_maker()
{
    static command_menu_maker_t maker;
    return maker;
}

void refuse_unless_adopted(const std::shared_ptr<menu_node_t>& menu)
{
    if (!menu || menu->owner == nullptr)
        core::shell_port().play_sound("se003");
}

void command_facilitator_t::open_first_menu(system_t& system)
{
    const command_menu_maker_t& maker = command_menu_maker();
    refuse_unless_adopted(maker ? maker(system) : nullptr);
}

} // namespace orvane::camp
