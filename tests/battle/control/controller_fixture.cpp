#include "battle/control/controller_fixture.h"

#include "battle/act/play_context.h"
#include "battle/control/floor_start.h"
#include "battle/system/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"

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
    floor = build_fixture_floor(system(),
                                {
                                    "######",
                                    "#p..e#",
                                    "######",
                                },
                                legend_t{.units = {{'p', {.race = 10, .side = 0x01, .facing = 2}},
                                                   {'e', {.race = 20, .side = 0x0100}}}});
    clock.advance(1.0);
    input.window_active = true;
    input.on_top = true;
    input.advancing = true;
    input.fresh_input = true;
}

void ControllerTest::TearDown()
{
    if (const auto live = made.lock())
        live->suicide();
    battle::install_turn_rules(nullptr);
    battle::reset_bt_text();
    RuleTest::TearDown();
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
