#include "battle/unit/party_caches.h"

#include "battle/system/world/system.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"

#include <algorithm>

namespace orvane::battle::unit {

namespace {

constexpr std::int32_t equipped_range_kind = 58;
constexpr std::int32_t unlimited_sight_kind = 29;
constexpr std::int32_t sight_radius_kind = 65;
constexpr std::int32_t party_mask_kind = 16;
constexpr std::int32_t equipped_attack_id = 0x220000F0;
constexpr std::int32_t plain_sight = 2;
// The floor's sight value counts from this value up.
constexpr std::int32_t floor_sight_minimum = 3;

} // namespace

std::int32_t compute_equipped_range(const unit_t& unit)
{
    if (!unit.has_passive_kind(equipped_range_kind))
        return no_equipped_range;
    for (const auto& [row, count] : unit.collect_passives(equipped_range_kind))
        if (data::wears_as_required(unit.base_race->id, *row))
            return row->ivalue[2];
    return no_equipped_range;
}

range_request_t equipped_attack_request(const unit_t& unit, std::int32_t range_id, std::int32_t& attack_id)
{
    if (range_id == no_equipped_range)
        return unit.unit_t::basic_attack_request(attack_id);
    attack_id = equipped_attack_id;
    range_request_t request;
    request.hit = false;
    request.range_id = range_id;
    request.options = unit.collect_passives(86);
    request.basic = false;
    return request;
}

sight_t party_sight(const unit_t& unit, std::int32_t& cache)
{
    if (unit.has_passive_kind(unlimited_sight_kind))
        return {0, true};
    if (cache == 0) {
        std::int32_t radius = plain_sight;
        if (unit.system && unit.system->world.sight >= floor_sight_minimum)
            radius = unit.system->world.sight;
        for (const auto& [row, count] : unit.collect_passives(sight_radius_kind))
            radius = std::max(radius, row->param);
        cache = radius;
    }
    return {cache, false};
}

sight_t configured_sight(const unit_t& unit, std::int32_t& cache)
{
    if (unit.has_passive_kind(unlimited_sight_kind))
        return {0, true};
    if (cache == 0)
        cache = data::config_int(89, plain_sight);
    return {cache, false};
}

std::uint32_t party_kind16_mask(const unit_t& unit)
{
    if (data::party_record().kind16_mask != data::unset_kind16_mask)
        return data::party_record().kind16_mask;
    std::uint32_t mask = 0;
    for (const auto& [row, count] : unit.collect_passives(party_mask_kind))
        mask |= std::uint32_t(row->param);
    data::change_party_record().kind16_mask = mask;
    return mask;
}

} // namespace orvane::battle::unit
