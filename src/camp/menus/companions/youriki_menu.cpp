#include "camp/menus/companions/youriki_menu.h"

#include "camp/menus/companions/companion_opening.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/valet_status.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/tables/lookups.h"

#include <string>

namespace orvane::camp {

namespace {

constexpr text_id youriki_title = 81, youriki_caption = 235;
constexpr D3DCOLOR at_limit_colour = 0xFFFFFF00;

} // namespace

bool youriki_active(std::int32_t valet)
{
    const info::unitinf_t* unit = info::find_unitinf(valet);
    return unit && !unit->youriki_off();
}

youriki_menu_t::data_t::data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet)
    : base_valets_menu_t::data_t(system, std::move(owner), valet, valet_status_kind::youriki)
{
}

string_t youriki_menu_t::data_t::count_text() const
{
    return string_t(std::string_view(std::to_string(data::valet_youriki(valet))));
}

D3DCOLOR youriki_menu_t::data_t::color(bool selectable) const
{
    if (!selectable)
        return row_grey;
    const std::int32_t rank = data::valet_youriki_rank(valet);
    const std::int32_t limit = data::valet_youriki_rank_limit(valet);
    if (rank >= limit)
        return at_limit_colour;
    if (rank > 0)
        return row_white;
    return limit > 0 && data::valet_youriki(valet) >= data::youriki_rank_threshold(1) ? row_white : row_grey;
}

result_id youriki_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* item,
                                         const inputter::state_t& input, bool /*alternative*/) const
{
    const bool opened = menu.open_child<youriki_menu_t>(input, *this);
    return answer_companion_opening(*this, item, opened, list_filled, current.lock().get());
}

std::unique_ptr<itemlike_data_t> youriki_menu_t::data_t::clone() const
{
    return std::make_unique<data_t>(*system, owner, valet);
}

void youriki_menu_t::data_t::preview(holders_t& holders, balloon_viewer_t* viewer) const
{
    if (viewer)
        holders.push_back(format_valet_status(*viewer, valet, valet_status_kind::youriki));
    if (auto* panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get())) {
        const std::int32_t rank = data::valet_youriki_rank(valet);
        holders.push_back(panel->preview_change(-data::youriki_rank_plan(valet, rank, rank + 1).cost));
    }
    holders.push_back(show_youriki_balloon(valet, 0));
}

youriki_menu_t::plugin_t::plugin_t(system_t& system) : titled_valets_plugin_t(system, youriki_title, youriki_caption)
{
}

std::shared_ptr<const itemlike_data_t> youriki_menu_t::plugin_t::make_row(itemlike_menu_t& menu, std::int32_t valet)
{
    return std::make_shared<data_t>(*system, menu.weak_self(), valet);
}

} // namespace orvane::camp
