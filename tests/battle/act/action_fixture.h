#pragma once
// Actions played alone through the recording presentation, and their commands as a timed dump:
// one line per command, "<sequence> <start time> <call>", the start time summed over the waits
// its chain passes. The sequence is "actor" for the acting unit's chain, "scene" for the side
// sequence, else the first call of the chain's root ("shared_node ...").
#include "battle/act/action/action.h"
#include "battle/act/action/action_timing.h"
#include "battle/act/parts/motion_entry.h"
#include "battle/act/playback/play_context.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/recording_presentation.h"
#include "battle/kit/rule_test.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"
#include "foundation/settings/settings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

using Strings = std::vector<std::string>;

class ActionPlay : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01, .facing = 2};
        legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6};
        legend.units['f'] = {.race = 20, .side = 0x0100, .facing = 6};
        floor = build_fixture_floor(system(), {"#######", "#.p.e.#", "#...f.#", "#######"}, legend);
        speaking = *floor.unit('p').race;
        speaking.place_flags |= 0x20;
        battle::act::warp_serial_counter = 0;
        battle::act::presentation_serial_counter = 0;
    }

    void TearDown() override
    {
        battle::act::forget_motions();
        settings.btl_skip_enable = 0;
        RuleTest::TearDown();
    }

    const battle::unit::unit_t& unit(char letter) { return floor.unit(letter); }
    std::int32_t id(char letter) { return floor.unit(letter).unit_id; }
    battle::cell_area_t box(char letter) { return battle::act::area_of(floor.unit(letter).area); }

    // The letter's unit acting on the targets, with the flags word of the fixture's sides (bit 0
    // the player) and the own row `row`.
    std::unique_ptr<battle::act::action_t> make_action(char user, const std::string& targets)
    {
        auto action = std::make_unique<battle::act::action_t>(battle::act::user_t(unit(user), false, false), row,
                                                              nullptr, 0, nullptr);
        action->user.flags = user == 'p' ? 0x01 : 0x0100;
        action->facing = 2;
        for (const char target : targets) {
            action->subjects.emplace_back(unit(target));
            action->subjects.back().flags = target == 'p' ? 0x01 : 0x0100;
        }
        return action;
    }

    // Plays the action in its own pass; the pass's end flushes the context.
    battle::command_chain_ptr play(battle::act::action_t& action)
    {
        battle::act::play_context_t context{&shown_};
        return play(action, context);
    }
    battle::command_chain_ptr play(battle::act::action_t& action, battle::act::play_context_t& context)
    {
        const std::size_t first = shown_.commands.size();
        battle::command_chain_ptr returned = action.present(context);
        first_command = first;
        for (std::size_t i = first; i < shown_.commands.size(); ++i) {
            const std::string& line = shown_.commands[i]->line;
            if (line.rfind("sync_sequences ", 0) == 0)
                actor_start = line.substr(line.find(' ') + 1);
        }
        return returned;
    }

    // A timeline starting at a fresh node, for the routines an action's play calls.
    battle::act::timeline_t start_timeline()
    {
        first_command = shown_.commands.size();
        const battle::presentation_command_ptr start = shown_.wait_watch({});
        actor_start = command_name(start);
        return battle::act::timeline_t::start(shown_, start);
    }

    // The commands made by the play, waits left out unless asked for.
    Strings dump(bool with_waits = false) const
    {
        Strings lines;
        for (std::size_t i = first_command; i < shown_.commands.size(); ++i) {
            const recorded_command_t& command = *shown_.commands[i];
            if (!with_waits && command.line.rfind("wait ", 0) == 0)
                continue;
            lines.push_back(sequence_of(command) + ' ' + number(start_of(command)) + ' ' + lettered(command.line));
        }
        return lines;
    }

    // Unit ids written as the fixture's letters.
    std::string lettered(std::string line) const
    {
        for (const auto& [letter, unit] : floor.units) {
            const std::string digits = std::to_string(unit->unit_id);
            for (std::size_t at = line.find(digits); at != std::string::npos; at = line.find(digits, at))
                line.replace(at, digits.size(), std::string(1, letter));
        }
        return line;
    }

    // The dump's lines that start with the prefix.
    Strings dump_of(const std::string& prefix, bool with_waits = false) const
    {
        Strings lines;
        for (const std::string& line : dump(with_waits))
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }

    // Seconds after the start of the chain: the action's start for the actor sequence.
    double start_of(const recorded_command_t& command) const
    {
        double start = 0.0;
        for (auto after = command.after.lock(); after && after->name != actor_start; after = after->after.lock())
            start += after->seconds > 0 ? after->seconds : 0.0;
        return start;
    }

    std::string sequence_of(const recorded_command_t& command) const
    {
        const recorded_command_t* root = &command;
        while (root->name != actor_start) {
            const auto after = root->after.lock();
            if (!after)
                break;
            root = after.get();
        }
        if (root->name == actor_start)
            return "actor";
        if (root->line.rfind("sync_sequences", 0) == 0)
            return "scene";
        return root->line.substr(0, root->line.find(' '));
    }

    fixture_floor_t floor;
    info::unitinf_t speaking{}; // the player's row with voices
    info::skillinf_t row{};
    std::vector<std::string> calls;
    recording_presentation_t shown_{calls};
    std::size_t first_command = 0;
    std::string actor_start; // the node the action's chain starts at
};

} // namespace orvane::test
