#include "camp/menus/companions/valet_rows.h"

#include "battle/text/bt_text.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/valet_status.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"

#include <climits>
#include <map>
#include <string>

namespace orvane::camp {

namespace {

// The unit row's word at offset 64 (its place in the unit table's file).
std::int32_t sort_key(std::int32_t valet)
{
    const info::unitinf_t* row = info::find_unitinf(valet);
    return row ? row->order : INT_MAX;
}

} // namespace

valetslike_menu_t::data_t::data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet,
                                  std::int32_t status_kind)
    : system(&system), owner(std::move(owner)), valet(valet), status_kind(status_kind)
{
}

void valetslike_menu_t::data_t::show_details(holders_t& holders, int /*mode*/) const
{
    on_focus(holders);
}

void valetslike_menu_t::data_t::on_focus(holders_t& holders) const
{
    preview(holders, system->balloon_viewer.get());
    preview_handles.assign(holders.begin(), holders.end());
}

string_t base_valets_menu_t::data_t::name() const
{
    return battle::get_bt_text(1, valet);
}

string_t base_valets_menu_t::data_t::count_text() const
{
    const data::valet_record_t* record = data::find_valet(valet);
    return record ? string_t(std::string_view(std::to_string(record->level.level))) : string_t();
}

void base_valets_menu_t::data_t::preview(holders_t& holders, balloon_viewer_t* viewer) const
{
    if (viewer)
        holders.push_back(format_valet_status(*viewer, valet, status_kind));
}

valetslike_menu_t::plugin_t::plugin_t(system_t& system) : system(&system)
{
    data::normalize_spoofer();
}

void titled_valets_plugin_t::adjust_position(list_position_t& position)
{
    position = centred_list_position(list_width());
}

string_t titled_valets_plugin_t::title()
{
    return battle::get_bt_text(0, title_id);
}

string_t titled_valets_plugin_t::caption()
{
    return battle::get_bt_text(0, caption_id);
}

std::vector<std::int32_t> listed_valets()
{
    std::multimap<std::int32_t, std::int32_t> order;
    for (const auto& [id, record] : data::unpack_valets())
        if (!record.removed)
            order.emplace(sort_key(id), id);
    std::vector<std::int32_t> listed;
    for (const auto& [key, id] : order)
        listed.push_back(id);
    return listed;
}

void base_valets_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& menu)
{
    for (const std::int32_t valet : listed_valets())
        add_item_row(list, make_row(menu, valet));
}

} // namespace orvane::camp
