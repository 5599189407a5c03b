// The help balloon's companion status: name and shortcut slots, resistances, youkon total,
// youriki, levels, statistics with a pending change's preview, and the passive list.
#include "camp/viewers/valet_status.h"

#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/status_lines.h"
#include "camp/viewers/unit_figure.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "script/script_variables.h"
#include "ui/widget/user_icon_font.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace orvane::camp {

namespace {

constexpr char label_tag[] = "[3f7f3f]";
constexpr std::uint32_t resistance_icons = 0x2400002E;
constexpr std::int32_t condition_kind = 3, element_kind = 5, remark_kind = 138;
constexpr std::int32_t arrow_text = 20, hidden_value_text = 31;
constexpr std::int32_t youkon_limit_config = 180, youkon_limit_default = 50;
constexpr std::int32_t rank_limit_config = 190;
constexpr std::int32_t underline_level = 1, underline_youkon = 2, underline_youriki = 3;
constexpr float underline_width = 2.5f;

using entries_t = std::vector<const info::master_entry_t*>;
using resistances_t = std::map<std::int32_t, std::pair<float, float>>;

string_t text_of(const std::string& text)
{
    return string_t(std::string_view(text));
}

std::string number(std::int32_t value)
{
    return std::to_string(value);
}

const char* change_tag(bool gain)
{
    return gain ? gain_tag : loss_tag;
}

// The strongest gain and the deepest loss per subject of the unit's rows of one kind.
resistances_t resistances(std::int32_t unit, std::int32_t kind)
{
    resistances_t table;
    for (const info::passiveinf_t& row : info::passive_rows(unit)) {
        if (row.kind != kind)
            continue;
        auto& [pos, neg] = table[row.param];
        const float y = row.fvalue[1];
        if (y > pos && y > 0)
            pos = y;
        if (y < neg && y < 0)
            neg = y;
    }
    return table;
}

std::pair<float, float> resistance_of(const resistances_t& table, std::int32_t subject)
{
    const auto found = table.find(subject);
    return found != table.end() ? found->second : std::pair<float, float>{};
}

// Restores the record's four youkon values on every way out.
class youkon_guard_t {
public:
    explicit youkon_guard_t(data::valet_record_t& valet) : valet_(valet), saved_(valet.youkon) {}
    ~youkon_guard_t() { valet_.youkon = saved_; }
    youkon_guard_t(const youkon_guard_t&) = delete;
    youkon_guard_t& operator=(const youkon_guard_t&) = delete;

private:
    data::valet_record_t& valet_;
    std::array<std::int32_t, 4> saved_;
};

std::int32_t truncated(double value)
{
    return std::int32_t(std::trunc(value));
}

std::array<std::int32_t, 4> shown_stats(data::stat_block_t stats)
{
    if (stats[0] < 1.0)
        stats[0] = 1.0;
    return {truncated(stats[0]), truncated(stats[1]), truncated(stats[2]), truncated(stats[3])};
}

struct status_facts_t {
    std::int32_t id = 0;
    std::int32_t unit = 0;
    std::int32_t shown_level = 0;
    std::int32_t base_level = 0; // the level a preview starts from
    std::int32_t new_level = 0;  // the previewed level (the record's without a preview)
    std::int32_t rank = 0;
    std::int32_t new_rank = 0;
    bool level_override = false;
    bool visible = true;
};

} // namespace

std::vector<std::weak_ptr<bool>>& status_mode_flags()
{
    static std::vector<std::weak_ptr<bool>> flags;
    return flags;
}

bool status_best_mode()
{
    std::vector<std::weak_ptr<bool>>& flags = status_mode_flags();
    while (!flags.empty() && flags.back().expired())
        flags.pop_back();
    return !flags.empty() && *flags.back().lock();
}

std::int32_t resistance_tier(float pos, float neg)
{
    const std::int32_t p = std::int32_t(std::trunc(double(pos * 100.0f) + 0.5));
    const std::int32_t m = std::int32_t(std::trunc(0.5 - double(neg * 100.0f)));
    if (p >= 100)
        return 340;
    if (p >= 80)
        return 341;
    if (p >= 1)
        return 342;
    if (m >= 80)
        return 344;
    if (m >= 1)
        return 343;
    return 345;
}

