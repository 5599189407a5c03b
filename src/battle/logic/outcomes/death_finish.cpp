#include "battle/logic/outcomes/death_finish.h"

#include "battle/logic/outcomes/defeat_reports.h"
#include "battle/logic/outcomes/npc_release.h"
#include "battle/turn/step/turn_rules.h"

namespace orvane::battle::logic {

namespace {

bool death_stands(unit::unit_t& unit, const death_record_t* record)
{
    return record && turn_rules().confirm_unit_death(unit, *record);
}

} // namespace

void finish_unit_death(unit::unit_t& unit, const death_record_t* record, order_list_t& orders)
{
    if (!death_stands(unit, record))
        return;
    discard_npc(orders, unit, nullptr);
    make_dead_to_hide(orders, unit, record->mode, nullptr);
}

void finish_unit_defeat(unit::unit_t& unit, const death_record_t* record, order_list_t& orders)
{
    if (!death_stands(unit, record))
        return;
    discard_npc(orders, unit, nullptr);
    make_dead_to_hide_list(orders, unit, nullptr, record->cause, record->mode, true);
}

} // namespace orvane::battle::logic
