#include "battle/logic/resolver/resolver_defeats.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/reaction_records.h"
#include "battle/act/playback/views.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t special_defeat_skill = 0x1000002B;

void call_if_set(const auto& seam, auto&&... args)
{
    if (seam)
        seam(std::forward<decltype(args)>(args)...);
}

// A pushed unit's defeat as its crashes recorded it: struck by the unit before it, or thrown on.
std::int32_t pile_up_defeat(const act::pileup_t& pile)
{
    for (const act::crash_t* crash : {pile.second_crash.get(), pile.link.get()})
        if (crash && crash->serial == pile.serial && crash->doa != 0)
            return crash->doa;
    return 0;
}

} // namespace

defeat_outcomes_t& defeat_outcomes()
{
    static defeat_outcomes_t outcomes;
    return outcomes;
}

std::int32_t defeat_code_for(std::int32_t defeat_value, const unit::unit_t& user, const info::skillinf_t& basic,
                             bool special, bool by_unit)
{
    if (defeat_value == info::unset_int)
        return defeat_code::unset_value;
    if (special || (user.race && (rd_u8(user.race, 69) & 0x40)) || basic.id == special_defeat_skill)
        return defeat_code::special;
    return by_unit ? defeat_code::by_unit : defeat_code::plain;
}

bool defeat_reporter_t::report(act::unit_t& view, unit::unit_t& by, const std::shared_ptr<unit::unit_t>& defeated,
                               bool special, bool by_unit)
{
    if (view.doa == 0 || !defeated)
        return false;
    const std::int32_t code = defeat_code_for(view.doa, by, basic_, special, by_unit);
    view.dead_reason = code;
    unit::unit_t& unit = *defeated;
    dead_.push_back(defeated);
    hiding_ = hiding_ || (unit.side_flags & unit::side_strong_foe);
    defeat_outcomes_t& outcomes = defeat_outcomes();
    call_if_set(outcomes.discard_npc_unhide, order_, unit);
    if (unit.system)
        unit.system->units.erase(std::uint32_t(unit.unit_id));
    if (!outcomes_run_.insert(unit.unit_id).second)
        return true;
    if (unit.side_flags & unit::side_player) {
        call_if_set(outcomes.record_player_defeat, order_, unit, by, code);
    } else if (unit.side_flags & unit::side_companion) {
        call_if_set(outcomes.remember_fallen_unit, order_, unit);
        if (unit.has_passive_kind(passive::darkness))
            call_if_set(outcomes.emit_show_dark_so, order_, unit);
    } else {
        call_if_set(outcomes.show_unit_defeated, order_, by, unit, basic_, code, ai_context_);
    }
    return true;
}

void defeat_reporter_t::report_pile_up(const act::subject_t& subject, unit::unit_t& by, bool special)
{
    if (!by.system)
        return;
    for (const act::pileup_t* pile = subject.chain.get(); pile; pile = pile->chain.get()) {
        const auto found = by.system->units.find(std::uint32_t(pile->serial));
        if (found == by.system->units.end())
            continue;
        const std::shared_ptr<unit::unit_t> pushed = std::dynamic_pointer_cast<unit::unit_t>(found->second);
        if (!pushed)
            continue;
        act::unit_t view(*pushed);
        view.doa = pile_up_defeat(*pile);
        report(view, by, pushed, special, false);
    }
}

void defeat_reporter_t::remove(const std::shared_ptr<unit::unit_t>& removed, unit::unit_t& user, std::int32_t mode)
{
    unit::unit_t& unit = *removed;
    if (unit.system)
        unit.system->units.erase(std::uint32_t(unit.unit_id));
    const bool hide = (unit.side_flags & unit::side_strong_foe) != 0;
    hiding_ = hiding_ || hide;
    defeat_outcomes_t& outcomes = defeat_outcomes();
    if (unit.side_flags & unit::side_companion)
        call_if_set(outcomes.deactivate_companion, unit);
    else if (!(unit.side_flags & unit::side_player))
        call_if_set(outcomes.show_defeat_rewards, order_, user, unit, mode);
}

} // namespace orvane::battle::logic
