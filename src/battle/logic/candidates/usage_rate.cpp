#include "battle/logic/candidates/usage_rate.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/steps/floor_object_tests.h"
#include "battle/logic/candidates/row_judging.h"
#include "battle/stratum/box_geometry.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "battle/unit/unit.h"
#include "foundation/log/logstream.h"
#include "data/tables/config_documents.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <set>

namespace orvane::battle::logic {

namespace {

// The usage settings of the skill; null when it has none. A value that is no object is a fault
// of the document, logged once per skill.
const ovd::value_t* usage_settings(const info::skillinf_t& row)
{
    const ovd::value_t& settings = data::param_node(std::int32_t(std::uint32_t(row.id) & data::param_id_mask))["usage-rate"];
    if (settings.is_object())
        return settings.size() > 0 ? &settings : nullptr;
    if (!settings.is_empty()) {
        static std::set<std::int32_t> reported;
        if (reported.insert(row.id).second)
            logstream::instance() << "battle\\btParam: error: the \"usage-rate\" of skill " << std::hex
                                  << std::uint32_t(row.id) << std::dec << " is no object; the skill is not held back" << log_endl;
    }
    return nullptr;
}

std::size_t friendly_units(const unit::unit_t& user)
{
    std::uint32_t side = user.side_flags & unit::side_party_bits;
    if (side == 0)
        side = user.side_flags & unit::side_foe_bits;
    if (side == 0 || !user.system)
        return 0;
    const std::uint32_t mask = side & unit::side_party_bits ? unit::side_party_bits : unit::side_foe_bits;
    std::size_t count = 0;
    for (const auto& [id, object] : user.system->units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & mask) && unit->get_hp() >= 1.0)
            ++count;
    }
    return count;
}

std::size_t distance_to_player(const unit::unit_t& user)
{
    if (!user.system)
        return 0;
    const auto player = get_player_unit(*user.system);
    return player ? std::size_t(std::max(0, stratum::corner_step_distance(player->area, user.area))) : 0;
}

double health(const unit::unit_t& user)
{
    const double maximum = user.get_max_hp();
    const double hp = user.get_hp();
    const double capped = hp < 1.0 ? 0.0 : std::min(hp, maximum);
    return capped / std::max(maximum, 1.0);
}

} // namespace

std::int32_t judge_usage_rate(unit::unit_t& user, const unit::unit_t& /*candidate*/, const info::skillinf_t& row,
                              std::int32_t extra)
{
    if (extra != 0)
        return extra != 1 ? judgement::hold_back : judgement::use;
    const ovd::value_t* settings = usage_settings(row);
    if (!settings)
        return judgement::use;
    Xorshift::xorshift_t<64> draws = user.ai().random_2;
    user.ai().random_2.discard(1);
    auto uniform = [&, drawn = false, u = 0.0]() mutable {
        if (!drawn) {
            u = canonical_double(draws);
            drawn = true;
        }
        return u;
    };
    // Every chance compares the same uniform number.
    const auto chance = [&](double p) { return p >= 1.0 || (p > 0.0 && uniform() < p); };

    const double life = data::param_real_indexed(*settings, "life", 0.0, 0);
    if (life > 0.0 && health(user) >= life)
        return judgement::hold_back;
    const double distance = data::param_real_indexed(*settings, "distance", 1.0, distance_to_player(user));
    const double friendly = data::param_real_indexed(*settings, "friendly-unit", 0.0, friendly_units(user));
    if (friendly > 0.0 && chance(friendly * distance))
        return judgement::use;
    const trap_counts_t traps = user.system ? count_kind4_traps(*user.system) : trap_counts_t{};
    const double trap = data::param_real_indexed(*settings, "trap", 0.0, traps.all);
    if (trap > 0.0 && !chance(trap * distance))
        return judgement::use;
    const double ignited = data::param_real_indexed(*settings, "ignited-trap", 0.0, traps.ignited);
    if (ignited > 0.0 && chance(ignited * distance))
        return judgement::use;
    return judgement::hold_back;
}

} // namespace orvane::battle::logic
