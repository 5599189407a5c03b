#include "battle/turn/scripted_rules.h"

#include "battle/act/action/action.h"
#include "battle/kit/order_dump.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/unit/unit.h"

#include <cmath>
#include <cstdio>

namespace orvane::test {

namespace {

std::string flag_text(bool value)
{
    return value ? "1" : "0";
}

const char* field_state_name(battle::field_state_kind kind)
{
    switch (kind) {
    case battle::field_state_kind::alert:
        return "alert";
    case battle::field_state_kind::anacoustic:
        return "anacoustic";
    case battle::field_state_kind::poison_rain:
        return "poison_rain";
    }
    return "?";
}

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

} // namespace

scripted_rules_t::scripted_rules_t()
{
    register_dump<marker_t>("marker_t",
                            [](const marker_t& order, dump_fields_t& fields) { fields.field("note", string_t(order.note.c_str())); });
    battle::install_turn_rules(this);
}

scripted_rules_t::~scripted_rules_t()
{
    battle::install_turn_rules(nullptr);
}

void scripted_rules_t::script(const std::string& key, std::vector<scripted_answer_t> answers)
{
    scripts_[key].assign(answers.begin(), answers.end());
}

void scripted_rules_t::name(const battle::unit::unit_t& unit, char letter)
{
    letters_[unit.unit_id] = letter;
    units_[letter] = std::static_pointer_cast<battle::unit::unit_t>(
        std::const_pointer_cast<battle::unit::object_t>(unit.shared_from_this()));
}

std::string scripted_rules_t::name_of(const battle::unit::unit_t* unit) const
{
    if (!unit)
        return "-";
    const auto found = letters_.find(unit->unit_id);
    return found == letters_.end() ? hex(std::uint32_t(unit->unit_id)) : std::string(1, found->second);
}

scripted_answer_t scripted_rules_t::answer(const std::string& key, battle::order_list_t* orders)
{
    scripted_answer_t next;
    auto found = scripts_.find(key);
    if (found != scripts_.end() && !found->second.empty()) {
        next = std::move(found->second.front());
        found->second.pop_front();
    }
    if (orders) {
        for (std::int32_t i = 0; i < next.orders; ++i)
            orders->push_back(std::make_shared<marker_t>(key));
        if (next.append)
            next.append(*orders);
    }
    if (next.effect)
        next.effect();
    return next;
}

std::int32_t scripted_rules_t::dispatch_unit_ai(battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>&,
                                                battle::unit::unit_t& unit, std::int32_t phase,
                                                battle::unit::unit_t* acting, std::int32_t kind, std::int32_t third,
                                                std::int32_t fourth, bool hint)
{
    log("ai " + name_of(&unit) + " phase=" + std::to_string(phase) + " kind=" + std::to_string(kind) +
        " third=" + std::to_string(third) + " fourth=" + std::to_string(fourth) + " hint=" + flag_text(hint) +
        " acting=" + name_of(acting));
    return answer("ai " + name_of(&unit), &orders).code;
}

std::shared_ptr<battle::unit::unit_t> scripted_rules_t::take_pending_capture(battle::system_t&, battle::order_list_t& orders)
{
    const scripted_answer_t next = answer("capture", &orders);
    if (next.code == 0)
        return {};
    log("capture");
    return units_[char(next.code)].lock();
}

std::int32_t scripted_rules_t::resolve_action(battle::unit::unit_t& unit, battle::turn_command_t& command,
                                              battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>&,
                                              battle::logic::FLICK_WEAPON* flick,
                                              const battle::logic::action_flags_t* flags, std::uint8_t mode)
{
    log("resolve " + name_of(&unit) + " mode=" + hex(mode) + " flick=" + (flick ? "set" : "-") +
        " flags=" + (flags ? flag_text(flags->first) + flag_text(flags->second) : "-") +
        " row=" + (command.skill_row ? hex(std::uint32_t(command.skill_row->id)) : "-"));
    const scripted_answer_t next = answer("resolve " + name_of(&unit), &orders);
    if (flick && next.code == 2)
        *flick = battle::logic::flick_used;
    return next.code;
}

battle::logic::action_flags_t scripted_rules_t::random_action_flags(battle::unit::unit_t& unit,
                                                                    const battle::turn_command_t&)
{
    log("flags " + name_of(&unit));
    answer("flags " + name_of(&unit), nullptr);
    return {true, true};
}

std::int32_t scripted_rules_t::run_skill_command(battle::order_list_t& orders, battle::unit::unit_t& unit,
                                                 battle::turn_command_t& command,
                                                 const battle::logic::action_flags_t* flags,
                                                 std::unique_ptr<battle::repeat_request_t>*, bool turned)
{
    const std::string target = name_of(dynamic_cast<battle::unit::unit_t*>(command.target_object.lock().get()));
    log("skill " + name_of(&unit) + "->" + target + " turned=" + flag_text(turned) +
        " flags=" + (flags ? flag_text(flags->first) + flag_text(flags->second) : "-") + " extra=" +
        std::to_string(command.value_d) + "," + std::to_string(command.value_e));
    return answer("skill " + name_of(&unit), &orders).code;
}

void scripted_rules_t::begin_cycle(battle::unit::unit_t& unit)
{
    log("begin_cycle " + name_of(&unit));
}

void scripted_rules_t::use_item(battle::order_list_t&, battle::unit::unit_t& unit)
{
    log("use_item " + name_of(&unit));
}

bool scripted_rules_t::can_use_skill(battle::unit::unit_t&, const info::skillinf_t&)
{
    return true;
}

bool scripted_rules_t::skill_reaches(battle::unit::unit_t& actor, battle::unit::unit_t& target,
                                     const info::skillinf_t&, std::int32_t facing)
{
    log("reaches " + name_of(&actor) + "->" + name_of(&target) + " facing=" + std::to_string(facing));
    const auto found = letters_.find(actor.unit_id);
    if (found == letters_.end() || !reaching_.contains(found->second))
        return true;
    return reaching_.at(found->second).contains(facing);
}

std::int32_t scripted_rules_t::run_scoped(battle::act::action_t&, const battle::logic::moves_t& moves, bool placed,
                                          std::int32_t flag)
{
    log("scoped moved=" + std::to_string(moves.units.size()) + " placed=" + flag_text(placed) +
        " flag=" + std::to_string(flag));
    return answer("scoped", nullptr).code;
}

std::int32_t scripted_rules_t::react_to_moves(battle::order_list_t& orders, const battle::logic::moves_t& moves,
                                              bool placed, std::int32_t flag)
{
    log("react moved=" + std::to_string(moves.units.size()) + " placed=" + flag_text(placed) +
        " flag=" + std::to_string(flag));
    return answer("react", &orders).code;
}

battle::pick_up_result_t scripted_rules_t::pick_up_items_under(battle::unit::unit_t& player)
{
    log("pick_up " + name_of(&player));
    scripted_answer_t next = answer("pick_up", nullptr);
    battle::pick_up_result_t result;
    result.picked_up = std::move(next.picked_up);
    result.blocked = next.code != 0;
    return result;
}

void scripted_rules_t::begin_valet_cycle(battle::unit::unit_t& valet, battle::order_list_t& orders,
                                         battle::unit::unit_t* acting, std::int32_t phase, bool full)
{
    log("valet_cycle " + name_of(&valet) + " phase=" + std::to_string(phase) + " full=" + flag_text(full) +
        " last=" + name_of(acting));
    answer("valet_cycle " + name_of(&valet), &orders);
}

void scripted_rules_t::begin_enemy_cycle(battle::unit::unit_t& enemy, battle::order_list_t& orders,
                                         battle::unit::unit_t* acting, std::int32_t phase)
{
    log("enemy_cycle " + name_of(&enemy) + " phase=" + std::to_string(phase) + " last=" + name_of(acting));
    answer("enemy_cycle " + name_of(&enemy), &orders);
}

void scripted_rules_t::apply_upkeep(battle::unit::unit_t& unit, battle::order_list_t&, battle::unit::unit_t* acting,
                                    battle::logic::upkeep_t& record, std::uint32_t parts, bool skip)
{
    log("upkeep " + name_of(&unit) + " parts=" + std::to_string(parts) + " skip=" + flag_text(skip) +
        " last=" + name_of(acting) + " fresh=" + flag_text(std::isnan(record.scale) && record.cause == -1));
}

void scripted_rules_t::settle_valet_upkeep(battle::order_list_t&, battle::unit::unit_t& unit, battle::logic::upkeep_t&,
                                           battle::unit::unit_t*)
{
    log("settle_valet " + name_of(&unit));
}

void scripted_rules_t::settle_enemy_upkeep(battle::order_list_t&, battle::unit::unit_t& unit, battle::logic::upkeep_t&,
                                           battle::unit::unit_t*)
{
    log("settle_enemy " + name_of(&unit));
}

void scripted_rules_t::update_sight(battle::system_t&, battle::unit::unit_t& player, std::int32_t radius,
                                    std::unique_ptr<std::set<std::int32_t>>&, std::int32_t room,
                                    battle::logic::scoped_t&)
{
    log("sight_room " + name_of(&player) + " radius=" + std::to_string(radius) + " room=" + std::to_string(room));
}

void scripted_rules_t::update_sight_all(battle::system_t&, battle::unit::unit_t& player, std::int32_t radius,
                                        battle::logic::scoped_t&)
{
    log("sight_all " + name_of(&player) + " radius=" + std::to_string(radius));
}

void scripted_rules_t::emit_sight_loss(battle::order_list_t&, const battle::unit::unit_t& viewer,
                                       battle::logic::scoped_t&, std::uint8_t mode, std::int32_t blind_level,
                                       bool force)
{
    log("sight_loss_of " + name_of(&viewer) + " mode=" + std::to_string(mode) + " blind=" +
        std::to_string(blind_level) + " force=" + flag_text(force));
}

void scripted_rules_t::emit_discard_orders(battle::act::action_t&, battle::logic::scoped_t&, std::uint8_t hide_option,
                                           std::int32_t blind_level, bool force)
{
    log("discard_orders hide=" + std::to_string(hide_option) + " blind=" + std::to_string(blind_level) +
        " force=" + flag_text(force));
}

void scripted_rules_t::emit_scope_order(battle::order_list_t&, battle::unit::unit_t& unit, std::int32_t radius,
                                        std::weak_ptr<void>, std::int32_t flag)
{
    log("scope_order " + name_of(&unit) + " radius=" + std::to_string(radius) + " flag=" + std::to_string(flag));
}

void scripted_rules_t::emit_sight_loss_orders(battle::order_list_t&, battle::logic::scoped_t& batch,
                                              const std::vector<std::int32_t>& subjects, std::uint8_t mode,
                                              std::int32_t blind_level, bool force)
{
    std::string line = "sight_loss hides=" + std::to_string(batch.hides.size()) + " subjects=[";
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const auto found = letters_.find(subjects[i]);
        line += (i ? " " : "") + (found == letters_.end() ? hex(std::uint32_t(subjects[i])) : std::string(1, found->second));
    }
    log(line + "] mode=" + std::to_string(mode) + " blind=" + std::to_string(blind_level) +
        " force=" + std::to_string(force ? 1 : 0));
}

