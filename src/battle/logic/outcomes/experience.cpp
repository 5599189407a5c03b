#include "battle/logic/outcomes/experience.h"

#include "battle/logic/commands/victim_sides.h"
#include "battle/logic/outcomes/reward_faults.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/record_caches.h"
#include "data/tables/config_documents.h"
#include "data/tables/tables.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t killer_share_config = 21;
constexpr std::int32_t player_share_config = 22;
constexpr std::int32_t floor_companion_share_config = 23;
constexpr std::int32_t reserve_share_config = 24;
constexpr std::int32_t first_stage_factor_config = 158;
constexpr std::int32_t second_stage_factor_config = 159;

// The level of the curve's first step whose bound is not below the spawn level.
std::int32_t curve_level(const std::array<level_curve_step_t, 6>& curve, std::int32_t spawn_level)
{
    for (const level_curve_step_t& step : curve) {
        if (step.bound == 0)
            break;
        if (step.bound >= spawn_level)
            return step.level;
    }
    return 0;
}

double level_row_value(std::int32_t index)
{
    const auto rows = info::level_table().rows();
    return index >= 0 && std::size_t(index) < rows.size() ? rows[std::size_t(index)].exp_value : 0.0;
}

double stage_factor(const system_t& battle)
{
    switch (battle.stage_entry_id) {
    case 0x25100008:
    case 0x25100009:
        return data::config_real(first_stage_factor_config, 1.0);
    case 0x2510000a:
        return data::config_real(second_stage_factor_config, 1.0);
    default:
        return 1.0;
    }
}

// share x experience, truncated, at least 1; nothing when the product is not above 0.
std::int32_t share_of(double share, double experience)
{
    const double product = share * experience;
    if (!(product > 0.0))
        return 0;
    return std::int32_t(std::clamp(std::trunc(product), 1.0, double(INT32_MAX)));
}

struct shares_t {
    std::int32_t player = 0;
    std::int32_t floor_companion = 0;
    std::int32_t reserve = 0;
};

shares_t shares_for(const unit::unit_t* killer, const unit::unit_t& victim, double experience)
{
    if (has_hostile_bit(victim, 1) || has_hostile_bit(victim, 2)) {
        const std::int32_t full = share_of(1.0, experience);
        return {full, full, full};
    }
    const std::uint32_t killer_bits = killer ? killer->side_flags : 0;
    const double killer_share = data::config_real(killer_share_config, 0.5);
    return {
        .player = share_of(killer_bits & unit::side_player ? killer_share : data::config_real(player_share_config, 0.5),
                           experience),
        .floor_companion = share_of(killer_bits & unit::side_companion
                                        ? killer_share
                                        : data::config_real(floor_companion_share_config, 0.5),
                                    experience),
        .reserve = share_of(data::config_real(reserve_share_config, 0.5), experience),
    };
}

bool reaches_cap(const data::level_result_t& result, std::int32_t cap)
{
    return result.old_level < cap && cap <= result.new_level;
}

void grant_player_experience(unit::unit_t& player, unit::unit_t& victim, std::int32_t share,
                             const experience_callback_t& on_experience, const level_callback_t& on_level,
                             bool& first)
{
    std::int32_t before = player.level();
    std::int32_t amount = share;
    on_experience(player, victim, amount);
    const std::int32_t cap = player.level_cap();
    if (player.level() >= cap)
        return;
    const data::level_result_t result = player.add_experience(share);
    if (result.code == 2)
        data::invalidate_player_caches();
    if (result.code == 0)
        return;
    if (reaches_cap(result, cap))
        player.normalize_experience(true);
    on_level(player, victim, result, before, first);
    first = false;
}

// A companion away from the floor gains up to its best experience plus the reserve share.
void grant_reserve_experience(data::valet_record_t& record, std::int32_t id, const shares_t& shares, bool& first)
{
    const std::int64_t experience = record.level.experience;
    const std::int64_t best = data::id_value(data::id_map_t::best_experience, id);
    const std::int64_t gain = std::max<std::int64_t>(
        std::min(experience + shares.floor_companion, best + shares.reserve) - experience, 1);
    const std::int32_t cap = data::valet_level_cap();
    if (record.level.level >= cap)
        return;
    const data::level_result_t result = data::set_experience(
        record.level, std::int32_t(std::min<std::int64_t>(experience + gain, INT32_MAX)), cap);
    if (result.code == 0)
        return;
    if (reaches_cap(result, cap))
        unit::normalize_level_record(record.level, true);
    first = false;
}

} // namespace

