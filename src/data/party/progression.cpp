#include "data/party/progression.h"

#include "data/party/valets.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace orvane::data {

namespace {

// Levels past this would only make the table absurdly large.
constexpr std::int32_t max_priced_level = 32767;

std::int32_t saturate(double value)
{
    return value >= double(INT_MAX) ? INT_MAX : value <= double(INT_MIN) ? INT_MIN : std::int32_t(value);
}

const std::vector<std::int32_t>& price_table()
{
    static const std::vector<std::int32_t> table = build_up_prices(
        std::clamp(config_int(10, 99), 0, max_priced_level), config_int(11, 999999), config_real(12, 1.0),
        config_int(13, 100));
    return table;
}

bool shares_family(const info::unitinf_t& a, const info::unitinf_t& b)
{
    return a.in_family() && b.in_family() && a.family_id() == b.family_id();
}

// The other valets of the row's family.
template <typename Each>
void for_family_members(std::int32_t id, const info::unitinf_t& row, Each each)
{
    for (const auto& [other_id, other] : unpack_valets()) {
        const info::unitinf_t* other_row = other_id != id ? info::find_unitinf(other_id) : nullptr;
        if (other_row && shares_family(row, *other_row))
            each(other_id);
    }
}

} // namespace

std::vector<std::int32_t> build_up_prices(std::int32_t levels, std::int32_t top, double factor, std::int32_t step)
{
    std::vector<std::int32_t> cost(std::size_t(std::max(levels, 0)) + 1, 0);
    if (levels <= 0)
        return cost;
    cost[std::size_t(levels)] = top;
    for (std::int32_t k = levels; k >= 2; --k)
        cost[std::size_t(k - 1)] = saturate(std::trunc((double(cost[std::size_t(k)]) * factor + step) / 10.0) * 10.0);
    return cost;
}

const std::vector<std::int32_t>& build_up_cost_table()
{
    return price_table();
}

const std::vector<std::int32_t>& refine_costs()
{
    return price_table();
}

std::vector<std::int32_t> build_up_cost_list(std::int32_t level, std::int32_t cap, bool affordable)
{
    const std::vector<std::int32_t>& table = build_up_cost_table();
    const std::int32_t last = std::min<std::int32_t>(cap, std::int32_t(table.size()) - 1);
    const std::int32_t from = std::max(level, 0);
    std::vector<std::int32_t> list;
    if (from >= last)
        return list;
    const std::int64_t money = get_variable(var_money);
    std::int64_t total = 0;
    list.push_back(0);
    for (std::int32_t next = from + 1; next <= last; ++next) {
        total = std::min<std::int64_t>(total + table[std::size_t(next)], INT_MAX);
        if (affordable && total > money)
            break;
        list.push_back(std::int32_t(total));
    }
    return list;
}

std::vector<std::int32_t> valet_build_up_choices(std::int32_t id, bool affordable)
{
    const valet_record_t* valet = find_valet(id);
    if (!valet)
        return {};
    return build_up_cost_list(valet_level(id, *valet), valet_level_cap(), affordable);
}

build_up_result_t build_up_valet(std::int32_t id, std::int32_t k)
{
    if (id == 0 || k < 1 || !find_valet(id))
        return {};
    const std::vector<std::int32_t> choices = valet_build_up_choices(id, false);
    if (std::size_t(k) >= choices.size() || choices[std::size_t(k)] > get_variable(var_money))
        return {};
    valet_record_t& valet = *get_or_add_valet(id);
    const level_result_t result = set_level(valet.level, valet_level(id, valet) + k, valet_level_cap());
    set_variable(var_money, get_variable(var_money) - choices[std::size_t(k)]);
    note_best_level(valet_record(id));
    return {result.code, result.old_level, result.new_level, true};
}

