#include "battle/logic/candidates/passive_candidates.h"

#include "battle/logic/commands/controllers.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <set>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t health_band_kind = 117;
constexpr std::int32_t passive_gate_kind = 87;
constexpr std::int32_t chance_gate_kind = 122;

struct id_sets_t {
    std::set<std::int32_t> forbidden;
    std::set<std::int32_t> once_only;
    void add(std::int32_t id, bool to_forbidden) { (to_forbidden ? forbidden : once_only).insert(id); }
};

double health_ratio(const unit::unit_t& unit)
{
    const double hp = unit.get_hp();
    const double maximum = unit.get_max_hp();
    return hp < 1.0 ? 0.0 : std::min(hp, maximum) / maximum;
}

bool chance_gate_open(const ai_t& ai, const unit::unit_t& unit, const info::passiveinf_t& row)
{
    if (unit.side_flags & unit::side_party_bits)
        return ai.candidate_gates[1] != 0;
    return row.ivalue[1] != 0 ? (ai.candidate_gates[0] & 1) != 0 : ai.candidate_gates[0] != 0;
}

bool decide_chance(ai_t& ai, const info::passiveinf_t& row, Xorshift::xorshift_t<64>& generator)
{
    const double chance = row.fvalue[0];
    if (!(chance > 0.0))
        return false;
    const auto [found, fresh] = ai.candidate_chances.try_emplace(row.param, false);
    if (fresh)
        found->second = chance >= 1.0 || canonical_double(generator) < chance;
    return found->second;
}

id_sets_t build_id_sets(unit::unit_t& unit, Xorshift::xorshift_t<64>& generator)
{
    id_sets_t sets;
    if (unit.has_passive_kind(health_band_kind)) {
        const double ratio = health_ratio(unit);
        unit.any_passive(health_band_kind, [&](const info::passiveinf_t& row) {
            if (!(row.fvalue[0] < ratio && ratio <= row.fvalue[1]))
                sets.forbidden.insert(row.param);
            return false;
        });
    }
    if (unit.has_passive_kind(passive_gate_kind))
        unit.any_passive(passive_gate_kind, [&](const info::passiveinf_t& row) {
            if (unit.has_passive_id(row.param) == (row.ivalue[1] != 0))
                sets.add(row.ivalue[0], row.ivalue[2] != 0);
            return false;
        });
    if ((unit.side_flags & unit::side_strong_foe) && unit.has_passive_kind(chance_gate_kind)
        && dynamic_cast<unit::npc_unit_t*>(&unit)) {
        ai_t& ai = unit.ai();
        unit.any_passive(chance_gate_kind, [&](const info::passiveinf_t& row) {
            if (!chance_gate_open(ai, unit, row) || decide_chance(ai, row, generator))
                sets.add(row.param, row.ivalue[0] != 0);
            return false;
        });
    }
    return sets;
}

template <class Candidate, class IdOf>
void strike(unit::unit_t& unit, const id_sets_t& sets, std::vector<Candidate>& candidates, IdOf id_of)
{
    std::erase_if(candidates, [&](const Candidate& candidate) { return sets.forbidden.contains(id_of(candidate)); });
    if (sets.once_only.empty())
        return;
    if (!dynamic_cast<unit::npc_unit_t*>(&unit)) {
        std::erase_if(candidates, [&](const Candidate& candidate) { return sets.once_only.contains(id_of(candidate)); });
        return;
    }
    ai_t& ai = unit.ai();
    ai.known_ids_on = true;
    std::erase_if(candidates, [&](const Candidate& candidate) {
        const std::int32_t id = id_of(candidate);
        return sets.once_only.contains(id) && ai.known_ids.contains(id);
    });
}

std::int32_t passive_candidate_id(const info::passiveinf_t* row)
{
    if (!row)
        return 0;
    switch (row->kind) {
    case 87:
    case 116:
    case 130:
        return row->ivalue[0];
    case 140:
    case 141:
        return row->param;
    default:
        return 0;
    }
}

} // namespace

void collect_passive_effects(unit::unit_t& unit, std::vector<skill_candidate_t>& candidates,
                             Xorshift::xorshift_t<64>& generator)
{
    const id_sets_t sets = build_id_sets(unit, generator);
    strike(unit, sets, candidates, [](const skill_candidate_t& candidate) { return candidate.skill_id; });
}

void filter_passive_candidates(unit::unit_t& unit, std::vector<const info::passiveinf_t*>& candidates,
                               Xorshift::xorshift_t<64>& generator)
{
    const id_sets_t sets = build_id_sets(unit, generator);
    strike(unit, sets, candidates, passive_candidate_id);
}

} // namespace orvane::battle::logic
