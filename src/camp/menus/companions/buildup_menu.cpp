#include "camp/menus/companions/buildup_menu.h"

#include "camp/menus/companions/companion_opening.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/system/change_effect.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/growth_report.h"
#include "camp/viewers/money_viewer.h"
#include "camp/viewers/valet_status.h"
#include "core/ports.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"

#include <algorithm>
#include <string>

namespace orvane::camp {

namespace {

constexpr text_id buildup_title = 69, buildup_caption = 206;
constexpr text_id rise_format = 176, too_poor = 168, at_level_cap = 241, back_row = 58;
constexpr int choice_text_size = 20;
// The rises page ten rows at a time.
constexpr int choice_page_rows = 10;
// The row of a list without rises: decided, it cancels.
constexpr std::uint32_t message_row_flags = 2;
// The growth report sits a little left of the centre.
constexpr float buildup_report_offset = -0.075f;

} // namespace

buildup_menu_t::data_t::data_t(system_t& system, std::weak_ptr<node_t> owner, std::int32_t valet)
    : base_valets_menu_t::data_t(system, std::move(owner), valet, valet_status_kind::buildup)
{
}

string_t buildup_menu_t::data_t::count_text() const
{
    return string_t(std::string_view(std::to_string(data::valet_level_by_id(valet))));
}

D3DCOLOR buildup_menu_t::data_t::color(bool selectable) const
{
    return selectable && data::valet_level_by_id(valet) < data::valet_level_cap() ? row_white : row_grey;
}

result_id buildup_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* item,
                                         const inputter::state_t& input, bool /*alternative*/) const
{
    const bool opened = menu.open_child<buildup_menu_t>(input, *this);
    return answer_companion_opening(*this, item, opened, choices_listed, current.lock().get());
}

std::unique_ptr<itemlike_data_t> buildup_menu_t::data_t::clone() const
{
    return std::make_unique<data_t>(*system, owner, valet);
}

void buildup_menu_t::data_t::preview(holders_t& holders, balloon_viewer_t* viewer) const
{
    if (viewer)
        holders.push_back(format_valet_status(*viewer, valet, valet_status_kind::buildup));
    if (!data::find_valet(valet))
        return;
    const std::int32_t level = data::valet_level_by_id(valet);
    const std::vector<std::int32_t> next =
        data::build_up_cost_list(level, std::min(data::valet_level_cap(), level + 1), false);
    if (next.size() == 2 && system->money_viewer)
        holders.push_back(system->money_viewer->preview_change(-next[1]));
}

buildup_menu_t::plugin_t::plugin_t(system_t& system)
    : titled_valets_plugin_t(system, buildup_title, buildup_caption), build_up_form(std::make_shared<bool>(true))
{
    status_mode_flags().push_back(build_up_form);
}

std::shared_ptr<const itemlike_data_t> buildup_menu_t::plugin_t::make_row(itemlike_menu_t& menu, std::int32_t valet)
{
    return std::make_shared<data_t>(*system, menu.weak_self(), valet);
}

buildup_menu_t::buildup_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                               const data_t& chosen)
    : itemlike_submenu_t(std::move(self), system, parent_path, chosen)
{
    if (system.balloon_viewer)
        status = format_valet_status(*system.balloon_viewer, valet(), valet_status_kind::buildup);
    position = position_beside_row(0, 1);
    build();
}

std::int32_t buildup_menu_t::valet() const
{
    const auto* chosen = dynamic_cast<const data_t*>(row.get());
    return chosen ? chosen->valet : 0;
}

void buildup_menu_t::build()
{
    choices_listed = false;
    current = std::static_pointer_cast<buildup_menu_t>(shared_self());
    choices = data::valet_build_up_choices(valet(), true);
    const bool many = choices.size() > 1;
    open_list(choice_text_size, many ? position : list_position_t{}, choice_page_rows, -1, 0,
              {[this](widget::menu::menu_t& target) { fill(target); }});
}

void buildup_menu_t::fill(widget::menu::menu_t& target)
{
    if (choices.size() <= 1) {
        const bool rises_exist = data::valet_build_up_choices(valet(), false).size() > 1;
        target.add_flagged_row(table_text(0, rises_exist ? too_poor : at_level_cap), any::CAny(), message_row_flags);
        target.grid().SetValuelessDecisionCancels(true);
        return;
    }
    for (std::size_t k = choices.size() - 1; k >= 1; --k)
        target.add_text_row(0, filled_text(rise_format, {std::int32_t(k)}), any::CAny(std::int64_t(k)), row_white, 0);
    target.add_text_row(0, table_text(0, back_row), any::CAny(true), row_white, 0);
    // The cursor starts on the rise of one level, the last rise.
    const int one_level = int(choices.size()) - 2;
    target.set_initial_row(one_level);
    target.set_row(one_level);
    choices_listed = true;
}

int buildup_menu_t::filter_input(menu2::Input_ID id, bool /*no_wrap*/, bool /*keep_pointer*/)
{
    switch (id) {
    case menu2::input_left:
        return menu2::input_page_down;
    case menu2::input_right:
        return menu2::input_page_up;
    default:
        return 0;
    }
}

void buildup_menu_t::on_cursor(const any::CAny* value, holders_t& holders)
{
    if (!value)
        return;
    money_viewer_t* const panel = system->money_viewer.get();
    if (value->kind() == any::CAny::kind_bool) {
        if (panel)
            holders.push_back(panel->preview_change(0));
        if (value->boolean() && system->balloon_viewer)
            holders.push_back(system->balloon_viewer->show_text(back_row));
        return;
    }
    if (value->kind() != any::CAny::kind_int || !panel)
        return;
    const std::int64_t levels = value->integer();
    if (levels <= 0 || std::uint64_t(levels) >= choices.size())
        return;
    holders.push_back(panel->preview_change(-choices[std::size_t(levels)]));
    if (system->balloon_viewer)
        holders.push_back(format_valet_status_with_level(*system->balloon_viewer, valet(), std::int32_t(levels),
                                                         valet_status_kind::buildup));
}

void buildup_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                            bool fresh)
{
    if (value.kind() == any::CAny::kind_bool) {
        if (value.boolean())
            cancel(input, fresh);
        return;
    }
    const std::int64_t levels = value.kind() == any::CAny::kind_int ? value.integer() : 0;
    if (levels <= 0) {
        // An unusable value closes the menu without a sound.
        input.fresh_input = false;
        apply_result(result::close, input);
        return;
    }
    if (std::uint64_t(levels) >= choices.size()) {
        core::shell_port().play_sound("se003");
        return;
    }
    rise(std::int32_t(levels), input);
}

void buildup_menu_t::rise(std::int32_t levels, const inputter::state_t& input)
{
    const std::int32_t id = valet();
    growth_snapshot_t snapshot(id);
    if (!data::build_up_valet(id, levels).applied) {
        core::shell_port().play_sound("se003");
        return;
    }
    if (money_viewer_t* panel = system->money_viewer.get()) {
        panel->set_amount(data::get_variable(data::var_money));
        panel->refresh();
    }
    play_change_effect(*system);
    holders_t shown;
    if (system->balloon_viewer)
        shown.push_back(format_valet_status(*system->balloon_viewer, id, valet_status_kind::buildup));
    show_growth_report(snapshot, *system, buildup_report_offset, {});
    input.fresh_input = false;
    const std::shared_ptr<node_t> keep = shared_self();
    apply_result(result::close, input);
}

} // namespace orvane::camp