youriki_rank_plan_t youriki_rank_plan(std::int32_t id, std::int32_t from, std::int32_t to)
{
    youriki_rank_plan_t plan;
    plan.target = std::clamp(to, 0, std::max(0, valet_youriki_rank_limit(id)));
    plan.threshold = youriki_rank_threshold(plan.target);
    for (std::int32_t rank = from + 1; rank <= plan.target; ++rank)
        plan.cost = saturate(double(plan.cost) + config_int(190 + 2 * rank, 0));
    plan.status = from == plan.target ? 0 : to == plan.target ? 1 : -1;
    if (plan.status != 0 && (get_variable(var_money) < plan.cost || valet_youriki(id) < plan.threshold))
        plan.status = 0;
    return plan;
}

youriki_rank_plan_t valet_youriki_rank_info(std::int32_t id, std::int32_t delta)
{
    if (id == 0)
        return {};
    const std::int32_t rank = valet_youriki_rank(id);
    return youriki_rank_plan(id, rank, rank + delta);
}

bool try_add_valet_youriki_rank(std::int32_t id, std::int32_t delta)
{
    if (id == 0 || delta <= 0)
        return false;
    const std::int32_t rank = valet_youriki_rank(id);
    const youriki_rank_plan_t plan = youriki_rank_plan(id, rank, rank + delta);
    if (rank >= plan.target || plan.threshold > valet_youriki(id) || plan.cost > get_variable(var_money))
        return false;
    set_valet_youriki_rank(id, plan.target);
    if (const info::unitinf_t* row = info::find_unitinf(id))
        share_valet_youriki(*row);
    set_variable(var_money, get_variable(var_money) - plan.cost);
    return true;
}

std::int32_t youriki_rank_for(std::int32_t id, std::int32_t old_value, std::int32_t new_value)
{
    const std::int32_t stored = std::clamp(new_value, 0, std::max(0, youriki_limit()));
    if (stored == old_value)
        return 0;
    set_id_value(id_map_t::youriki, id, stored);
    return stored - old_value;
}

void share_valet_youkon(std::int32_t id)
{
    const info::unitinf_t* row = info::find_unitinf(id);
    const valet_record_t* source = find_valet(id);
    if (!row || !source || !row->in_family())
        return;
    const auto slots = source->youkon;
    for_family_members(id, *row, [&](std::int32_t other) {
        for (int slot = 1; slot <= 3; ++slot)
            add_valet_youkon(other, slot, slots[std::size_t(slot)] - valet_youkon(other, slot));
    });
}

void share_valet_youriki(const info::unitinf_t& row)
{
    if (!row.in_family())
        return;
    const std::int32_t youriki = std::clamp(valet_youriki(row.id), 0, std::max(0, youriki_limit()));
    const std::int32_t rank = valet_youriki_rank(row.id);
    for_family_members(row.id, row, [&](std::int32_t other) {
        set_id_value(id_map_t::youriki, other, youriki);
        set_id_value(id_map_t::youriki_ranks, other, rank);
    });
}

void note_best_level(const valet_record_t& record)
{
    if (record.level.experience != 0 && record.level.experience > id_value(id_map_t::best_experience, record.unit_id))
        set_id_value(id_map_t::best_experience, record.unit_id, record.level.experience);
}

valet_best_view_t::valet_best_view_t(std::int32_t id, bool keep) : id_(id), keep_(keep)
{
    if (!find_valet(id))
        return;
    valet_record_t& valet = *get_or_add_valet(id);
    saved_ = valet.level;
    held_ = true;
    valet.level.experience = id_value(id_map_t::best_experience, id);
    valet.level.level = std::min(level_for_experience(valet.level.experience), std::max(1, valet_level_cap()));
}

valet_best_view_t::~valet_best_view_t()
{
    if (!held_ || !find_valet(id_))
        return;
    valet_record_t& valet = *get_or_add_valet(id_);
    if (keep_)
        note_best_level(valet);
    valet.level = saved_;
}

const race_records_t& unpack_youriki()
{
    return game_record().oyriki.read();
}

} // namespace orvane::data
