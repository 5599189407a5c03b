// A yes/no question over the floor whose yes first shows the battle log: the answer goes on
// once the log view has closed; no goes on at once.
#include "battle/control/control_port.h"
#include "battle/control/main.h"
#include "core/ports.h"

namespace orvane::battle {

namespace {

constexpr char question_sound[] = "se001";

} // namespace

std::weak_ptr<void> main_t::ask_yes_no(const presentation_command_ptr& after, string_t question, string_t second,
                                       chain_callback_t proceed, open_callback_t on_open)
{
    std::shared_ptr<void> box = ui->query_box(after, std::move(question), std::move(second),
                                              [controller = weak_controller_, proceed, on_open](bool yes) {
                                                  if (const auto alive = controller.lock())
                                                      alive->answer_yes_no(yes, proceed, on_open);
                                              });
    if (!box)
        return {};
    core::shell_port().play_sound(question_sound);
    if (on_open)
        on_open(after, box);
    return box;
}

void main_t::answer_yes_no(bool yes, const chain_callback_t& proceed, const open_callback_t& on_open)
{
    const command_chain_ptr container = ui->container();
    const std::shared_ptr<void> view = yes ? control_port().open_log_view(0) : nullptr;
    if (!view) {
        if (proceed)
            proceed(container);
        return;
    }
    container->push(ui->wait_watch(view))->push(ui->callback([proceed, container] {
        if (proceed)
            proceed(container);
    }));
    if (on_open)
        on_open(ui->join_tails(command_container_t::second), view);
    track_box(view);
}

} // namespace orvane::battle
