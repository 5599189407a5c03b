#include "camp/viewers/passive_lines.h"

#include "camp/viewers/balloon_texts.h"

#include <cmath>
#include <cstdio>
#include <regex>

namespace orvane::camp {

namespace {

constexpr std::int32_t every_subject = std::int32_t(0x80000000u);

// The fields of a passive row as these names read them.
std::int32_t key(const info::passiveinf_t& row) { return row.param; }
std::int32_t amount(const info::passiveinf_t& row) { return row.ivalue[0]; }
std::int32_t target_flag(const info::passiveinf_t& row) { return row.ivalue[1]; }
float first_value(const info::passiveinf_t& row) { return row.fvalue[0]; }
float second_value(const info::passiveinf_t& row) { return row.fvalue[1]; }

// Subject ids of the conditions and the texts naming them, in the line's order.
constexpr std::pair<std::int32_t, std::int32_t> condition_texts[] = {
    {0x24000014, 347}, {0x24000001, 348}, {0x24000002, 349}, {0x24000003, 350},
    {0x24000004, 351}, {0x24000006, 352}, {0x24000005, 353}, {0x24000008, 354},
    {0x2400000B, 355}, {0x2400000D, 356}, {0x2400000F, 357},
};

// Kinds the line names once, whatever their rows hold, with their texts (in order).
constexpr std::pair<std::int32_t, std::int32_t> presence_texts[] = {
    {12, 313}, {16, 311}, {65, 310}, {14, 312}, {107, 309},
};

const std::wregex& colour_tags()
{
    static const std::wregex expression(LR"(\[[^\]]+\])");
    return expression;
}

std::string percent_text(std::int32_t percent, std::int32_t points)
{
    char text[32];
    if (points == 0)
        std::snprintf(text, sizeof text, "%d%%", percent);
    else
        std::snprintf(text, sizeof text, "%d%%%-d", percent, points);
    return text;
}

// A format of a gain and one of a loss, each filled with the name.
void add_signed(name_tally_t& names, float x, float y, std::int32_t gain, std::int32_t loss, const std::string& name)
{
    if (x > 0.0f || y > 0.0f)
        tally_name(names, filled_text(gain, {std::string_view(name)}));
    if (x < 0.0f || y < 0.0f)
        tally_name(names, filled_text(loss, {std::string_view(name)}));
}

void add_rate(name_tally_t& names, const info::passiveinf_t& row)
{
    if (key(row) != 1)
        return;
    const auto percent = std::int32_t(std::round(second_value(row) * 100.0f));
    const auto points = std::int32_t(std::round(first_value(row)));
    std::string raise, lower;
    if (percent > 0)
        raise = percent_text(percent, points);
    else if (percent < 0)
        lower = percent_text(-percent, -points);
    else if (points > 0)
        raise = percent_text(points, 0);
    else if (points < 0)
        lower = percent_text(-points, 0);
    if (!raise.empty())
        tally_name(names, filled_text(317, {std::string_view(raise)}));
    if (!lower.empty())
        tally_name(names, filled_text(318, {std::string_view(lower)}));
}

void add_named_change(name_tally_t& names, const info::passiveinf_t& row, std::int32_t gain, std::int32_t loss)
{
    if (second_value(row) == 0.0f)
        return;
    const std::string name = key(row) == every_subject ? table_text(0, 295) : table_text(1, key(row));
    if (!name.empty())
        tally_name(names, filled_text(second_value(row) > 0.0f ? gain : loss, {std::string_view(name)}));
}

void add_row_names(name_tally_t& names, std::int32_t kind, const info::passiveinf_t& row)
{
    const float x = first_value(row), y = second_value(row);
    switch (kind) {
    case 8: add_rate(names, row); break;
    case 97:
        add_signed(names, x, y, 317, 318, key(row) == 1 ? table_text(1, special_item) : table_text(0, 299));
        break;
    case 9:
        if (y > 0.0f)
            tally_name(names, table_text(0, 319));
        else if (y < 0.0f)
            tally_name(names, table_text(0, 320));
        break;
    case 63: add_named_change(names, row, 321, 322); break;
    case 72: add_named_change(names, row, 323, 324); break;
    case 115:
        add_signed(names, x, y, 329, 330, target_flag(row) == 1 ? table_text(1, special_item) : std::string());
        break;
    case 10:
        if (amount(row) > 0)
            tally_name(names, table_text(0, 315));
        else if (amount(row) < 0)
            tally_name(names, table_text(0, 316));
        break;
    case 15:
        if (x > 0.0f)
            tally_name(names, table_text(0, 314));
        break;
    case 105:
        if (x != 0.0f)
            tally_name(names, filled_text(x > 0.0f ? 327 : 328, {std::string_view(table_text(0, 296))}));
        if (y != 0.0f)
            tally_name(names, filled_text(y > 0.0f ? 327 : 328, {std::string_view(table_text(0, 297))}));
        break;
    case 13:
        if (x < 0.0f)
            tally_name(names, table_text(0, 325));
        else if (x > 0.0f)
            tally_name(names, table_text(0, 326));
        break;
    case 79:
        if ((x > 0.0f && y <= 0.0f) || (x >= 0.0f && y < 0.0f))
            tally_name(names, table_text(0, 334));
        break;
    default: break;
    }
}

bool has_kind(const data::derived_passive_map_t& entries, std::int32_t kind)
{
    const auto [first, last] = entries.equal_range(kind);
    for (auto entry = first; entry != last; ++entry)
        if (entry->second.first.row)
            return true;
    return false;
}

} // namespace

void tally_name(name_tally_t& names, const std::string& name)
{
    if (name.empty())
        return;
    for (auto& [known, count] : names)
        if (known == name) {
            ++count;
            return;
        }
    names.emplace_back(name, 1);
}

data::passive_test_t every_row_predicate(name_tally_t& names, std::int32_t text_id)
{
    return [&names, text_id](const info::passiveinf_t&) {
        tally_name(names, table_text(0, text_id));
        return false;
    };
}

data::passive_test_t condition_predicate(name_tally_t& names, std::int32_t subject, std::int32_t amount_wanted,
                                         std::int32_t text_id, std::uint32_t index)
{
    return [&names, subject, amount_wanted, text_id, index](const info::passiveinf_t& row) {
        if (key(row) != subject)
            return false;
        const std::string text = table_text(0, text_id, index);
        if (amount_wanted == 0) {
            tally_name(names, text);
            return false;
        }
        const wchar_t* tag = amount_wanted >= 1 ? L"[0000ff]" : L"[ff0000]";
        tally_name(names, narrow_text(std::regex_replace(wide_text(text), colour_tags(), tag)));
        return false;
    };
}

data::passive_test_t kind_predicate(name_tally_t& names, std::int32_t kind)
{
    return [&names, kind](const info::passiveinf_t& row) {
        add_row_names(names, kind, row);
        return false;
    };
}

data::passive_test_t element_sum_predicate(std::array<std::int32_t, 3>& sums)
{
    return [&sums](const info::passiveinf_t& row) {
        if (amount(row) == 1 && key(row) >= 0 && key(row) < 3)
            sums[std::size_t(key(row))] += std::int32_t(second_value(row) * 100.0f);
        return false;
    };
}

name_tally_t passive_names(const data::item_t& slot)
{
    name_tally_t names;
    const data::derived_passive_map_t entries = data::derived_passive_map_t::select(slot, 0, 1);
    const auto each_row = [&](std::int32_t kind, const data::passive_test_t& predicate) {
        data::filter_passives(kind, entries, predicate);
    };
    const auto once = [&](std::int32_t kind, std::int32_t text_id) {
        if (has_kind(entries, kind))
            tally_name(names, table_text(0, text_id));
    };
    each_row(21, every_row_predicate(names, 306));
    for (const auto& [subject, text_id] : condition_texts)
        each_row(2, condition_predicate(names, subject, 0, text_id, 7));
    for (const auto& [subject, text_id] : condition_texts)
        each_row(62, condition_predicate(names, subject, -1, text_id, 7));
    for (const auto& [subject, text_id] : condition_texts)
        each_row(3, condition_predicate(names, subject, 0, text_id, 12));
    once(19, 303);
    each_row(57, [&](const info::passiveinf_t& row) {
        const std::string subject = table_text(1, key(row));
        if ((first_value(row) > 0.0f || second_value(row) > 0.0f) && !subject.empty())
            tally_name(names, filled_text(304, {std::string_view(subject)}));
        return false;
    });
    once(64, 335);
    once(20, 305);
    once(82, 336);
    for (const std::int32_t kind : {8, 97, 9, 63, 72, 115, 10, 15, 105, 13, 79})
        each_row(kind, kind_predicate(names, kind));
    for (const auto& [kind, text_id] : presence_texts)
        once(kind, text_id);
    if (slot.row && (slot.row->flags68 & 0x04))
        tally_name(names, table_text(0, 302));
    if ((slot.flags & data::item_worn_cursed) == data::item_worn_cursed)
        tally_name(names, table_text(0, 308));
    return names;
}

std::string passive_name_line(const name_tally_t& names)
{
    std::string line;
    for (const auto& [name, count] : names)
        for (std::int32_t i = 0; i < count; ++i)
            line += table_text(0, line.empty() ? 300 : 301) + name;
    return line;
}

} // namespace orvane::camp
