#include "data/party/valets.h"

#include "data/party/progression.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/rules/deviltry.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"

#include <algorithm>
#include <climits>

namespace orvane::data {

namespace {

packed_section_t<id_value_map_t>& id_map_section(id_map_t which)
{
    game_record_t& record = game_record();
    switch (which) {
    case id_map_t::capture_counts: return record.cvalet;
    case id_map_t::best_experience: return record.bexp;
    case id_map_t::youriki: return record.vyriki;
    case id_map_t::youriki_ranks: break;
    }
    return record.ryriki;
}

bool valid_slot(int slot)
{
    return slot >= 1 && slot <= 3;
}

std::int32_t youkon_sum(const valet_record_t& valet)
{
    return valet.youkon[1] + valet.youkon[2] + valet.youkon[3];
}

std::int32_t bounded_pool(std::int64_t value)
{
    return std::int32_t(std::clamp<std::int64_t>(value, 0, std::max(0, config_int(179, 999))));
}

} // namespace

const valet_map_t& unpack_valets()
{
    return game_record().valet.read();
}

const valet_record_t* find_valet(std::int32_t id)
{
    const valet_map_t& valets = unpack_valets();
    auto found = valets.find(id);
    return found != valets.end() ? &found->second : nullptr;
}

valet_record_t* change_valet(std::int32_t id)
{
    return find_valet(id) ? &game_record().valet.change()[id] : nullptr;
}

valet_record_t* get_or_add_valet(std::int32_t id, std::int32_t limit)
{
    if (id == 0)
        return nullptr;
    valet_map_t& valets = game_record().valet.change();
    auto found = valets.find(id);
    if (found != valets.end())
        return &found->second;
    if (valets.size() >= std::size_t(std::max(0, limit)))
        return nullptr;
    valet_record_t& added = valets[id];
    added.unit_id = id;
    info::note_summons_changed();
    return &added;
}

valet_registration_t register_valet(const info::captureinf_t& form, std::int32_t player_level)
{
    const bool is_new = find_valet(form.result_unit) == nullptr;
    valet_record_t* record = get_or_add_valet(form.result_unit);
    if (record && is_new)
        set_level(record->level, player_level, valet_level_cap());
    return {record, is_new && record};
}

void normalize_spoofer()
{
    const std::int32_t cap = valet_level_cap();
    for (auto& [id, valet] : game_record().valet.change())
        set_level(valet.level, valet.level.level, cap);
}

const valet_record_t& valet_record(std::int32_t id)
{
    static const valet_record_t zero{0, false, 0, {0, 0, 0}, {}};
    const valet_record_t* found = find_valet(id);
    return found ? *found : zero;
}

std::int32_t valet_level(std::int32_t id, const valet_record_t& record)
{
    const std::int32_t best = id_value(id_map_t::best_experience, id);
    return std::max(record.level.level, best > 0 ? level_for_experience(best) : 0);
}

std::int32_t valet_level_by_id(std::int32_t id)
{
    return find_valet(id) ? valet_level(id, valet_record(id)) : 0;
}

std::int32_t valet_best_level(std::int32_t id)
{
    return valet_record(id).level.best_level;
}

std::int32_t remaining_experience(std::int32_t id)
{
    const valet_record_t* valet = find_valet(id);
    if (!valet || valet->level.level >= valet_level_cap())
        return 0;
    const std::int32_t next = info::exp_for_level(valet->level.level + 1);
    return next == INT_MAX ? 0 : std::max(0, next - valet->level.experience);
}

void note_valet_best_level(std::int32_t id)
{
    if (const valet_record_t* valet = find_valet(id))
        note_best_level(*valet);
}

const id_set_t& active_valets()
{
    return game_record().avalet.read();
}

bool kept_positions_fit_party()
{
    const dungeon_record_t& record = dungeon_record();
    const id_set_t& active = active_valets();
    return record.valet_positions_kept && record.valet_positions.size() == active.size() &&
           std::all_of(active.begin(), active.end(), [&](std::int32_t id) { return record.valet_positions.contains(id); });
}

void set_valet_active(std::int32_t id, bool active)
{
    id_set_t& set = game_record().avalet.change();
    if (active)
        set.insert(id);
    else
        set.erase(id);
}

void reset_active_valets()
{
    game_record().avalet.change().clear();
}

const id_value_map_t& id_values(id_map_t which)
{
    return id_map_section(which).read();
}

std::int32_t id_value(id_map_t which, std::int32_t id)
{
    const id_value_map_t& map = id_values(which);
    auto found = map.find(id);
    return found != map.end() ? found->second : 0;
}

void set_id_value(id_map_t which, std::int32_t id, std::int32_t value)
{
    id_value_map_t& map = id_map_section(which).change();
    if (value == 0)
        map.erase(id);
    else
        map[id] = value;
}

const id_set_t& defeated_races()
{
    return game_record().kill.read();
}

void add_defeated_race(std::int32_t id)
{
    if (!defeated_races().contains(id))
        game_record().kill.change().insert(id);
}

std::int32_t valet_youkon(std::int32_t id, int slot)
{
    const valet_record_t* valet = id != 0 ? find_valet(id) : nullptr;
    if (!valet)
        return 0;
    return slot == 4 ? youkon_sum(*valet) : valid_slot(slot) ? valet->youkon[std::size_t(slot)] : 0;
}

std::int32_t valet_youkon_limit(std::int32_t id, int slot)
{
    const valet_record_t* valet = find_valet(id);
    if (!valet)
        return 0;
    const std::int32_t total = config_int(180, 50);
    if (slot == 4)
        return total;
    return valid_slot(slot) ? total - youkon_sum(*valet) + valet->youkon[std::size_t(slot)] : 0;
}

std::int32_t add_valet_youkon(std::int32_t id, int slot, std::int32_t delta)
{
    if (delta == 0 || !valid_slot(slot) || !find_valet(id))
        return 0;
    const std::int32_t limit = std::max(0, valet_youkon_limit(id, slot));
    std::int32_t& stored = game_record().valet.change()[id].youkon[std::size_t(slot)];
    const std::int32_t old = stored;
    stored = std::clamp<std::int64_t>(std::int64_t(old) + delta, 0, limit);
    return stored - old;
}

std::int32_t youkon_cost(const valet_record_t& valet, int slot, std::int32_t value)
{
    if (!valid_slot(slot))
        return 0;
    const std::int32_t old = valet.youkon[std::size_t(slot)];
    const std::int32_t limit = std::max(0, config_int(180, 50) - youkon_sum(valet) + old);
    const std::int32_t rise = std::clamp(value, 0, limit) - old;
    return rise > 0 ? std::max(0, rise * config_int(181, 0)) : 0;
}

std::int32_t add_youkon_cost(std::int32_t id, int slot, std::int32_t delta)
{
    const valet_record_t* valet = id != 0 ? find_valet(id) : nullptr;
    if (delta == 0 || !valet || !valid_slot(slot))
        return 0;
    return youkon_cost(*valet, slot, valet->youkon[std::size_t(slot)] + delta);
}

std::int32_t set_youkon(std::int32_t value)
{
    const std::int32_t old = get_variable(var_youkon);
    const std::int32_t stored = bounded_pool(value);
    set_variable(var_youkon, stored);
    return stored - old;
}

std::int32_t youkon_pool_after(std::int64_t delta)
{
    return bounded_pool(std::int64_t(get_variable(var_youkon)) + delta);
}

std::int32_t valet_youriki(std::int32_t id)
{
    return id_value(id_map_t::youriki, id);
}

std::int32_t youriki_limit()
{
    std::int32_t limit = 0;
    const std::int32_t ranks = config_int(190, 0);
    for (std::int32_t rank = 1; rank <= ranks; ++rank)
        limit = std::max(limit, youriki_rank_threshold(rank));
    return limit;
}

std::int32_t set_valet_youriki(std::int32_t id, std::int32_t value)
{
    if (id == 0)
        return 0;
    const std::int32_t old = valet_youriki(id);
    const std::int32_t stored = std::clamp(value, 0, std::max(0, youriki_limit()));
    set_id_value(id_map_t::youriki, id, stored);
    return stored - old;
}

std::int32_t valet_youriki_rank(std::int32_t id)
{
    return id_value(id_map_t::youriki_ranks, id);
}

std::int32_t valet_youriki_rank_limit(std::int32_t id)
{
    const info::masterinf_t* row = info::find_master(id);
    if (!row)
        return 0;
    std::int32_t highest = 0;
    for (const info::master_entry_t& entry : row->entries)
        if (entry.skill_id != 0)
            highest = std::max<std::int32_t>(highest, entry.lo == info::master_entry_t::rank_entry ? entry.hi : 32767);
    return std::min(highest, config_int(190, 0));
}

std::int32_t set_valet_youriki_rank(std::int32_t id, std::int32_t rank)
{
    if (id == 0)
        return 0;
    const std::int32_t old = valet_youriki_rank(id);
    const std::int32_t stored = std::clamp(rank, 0, std::max(0, valet_youriki_rank_limit(id)));
    set_id_value(id_map_t::youriki_ranks, id, stored);
    return stored - old;
}

namespace {

std::int32_t youriki_threshold_config(std::int32_t rank)
{
    return 189 + 2 * rank;
}

} // namespace

std::int32_t youriki_rank_threshold(std::int32_t rank)
{
    return config_int(youriki_threshold_config(rank), 0);
}

bool has_youriki_rank_threshold(std::int32_t rank)
{
    return config_entry(youriki_threshold_config(rank)).has_value();
}

} // namespace orvane::data
