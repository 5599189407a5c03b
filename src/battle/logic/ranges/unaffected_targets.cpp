#include "battle/logic/ranges/unaffected_targets.h"

#include "battle/unit/resist_lists.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <cstddef>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t immunity_condition_kind = 4;
constexpr std::int32_t immunity_attack_kind = 2;

std::size_t resist_side_of(const unit::unit_t& target)
{
    const std::uint32_t party = target.side_flags & unit::side_party_bits;
    return party & unit::side_companion ? 2 : party != 0 ? 1 : 0;
}

bool records_immunity_to(const data::derived_passive_map_t& immunities, std::int32_t id)
{
    return std::ranges::any_of(immunities, [&](const auto& entry) {
        const info::passiveinf_t* row = entry.second.first.row;
        return row && row->param == id;
    });
}

bool immune_to_rows(const unit::resist_set_t& record, std::size_t side, std::span<const info::skillinf_t* const> rows)
{
    return std::ranges::any_of(rows, [&](const info::skillinf_t* row) {
        if (row->effect_kind == immunity_condition_kind)
            return records_immunity_to(record.kind3[side], row->param);
        if (row->effect_kind == immunity_attack_kind && row->element >= 0 && row->element <= 2)
            return records_immunity_to(record.kind5[side], row->element);
        return false;
    });
}

} // namespace

void drop_unaffected_targets(shared_units_t& targets, unit::complete_resist_passives_t& family,
                             std::span<const info::skillinf_t* const> rows)
{
    std::erase_if(targets, [&](const std::shared_ptr<unit::unit_t>& target) {
        if (!target)
            return true;
        const unit::resist_set_t* record = target->race ? unit::resist_set(family, target->race->id) : nullptr;
        return record && immune_to_rows(*record, resist_side_of(*target), rows);
    });
}

} // namespace orvane::battle::logic
