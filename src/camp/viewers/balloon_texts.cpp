#include "camp/viewers/balloon_texts.h"

#include "battle/text/bt_text.h"
#include "camp/viewers/passive_lines.h"
#include "data/rules/passives.h"
#include "data/tables/lookups.h"
#include "foundation/log/log.h"
#include "foundation/text/rc_string.h"
#include "foundation/text/string_cast.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <vector>

namespace orvane::camp {

namespace {

constexpr std::int32_t element_kind = 5;
constexpr std::int32_t field_set = 0x8, field_rate = 0x4, field_parameter = 0x3;

std::string with_sign(std::int32_t value)
{
    return (value >= 0 ? "+" : "") + std::to_string(value);
}

// Effect strengths are shown in percent: x 100 rounded half away from zero, as a float. `raw`
// shows the rounded value / 100 without the percent text. No number counts as 1.
std::string effect_number(float value, bool raw)
{
    const float shown = std::isnan(value) ? 100.0f : std::round(value * 100.0f);
    std::ostringstream out;
    if (raw)
        out << shown / 100.0f;
    else
        out << shown << table_text(0, 13);
    return out.str();
}

struct effect_label_t {
    std::int32_t text = 0; // 0: no label
    const char* tag = "";
    bool number_always = false;
};

effect_label_t effect_label(const info::skillinf_t& row)
{
    const std::uint8_t a = row.param_byte(0), b = row.param_byte(1);
    if (row.effect_kind == 2) {
        if ((b & 0x08) || (a & 0x30))
            return {};
        if (b & 0x10)
            return {371, other_effect_tag, false};
        if (a & 0x04)
            return {376, other_effect_tag, false};
        if (a & 0x08)
            return {377, other_effect_tag, false};
        if (a & 0x02)
            return {380, recovery_tag, true};
        return {378, damage_tag, false};
    }
    if (row.effect_kind == 3) {
        switch (row.values[1]) {
        case 1: return {377, other_effect_tag, false};
        case 2: return {378, damage_tag, false};
        case 3: return {379, other_effect_tag, false};
        case 4: return {380, recovery_tag, true};
        default: return {};
        }
    }
    return {};
}

} // namespace

std::wstring wide_text(const std::string& text)
{
    const std::u16string widened = string_cast_t<char16_t, char>::cast(text);
    return {widened.begin(), widened.end()};
}

std::string narrow_text(const std::wstring& text)
{
    std::u16string narrowed;
    narrowed.reserve(text.size());
    for (const wchar_t c : text)
        narrowed.push_back(static_cast<char16_t>(c));
    return std::string(string_cast_t<char, char16_t>::cast(narrowed).view());
}

std::string table_text(std::int32_t group, std::int32_t id, std::uint32_t index)
{
    return std::string((index == 0 ? battle::get_bt_text(group, id) : battle::get_bt_text_at(group, id, index)).view());
}

std::string filled_text(std::int32_t id, std::initializer_list<battle::template_arg_t> args)
{
    return battle::fill_text_template(battle::get_bt_text(0, id).view(), std::span(args.begin(), args.size()));
}

std::uint32_t modifier_word(const info::unitinf_t& row)
{
    return std::uint32_t(row.growth_or_uses);
}

float modifier_amount(const info::unitinf_t& row, int field)
{
    return row.coefficients[field];
}

float kind6_value(const info::unitinf_t& row)
{
    return row.exp_value;
}

element_sums_t element_sums(const data::item_t& slot)
{
    element_sums_t sums{};
    const data::derived_passive_map_t entries = data::derived_passive_map_t::select(slot, 0, 1);
    data::filter_passives(element_kind, entries, element_sum_predicate(sums));
    return sums;
}

std::string modifier_text(const data::item_t& slot)
{
    std::string text;
    if (slot.row) {
        std::array<float, 4> flat{}, rate{};
        const std::uint32_t word = modifier_word(*slot.row);
        for (int field = 0; field < 4; ++field) {
            const std::uint32_t bits = (word >> (4 * field)) & 0xF;
            if (!(bits & field_set))
                continue;
            (bits & field_rate ? rate : flat)[bits & field_parameter] += modifier_amount(*slot.row, field);
        }
        for (std::int32_t parameter = 0; parameter < 4; ++parameter) {
            const auto flat_value = std::int32_t(flat[std::size_t(parameter)]);
            const auto percent = std::int32_t(rate[std::size_t(parameter)] * 100.0f);
            if (flat_value == 0 && percent == 0)
                continue;
            text += table_text(0, 377 + parameter);
            if (percent != 0)
                text += with_sign(percent) + "%";
            if (flat_value != 0)
                text += with_sign(flat_value);
            text += " ";
        }
    }
    const element_sums_t sums = element_sums(slot);
    const bool any = sums[0] != 0 || sums[1] != 0 || sums[2] != 0;
    if (!any)
        return text;
    if (!text.empty() && sums[0] == sums[1] && sums[1] == sums[2])
        return text + table_text(3, 0) + table_text(3, 1) + table_text(3, 2) + table_text(0, 294) +
               with_sign(sums[0]) + "% ";
    for (std::int32_t subject = 0; subject < 3; ++subject)
        if (const std::int32_t sum = sums[std::size_t(subject)]; sum != 0)
            text += table_text(3, subject) + table_text(0, 294) + with_sign(sum) + "% ";
    return text;
}

std::string shortcut_slots_text(const data::shortcut_t& key, std::int32_t member, const data::shortcuts_t& shortcuts)
{
    if (key.id == 0 || (member != 10 && member != 20))
        return {};
    const std::size_t first = member == 10 ? 0 : 10;
    std::string list;
    for (std::size_t number = 1; number <= 10; ++number) {
        const data::shortcut_t& slot = shortcuts[first + number - 1];
        if (slot.id != key.id || slot.sub != key.sub)
            continue;
        if (!list.empty())
            list += ", ";
        list += std::to_string(number % 10);
    }
    return list.empty() ? std::string() : filled_text(196, {std::string_view(list)});
}

std::string effect_text(const info::skillinf_t& row, bool plain)
{
    const effect_label_t label = effect_label(row);
    if (label.text == 0)
        return {};
    const float nan = std::nanf("");
    const float p = plain ? nan : row.reals[0], q = plain ? nan : row.reals[1], r = plain ? 0.0f : row.reals[2];
    const bool raw = row.param_byte(2) & 0x80;
    std::ostringstream out;
    const bool bracket = !std::isnan(r) && r != 1.0f;
    if (bracket)
        out << "(";
    if (row.param_byte(2) & 0x04)
        out << extra_marker_tag << table_text(0, 375) << colour_end << table_text(0, 11);
    if (std::isnan(p) || p != 0.0f) {
        out << label.tag << table_text(0, label.text) << colour_end;
        const bool p_is_one = std::isnan(p) || p == 1.0f;
        if (label.number_always || !p_is_one || q == 0.0f)
            out << table_text(0, 11) << effect_number(p, raw);
    }
    if (q > 0.0f)
        out << table_text(0, 9) << q;
    else if (q < 0.0f)
        out << table_text(0, 10) << -q;
    if (bracket)
        out << ")" << table_text(0, 11) << effect_number(r, raw);
    return out.str();
}

pattern_blanker_t::pattern_blanker_t(const std::string& pattern)
{
    // An empty pattern would match between every two characters.
    if (pattern.empty())
        return;
    try {
        expression_.emplace(wide_text(pattern));
    } catch (const std::regex_error& error) {
        log_printf("camp balloon: the blank pattern does not compile (%s); texts stay as they are", error.what());
    }
}

std::string pattern_blanker_t::blank(const std::string& text) const
{
    if (!expression_)
        return text;
    return narrow_text(std::regex_replace(wide_text(text), *expression_, L" "));
}

std::string blank_pattern(const std::string& text)
{
    // Compiled once per pattern text: the table is read again after a game-data reset.
    static std::string pattern;
    static std::optional<pattern_blanker_t> blanker;
    std::string current = table_text(0, 246);
    if (!blanker || current != pattern) {
        pattern = std::move(current);
        blanker.emplace(pattern);
    }
    return blanker->blank(text);
}

} // namespace orvane::camp
