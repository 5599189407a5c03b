#include "battle/logic/rules/item_use.h"

#include "battle/act/action/action.h"
#include "battle/logic/commands/unit_state.h"
#include "battle/logic/rules/camp_item_port.h"
#include "battle/unit/unit.h"
#include "data/items/item_list.h"
#include "data/record/run_records.h"
#include "foundation/runtime/random.h"

#include <cmath>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t no_item_use_passive_kind = 12;
constexpr std::int32_t item_use_chance_kind = 102;
constexpr std::uint8_t announce_with_costs = resolve_option::announce | resolve_option::with_costs;

// Turns the unit about for the use and back on every way out.
class turned_about_t {
public:
    explicit turned_about_t(unit::unit_t& unit) : unit_(unit), facing_(unit.dir) { unit.dir = (facing_ + 4) % 8; }
    ~turned_about_t() { unit_.dir = facing_; }
    turned_about_t(const turned_about_t&) = delete;
    turned_about_t& operator=(const turned_about_t&) = delete;

private:
    unit::unit_t& unit_;
    std::int32_t facing_;
};

std::size_t worn_kind7_index(const unit::unit_t& unit)
{
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    return unit.race ? inventory.find_equipped_kind7(unit.race->id) : inventory.size();
}

bool may_wear_item(const turn_command_t& command, const unit::unit_t& user)
{
    const info::skillinf_t* row = command.override_row ? command.override_row : command.skill_row;
    return (user.side_flags & unit::side_player) && !command.counter_source() && command.value_b == 0 &&
           user.get_hp() >= 1.0 && !user.has_passive_kind(no_item_use_passive_kind) && row && row->flag(83, 1);
}

// A value of 1.0 and above wins at once; one between 0 and 1 wins a draw on the chance stream.
bool wins_item_use_chance(const unit::unit_t& target)
{
    for (const auto& [entry, count] : target.collect_passives(item_use_chance_kind))
        for (const float value : entry->fvalue) {
            if (std::isnan(value))
                continue;
            if (value >= 1.0f)
                return true;
            if (value > 0.0f &&
                double(value) > canonical_double(data::change_dungeon_record().stream(data::stream_t::chance)))
                return true;
        }
    return false;
}

} // namespace

bool use_item(order_list_t& orders, unit::unit_t& unit)
{
    const std::size_t index = worn_kind7_index(unit);
    const turned_about_t turned(unit);
    if (!unit.system)
        return false;
    const std::optional<item_use_record_t> use = camp_item_port().prepare_item_use(*unit.system, index, -1);
    if (!use || !use->user || !use->skill_row)
        return false;
    turn_command_t command(use->skill_row, use->value, std::weak_ptr<unit::object_t>{}, 0);
    command.override_row = use->override_row;
    command.second_row = use->skill_row;
    command.item = use->item;
    command.extra_b = use->hide;
    std::shared_ptr<act::action_t> order;
    return resolve_action(orders, order, *use->user, false, command, nullptr, 1, 0, nullptr, &announce_with_costs,
                          nullptr, nullptr, nullptr, 0, 0) != resolve_result::nothing;
}

std::int32_t item_use_hook(const act::action_t& /*action*/, const turn_command_t& command, const unit_state_t& user,
                           const unit_states_t& targets)
{
    if (!user.unit || !may_wear_item(command, *user.unit) || !user.unit->system)
        return 0;
    if (!camp_item_port().operate_slot(*user.unit->system, worn_kind7_index(*user.unit), 1))
        return 0;
    for (const auto& target : targets)
        if (target && target->unit && (target->remarks & 0x01) && wins_item_use_chance(*target->unit))
            return 1;
    return 0;
}

} // namespace orvane::battle::logic