data::stat_block_t balloon_viewer_t::valet_stats(const info::unitinf_t& row, std::int32_t level,
                                                 std::span<const info::master_entry_t* const> entries) const
{
    return data::add_passive_stats(data::stat_block_at_level(row, level), row, entries);
}

void balloon_viewer_t::add_resistance_line(const content_t& content, std::int32_t unit)
{
    constexpr std::int32_t line = 17;
    constexpr float step = 5.25f, tier_offset = 2.05f, group_gap = 1.05f;
    const resistances_t conditions = resistances(unit, condition_kind);
    const resistances_t elements = resistances(unit, element_kind);
    icon_fonts.push_back(widget::make_user_icon_font(resistance_icons));
    add_text(content, line, text_of(label_tag + table_text(0, 286)), false, false, 18);
    const auto add_column = [&](float x, const std::string& name, std::pair<float, float> range) {
        if (name.empty())
            return;
        add_text(content, line, text_of(label_tag + name), false, false, x);
        add_text(content, line, text_of(table_text(0, resistance_tier(range.first, range.second))), false, false,
                 x + tier_offset);
    };
    float x = 18.0f + 5.5f - step;
    for (const info::conditioninf_t& row : info::condition_table().rows()) {
        if (!row.on_resistance_line())
            continue;
        x += step;
        add_column(x, table_text(1, row.id, 2), resistance_of(conditions, row.id));
    }
    x += group_gap;
    for (std::int32_t group = 0; group < 3; ++group) {
        x += step;
        add_column(x, table_text(3, group), resistance_of(elements, group));
    }
    icon_fonts.pop_back();
    std::string remarks;
    for (const info::passiveinf_t& row : info::passive_rows(unit))
        if (row.kind == remark_kind)
            remarks += " " + table_text(0, row.param);
    if (!remarks.empty())
        add_right_text(content, line, text_of(remarks), 89);
}

