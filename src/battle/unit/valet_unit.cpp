#include "battle/unit/valet_unit.h"

#include "battle/unit/party_caches.h"
#include "battle/unit/party_gauges.h"
#include "data/party/valets.h"
#include "data/record/level_record.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/rules/derived_passives.h"
#include "data/rules/deviltry.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace orvane::battle::unit {

namespace {

// A valet holding it keeps its base race (party bit 3) and loses it when it leaves the floor.
constexpr std::int32_t base_race_passive_id = 0x24000012;

std::int32_t valet_revision_counter = 0;

const data::stored_passive_map_t& empty_passive_map()
{
    static const data::stored_passive_map_t empty;
    return empty;
}

// The member's state, created when missing.
data::member_state_t& change_member_state(std::int32_t member_id)
{
    return data::change_party_record().members[member_id];
}

const data::member_state_t* find_member_state(std::int32_t member_id)
{
    const auto& members = data::party_record().members;
    const auto found = members.find(member_id);
    return found != members.end() ? &found->second : nullptr;
}

} // namespace

std::int32_t valet_revision()
{
    return valet_revision_counter;
}

void advance_valet_revision()
{
    ++valet_revision_counter;
}

valet_unit_t::valet_unit_t(const object_init_t& init)
    : npc_unit_t(init), member_id(base_race->id), member_arg(init.member_arg), chain_order(init.chain_order),
      chain_flag(init.chain_flag), able(base_race->valet_able())
{
    kind_ = object_kind::valet;
    advance_valet_revision();
    auto& members = data::change_party_record().members;
    if (const auto found = members.find(member_id); found != members.end()) {
        found->second.hp = std::max(found->second.hp, 1.0);
    } else {
        if (member_id != 0)
            if (data::valet_record_t* record = data::change_valet(member_id))
                data::settle_experience(record->level);
        members[member_id].hp = DBL_MAX;
    }
    active = true;
    data::set_valet_active(member_id, true);
    if (has_passive_id(base_race_passive_id)) {
        side_flags |= side_valet_race_changed;
        if (race != base_race) {
            race = base_race;
            reset_caches();
        }
    } else {
        side_flags &= ~std::uint32_t(side_valet_race_changed);
    }
    settle_hiding();
}

valet_unit_t::~valet_unit_t()
{
    settle_death();
    // The summon index counts the valets: the next lookup builds it again.
    info::note_summons_changed();
    advance_valet_revision();
}

void valet_unit_t::save(ovd::value_writer_t& writer) const
{
    unit_t::save(writer);
    writer.put_key("valet");
    ovd::value_writer_t values = writer.begin_nested();
    values.put_int32(chain_order);
    values.put_bool(chain_flag);
    values.put_int32(member_arg);
    values.close();
}

void valet_unit_t::hand_over_to_actor()
{
    settle_death();
    stored_passives_mut().clear();
    unit_t::hand_over_to_actor();
}

std::int32_t valet_unit_t::level() const
{
    return member_record().level.level;
}

std::int32_t valet_unit_t::best_level() const
{
    return member_record().level.best_level;
}

std::int32_t valet_unit_t::level_cap() const
{
    return data::valet_level_cap();
}

data::level_result_t valet_unit_t::set_level(std::int32_t level)
{
    data::valet_record_t* record = data::change_valet(member_id);
    if (!record)
        return {};
    const data::level_result_t result = data::set_level(record->level, level, level_cap());
    if (result.code != 0)
        reset_caches();
    return result;
}

data::level_result_t valet_unit_t::add_experience(std::int32_t amount)
{
    data::valet_record_t* record = amount != 0 ? data::change_valet(member_id) : nullptr;
    if (!record)
        return {};
    const std::int64_t experience = std::int64_t(record->level.experience) + amount;
    const data::level_result_t result = data::set_experience(
        record->level, std::int32_t(std::clamp<std::int64_t>(experience, 0, INT_MAX)), level_cap());
    if (amount > 0)
        data::note_valet_best_level(member_id);
    if (result.code != 0)
        reset_caches();
    return result;
}

std::int32_t valet_unit_t::normalize_experience(bool reset)
{
    data::valet_record_t* record = data::change_valet(member_id);
    return record ? normalize_level_record(record->level, reset) : 0;
}

double valet_unit_t::get_hp() const
{
    const data::member_state_t* state = find_member_state(member_id);
    if (dead || !state)
        return 0.0;
    return std::max(state->hp, 0.0);
}

bool valet_unit_t::set_hp_within(double value, bool cap, double /*maximum*/)
{
    return set_hp(value, cap);
}

bool valet_unit_t::set_hp(double value, bool /*cap*/)
{
    const bool was_alive = get_hp() >= 1.0;
    // A stored 0 would read as no HP at all; the smallest normal double keeps the member dead.
    change_member_state(member_id).hp = kept_alive_hp(system, value == 0.0 ? DBL_MIN : value);
    if (was_alive != (get_hp() >= 1.0))
        advance_valet_revision();
    return false;
}

sight_t valet_unit_t::sight_radius() const
{
    return configured_sight(*this, sight_cache);
}

bool valet_unit_t::set_race(const info::unitinf_t& row, bool flag)
{
    const bool marked = mark_race_changed(side_valet_race_changed, flag);
    return unit_t::set_race(row, flag) || marked;
}

data::shared_derived_map_t valet_unit_t::derived_passives() const
{
    const bool changed_race = side_flags & (side_foe_race_changed | side_player_race_changed | side_valet_race_changed);
    if (!derived_cache)
        data::derive_valet_passives(derived_cache, *race, skill_ids(), changed_race);
    return derived_cache;
}

data::stored_passive_map_t& valet_unit_t::stored_passives_mut()
{
    return change_member_state(member_id).passives;
}

const data::stored_passive_map_t& valet_unit_t::stored_passives() const
{
    const data::member_state_t* state = find_member_state(member_id);
    return state ? state->passives : empty_passive_map();
}

void valet_unit_t::reset_caches()
{
    unit_t::reset_caches();
    derived_cache.reset();
    sight_cache = 0;
}

void valet_unit_t::settle_death()
{
    if (active) {
        active = false;
        dead = get_hp() < 1.0;
    }
    data::remove_passive_id(stored_passives_mut(), base_race_passive_id);
    if (get_hp() < 1.0 && member_id != 0)
        data::set_valet_active(member_id, false);
    if (data::party_member_state(member_id) < 1.0)
        change_member_state(member_id).hp = DBL_MAX;
}

std::int32_t valet_unit_t::passive_rank() const
{
    return member_id != 0 ? data::valet_youriki_rank(member_id) : 0;
}

const data::valet_record_t& valet_unit_t::member_record() const
{
    return data::valet_record(member_id);
}

} // namespace orvane::battle::unit
