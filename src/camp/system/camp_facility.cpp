#include "camp/system/camp_facility.h"

#include "adv/save/scenario_progress.h"
#include "adv/scenario/system_flags.h"
#include "camp/system/camp_system.h"
#include "core/view_rect.h"
#include "script/script_variables.h"
#include "ui/widget/globals.h"

namespace orvane::camp {

namespace {

constexpr draw::priority_id backdrop_priority = static_cast<draw::priority_id>(0x80000001);
constexpr float backdrop_alpha = 1.0f;

bool system_flag(int n)
{
    return adv::GetSystemFlag(n) != 0;
}

} // namespace

camp_t::camp_t(opened_t opened) : draw::node_t(backdrop_priority, backdrop_alpha)
{
    const bool by_scenario = opened == opened_t::by_scenario;
    opened_by_scenario = by_scenario;
    over_scenario = by_scenario;
    widget::frame_style_flag = true;
    adv::save_snapshot_t& snapshot = adv::save_snapshot();
    snapshot.stillScreen = true;
    snapshot.stillScreenTaken = false;
}

camp_t::~camp_t()
{
    adv::save_snapshot().stillScreen = false;
    if (opened_by_scenario)
        script::SetScriptVar(result_variable, exit_code);
}

void camp_t::open_first_menu(system_t& system)
{
    if (!backdrop_registered && !system.io_ptr->in_dungeon()) {
        if (const std::shared_ptr<camp_t> self = weak_from_this().lock()) {
            backdrop_registered = true;
            system.draws.add(self);
        }
    }
    command_facilitator_t::open_first_menu(system);
}

void camp_t::fill_commands(io_t& io, bool flag, command_rows_t& menu)
{
    if (!io.in_dungeon()) {
        menu.add_command(48, true, command_white);
        menu.add_command(54, flag, command_white);
        menu.add_command(89, true, command_white);
        menu.add_command(56, system_flag(1), command_white);
        menu.add_command(55, system_flag(0), command_white);
        menu.add_command(58, true, command_white);
        return;
    }
    pending = io.underfoot();
    const bool restricted = io.init_floor_flag();
    const bool can_save = io.can_save();
    menu.add_command(48, true, command_white);
    menu.add_command(50, pending_lists() != nullptr, command_white);
    menu.add_command(51, true, command_white);
    menu.add_command(54, flag, command_white);
    menu.add_command(52, !restricted, restricted ? command_grey : command_white);
    menu.add_command(80, !restricted, restricted ? command_grey : command_white);
    menu.add_command(89, true, command_white);
    menu.add_command(system_flag(1) ? 56 : 57, can_save, can_save ? command_white : command_grey);
    menu.add_command(58, true, command_white);
}

underfoot_t* camp_t::pending_lists()
{
    return pending.items.empty() && pending.features.empty() ? nullptr : &pending;
}

void camp_t::clear_pending_lists()
{
    pending.items.clear();
    pending.features.clear();
}

void camp_t::draw(graphic::context_t& /*context*/)
{
    if (!backdrop_registered)
        return;
    const core::view_rect_t& view = core::view_rect();
    const RECT area{view.left, view.top, view.right, view.bottom};
    // The page beneath stays as it is while the camp is open: it is blurred once.
    menu2::DrawStillBokeh(blur, area, backdrop_alpha);
}

} // namespace orvane::camp