double base_experience(const unit::unit_t& victim)
{
    const system_t& battle = *victim.system;
    const rule_record_t& rules = battle.rules;
    if (rules.flags & rule_record_t::no_experience)
        return 0.0;
    if (!victim.race) {
        report_reward_fault(victim.unit_id, "no unit row", "experience");
        return 0.0;
    }
    const std::int32_t spawn_level = battle.floor_info ? battle.floor_info->floor_extra : 0;
    const std::int32_t level = rules.reference_level -
                               curve_level(is_boss_like(victim) ? rules.boss_level_curve : rules.level_curve, spawn_level);
    const double value = victim.race->exp_value;
    const std::int32_t rank = victim.race->rank();
    if (std::isnan(value)) {
        report_reward_fault(victim.unit_id, "its experience value is no number", "experience");
        return 0.0;
    }
    double experience = 0.0;
    if (level <= 1) {
        experience = std::abs(value) + 1.0;
    } else {
        const std::int32_t rows = std::int32_t(info::level_table().rows().size());
        const std::int32_t index = std::min(level, rows - 1);
        experience = std::ceil(double(level) * value * 0.04 + value + level_row_value(index));
    }
    if (rank > 0)
        experience /= std::ldexp(1.0, rank);
    if (value < 0.0)
        experience = -experience;
    experience = std::floor(std::max(experience, 1.0));
    if (experience > 0.0)
        experience *= stage_factor(battle);
    return experience;
}

void grant_experience(system_t& battle, const unit::unit_t* killer, unit::unit_t& victim,
                      const experience_callback_t& on_experience, const level_callback_t& on_level, double amount)
{
    const double experience = double(battle.rules.experience_factor) * amount;
    if (!(experience > 0.0))
        return;
    std::shared_ptr<unit::player_unit_t> player = get_player_unit(battle);
    if (player && player->get_hp() < 1.0)
        player.reset();
    const shares_t shares = shares_for(killer, victim, experience);
    bool first = true;
    if (player && shares.player > 0)
        grant_player_experience(*player, victim, shares.player, on_experience, on_level, first);
    // Copied: a level change may touch the record's map.
    std::vector<std::int32_t> ids;
    for (const auto& [id, record] : data::unpack_valets())
        if (record.removed == 0)
            ids.push_back(id);
    for (const std::int32_t id : ids) {
        const auto member = battle.member_units.find(id);
        if (const std::shared_ptr<unit::unit_t> unit = member != battle.member_units.end() ? member->second.lock()
                                                                                            : nullptr) {
            grant_companion_experience({victim, first}, *unit, shares.floor_companion, on_experience, on_level);
        } else if (data::valet_record_t* record = data::change_valet(id)) {
            grant_reserve_experience(*record, id, shares, first);
        }
    }
}

void grant_companion_experience(const companion_gain_context_t& context, unit::unit_t& companion, std::int32_t gain,
                                const experience_callback_t& on_experience, const level_callback_t& on_level)
{
    if (gain <= 0)
        return;
    std::int32_t before = companion.level();
    std::int32_t amount = gain;
    on_experience(companion, context.victim, amount);
    const std::int32_t cap = companion.level_cap();
    const auto* valet = dynamic_cast<const unit::valet_unit_t*>(&companion);
    if (companion.level() >= cap || !valet || !data::find_valet(valet->member_id))
        return;
    // The companion's own operation also raises its best experience and resets its caches.
    const data::level_result_t result = companion.add_experience(gain);
    if (result.code == 0)
        return;
    if (reaches_cap(result, cap))
        companion.normalize_experience(true);
    on_level(companion, context.victim, result, before, context.first);
    context.first = false;
}

} // namespace orvane::battle::logic