bool scripted_rules_t::spawn_check(battle::system_t&, const std::weak_ptr<battle::unit::unit_t>&,
                                   battle::order_list_t& orders)
{
    log("spawn");
    return answer("spawn", &orders).code != 0;
}

bool scripted_rules_t::tick_field_state(battle::field_state_kind kind, battle::system_t&,
                                        const std::weak_ptr<battle::unit::unit_t>& current,
                                        battle::order_list_t& orders)
{
    log(std::string("tick ") + field_state_name(kind) + " current=" + name_of(current.lock().get()));
    return answer(field_state_name(kind), &orders).code != 0;
}

void scripted_rules_t::condition_orders(battle::system_t&, battle::order_list_t&, battle::unit::unit_t* current,
                                        bool logged)
{
    log("conditions current=" + name_of(current) + " logged=" + flag_text(logged));
}

void scripted_rules_t::discard_npc(battle::order_list_t&, battle::unit::unit_t& unit, battle::unit::unit_t* acting)
{
    log("discard_npc " + name_of(&unit) + " acting=" + name_of(acting));
}

void scripted_rules_t::make_dead_to_hide_list(battle::order_list_t&, battle::unit::unit_t& unit,
                                              battle::unit::unit_t* player, std::int32_t kind)
{
    log("dead_to_hide " + name_of(&unit) + " player=" + name_of(player) + " kind=" + std::to_string(kind));
}

void scripted_rules_t::reach_from(char letter, std::set<std::int32_t> facings)
{
    reaching_[letter] = std::move(facings);
}

bool scripted_rules_t::has_repeat_request(battle::system_t&)
{
    return answer("repeat", nullptr).code != 0;
}

} // namespace orvane::test
