#include "battle/control/controller_fixture.h"

#include "battle/act/playback/play_context.h"
#include "battle/control/floor_start.h"
#include "battle/keys/key_config.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <regex>

namespace orvane::test {

void recording_turn_rules_t::move_unit(battle::order_list_t& orders, battle::unit::unit_t&, std::int32_t direction)
{
    calls.push_back("move " + std::to_string(direction));
    if (on_move)
        on_move(orders);
}

void recording_turn_rules_t::on_player_moved(battle::order_list_t& orders, battle::unit::unit_t&,
                                             std::int32_t new_cell, std::int32_t old_cell, bool unchained,
                                             bool recheck)
{
    calls.push_back("moved " + std::to_string(new_cell) + ' ' + std::to_string(old_cell) + ' ' +
                    std::to_string(int(unchained)) + ' ' + std::to_string(int(recheck)));
    if (on_arrival)
        on_arrival(orders);
}

void recording_turn_rules_t::begin_player_round(battle::system_t&)
{
    calls.push_back("round");
}

void recording_turn_rules_t::begin_cycle(battle::unit::unit_t& unit)
{
    calls.push_back("cycle " + std::to_string(unit.race->id));
}

std::int32_t recording_turn_rules_t::resolve_action(battle::unit::unit_t& unit, battle::turn_command_t& command,
                                                    battle::order_list_t&, std::shared_ptr<battle::act::action_t>&,
                                                    battle::logic::FLICK_WEAPON*, const battle::logic::action_flags_t*,
                                                    std::uint8_t)
{
    if (on_resolve)
        on_resolve(unit, command);
    return 0;
}

std::int32_t recording_turn_rules_t::run_skill_command(battle::order_list_t& orders, battle::unit::unit_t& unit,
                                                       battle::turn_command_t&, const battle::logic::action_flags_t*,
                                                       std::unique_ptr<battle::repeat_request_t>* repeat, bool)
{
    calls.push_back("skill " + std::to_string(unit.race->id));
    if (on_skill && repeat)
        on_skill(orders, *repeat);
    return orders.empty() ? 0 : 1;
}

std::int32_t scripted_control_port_t::step_direction(battle::unit::unit_t&, std::int32_t direction, float)
{
    const auto found = steps.find(direction);
    return found == steps.end() ? -1 : found->second;
}

std::shared_ptr<battle::unit::unit_t> scripted_control_port_t::unit_in_attack_reach(battle::system_t&,
                                                                                    battle::unit::unit_t&,
                                                                                    std::int32_t direction,
                                                                                    battle::unit_relation relation)
{
    const auto found = in_reach.find({relation, direction});
    return found == in_reach.end() ? nullptr : found->second;
}

std::shared_ptr<battle::unit::unit_t> scripted_control_port_t::aimed_unit(battle::system_t&, battle::unit::unit_t&,
                                                                          stratum::cell_pos cell)
{
    calls.push_back("aim " + std::to_string(cell.x) + ',' + std::to_string(cell.y));
    return aimed;
}

bool scripted_control_port_t::can_afford_skill(battle::unit::unit_t&, const info::skillinf_t&)
{
    return affordable;
}

bool scripted_control_port_t::skill_usable(battle::unit::unit_t&, const info::skillinf_t&)
{
    return affordable;
}

void scripted_control_port_t::step_follow_up(battle::main_t& controller, const inputter::state_t&)
{
    calls.push_back("follow_up");
    if (on_follow_up)
        on_follow_up(controller);
}

void scripted_control_port_t::write_save()
{
    calls.push_back("save");
}

std::shared_ptr<void> scripted_control_port_t::open_facility(battle::main_t&, std::int32_t kind, std::int32_t number)
{
    calls.push_back("facility " + std::to_string(kind) + ' ' + std::to_string(number));
    return opened.emplace_back(std::make_shared<int>(0));
}

std::shared_ptr<void> scripted_control_port_t::open_log_view(std::int32_t delta)
{
    calls.push_back("log_view " + std::to_string(delta));
    return opened.emplace_back(std::make_shared<int>(0));
}

std::shared_ptr<void> scripted_control_port_t::open_manual()
{
    calls.push_back("manual");
    return opened.emplace_back(std::make_shared<int>(0));
}

void waiting_order_t::play(battle::act::play_context_t& context)
{
    context.presentation->main_container()->push(context.presentation->wait(seconds));
}

void endless_order_t::play(battle::act::play_context_t& context)
{
    context.presentation->main_container()->push(context.presentation->make_stopper());
}

void ControllerTest::SetUp()
{
    RuleTest::SetUp();
    battle::install_turn_rules(&rules);
    floor = build_floor();
    clock.advance(1.0);
    data::key_config().assign(data::KEYCFG::defaults());
    battle::first_press_time = 0.0;
    battle::save_pending = false;
    system().input_info = std::make_shared<input_info::input_inf_t>();
    input.input_info = system().input_info.get();
    input.window_active = true;
    input.on_top = true;
    input.advancing = true;
    input.fresh_input = true;
}

fixture_floor_t ControllerTest::build_floor()
{
    return build_fixture_floor(system(),
                               {
                                   "######",
                                   "#p..e#",
                                   "######",
                               },
                               legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}},
                                                  {'e', {.race = 20, .side = 0x0100}}},
                                        .lowers = {}});
}

