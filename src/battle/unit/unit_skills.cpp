// The skills of a unit: its basic skill and its skill list.
#include "battle/logic/commands/rules_port.h"
#include "battle/system/world/system.h"
#include "battle/unit/valet_unit.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle::unit {

namespace {

// Replaces the basic skill by its parameter.
constexpr std::int32_t basic_skill_passive_kind = 94;
// Makes a valet able whatever its race says.
constexpr std::int32_t able_passive_kind = 134;
constexpr std::int32_t basic_attack_skill_id = 0x10000001;
constexpr std::int32_t row_less_range_id = 0x22000001;
// The strong foe's extra skill by the floor's strength class 2 to 5.
constexpr std::int32_t strong_foe_skill_ids[] = {0x100801B4, 0x100801B5, 0x100801B6, 0x100801B7};

std::int32_t entry_skill_id(const skill_list_entry_t& element)
{
    return element.entry->skill_id;
}

bool is_basic_flagged(std::int32_t skill_id)
{
    const info::skillinf_t* row = info::find_skillinf_by_key(skill_id);
    return row && row->basic_flag();
}

bool is_basic_attack(const skill_list_entry_t& element)
{
    return entry_skill_id(element) == basic_attack_skill_id || is_basic_flagged(entry_skill_id(element));
}

bool holds_skill(const skill_list_t& list, std::int32_t skill_id)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const skill_list_entry_t& element) { return entry_skill_id(element) == skill_id; });
}

// The first kind-94 row with a non-zero parameter names the skill.
std::int32_t passive_basic_skill_id(const unit_t& unit)
{
    for (const auto& [row, count] : unit.collect_passives(basic_skill_passive_kind))
        if (row->param != 0)
            return row->param;
    return 0;
}

basic_skill_t basic_skill_of(std::int32_t skill_id)
{
    basic_skill_t skill{skill_id, info::find_skillinf_by_key(skill_id), row_less_range_id};
    if (skill.row)
        skill.range_id = skill.row->area_range;
    return skill;
}

} // namespace

const basic_skill_t& unit_t::basic_skill() const
{
    const bool by_passive = has_passive_kind(basic_skill_passive_kind);
    if (!basic_skill_cache || basic_skill_cache->by_passive != by_passive) {
        std::int32_t skill_id = by_passive ? passive_basic_skill_id(*this) : 0;
        if (skill_id == 0)
            skill_id = info::basic_skill_at_level(race->id, best_level());
        basic_skill_cache = basic_skill_cache_t{by_passive, basic_skill_of(skill_id)};
    }
    return basic_skill_cache->skill;
}

range_request_t unit_t::basic_attack_request(std::int32_t& attack_id) const
{
    range_request_t request;
    request.options = collect_passives(86);
    request.basic = true;
    if (const info::skillinf_t* row = basic_skill().row) {
        attack_id = row->area_range;
        request.hit = row->flag(84, 6);
        request.range_id = row->area_range;
    } else {
        attack_id = 0;
        request.hit = true;
        request.range_id = 0x220000F1;
    }
    return request;
}

const skill_list_t& unit_t::skill_list() const
{
    const bool reentered = skill_list_depth > 0;
    ++skill_list_depth;
    skill_list_slot_t& slot = skill_lists[reentered ? 0 : 1];
    const bool wanted = !reentered && has_passive_kind(basic_skill_passive_kind);
    if (slot.flag != wanted) {
        slot.list.reset();
        slot.flag = wanted;
    }
    if (!slot.list) {
        std::unique_ptr<const skill_list_t> list = build_skill_list(slot, reentered);
        slot.reach = logic::rules_port().skills_reach(*this, *list);
        slot.list = std::move(list);
    }
    --skill_list_depth;
    return *slot.list;
}

std::unique_ptr<const skill_list_t> unit_t::build_skill_list(skill_list_slot_t& slot, bool reentered) const
{
    auto list = std::make_unique<skill_list_t>();
    for (const info::master_entry_t* entry : info::master_entries_in_range(race->id, passive_level(), passive_rank()))
        list->push_back({entry, 0, 1});

    if (slot.flag) {
        const auto basic = std::find_if(list->begin(), list->end(), is_basic_attack);
        if (basic != list->end()) {
            slot.replacement = {basic_skill().skill_id, basic->entry->lo, basic->entry->hi, basic->entry->value};
            basic->entry = &slot.replacement;
        }
    }

    const skill_list_t all = *list;
    std::erase_if(*list, [&](const skill_list_entry_t& element) {
        const std::int32_t successor = info::superseding_skill(entry_skill_id(element));
        return successor != 0 && successor != entry_skill_id(element) && holds_skill(all, successor);
    });

    if ((side_flags & side_strong_foe) && system) {
        const std::int32_t strength = system->stage_rank();
        if (strength >= 2 && strength <= 5)
            passive_builder_t(slot, *list).add(strong_foe_skill_ids[strength - 2]);
    }

    if (side_flags & side_plain) {
        // Re-entered, the kind-94 question is still open: the race's own basic skill answers.
        const std::int32_t basic = reentered ? info::basic_skill_at_level(race->id, best_level())
                                             : basic_skill().skill_id;
        const auto own = std::find_if(list->begin(), list->end(),
                                      [&](const skill_list_entry_t& element) { return entry_skill_id(element) == basic; });
        if (own != list->end())
            *list = {*own};
        else
            std::erase_if(*list, [](const skill_list_entry_t& element) { return !is_basic_flagged(entry_skill_id(element)); });
    }
    return list;
}

std::vector<std::int32_t> unit_t::skill_ids() const
{
    std::vector<std::int32_t> ids;
    for (const skill_list_entry_t& element : skill_list())
        ids.push_back(entry_skill_id(element));
    return ids;
}

bool unit_t::is_able() const
{
    if (get_hp() < 1.0)
        return false;
    const auto* valet = dynamic_cast<const valet_unit_t*>(this);
    return (valet && valet->able) || has_passive_kind(able_passive_kind);
}

void passive_builder_t::add(std::int32_t id)
{
    slot_.added = std::make_unique<info::master_entry_t>(info::master_entry_t{id, 0, 0x7FFF, 100});
    list_.push_back({slot_.added.get(), 0, 1});
}

} // namespace orvane::battle::unit
