#include "camp/menus/companions/record_lists.h"

#include "battle/text/bt_text.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/tables/tables.h"
#include "foundation/text/string_cast.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <utility>

namespace orvane::camp {

namespace {

using record_row_ptr = std::unique_ptr<record_menu_t::data_t>;

constexpr std::uint32_t reading_element = 2;

// Companion units are the race table's rows of kind 2, sub-kind 1.
bool companion_unit_row(const info::racenoinf_t& row)
{
    return row.kind == 2 && row.sub_kind == 1;
}

// Races worth a row of their own: kinds with bit 0 or bit 1 set.
bool listed_race_row(const info::racenoinf_t& row)
{
    return (row.kind & 3) != 0 && row.race_no != 0;
}

std::vector<record_row_ptr> companion_rows(system_t& system)
{
    const data::valet_map_t& valets = data::unpack_valets();
    std::vector<record_row_ptr> rows;
    for (const info::racenoinf_t& row : info::raceno_table().rows())
        if (companion_unit_row(row)) {
            const std::int32_t unit = std::int32_t(row.unit_id);
            const std::int32_t state = valets.contains(unit) ? record_state::known : record_state::placeholder;
            rows.push_back(make_record_row<record_menu_t::active_data_t>(system, unit, state));
        }
    return rows;
}

// The companions' race numbers by unit id.
std::map<std::int32_t, std::int32_t> companion_races()
{
    std::map<std::int32_t, std::int32_t> races;
    for (const info::racenoinf_t& row : info::raceno_table().rows())
        if (companion_unit_row(row))
            races.emplace(std::int32_t(row.unit_id), std::int32_t(row.race_no));
    return races;
}

std::vector<record_row_ptr> race_rows(system_t& system)
{
    // Ordered by the reading; rows of equal readings keep the order they were added in.
    std::vector<std::pair<std::u16string, record_row_ptr>> ordered;
    std::set<std::int32_t> seen;
    const std::map<std::int32_t, std::int32_t> races = companion_races();
    for (const auto& [valet, record] : data::unpack_valets()) {
        const auto found = races.find(valet);
        const std::int32_t race = found == races.end() ? 0 : found->second;
        if (race != 0 && !seen.insert(race).second)
            continue;
        ordered.emplace_back(reading_of(record_names::units, valet),
                             make_record_row<record_menu_t::active_data_t>(system, valet, record_state::present));
    }
    for (const auto& [race, record] : data::unpack_youriki())
        if (race != 0 && seen.insert(race).second)
            ordered.emplace_back(reading_of(record_names::races, race), make_record_row<record_menu_t::inactive_data_t>(
                                                                   system, race, record_state::known, &record));
    for (const info::racenoinf_t& row : info::raceno_table().rows()) {
        const std::int32_t race = std::int32_t(row.race_no);
        if (listed_race_row(row) && seen.insert(race).second)
            ordered.emplace_back(reading_of(record_names::races, race), make_record_row<record_menu_t::inactive_data_t>(
                                                                   system, race, record_state::placeholder, nullptr));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<record_row_ptr> rows;
    for (auto& [reading, row] : ordered)
        rows.push_back(std::move(row));
    return rows;
}

// A column label over a value column, as "%*s" puts it.
std::string right_aligned(std::string_view label)
{
    constexpr std::size_t column = 8;
    return std::string(column - std::min(column, label.size()), ' ') + std::string(label);
}

} // namespace

std::u16string reading_of(std::int32_t group, std::int32_t id)
{
    return string_cast_t<char16_t, char>::cast(battle::get_bt_text_at(group, id, reading_element).view());
}

record_menu_t::plugin_t::plugin_t(system_t& system, bool races) : system(&system), races(races)
{
    data::normalize_spoofer();
    rows = races ? race_rows(system) : companion_rows(system);
    for (const record_row_ptr& row : rows)
        name_width = std::max(name_width, std::int32_t(std::min<std::size_t>(row->name().view().size(), std::numeric_limits<std::int32_t>::max())));
}

int record_menu_t::plugin_t::list_width()
{
    return int((std::int64_t(name_width) * 20 + 480) / 2);
}

string_t record_menu_t::plugin_t::title()
{
    return battle::get_bt_text(0, races ? record_row::races : record_row::companions);
}

string_t record_menu_t::plugin_t::caption()
{
    const std::string text = right_aligned(battle::get_bt_text_at(0, 277, 3).view()) +
                             right_aligned(battle::get_bt_text(0, 235).view()) +
                             right_aligned(battle::get_bt_text(0, 220).view());
    return string_t(std::string_view(text));
}

void record_menu_t::plugin_t::fill(widget::menu::menu_t& list, itemlike_menu_t& /*menu*/)
{
    for (const record_row_ptr& row : rows)
        add_item_row(list, std::shared_ptr<const itemlike_data_t>(row->clone()));
}

} // namespace orvane::camp
