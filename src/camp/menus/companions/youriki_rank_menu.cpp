// The rank menu of one companion (youriki_menu.h).
#include "battle/text/bt_text.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/menus/skills/skill_menus.h"
#include "camp/menus/companions/youriki_menu.h"
#include "camp/system/change_effect.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/growth_report.h"
#include "camp/viewers/status_lines.h"
#include "camp/viewers/valet_status.h"
#include "core/ports.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"
#include "ui/menu2/item.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace orvane::camp {

namespace {

constexpr int rank_text_size = 25;
constexpr D3DCOLOR rank_heading_colour = 0xFF00FFFF;
// The formats of the rank rows by state, each taking the skill's name.
constexpr text_id rank_open_format = 268, rank_closed_format = 269, rank_reached_format = 270;
constexpr text_id rank_reset_question = 265, rank_reset_done = 266;
constexpr text_id rank_reached_notice = 238, rank_threshold_notice = 239, rank_money_notice = 168;
// The growth report sits a little left of the centre.
constexpr float rank_report_offset = -0.075f;

text_id rank_row_format(std::int32_t state)
{
    switch (state) {
    case rank_state::open:
        return rank_open_format;
    case rank_state::reached:
        return rank_reached_format;
    default:
        return rank_closed_format;
    }
}

// The skill the companion's master entries tie to each rank, by rank: the first one found.
std::map<std::int32_t, std::int32_t> skills_by_rank(std::int32_t valet, std::int32_t limit)
{
    std::map<std::int32_t, std::int32_t> skills;
    for (const status_line_t& line : format_status_lines(data::valet_record(valet), data::valet_level_cap(), limit, ""))
        if (line.entry && line.entry->lo == info::master_entry_t::rank_entry)
            skills.emplace(line.entry->hi, line.entry->skill_id);
    return skills;
}

} // namespace

youriki_menu_t::youriki_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                               const data_t& chosen)
    : menu_node_t(std::move(self), system, parent_path),
      row(std::make_unique<data_t>(*chosen.system, chosen.owner, chosen.valet))
{
    if (system.balloon_viewer)
        status = format_valet_status(*system.balloon_viewer, valet(), valet_status_kind::youriki);
    build();
}

youriki_menu_t::~youriki_menu_t() = default;

std::int32_t youriki_menu_t::valet() const
{
    return row ? row->valet : 0;
}

void youriki_menu_t::build()
{
    list_filled = false;
    current = std::static_pointer_cast<youriki_menu_t>(shared_self());
    const std::int32_t id = valet();
    const std::int32_t limit = data::valet_youriki_rank_limit(id);
    const std::int32_t stored = data::valet_youriki_rank(id);
    const std::int32_t youriki = data::valet_youriki(id);
    const std::int32_t money = data::get_variable(data::var_money);
    const bool active = youriki_active(id);
    const std::map<std::int32_t, std::int32_t> skills = skills_by_rank(id, limit);

    built_rank = stored;
    ranks.clear();
    for (std::int32_t rank = 1; rank <= limit; ++rank) {
        const data::youriki_rank_plan_t plan = data::youriki_rank_plan(id, stored, rank);
        std::int32_t state = rank_state::open;
        if (plan.target <= stored)
            state = rank_state::reached;
        else if (plan.threshold > 0 && plan.threshold > youriki)
            state = rank_state::below_threshold;
        else if (plan.cost > 0 && plan.cost > money)
            state = rank_state::unaffordable;
        else if (!active)
            state = rank_state::youriki_inactive;
        const std::int32_t cost = plan.cost > 0 ? plan.cost : data::youriki_rank_plan(id, 0, rank).cost;
        const auto skill = skills.find(rank);
        const std::int32_t skill_id = skill == skills.end() ? 0 : skill->second;
        ranks.push_back({skill_id, skill_row_of(std::uint32_t(skill_id)), state, plan.target, plan.target - stored,
                         plan.threshold, cost});
    }
    open_list(rank_text_size, list_position_t{}, -1, -1, 0, {[this](widget::menu::menu_t& target) { fill(target); }});
}

void youriki_menu_t::fill(widget::menu::menu_t& target)
{
    const std::int32_t id = valet();
    target.set_row_text(table_text(1, id), rank_heading_colour);
    int cursor = -1;
    for (const skill_t& rank : ranks) {
        const std::string name = table_text(1, rank.skill_id);
        const int added = target.add_text_row(0, filled_text(rank_row_format(rank.state), {std::string_view(name)}),
                                              any::CAny::hold(rank), rank.state == rank_state::open ? row_white : row_grey,
                                              0);
        if (rank.state == rank_state::open)
            cursor = added;
    }
    const bool resettable = built_rank > 0;
    target.add_text_row(0, table_text(0, youriki_row::reset),
                        any::CAny(std::int64_t{resettable ? youriki_row::reset : youriki_row::nothing_to_reset}),
                        resettable ? row_white : row_grey, 0);
    const int back = target.add_text_row(0, table_text(0, youriki_row::back), any::CAny(std::int64_t{youriki_row::back}),
                                         row_white, 0);
    const int first = cursor >= 0 ? cursor : back;
    target.set_initial_row(first);
    target.set_row(first);
    list_filled = true;
}

void youriki_menu_t::preview_nothing(holders_t& holders)
{
    if (auto* panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get()))
        holders.push_back(panel->preview_change(0));
    holders.push_back(show_youriki_balloon(valet(), 0));
}