std::shared_ptr<void> balloon_viewer_t::show_valet_status(std::int32_t valet, std::int32_t level_delta,
                                                          bool level_override, const data::shortcut_t* key,
                                                          bool with_figure,
                                                          const youkon_preview_t& youkon,
                                                          const youriki_preview_t& youriki, std::int32_t underline)
{
    status_facts_t facts;
    facts.id = valet;
    const bool best_mode = system && system->io_ptr && !system->io_ptr->in_dungeon() && status_best_mode();
    std::optional<data::valet_best_view_t> best_view;
    if (best_mode) {
        facts.shown_level = data::valet_level_by_id(valet);
        best_view.emplace(valet, false);
    }
    const auto figure = [&]() -> std::shared_ptr<void> {
        return with_figure && system ? show_figure(*system, valet) : nullptr;
    };
    if (valet == 0 || !data::find_valet(valet))
        return figure();
    const content_t content = begin();
    data::valet_record_t& record = *data::change_valet(valet);
    facts.unit = record.unit_id;
    facts.visible = !system || !system->io_ptr || system->io_ptr->can_show_stats();
    facts.level_override = level_override;

    add_text(content, 1, battle::get_bt_text(1, facts.unit), false, false, 0);
    if (key)
        add_text(content, 1, text_of(shortcut_note(*key)), true, false, 30);
    add_resistance_line(content, facts.unit);

    // Youkon total.
    std::int32_t sum = youkon.from_zero ? 0 : record.youkon[1] + record.youkon[2] + record.youkon[3];
    const char* youkon_colour = "";
    if (youkon.changes) {
        const std::int32_t d = youkon.changes[1] + youkon.changes[2] + youkon.changes[3];
        if (d != 0) {
            sum += d;
            if (!youkon.from_zero)
                youkon_colour = change_tag(youkon.amount != 0 ? youkon.amount > 0 : d > 0);
        } else if (!youkon.from_zero && youkon.amount != 0) {
            youkon_colour = change_tag(youkon.amount > 0);
        }
    }
    add_text(content, 1, battle::get_bt_text(0, 221), false, false, 75);
    add_text(content, 1, text_of(label_tag + table_text(0, 220)), false, false, 77);
    char total[96];
    std::snprintf(total, sizeof total, "%s%d[] / %2d", youkon_colour, sum,
                  data::config_int(youkon_limit_config, youkon_limit_default));
    add_right_text(content, 1, string_t(total), 89);
    if (underline == underline_youkon)
        add_under_line(content, 1, underline_width, 75, 89);

    // Youriki.
    facts.rank = data::valet_youriki_rank(facts.unit);
    const std::int32_t limit = data::config_int(rank_limit_config, 0);
    const std::int32_t next_rank = limit < facts.rank + 1 ? limit : std::max(facts.rank + 1, 0);
    std::int32_t youriki_value = data::valet_youriki(facts.unit);
    const char* youriki_colour = "";
    if (youriki.present) {
        youriki_value -= youriki.cost;
        youriki_colour = youriki.cost < 0 ? gain_tag : youriki.cost > 0 ? loss_tag : "";
    }
    add_text(content, 1, text_of(label_tag + table_text(0, 235)), false, false, 57);
    add_right_text(content, 1, text_of(youriki_colour + number(youriki_value) + colour_end + " /"), 66.9);
    // A rank past the threshold table shows no threshold.
    add_right_text(content, 1,
                   text_of(data::has_youriki_rank_threshold(next_rank)
                               ? number(data::youriki_rank_threshold(next_rank))
                               : std::string()),
                   71);
    if (underline == underline_youriki)
        add_under_line(content, 1, underline_width, 57, 71);

    // Levels.
    facts.new_rank = youriki.present ? facts.rank + youriki.rank_change : facts.rank;
    facts.base_level = level_override ? data::valet_best_level(valet) : record.level.level;
    facts.new_level = level_override ? facts.base_level + level_delta : facts.base_level;
    add_text(content, 5, text_of(label_tag + table_text(0, 276)), false, false, 2);
    add_right_text(content, 5, text_of(number(facts.shown_level >= 1 ? facts.shown_level : record.level.level)), 15);
    add_text(content, 9, text_of(label_tag + table_text(0, 277)), false, false, 4);
    add_right_text(content, 9, text_of(number(data::valet_best_level(valet))), 15);
    if (level_override) {
        if (facts.new_level != facts.base_level) {
            const char* colour = change_tag(facts.new_level > facts.base_level);
            add_text(content, 13, text_of(colour + table_text(0, arrow_text)), false, false, 3);
            add_right_text(content, 13, text_of(colour + number(facts.new_level)), 15);
        }
    } else {
        add_text(content, 13, text_of(label_tag + table_text(0, 279)), false, false, 2);
        const info::difficultyinf_t* difficulty = info::find_difficulty(script::GetScriptVar("Difficulty"));
        const std::int32_t remaining =
            difficulty && difficulty->hides_exp_to_next() ? 0 : data::valet_exp_to_next(valet);
        add_right_text(content, 17, text_of(number(remaining)), 15);
    }
    if (underline == underline_level)
        add_under_line(content, 9, underline_width, 2, 15);

    if (const info::unitinf_t* row = info::find_unitinf(facts.unit))
        add_statistics(content, record, *row, facts.new_level, facts.new_rank, youkon);

    // Passive list, read at the best level.
    {
        const data::valet_best_view_t passive_view(valet, false);
        const std::int32_t level = level_override ? facts.new_level : record.level.level;
        std::int32_t j = 0;
        for (const status_line_t& line : format_status_lines(record, level, facts.new_rank, gain_tag)) {
            const info::master_entry_t& entry = *line.entry;
            if (entry.lo == info::master_entry_t::rank_entry && entry.hi >= 1 && entry.hi <= 9) {
                add_text(content, 4 * entry.hi + 1, text_of(line.text), false, false, 69.5);
                continue;
            }
            if (j == 0)
                add_text(content, 5, text_of(line.text), false, false, 35.5);
            else
                add_text(content, 4 * ((j - 1) / 2) + 9, text_of(line.text), false, false, 35.5 + 17 * ((j - 1) % 2));
            ++j;
        }
    }
    return std::make_shared<std::pair<std::shared_ptr<int>, std::shared_ptr<void>>>(content.handle, figure());
}

