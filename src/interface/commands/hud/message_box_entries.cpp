// The battle's message boxes: a notice at once, a question once the command it follows has
// finished.
#include "core/core.h"
#include "interface/commands/presentation/interface.h"
#include "interface/hud/boxes/message_boxes.h"

namespace orvane::Interface {

namespace {

// Stands for a question from the moment it is asked until it is answered, so the floor waits
// on it while it is not yet shown.
struct pending_question_t : suicider::node_t {
    std::shared_ptr<query_msgbox_t> box;
};

// The battle's questions open on their first choice.
constexpr bool questions_default_to_yes = true;

} // namespace

std::shared_ptr<void> interface_t::notice_box(string_t text)
{
    return make_notice_msgbox(core, text, {}, 0.0f);
}

std::shared_ptr<void> interface_t::query_box(battle::presentation_command_ptr after, string_t question,
                                             string_t second, std::function<void(bool)> answer)
{
    auto pending = std::make_shared<pending_question_t>();
    suicider::own(core.owned_nodes, pending);
    const std::weak_ptr<pending_question_t> weak = pending;
    core::core_t* box_core = &core;
    auto ask = [weak, box_core, question = std::move(question), second = std::move(second),
                answer = std::move(answer)] {
        const std::shared_ptr<pending_question_t> waiting = weak.lock();
        if (!waiting || !waiting->owner)
            return;
        auto answered = [weak, answer](bool yes) {
            if (answer)
                answer(yes);
            if (const std::shared_ptr<pending_question_t> done = weak.lock())
                done->suicide();
        };
        waiting->box = make_query_msgbox(*box_core, question, second, answered, questions_default_to_yes);
    };
    if (after)
        after->push(callback(std::move(ask)));
    else
        ask();
    return pending;
}

} // namespace orvane::Interface