void youriki_menu_t::preview(std::int32_t from, std::int32_t to, holders_t& holders)
{
    const std::int32_t id = valet();
    balloon_viewer_t* const viewer = system->balloon_viewer.get();
    if (viewer)
        holders.push_back(format_valet_status(*viewer, id, valet_status_kind::youriki));
    const data::youriki_rank_plan_t plan = id != 0 ? data::youriki_rank_plan(id, from, to) : data::youriki_rank_plan_t{};
    if (viewer)
        holders.push_back(format_valet_status_with_rank(*viewer, id, plan.target - data::valet_youriki_rank(id),
                                                        valet_status_kind::youriki));
    if (auto* panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get()))
        holders.push_back(panel->preview_change(-plan.cost));
    holders.push_back(show_youriki_balloon(id, to - from));
}

void youriki_menu_t::on_cursor(const any::CAny* value, holders_t& holders)
{
    if (const skill_t* rank = value ? any::any_cast<skill_t>(*value) : nullptr) {
        preview(built_rank, std::max(built_rank, rank->rank), holders);
        return;
    }
    const std::int64_t id = value && value->kind() == any::CAny::kind_int ? value->integer() : 0;
    if (id == youriki_row::reset) {
        preview(built_rank, 0, holders);
        return;
    }
    if (id == youriki_row::back) {
        if (auto* panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get()))
            holders.push_back(panel->preview_change(0));
        if (system->balloon_viewer)
            holders.push_back(system->balloon_viewer->show_text(youriki_row::back));
        holders.push_back(show_youriki_balloon(valet(), 0));
        return;
    }
    preview_nothing(holders);
}

void youriki_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                            bool fresh)
{
    if (const skill_t* rank = any::any_cast<skill_t>(value)) {
        switch (rank->state) {
        case rank_state::open:
            raise(*rank, input);
            return;
        case rank_state::reached:
            notify(battle::get_bt_text(0, rank_reached_notice), {});
            return;
        case rank_state::below_threshold:
            notify(battle::get_bt_text(0, rank_threshold_notice), {});
            return;
        case rank_state::unaffordable:
            notify(battle::get_bt_text(0, rank_money_notice), {});
            return;
        default:
            core::shell_port().play_sound("se003");
            return;
        }
    }
    switch (value.kind() == any::CAny::kind_int ? value.integer() : 0) {
    case youriki_row::back:
        cancel(input, fresh);
        return;
    case youriki_row::nothing_to_reset:
        notify(battle::get_bt_text(0, youriki_row::nothing_to_reset), {});
        return;
    case youriki_row::reset:
        ask_reset();
        return;
    default:
        core::shell_port().play_sound("se003");
        return;
    }
}

void youriki_menu_t::raise(const skill_t& rank, const inputter::state_t& input)
{
    const std::int32_t id = valet();
    growth_snapshot_t snapshot(id);
    if (!data::try_add_valet_youriki_rank(id, rank.step)) {
        core::shell_port().play_sound("se003");
        return;
    }
    // The youriki list behind shows the new rank.
    refresh_item_rows_behind(*this);
    if (money_viewer_t* panel = system->money_viewer.get()) {
        panel->set_amount(get_currency_amount(*panel));
        panel->refresh();
    }
    play_change_effect(*system);
    holders_t shown;
    if (system->balloon_viewer)
        shown.push_back(format_valet_status(*system->balloon_viewer, id, valet_status_kind::youriki));
    shown.push_back(show_youriki_balloon(id, 0));
    show_growth_report(snapshot, *system, rank_report_offset, {});
    input.fresh_input = false;
    const std::shared_ptr<node_t> keep = shared_self();
    apply_result(result::close, input);
}

void youriki_menu_t::keep_displays()
{
    kept_displays = holders;
}

void youriki_menu_t::resume()
{
    kept_displays.clear();
    if (list)
        refresh();
}

void youriki_menu_t::notify(const string_t& text, std::function<void()> then)
{
    keep_displays();
    const std::weak_ptr<node_t> self = weak_self();
    box = message_box_port().notice(*system, text,
                                    [self, then = std::move(then)] {
                                        if (auto menu = std::dynamic_pointer_cast<youriki_menu_t>(self.lock());
                                            menu && menu->owner)
                                            menu->resume();
                                        if (then)
                                            then();
                                    },
                                    0.0f);
}

void youriki_menu_t::ask_reset()
{
    core::shell_port().play_sound("se001");
    keep_displays();
    const std::string name = table_text(1, valet());
    const std::weak_ptr<node_t> self = weak_self();
    box = message_box_port().query(*system, string_t(std::string_view(filled_text(rank_reset_question, {std::string_view(name)}))),
                                   string_t(),
                                   [self](bool yes) {
                                       if (auto menu = std::dynamic_pointer_cast<youriki_menu_t>(self.lock());
                                           menu && menu->owner)
                                           menu->reset(yes);
                                   },
                                   false);
}

void youriki_menu_t::reset(bool yes)
{
    const std::int32_t id = valet();
    if (!yes) {
        resume();
        return;
    }
    data::set_valet_youriki_rank(id, 0);
    if (const info::unitinf_t* unit = info::find_unitinf(id))
        data::share_valet_youriki(*unit);
    refresh_item_rows_behind(*this);
    if (data::valet_youriki_rank(id) != 0) {
        resume();
        return;
    }
    if (list)
        refresh();
    core::shell_port().play_sound("ef098");
    const std::string name = table_text(1, id);
    const std::weak_ptr<node_t> self = weak_self();
    notify(string_t(std::string_view(filled_text(rank_reset_done, {std::string_view(name)}))), [self] {
        if (const std::shared_ptr<node_t> menu = self.lock(); menu && menu->owner) {
            inputter::state_t input;
            std::static_pointer_cast<menu_node_t>(menu)->apply_result(result::close, input);
        }
    });
}

} // namespace orvane::camp
