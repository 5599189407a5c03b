#include "battle/logic/conditions/condition_change_reports.h"

#include "battle/act/playback/log.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/conditions/condition_tick.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orvane::battle::logic {

namespace {

std::vector<string_t> report_lines(const unit::unit_t& unit, const condition_rows_t& rows,
                                   const std::vector<std::int32_t>& held_before)
{
    std::vector<string_t> lines{name_line(condition_change_text, unit)};
    for (string_t& line : log_conditions(unit, rows, held_before))
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

std::vector<string_t> log_conditions(const unit::unit_t& unit, const condition_rows_t& rows,
                                     const std::vector<std::int32_t>& held_before)
{
    std::vector<string_t> lines;
    for (const info::conditioninf_t* row : rows) {
        const std::int32_t id = row->id; // by value: the row is packed
        const bool had = std::find(held_before.begin(), held_before.end(), id) != held_before.end();
        if (const std::int32_t text = condition_message_text(id, had))
            lines.push_back(name_line(text, unit));
    }
    return lines;
}

void push_condition_change(order_list_t& orders, const unit::unit_t& unit, condition_rows_t&& rows,
                           const std::vector<std::int32_t>& held_before)
{
    for (const string_t& line : report_lines(unit, rows, held_before))
        orders.push_back(std::shared_ptr<act::log_t>(act::make_log(line, unit.unit_id)));
    orders.push_back(std::shared_ptr<act::actor_condition_t>(
        build_actor_condition(&unit, unit.sorted_condition_ids(), reaction_auras(unit))));
}

void show_condition_change(act::action_t& action, const unit::unit_t& unit, condition_rows_t&& rows,
                           const std::vector<std::int32_t>& held_before)
{
    for (const string_t& line : report_lines(unit, rows, held_before))
        push_show_log<8>(action, line);
    emit_condition_changes(action, unit, 0);
}

void install_condition_change_reports()
{
    outcome_seams_t& seams = outcome_seams();
    seams.push_condition_change = [](order_list_t& orders, unit::unit_t&, unit::unit_t& target,
                                     condition_rows_t&& rows, const std::vector<std::int32_t>& before,
                                     const std::vector<std::int32_t>&) {
        push_condition_change(orders, target, std::move(rows), before);
    };
    seams.show_condition_change = [](act::action_t& action, unit::unit_t&, unit::unit_t& target,
                                     condition_rows_t&& rows, const std::vector<std::int32_t>& before,
                                     const std::vector<std::int32_t>&) {
        show_condition_change(action, target, std::move(rows), before);
    };
}

} // namespace orvane::battle::logic
