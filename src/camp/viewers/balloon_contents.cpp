// The help balloon's item and skill contents.
#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/passive_lines.h"
#include "data/party/camp_io.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/text/string_cast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::camp {

namespace {

constexpr std::int32_t condition_item = 0x21000063;
constexpr std::int32_t every_condition = 0x24000014;
constexpr std::int32_t level_skills_first = 0x13000000, level_skills_last = 0x13FFFFFF;
constexpr std::int32_t other_skill_kind = 84;
constexpr std::int32_t condition_effect_kind = 4;
constexpr data::name_format_t heading_format{0, 5, 10, 3, 8, 0, 0, 0};
constexpr std::int32_t value_line = 13, body_line = 5, effect_indent = 89, line_step = 4;

string_t text_of(const std::string& text)
{
    return string_t(std::string_view(text));
}

std::string narrow_name(const std::u16string& text)
{
    return std::string(string_cast_t<char, char16_t>::cast(text).view());
}

// Truncates toward zero into the int range (damaged tables may hold anything).
std::int32_t clamped_int(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::int32_t(std::clamp(std::trunc(value), double(std::numeric_limits<std::int32_t>::min()),
                                   double(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

std::string balloon_viewer_t::shortcut_note(const data::shortcut_t& key) const
{
    if (!system || !system->io_ptr)
        return {};
    return shortcut_slots_text(key, system->io_ptr->current_member(), data::unpack_shortcuts());
}

std::int32_t balloon_viewer_t::add_value_lines(const content_t& content, const data::item_t& slot, std::int32_t compare)
{
    const std::int32_t kind = slot.kind();
    if (kind == 7 || kind == 8) {
        const stat_block_t member = system && system->io_ptr ? system->io_ptr->get_base_params() : stat_block_t{};
        const std::array<double, 4> stats = slot.stat_breakdown(member);
        const std::int32_t bonus = clamped_int(stats[0]);
        const std::int32_t base = clamped_int(stats[1] + stats[3]);
        std::int32_t label = kind == 8 ? 292 : 291;
        if (kind == 7 && (slot.row->class_or_limit & 0x10))
            label = 293;
        std::string line = table_text(0, label);
        const std::int32_t total = clamped_int(double(base) + double(bonus));
        if (compare == 0) {
            const std::string sign = bonus < 0 ? "-" : "+";
            line += filled_text(289, {total, base, std::string_view(sign), clamped_int(std::abs(double(bonus)))});
        } else {
            const std::string_view tag = compare < 0 ? loss_tag : gain_tag;
            line += filled_text(290, {tag, clamped_int(double(total) + compare), base, bonus, tag, compare});
        }
        return add_text(content, value_line, text_of(line + modifier_text(slot)), true, false, 2);
    }
    if (kind == 6)
        return add_text(content, value_line,
                        text_of(table_text(0, 291) + std::to_string(clamped_int(kind6_value(*slot.row)))), true, false, 2);
    if (slot.is_equipment())
        return add_text(content, value_line, text_of(modifier_text(slot) + " "), true, false, 2);
    return value_line;
}

void balloon_viewer_t::add_effect_lines(const content_t& content, const info::skillinf_t& row, bool plain)
{
    std::string pending;
    std::int32_t count = 0, line = 1;
    const auto flush = [&] {
        if (pending.empty())
            return;
        const std::string text = count == 1 ? pending : "(" + pending + ")x" + std::to_string(count);
        add_right_text(content, line, text_of(text), effect_indent);
        line += line_step;
    };
    const auto take = [&](const info::skillinf_t& effect, std::int32_t step) {
        std::string text = effect_text(effect, plain);
        if (text.empty())
            return;
        if (text == pending) {
            count += step;
            return;
        }
        flush();
        pending = std::move(text);
        count = step;
    };
    for (const info::skillinf_t& effect : info::skill_rows(row.id)) {
        if (effect.effect_kind != other_skill_kind) {
            take(effect, std::int8_t(effect.param_byte(3)) < 0 ? 2 : 1);
            continue;
        }
        // Rows of the skill it names stand in its place; they do not stand for others in turn.
        for (const info::skillinf_t& named : info::skill_rows(effect.param))
            if (named.effect_kind != other_skill_kind)
                take(named, 1);
    }
    flush();
}

std::shared_ptr<void> balloon_viewer_t::show_passives(const data::item_t& slot, std::int32_t compare)
{
    const content_t content = begin();
    const bool identified = slot.id != 0 && slot.is_identified();
    std::string heading = narrow_name(slot.compose_name(heading_format));
    if (identified) {
        const std::string short_name = narrow_name(slot.short_name());
        if (!short_name.empty())
            heading += filled_text(197, {std::string_view(short_name)});
        // Items carry no serial of their own: the shortcut record keys them by id alone.
        heading += shortcut_note(data::shortcut_t{std::uint32_t(slot.id), 0});
    }
    add_text(content, 1, text_of(heading), true, false, 0);
    if (!identified || !slot.row)
        return content.handle;
    std::string body = narrow_name(slot.description());
    if (body.empty())
        body = table_text(1, slot.id, 1);
    add_text(content, body_line, text_of(body), true, false, 2);
    if (slot.kind() == 10)
        if (const info::skillinf_t* skill = info::find_skillinf_by_key(slot.id))
            add_effect_lines(content, *skill, false);
    const std::int32_t line = add_value_lines(content, slot, compare);
    if (!slot.is_equipment()) {
        const std::int32_t stack = slot.row->class_or_limit;
        if (stack > 1)
            add_text(content, line, text_of(filled_text(slot.row->graphic_id == special_item ? 288 : 287, {stack})), true,
                     false, 2);
        return content.handle;
    }
    if (const std::string names = passive_name_line(passive_names(slot)); !names.empty())
        add_text(content, line, text_of(names), true, false, 2);
    return content.handle;
}

std::shared_ptr<void> balloon_viewer_t::show_item_text(std::int32_t id, const data::item_t& slot)
{
    const content_t content = begin();
    add_text(content, 1, battle::get_bt_text(0, id), true, false, 0);
    add_text(content, body_line, battle::get_bt_text_at(0, id, 1), true, false, 0);
    const std::int32_t kind = slot.kind();
    if (id < 112 || id > 114 || slot.id == 0 || !slot.is_identified() || kind < 6 || kind > 11)
        return content.handle;
    const auto add_note = [&](std::int32_t line, const std::string& text) {
        add_text(content, line, text_of(blank_pattern(text)), true, false, 2);
    };
    if (kind == 6 || kind == 7) {
        add_value_lines(content, slot, 0);
    } else if (kind == 8) {
        add_value_lines(content, slot, 0);
        add_note(17, table_text(0, 150));
    } else if (kind == 9) {
        add_note(value_line, table_text(0, 151));
    } else if (slot.row->graphic_id == condition_item) {
        const info::skillinf_t* skill = info::find_skillinf_by_key(slot.id);
        if (skill && skill->effect_kind == condition_effect_kind) {
            const std::int32_t condition = skill->param;
            const std::string name = table_text(1, condition);
            if (condition == every_condition)
                add_note(value_line, table_text(0, 154));
            else if (!name.empty())
                add_note(value_line, filled_text(153, {std::string_view(name)}));
        }
    } else if (kind == 10 && slot.row->graphic_id == special_item) {
        add_note(value_line, table_text(0, 152));
    } else if (slot.row->is_21000060() || slot.row->is_21000061()) {
        add_note(value_line, narrow_name(slot.item_text()));
    }
    return content.handle;
}

std::shared_ptr<void> balloon_viewer_t::show_skill(std::int32_t id, const data::shortcut_t& key,
                                                   const info::skillinf_t* row)
{
    const content_t content = begin();
    const std::string short_name = table_text(1, id, 2);
    const std::string suffix = short_name.empty() ? std::string() : filled_text(197, {std::string_view(short_name)});
    const std::string name = table_text(1, id);
    if (id < level_skills_first || id > level_skills_last) {
        add_text(content, 1, text_of(name + suffix + shortcut_note(key)), true, false, 0);
    } else {
        add_text(content, 1, text_of(name + suffix), true, false, 0);
        for (const info::passiveinf_t& entry : info::passive_rows(info::passiveinf_t::level_passives_id)) {
            if (entry.kind != info::passiveinf_t::level_passive_kind || entry.param != id)
                continue;
            const std::int32_t source = entry.ivalue[2];
            const std::string source_name = source == 0 ? table_text(0, 274) : table_text(1, source);
            add_text(content, 1, text_of(filled_text(198, {std::string_view(source_name)})), true, false, 40);
            break;
        }
    }
    const std::int32_t line = add_text(content, body_line, battle::get_bt_text_at(1, id, 1), true, false, 2);
    if (row)
        add_effect_lines(content, *row, row->effect_kind == 2 && (row->param_byte(0) & 0x40));
    const std::string note = system && system->io_ptr ? system->io_ptr->skill_note(id, row) : std::string();
    if (!note.empty())
        add_text(content, line, text_of(note), true, false, 2);
    return content.handle;
}

} // namespace orvane::camp
