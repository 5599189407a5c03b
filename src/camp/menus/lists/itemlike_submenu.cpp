#include "camp/menus/lists/itemlike_submenu.h"

#include "camp/menus/command/command_services.h"
#include "camp/menus/lists/refusal_notice.h"

#include <cstdint>
#include <cstdlib>

namespace orvane::camp {

namespace {

std::int32_t command_id(const any::CAny* value)
{
    return value && value->kind() == any::CAny::kind_int ? static_cast<std::int32_t>(value->integer()) : 0;
}

} // namespace

bool itemlike_submenu_t::close_and_rebuild_opener(result_id code, const inputter::state_t& input)
{
    const std::shared_ptr<node_t> keep = shared_self();
    const node_path_t opened_from = path;
    if (!apply_result(code, input))
        return false;
    if (code != result::close || opened_from.size() < 2)
        return true;
    if (const std::shared_ptr<node_t> opener = opened_from[opened_from.size() - 2].lock())
        opener->rebuild();
    return true;
}

void itemlike_submenu_ex::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                                 bool alternative)
{
    const std::int32_t id = command_id(&value);
    // The command may close this menu.
    const std::shared_ptr<node_t> keep = shared_self();
    const result_id result = run_command(id, input, alternative);
    if (result >= result::nothing)
        command_services().save_now();
    // A disabled row carries its command negated; the refusal is the command's.
    if (!close_and_rebuild_opener(result, input))
        box = show_refusal(*system, id == INT32_MIN ? 0 : std::abs(id));
}

void itemlike_submenu_ex::on_cursor(const any::CAny* value, holders_t& shown)
{
    on_command_focus(command_id(value), shown);
}

} // namespace orvane::camp
