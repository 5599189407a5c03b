#include "camp/viewers/growth_report.h"

#include "battle/text/bt_text.h"
#include "camp/system/camp_system.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_texts.h"
#include "data/party/valets.h"
#include "data/rules/derived_passives.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace orvane::camp {

namespace {

constexpr std::int32_t rank_headline = 251, growth_headline = 225, growth_lost_headline = 226, level_headline = 250;
constexpr std::int32_t level_detail = 252, growth_detail = 253, learned_detail = 254;

std::int32_t growth_sum(const std::array<std::int32_t, 4>& growth)
{
    return std::accumulate(growth.begin(), growth.end(), 0);
}

} // namespace

valet_summary_t::valet_summary_t(std::int32_t id)
{
    const data::valet_record_t* record = id != 0 ? data::find_valet(id) : nullptr;
    if (!record)
        return;
    level = record->level.level;
    youriki_rank = data::valet_youriki_rank(id);
    for (const info::master_entry_t* entry : info::master_entries_in_range(id, level, youriki_rank))
        learned.push_back(entry->skill_id);
    growth = record->youkon;
}

growth_snapshot_t::growth_snapshot_t(std::int32_t id) : id(id), before(id) {}

std::vector<std::string> growth_report_lines(const growth_snapshot_t& snapshot)
{
    const valet_summary_t& before = snapshot.before;
    const valet_summary_t now(snapshot.id);
    std::vector<std::int32_t> headlines;
    if (before.youriki_rank < now.youriki_rank)
        headlines.push_back(rank_headline);
    const std::int32_t sum_before = growth_sum(before.growth), sum_now = growth_sum(now.growth);
    if (sum_before < sum_now)
        headlines.push_back(growth_headline);
    else if (sum_before > 0 && sum_now == 0)
        headlines.push_back(growth_lost_headline);
    if (before.level < now.level)
        headlines.push_back(level_headline);

    std::vector<std::string> details;
    if (before.level < now.level)
        details.push_back(filled_text(level_detail, {now.level}));
    // Index 0 has no growth steps of its own.
    for (int i = 1; i < 4; ++i) {
        for (std::int32_t v = before.growth[std::size_t(i)] + 1; v <= now.growth[std::size_t(i)]; ++v) {
            const std::string step = table_text(1, data::youkon_line_passive_id(i, v), 1);
            if (!step.empty())
                details.push_back(filled_text(growth_detail, {std::string_view(step)}));
        }
    }
    for (const std::int32_t id : now.learned) {
        if (std::find(before.learned.begin(), before.learned.end(), id) != before.learned.end())
            continue;
        const std::string name = table_text(1, id);
        details.push_back(filled_text(learned_detail, {std::string_view(name)}));
    }

    std::vector<std::string> lines;
    if (headlines.empty() && details.empty())
        return lines;
    const std::string name = table_text(1, snapshot.id);
    for (const std::int32_t id : headlines)
        lines.push_back(filled_text(id, {std::string_view(name)}));
    if (!details.empty()) {
        lines.emplace_back();
        lines.insert(lines.end(), details.begin(), details.end());
    }
    return lines;
}

std::shared_ptr<void> show_growth_report(growth_snapshot_t& snapshot, system_t& system, float offset,
                                         const std::function<void()>& on_close)
{
    const std::vector<std::string> lines = growth_report_lines(snapshot);
    if (lines.empty()) {
        snapshot.holders.clear();
        if (on_close)
            on_close();
        return {};
    }
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    std::function<void()> close = on_close;
    if (!snapshot.holders.empty()) {
        auto holders = std::make_shared<std::vector<std::shared_ptr<void>>>(std::move(snapshot.holders));
        snapshot.holders.clear();
        close = [holders, on_close] {
            holders->clear();
            if (on_close)
                on_close();
        };
    }
    return message_box_port().notice(system, string_t(std::string_view(text)), close, offset);
}

} // namespace orvane::camp
