#include "battle/logic/commands/action_flags.h"

#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

namespace orvane::battle::logic {

namespace {

bool row_asks_for_flags(const turn_command_t& command)
{
    return command.skill_row && !uses_item(command) &&
           (command.skill_row->flag(0x54, 7) || command.skill_row->flag(0x50, 6));
}

} // namespace

bool uses_item(const turn_command_t& command)
{
    const std::weak_ptr<data::item_t> none;
    const bool names_item = command.item.owner_before(none) || none.owner_before(command.item);
    return names_item || command.item_copy;
}

action_flags_t random_action_flags(const unit::unit_t& unit, const turn_command_t& command)
{
    action_flags_t flags;
    if ((unit.side_flags & unit::side_player) && !row_asks_for_flags(command))
        return flags;
    flags.second = unit.has_passive_kind(passive::confusion) &&
                   random_chance(data::change_dungeon_record().stream(data::stream_t::action),
                                 config::confusion_flag_chance.read());
    flags.first = unit.has_passive_kind(passive::first_action_flag);
    return flags;
}

} // namespace orvane::battle::logic
