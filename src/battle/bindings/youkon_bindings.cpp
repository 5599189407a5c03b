// The party's and the valets' youkon, the valets' youriki and the shortcut table as the scripts
// read and change them. Slot numbers that address no slot of a valet (setters outside 1-3,
// readers and costs outside 1-4) answer 0 and change nothing.
#include "battle/bindings/binding_math.h"
#include "battle/bindings/script_ports.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/record/run_records.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "script/youkon_port.h"

#include <algorithm>
#include <optional>

namespace orvane::battle {

namespace {

constexpr std::int32_t party_youkon_limit_config = 179;
constexpr std::int32_t default_party_youkon_limit = 999;
constexpr std::int32_t highest_youriki_rank = 15;

bool settable_slot(int slot)
{
    return slot >= 1 && slot <= 3;
}

bool readable_slot(int slot)
{
    return slot >= 1 && slot <= 4;
}

const data::valet_record_t* known_valet(std::int32_t id)
{
    return id != 0 ? data::find_valet(id) : nullptr;
}

// The entry a shortcut stores for an id, by the id's top byte; none for an id that may not go
// there (an item id without a row, an unknown category).
std::optional<data::shortcut_t> shortcut_entry(std::int32_t id, std::int32_t value)
{
    const auto raw = std::uint32_t(id);
    const std::uint32_t category = raw >> 24;
    if (raw == 0)
        return data::shortcut_t{};
    if (category == 0x00)
        return data::shortcut_t{raw, 0};
    if (category >= 0x02 && category <= 0x08) {
        if (!info::find_unitinf(id))
            return std::nullopt;
        return data::shortcut_t{raw, 0}; // an item newly made from its row has level 0
    }
    if (category == 0x10 || category == 0x12 || category == 0x14)
        return data::shortcut_t{raw, std::uint32_t(value)};
    return std::nullopt;
}

class youkon_bindings_t : public script::youkon_port {
public:
    int BTL_GetYoukon() override { return data::get_variable(data::var_youkon); }
    int BTL_GetYoukonLimit() override
    {
        return std::max(0, data::config_int(party_youkon_limit_config, default_party_youkon_limit));
    }
    int BTL_SetYoukon(int v) override { return data::set_youkon(v); }
    int BTL_AddYoukon(int delta) override
    {
        return delta == 0 ? 0 : data::set_youkon(saturating_add(data::get_variable(data::var_youkon), delta));
    }

    int BTL_GetValetYoukon(int id, int slot) override { return readable_slot(slot) ? data::valet_youkon(id, slot) : 0; }
    int BTL_GetValetYoukonLimit(int id, int slot) override
    {
        return known_valet(id) && readable_slot(slot) ? data::valet_youkon_limit(id, slot) : 0;
    }
    int BTL_SetValetYoukon(int id, int slot, int v) override
    {
        const data::valet_record_t* valet = known_valet(id);
        if (!valet || !settable_slot(slot))
            return 0;
        return data::add_valet_youkon(id, slot, saturating_add(v, -valet->youkon[std::size_t(slot)]));
    }
    int BTL_AddValetYoukon(int id, int slot, int delta) override
    {
        return known_valet(id) && settable_slot(slot) ? data::add_valet_youkon(id, slot, delta) : 0;
    }
    int BTL_ComputeSetYoukonCost(int id, int slot, int v) override
    {
        const data::valet_record_t* valet = known_valet(id);
        return valet ? data::youkon_cost(*valet, slot, v) : 0;
    }
    int BTL_ComputeAddYoukonCost(int id, int slot, int delta) override
    {
        return data::add_youkon_cost(id, slot, delta);
    }

    int BTL_GetValetYourikiLimit() override { return data::youriki_limit(); }
    int BTL_GetValetYouriki(int id) override { return id != 0 ? data::valet_youriki(id) : 0; }
    int BTL_SetValetYouriki(int id, int v) override { return data::set_valet_youriki(id, v); }
    int BTL_AddValetYouriki(int id, int delta) override
    {
        if (id == 0 || delta == 0)
            return 0;
        return data::set_valet_youriki(id, saturating_add(data::valet_youriki(id), delta));
    }
    bool BTL_IsActiveYouriki(int unit_id) override
    {
        if (unit_id == 0)
            return true;
        const info::unitinf_t* row = info::find_unitinf(unit_id);
        return row && !(row->spawn_flags & 0x04);
    }
    bool BTL_CheckYouriki() override
    {
        const std::int32_t cap = data::valet_level_cap();
        for (const auto& [id, valet] : data::unpack_valets())
            if (id != 0 && valet.level.level >= cap)
                return true;
        return false;
    }

    int BTL_GetValetYourikiRank(int id) override { return id != 0 ? data::valet_youriki_rank(id) : 0; }
    int BTL_GetValetYourikiRankLimit(int id) override { return data::valet_youriki_rank_limit(id); }
    int BTL_GetValetYourikiRankSkill(int id, int rank) override
    {
        const info::masterinf_t* row = id != 0 ? info::find_master(id) : nullptr;
        if (!row || rank < 1 || rank > highest_youriki_rank)
            return 0;
        for (const info::master_entry_t& entry : row->entries) {
            const std::int32_t entry_rank = entry.lo == info::master_entry_t::rank_entry ? entry.hi : 32767;
            if (entry_rank == rank)
                return entry.skill_id;
        }
        return 0;
    }
    int BTL_SetValetYourikiRank(int id, int rank) override { return data::set_valet_youriki_rank(id, rank); }
    int BTL_AddValetYourikiRank(int id, int delta) override
    {
        if (id == 0 || delta == 0)
            return 0;
        return data::set_valet_youriki_rank(id, saturating_add(data::valet_youriki_rank(id), delta));
    }

    bool BTL_SetShortcut(int kind, int index, int id, int value) override
    {
        if ((kind != 0 && kind != 10 && kind != 20) || index < 0 || index > 9)
            return false;
        const std::optional<data::shortcut_t> entry = shortcut_entry(id, value);
        return entry && data::set_shortcut({kind, kind == 20 ? 1 : 0, index}, *entry);
    }
};

} // namespace

script::youkon_port& youkon_bindings()
{
    static youkon_bindings_t bindings;
    return bindings;
}

} // namespace orvane::battle
