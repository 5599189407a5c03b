#include "camp/menus/companions/record_rows.h"

#include "battle/text/bt_text.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/valet_status.h"
#include "core/ports.h"
#include "data/party/valets.h"
#include "data/record/level_record.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace orvane::camp {

namespace {

constexpr int value_width = 8;
constexpr int value_columns = 3 * value_width;
constexpr std::int32_t placeholder_text = 271;
// The level cap of the players' kind, which a recorded race's experience is read under.
constexpr std::int32_t player_kind = 0;

constexpr D3DCOLOR placeholder_colour = 0xFF808080;
constexpr D3DCOLOR known_colour = 0xFFFFFFFF;
constexpr D3DCOLOR present_colour = 0xFFFFFF00;

// The three recorded youkon slots; a damaged record's sum stays inside 32 bits.
std::int32_t recorded_youkon_total(const std::array<std::int32_t, 7>& record)
{
    const std::int64_t sum = std::int64_t(record[4]) + record[5] + record[6];
    return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::string record_value_text(const record_values_t& values)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*d%*d%*d", value_width, values[0], value_width, values[1], value_width,
                  values[2]);
    return text;
}

std::string record_placeholder_text(std::string_view placeholder)
{
    const std::int64_t length = std::int64_t(placeholder.size());
    const std::int64_t before = std::max<std::int64_t>(0, (value_columns - length) / 2 + 3);
    const std::int64_t after = std::max<std::int64_t>(0, value_columns - length - before);
    return std::string(std::size_t(before), ' ') + std::string(placeholder) + std::string(std::size_t(after), ' ');
}

record_menu_t::data_t::data_t(system_t& system, std::int32_t id, std::int32_t record_kind, std::int32_t state)
    : system(&system), key_id(id), record_kind(record_kind), state(state), name_id(id)
{
}

void record_menu_t::data_t::build_text()
{
    const std::string shown = state == record_state::placeholder
                                  ? record_placeholder_text(battle::get_bt_text(0, placeholder_text).view())
                                  : record_value_text(values());
    text = string_t(std::string_view(shown));
}

D3DCOLOR record_menu_t::data_t::color(bool /*selectable*/) const
{
    switch (state) {
    case record_state::placeholder:
        return placeholder_colour;
    case record_state::present:
        return present_colour;
    default:
        return known_colour;
    }
}

void record_menu_t::data_t::show_details(holders_t& holders, int /*mode*/) const
{
    on_focus(holders);
}

void record_menu_t::data_t::on_focus(holders_t& holders) const
{
    balloon_viewer_t* viewer = system->balloon_viewer.get();
    if (!viewer)
        return;
    if (state == record_state::placeholder)
        holders.push_back(viewer->show_texts(name(), string_t(), false, false));
    else
        holders.push_back(record_focus(*viewer));
}

result_id record_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                        const inputter::state_t& /*input*/, bool /*alternative*/) const
{
    core::shell_port().play_sound("se001");
    return 2;
}

string_t record_menu_t::active_data_t::name() const
{
    return battle::get_bt_text(record_names::units, name_id);
}

record_values_t record_menu_t::active_data_t::values() const
{
    return {data::valet_level_by_id(key_id), data::valet_youriki(key_id), data::valet_youkon(key_id, 4)};
}

std::shared_ptr<void> record_menu_t::active_data_t::record_focus(balloon_viewer_t& viewer) const
{
    return format_valet_status_plain(viewer, key_id);
}

std::unique_ptr<itemlike_data_t> record_menu_t::active_data_t::clone() const
{
    return make_record_row<active_data_t>(*system, key_id, state);
}

string_t record_menu_t::inactive_data_t::name() const
{
    return battle::get_bt_text(record_names::races, name_id);
}

record_values_t record_menu_t::inactive_data_t::values() const
{
    if (!has_record)
        return {1, 0, 0};
    data::level_record_t level;
    data::set_experience(level, record[0], data::max_level(player_kind));
    return {level.level, record[1], recorded_youkon_total(record)};
}

std::shared_ptr<void> record_menu_t::inactive_data_t::record_focus(balloon_viewer_t& viewer) const
{
    return viewer.show_texts(name(), string_t(), false, false);
}

std::unique_ptr<itemlike_data_t> record_menu_t::inactive_data_t::clone() const
{
    return make_record_row<inactive_data_t>(*system, key_id, state, has_record ? &record : nullptr);
}

} // namespace orvane::camp
