#pragma once
// The parts of a motion line played alone on a timing record: what each pushes on the actor and
// scene sequences.
#include "battle/act/action_fixture.h"
#include "battle/act/parts/part_factory.h"
#include "documents/json_document.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

// Positions 1-11: begin 0.1, strike 0.4, impact 0.5, end 1.0, tail 1.2, 0, hit 0.45, 0, window
// 1.1, 0.3, 0.
inline battle::act::timing_t played_timing()
{
    battle::act::timing_t timing;
    timing.positions = {0.1, 0.4, 0.5, 1.0, 1.2, 0.0, 0.45, 0.0, 1.1, 0.3, 0.0};
    return timing;
}

class ActionPartsTest : public ActionPlay {
protected:
    // The part a motion line makes (its flags word and values, as JSON).
    std::shared_ptr<battle::act::part_t> part_of(const std::string& line)
    {
        bytes_ = tools::document_from_json("[" + line + "]", "line.json");
        line_ = ovd::decode(bytes_.data(), bytes_.data() + bytes_.size(), false);
        const ovd::elements_t values = *line_[0].elements();
        const std::int32_t flags = values.front().view().as_int().value;
        return battle::act::make_part(flags & 0xFF, values.subspan(1), flags & battle::act::part_flag_mask,
                                      battle::act::group_start, 0.0);
    }

    // Plays the part at t; one line per command made: the call, and after what it goes ("actor",
    // "scene", or the call name of the command before).
    Strings play_part(battle::act::part_t& part, battle::act::action_t& action, double t, battle::act::timing_t& timing,
                       bool has_throw_motion = false)
    {
        const auto actor = shown_.wait(0.0);
        const auto scene = shown_.wait(0.0);
        const std::size_t first = shown_.commands.size();
        battle::act::play_context_t context{&shown_};
        part.play({actor, scene}, context, action, t, timing, has_throw_motion);
        Strings lines;
        for (std::size_t i = first; i < shown_.commands.size(); ++i) {
            const recorded_command_t& command = *shown_.commands[i];
            const auto after = command.after.lock();
            const std::string parent = !after            ? "-"
                                       : after == actor  ? "actor"
                                       : after == scene  ? "scene"
                                                         : after->line.substr(0, after->line.find(' '));
            lines.push_back(lettered(command.line) + " <- " + parent);
        }
        return lines;
    }
    Strings play_line(const std::string& line, battle::act::action_t& action, double t = 0.0)
    {
        battle::act::timing_t timing = played_timing();
        return play_part(*part_of(line), action, t, timing);
    }

    std::vector<std::uint8_t> bytes_;
    ovd::value_t line_;
};

} // namespace orvane::test
