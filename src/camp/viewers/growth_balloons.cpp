#include "camp/viewers/growth_balloons.h"

#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/status_lines.h"
#include "core/view_rect.h"
#include "data/party/valets.h"
#include "data/record/record_caches.h"
#include "data/rules/derived_passives.h"
#include "data/tables/config_documents.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace orvane::camp {

namespace {

constexpr D3DCOLOR black = 0xFF000000, grey = 0xFFA0A0A0, blue = 0xFF3F7FFF, red = 0xFFFF3F3F;
constexpr std::int32_t youriki_heading = 81, youkon_lead = 221, slot_heading = 227, slot_names = 377;
constexpr std::int32_t youkon_limit_config = 180, youkon_limit_default = 50;
constexpr double youriki_x = 192, youriki_y = 432, youkon_x = 192, youkon_y = 396;

bool is_listed_rank(const info::master_entry_t& entry)
{
    return entry.lo == info::master_entry_t::rank_entry && entry.hi >= 1 && entry.hi <= 9;
}

balloon_cell_t threshold_cell(std::int32_t rank)
{
    const std::int32_t threshold = data::youriki_rank_threshold(rank);
    return threshold != 0 ? number_cell(threshold) : empty_cell();
}

int heading_height(const balloon_table_t& table)
{
    return table.line_height * 5 / 4;
}

std::string slot_heading_text(std::int32_t slot)
{
    const std::string name = table_text(0, slot_names + slot);
    return filled_text(slot_heading, {std::string_view(name)});
}

std::string youkon_line(std::int32_t slot, std::int32_t count)
{
    return table_text(1, data::youkon_line_passive_id(int(slot), count), 1);
}

std::int32_t youkon_limit()
{
    return std::max(0, data::config_int(youkon_limit_config, youkon_limit_default));
}

std::unique_ptr<balloon_table_t> new_table()
{
    const double scale = core::view_scale();
    auto table = std::make_unique<balloon_table_t>(scale, nullptr);
    table->font = balloon_table_t::make_font(table->font_size, table.get());
    return table;
}

} // namespace

void add_youriki_rows(balloon_table_t& table, std::int32_t valet, std::int32_t change)
{
    const data::valet_record_t& record = data::valet_record(valet);
    table.add_heading(heading_height(table), table_text(0, youriki_heading));
    const std::int32_t limit = data::valet_youriki_rank_limit(record.unit_id);
    const std::int32_t highest = data::valet_level_cap();
    if (change == 0) {
        for (const status_line_t& line : format_status_lines(record, highest, limit, grey_tag))
            if (is_listed_rank(*line.entry))
                table.add_row(table.line_height, black, line.text, threshold_cell(line.entry->hi));
        return;
    }
    const std::int32_t target = data::valet_youriki_rank(record.unit_id) + change;
    std::map<std::int32_t, std::string> brought;
    for (const status_line_t& line : format_status_lines(record, highest, target, gain_tag))
        if (line.available && is_listed_rank(*line.entry))
            brought[line.entry->hi] = line.text;
    for (const status_line_t& line : format_status_lines(record, highest, limit, grey_tag)) {
        if (!is_listed_rank(*line.entry))
            continue;
        const std::int32_t rank = line.entry->hi;
        const auto found = brought.find(rank);
        const std::string text = found != brought.end() ? found->second
                                 : target < rank        ? grey_tag + line.text
                                                        : line.text;
        table.add_row(table.line_height, black, text, threshold_cell(rank));
    }
}

void add_youkon_rows(balloon_table_t& table, std::int32_t valet, std::int32_t slot, const std::int32_t* changes,
                     std::int32_t change)
{
    const std::string lead = table_text(0, youkon_lead);
    const std::int32_t limit = youkon_limit();
    if (slot >= 1 && slot <= 3) {
        table.add_heading(heading_height(table), slot_heading_text(slot));
        const std::int32_t total = data::valet_youkon(valet, slot) + (changes ? changes[slot] : 0);
        for (std::int32_t i = 1; i <= limit; ++i) {
            const std::string line = youkon_line(slot, i);
            if (!line.empty())
                table.add_count_row(table.line_height, i <= total ? black : grey, lead, line, i);
        }
        if (change > 0) {
            const auto last_black = std::find_if(table.rows.rbegin(), table.rows.rend(),
                                                 [](const balloon_row_t& row) { return row.colour == black; });
            if (last_black != table.rows.rend())
                last_black->colour = blue;
        } else if (change < 0) {
            const auto first_grey = std::find_if(table.rows.begin(), table.rows.end(),
                                                 [](const balloon_row_t& row) { return row.colour == grey; });
            if (first_grey != table.rows.end())
                first_grey->colour = red;
        }
        return;
    }
    for (std::int32_t j = 1; j <= 3; ++j) {
        const std::int32_t current = data::valet_youkon(valet, j);
        const std::int32_t pending = changes ? changes[j] : 0;
        const std::int32_t after = current + pending;
        // A count past the configured total draws the total's lines.
        const std::int32_t upper = std::min(pending < 0 ? current : after, limit);
        bool headed = false;
        for (std::int32_t i = 1; i <= upper; ++i) {
            const std::string line = youkon_line(j, i);
            if (line.empty())
                continue;
            if (!headed) {
                headed = true;
                if (!table.rows.empty())
                    table.rows.back().height += 2 * table.line_height / 5;
                table.add_heading(heading_height(table), slot_heading_text(j));
            }
            table.add_count_row(table.line_height, current < i ? blue : after < i ? red : black, lead, line, i);
        }
    }
}

std::shared_ptr<void> show_youriki_balloon(std::int32_t valet, std::int32_t change)
{
    if (valet == 0 || !data::find_valet(valet))
        return {};
    std::unique_ptr<balloon_table_t> table = new_table();
    if (!table->font)
        return {};
    add_youriki_rows(*table, valet, change);
    table->measure();
    return make_balloon(std::move(table), balloon_anchor(youriki_x, youriki_y));
}

std::shared_ptr<void> show_youkon_balloon(std::int32_t valet, std::int32_t slot, const std::int32_t* changes,
                                          std::int32_t change)
{
    std::unique_ptr<balloon_table_t> table = new_table();
    if (!table->font)
        return {};
    add_youkon_rows(*table, valet, slot, changes, change);
    table->measure();
    return make_balloon(std::move(table), balloon_anchor(youkon_x, youkon_y));
}

} // namespace orvane::camp
