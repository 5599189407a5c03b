// An actor's aura slots and condition icons.
#include "interface/actors/actor/actor.h"
#include "interface/actors/decorations/aura.h"
#include "interface/actors/decorations/patapata.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

// Negative and NaN parameters count as 0.
float usable_param(float param)
{
    return param > 0.0f ? param : 0.0f;
}

bool is_aura_kind(std::int32_t kind)
{
    return kind >= 1 && kind < aura_kind_count;
}

} // namespace

void actor_t::set_aura(core::core_t& core, const aura_request_t& request, bool on)
{
    if (!is_aura_kind(request.kind)) {
        if (on)
            aura_param = usable_param(request.param);
        return;
    }
    std::shared_ptr<aura_t>& slot = auras[std::size_t(request.kind)];
    if (!on) {
        slot.reset();
        return;
    }
    aura_param = usable_param(request.param);
    std::shared_ptr<aura_t> made = make_aura(request.kind, core, shared_self(), aura_param);
    // The old aura goes only once the new one exists.
    std::swap(slot, made);
}

void actor_t::switch_aura(core::core_t& core, std::int32_t kind, bool on)
{
    set_aura(core, {kind, aura_param}, on);
}

float actor_t::unit_size() const
{
    return size(0.0f)[0];
}

void actor_t::set_conditions(const std::vector<std::int32_t>& ids, const std::vector<aura_request_t>& requests)
{
    core::core_t& core = presentation->node_core();
    if (ids.empty())
        conditions.reset();
    else if (conditions)
        conditions->set_ids(ids);
    else
        conditions = pre_shared::make_pre_shared<conditions_t>(core, shared_self(), ids);

    std::map<std::int32_t, float> wanted;
    for (const aura_request_t& request : requests) {
        const auto [entry, added] = wanted.try_emplace(request.kind, 0.0f);
        entry->second = std::max(entry->second, usable_param(request.param));
    }
    for (std::int32_t kind = 0; kind < aura_kind_count; ++kind) {
        if (const auto found = wanted.find(kind); found != wanted.end())
            set_aura(core, {kind, found->second}, true);
        else if (condition_auras.contains(kind))
            set_aura(core, {kind, 1.0f}, false);
    }
    condition_auras = std::move(wanted);
}

} // namespace orvane::Interface