void balloon_viewer_t::add_statistics(const content_t& content, data::valet_record_t& record,
                                      const info::unitinf_t& row, std::int32_t new_level, std::int32_t new_rank,
                                      const youkon_preview_t& youkon)
{
    const bool visible = !system || !system->io_ptr || system->io_ptr->can_show_stats();
    const youkon_guard_t guard(record);
    if (youkon.from_zero)
        record.youkon = {};
    const std::int32_t unit = record.unit_id;
    const std::int32_t level = record.level.level;
    const std::int32_t rank = data::valet_youriki_rank(unit);
    const entries_t held = info::master_entries_in_range(unit, level, rank);
    const std::array<std::int32_t, 4> before = shown_stats(valet_stats(row, level, held));
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int32_t line = 1 + 4 * std::int32_t(i);
        add_text(content, line, text_of(label_tag + table_text(0, 280 + std::int32_t(i))), false, false, 18);
        add_right_text(content, line,
                       visible ? text_of(number(before[i])) : battle::get_bt_text(0, hidden_value_text), 27);
    }
    if (!visible || (new_level == level && !youkon.changes && new_rank == rank))
        return;
    const entries_t previewed = info::master_entries_in_range(unit, new_level, new_rank);
    std::array<const char*, 4> step_colours{};
    data::stat_block_t after;
    if (youkon.changes && youkon.changes[1] + youkon.changes[2] + youkon.changes[3] != 0) {
        const std::array<std::int32_t, 4> saved = record.youkon;
        for (std::size_t i = 0; i < 4; ++i)
            record.youkon[i] += youkon.changes[i];
        after = valet_stats(row, new_level, previewed);
        if (youkon.slot >= 1 && youkon.slot <= 3) {
            record.youkon[std::size_t(youkon.slot)] -= youkon.amount;
            const data::stat_block_t without_step = valet_stats(row, new_level, previewed);
            for (std::size_t i = 0; i < 4; ++i) {
                const std::int32_t a = truncated(after[i]), b = truncated(without_step[i]);
                step_colours[i] = b < a ? gain_tag : b > a ? loss_tag : "";
            }
        }
        record.youkon = saved;
    } else {
        after = valet_stats(row, new_level, previewed);
    }
    const std::array<std::int32_t, 4> shown = shown_stats(after);
    for (std::size_t i = 0; i < 4; ++i) {
        const std::int32_t line = 1 + 4 * std::int32_t(i);
        const char* colour = step_colours[i]          ? step_colours[i]
                             : before[i] < shown[i] ? gain_tag
                             : before[i] > shown[i] ? loss_tag
                                                    : "";
        add_text(content, line, text_of(colour + table_text(0, arrow_text)), false, false, 27.5);
        add_right_text(content, line, text_of(colour + number(shown[i])), 34);
    }
}

std::shared_ptr<void> format_valet_status(balloon_viewer_t& viewer, std::int32_t valet, std::int32_t underline)
{
    return viewer.show_valet_status(valet, 0, false, nullptr, true, {}, {}, underline);
}

std::shared_ptr<void> format_valet_status_plain(balloon_viewer_t& viewer, std::int32_t valet)
{
    return viewer.show_valet_status(valet, 0, false, nullptr, false, {}, {}, 0);
}

std::shared_ptr<void> format_valet_status_with_key(balloon_viewer_t& viewer, std::int32_t valet,
                                                   const data::shortcut_t& key)
{
    return viewer.show_valet_status(valet, 0, false, &key, true, {}, {}, 0);
}

std::shared_ptr<void> format_valet_status_with_level(balloon_viewer_t& viewer, std::int32_t valet,
                                                     std::int32_t level_delta, std::int32_t underline)
{
    return viewer.show_valet_status(valet, level_delta, true, nullptr, true, {}, {}, underline);
}

std::shared_ptr<void> format_valet_status_with_rank(balloon_viewer_t& viewer, std::int32_t valet,
                                                    std::int32_t rank_change, std::int32_t underline)
{
    return viewer.show_valet_status(valet, 0, false, nullptr, true, {}, {rank_change, 0, true}, underline);
}

std::shared_ptr<void> format_valet_status_with_youkon(balloon_viewer_t& viewer, std::int32_t valet,
                                                      const std::int32_t* changes, std::int32_t slot,
                                                      std::int32_t amount)
{
    return viewer.show_valet_status(valet, 0, false, nullptr, true, {changes, slot, amount, false}, {},
                                    underline_youkon);
}

std::shared_ptr<void> format_valet_status_youkon_total(balloon_viewer_t& viewer, std::int32_t valet,
                                                       const std::int32_t* changes, std::int32_t underline)
{
    return viewer.show_valet_status(valet, 0, false, nullptr, true, {changes, 4, 0, true}, {}, underline);
}

} // namespace orvane::camp
