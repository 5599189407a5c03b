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

std::shared_ptr<status_viewer_t> command_facilitator_t::make_status_viewer(system_t& system)
{
    const auto& maker = panel_makers().status;
    return maker ? maker(system) : nullptr;
}

namespace {

std::shared_ptr<money_viewer_t> make_money_panel(system_t& system, money_panel_t kind, std::int32_t currency)
{
    const auto& maker = panel_makers().money;
    return maker ? maker(system, kind, currency) : nullptr;
}

} // namespace

std::shared_ptr<money_viewer_t> static_money_facilitator_t::make_money_viewer(system_t& system)
{
    return make_money_panel(system, money_panel_t::static_money, 0);
}

std::shared_ptr<money_viewer_t> dynamic_money_facilitator_t::make_money_viewer(system_t& system)
{
    return make_money_panel(system, money_panel_t::dynamic_money, currency());
}

std::shared_ptr<money_viewer_t> static_youkon_facilitator_t::make_money_viewer(system_t& system)
{
    return make_money_panel(system, money_panel_t::static_youkon, 0);
}

std::shared_ptr<money_viewer_t> dynamic_youkon_facilitator_t::make_money_viewer(system_t& system)
{
    return make_money_panel(system, money_panel_t::dynamic_youkon, 0);
}

} // namespace orvane::camp