void ControllerTest::TearDown()
{
    if (const auto live = made.lock())
        live->suicide();
    battle::install_turn_rules(nullptr);
    battle::reset_bt_text();
    RuleTest::TearDown();
}

std::vector<std::string> ControllerTest::queued_labels() const
{
    std::vector<std::string> labels;
    for (const battle::script_call_t& call : system().adv_queue)
        labels.push_back(call.label);
    return labels;
}

long ControllerTest::commands_named(const std::string& name) const
{
    const std::string key = ' ' + name + ' ';
    return std::count_if(presentation.calls.begin(), presentation.calls.end(),
                         [&](const std::string& line) { return (line + ' ').find(key) != std::string::npos; });
}

void ControllerTest::step(double seconds)
{
    clock.advance(seconds);
    input.dt = seconds;
    input.fresh_input = true;
    controller().on_input(input);
    devices.next_frame();
}

void ControllerTest::tap(std::uint8_t key, double seconds)
{
    devices.keys[key] = true;
    step(seconds);
    devices.keys[key] = false;
}

battle::main_t& ControllerTest::controller()
{
    if (made.expired())
        made = battle::make_floor_controller(system());
    return *made.lock();
}

void ControllerTest::acknowledge_turn()
{
    system().acknowledged_turns = system().turn_words();
}

void ControllerTest::mark_calls()
{
    call_mark_ = presentation.calls.size();
    command_mark_ = shown().commands.size();
}

std::vector<std::string> ControllerTest::calls_since_mark() const
{
    static const std::regex command_number("#([0-9]+)");
    std::vector<std::string> out;
    for (std::size_t index = call_mark_; index < presentation.calls.size(); ++index) {
        const std::string& call = presentation.calls[index];
        std::string renumbered;
        auto from = call.cbegin();
        for (std::sregex_iterator it(call.begin(), call.end(), command_number), end; it != end; ++it) {
            renumbered.append(from, (*it)[0].first);
            renumbered += '#' + std::to_string(std::stoul((*it)[1].str()) - command_mark_);
            from = (*it)[0].second;
        }
        renumbered.append(from, call.cend());
        out.push_back(renumbered);
    }
    return out;
}

void ControllerTest::use_texts(std::int32_t group, const std::map<std::int32_t, std::string>& texts)
{
    battle::bt_text_table().needs_load = false;
    auto& entries = battle::bt_text_table().groups[group].texts;
    for (const auto& [id, text] : texts)
        entries[id] = text.c_str();
}

} // namespace orvane::test
