#include "camp/viewers/status_lines.h"

#include "camp/viewers/balloon_texts.h"
#include "data/party/valets.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"
#include "data/tables/row_read.h"

#include <algorithm>

namespace orvane::camp {

namespace {

constexpr std::int32_t locked_text = 157, join_text = 29, hidden_kind_text = 412, kind21_text = 413;
constexpr std::int32_t subject_kind = 2, kind19 = 19, kind21 = 21;
constexpr std::int16_t last_listed_rank = 9;

bool is_low_rank_entry(const info::master_entry_t& entry)
{
    return entry.lo == info::master_entry_t::rank_entry && entry.hi <= last_listed_rank;
}

template <typename T>
void sort_unique(std::vector<T>& items)
{
    std::sort(items.begin(), items.end());
    items.erase(std::unique(items.begin(), items.end()), items.end());
}

// A set skill's name followed by the passives its unit's rows bring, marking their sources seen.
std::string set_line(const std::string& name, const data::valet_record_t& valet,
                     const std::vector<const info::master_entry_t*>& list, std::set<std::int32_t>& seen)
{
    std::vector<std::int32_t> subjects;
    std::vector<std::string> texts, shortened;
    const bool at_sign = !name.empty() && name.front() == '@';
    for (const info::passiveinf_t& row : info::passive_rows(valet.unit_id)) {
        if (is_hidden_passive(list, row))
            continue;
        if (row.kind == subject_kind) {
            if (row.param != 0)
                subjects.push_back(row.param);
        } else if (row.kind == kind19) {
            texts.push_back(table_text(0, hidden_kind_text));
        } else if (row.kind == kind21) {
            texts.push_back(table_text(0, kind21_text));
        } else {
            std::string text = row.source_id != 0 && !seen.contains(row.source_id)
                                   ? table_text(1, row.source_id, 3)
                                   : std::string();
            if (text.empty())
                continue;
            if (at_sign)
                shortened.push_back(text.substr(1));
            else
                texts.push_back(std::move(text));
        }
        seen.insert(row.inverted() ? 0 : row.source_id);
    }
    if (subjects.empty() && texts.empty() && shortened.empty())
        return name;
    sort_unique(subjects);
    sort_unique(texts);
    sort_unique(shortened);
    const std::string separator = table_text(0, join_text, 1);
    std::string joined;
    const auto add = [&](const std::string& item) {
        if (!joined.empty())
            joined += separator;
        joined += item;
    };
    for (const std::int32_t subject : subjects)
        add(table_text(1, subject));
    for (const std::string& text : texts)
        add(text);
    for (const std::string& text : shortened)
        add(text);
    return name + "(" + joined + ")";
}

} // namespace

std::int8_t skill_set_byte(const info::skillinf_t& row)
{
    return rd_i8(&row, 78);
}

std::set<std::int32_t> master_entry_ids(const data::valet_record_t& valet, std::int32_t level, std::int32_t rank)
{
    std::set<std::int32_t> ids;
    for (const info::master_entry_t* entry : info::master_entries_in_range(valet.unit_id, level, rank))
        ids.insert(entry->skill_id);
    return ids;
}

bool is_hidden_passive(const std::vector<const info::master_entry_t*>& list, const info::passiveinf_t& row)
{
    if (row.source_id == 0)
        return false;
    const auto found = std::find_if(list.begin(), list.end(), [&](const info::master_entry_t* entry) {
        return entry->skill_id == row.source_id;
    });
    if (row.inverted())
        return found != list.end();
    // The row shows when its passive is held from level 1.
    return found == list.end() || (*found)->lo == info::master_entry_t::rank_entry || (*found)->lo > 1;
}

std::vector<status_line_t> format_status_lines(const data::valet_record_t& valet, std::int32_t level,
                                               std::int32_t rank, const std::string& tag)
{
    const std::int32_t unit = valet.unit_id;
    const std::int32_t limit = data::valet_youriki_rank_limit(unit);
    const std::int32_t current = unit != 0 ? data::valet_youriki_rank(unit) : 0;
    const std::set<std::int32_t> held_now = master_entry_ids(valet, valet.level.level, current);
    const std::set<std::int32_t> held_then = master_entry_ids(valet, level, rank);
    std::set<std::int32_t> seen;
    const std::vector<const info::master_entry_t*> list =
        info::master_entries_in_range(unit, data::valet_level_cap(), limit);
    std::vector<status_line_t> lines;
    for (const info::master_entry_t* entry : list) {
        if (seen.contains(entry->skill_id) && !is_low_rank_entry(*entry))
            continue;
        if (!held_then.contains(entry->skill_id)) {
            lines.push_back({false, entry, table_text(0, locked_text)});
            continue;
        }
        std::string text = table_text(1, entry->skill_id);
        const info::skillinf_t* skill = info::find_skillinf_by_key(entry->skill_id);
        if (skill && skill_set_byte(*skill) < 0)
            text = set_line(text, valet, list, seen);
        if (!held_now.contains(entry->skill_id))
            text = tag + text;
        lines.push_back({true, entry, std::move(text)});
    }
    return lines;
}

} // namespace orvane::camp
