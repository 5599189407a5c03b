// The floor exits of traps: the question (with the fall of classes 3 and 4, which leave the
// floor whatever the answer), and leaving the floor with the trap's destination as the latest
// battle result.
#include "battle/control/main.h"
#include "battle/control/trap_classes.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "core/ports.h"
#include "data/record/game_variables.h"
#include "data/record/run_records.h"
#include "foundation/log/logstream.h"

#include <string>

namespace orvane::battle {

namespace {

constexpr std::size_t falling_exit_variable = 22;
constexpr std::int32_t exit_text_group = 0;
constexpr std::int32_t fall_question_text = 43;
constexpr std::int32_t fall_second_text = 44;
constexpr std::int32_t default_second_text = 15;
constexpr std::int32_t trap_exit_result = 4;
constexpr std::int32_t fall_motion = 9;
constexpr double closed_box_wait = 0.5;
constexpr char exit_box_sound[] = "se001";

struct exit_texts_t {
    std::int32_t question;
    std::int32_t second;
    std::int32_t log; // of the message group
};

exit_texts_t exit_texts(std::int32_t destination)
{
    switch (std::uint32_t(destination)) {
    case 0x80000003u:
    case 0x80000007u:
        return {37, 38, 177};
    case 0x80000008u:
        return {39, 40, 216};
    default:
        return {35, 36, 176};
    }
}

// The node to open a box after: the chain itself when it is a command, else once the command
// container's commands have finished.
presentation_command_ptr node_of(presentation_t& ui, const command_chain_ptr& chain)
{
    if (auto command = std::dynamic_pointer_cast<presentation_command_t>(chain))
        return command;
    return ui.join_tails(command_container_t::second);
}

} // namespace

std::weak_ptr<void> main_t::ask_floor_exit(unit::ltrap_t& trap, unit::unit_t& unit, std::int32_t trap_class,
                                           const command_chain_ptr& chain, lowers_lines_t& messages)
{
    data::set_variable(falling_exit_variable, trap_class == trap_skill_fall ? 1 : 0);
    const bool fall = trap_class != trap_exit;
    const chain_callback_t leave = [controller = weak_controller_, destination = trap.trap_no,
                                    serial = fall ? unit.unit_id : 0](const command_chain_ptr& node) {
        if (const auto alive = controller.lock())
            alive->leave_floor(node, destination, serial);
    };
    const presentation_command_ptr after = node_of(*ui, chain);
    std::shared_ptr<void> box;
    if (fall) {
        const std::string question =
            std::string(unit.name().view()) + std::string(get_bt_text(exit_text_group, fall_question_text).view());
        const open_callback_t show_fall = [ui = ui, serial = unit.unit_id](const command_chain_ptr& node,
                                                                           const std::weak_ptr<void>& shown) {
            auto token = std::make_shared<int>(0);
            node->push(ui->anime(serial, fall_motion, token));
            const presentation_command_ptr joined = ui->join_tails(command_container_t::second);
            const presentation_command_ptr held =
                shown.expired() ? joined->push(ui->wait(closed_box_wait)) : joined->push(ui->wait_watch(shown));
            held->push(ui->release(std::move(token)));
        };
        box = ask_yes_no(after, string_t(question), get_bt_text(exit_text_group, fall_second_text), leave,
                         show_fall)
                  .lock();
    } else {
        const exit_texts_t texts = exit_texts(trap.trap_no);
        string_t second = get_bt_text(exit_text_group, texts.second);
        if (second.empty())
            second = get_bt_text(exit_text_group, default_second_text);
        box = ui->query_box(after, get_bt_text(exit_text_group, texts.question), second,
                            [controller = weak_controller_, leave](bool yes) {
                                if (const auto alive = controller.lock(); alive && yes)
                                    leave(alive->ui->join_tails(command_container_t::second));
                            });
        if (box)
            messages = text_lines(texts.log, {}, false);
    }
    if (box) {
        blockers.push_back(box);
        core::shell_port().play_sound(exit_box_sound);
        return box;
    }
    if (fall) {
        leave(chain);
    } else {
        // Leaving is the player's choice: without the question the player stays.
        logstream::instance() << "battle\\main(1): warning: work_trap. the floor-exit question of trap "
                              << trap.race->id << " cannot be shown; the player stays on the floor" << log_endl;
    }
    return {};
}

void main_t::leave_floor(const command_chain_ptr& node, std::int32_t destination, std::int32_t falling_unit)
{
    if (falling_unit != 0) {
        auto token = std::make_shared<int>(0);
        node->push(ui->anime(falling_unit, fall_motion, token))->push(ui->release(token));
        system->life_tokens.tokens.push_back(token);
    }
    data::latest_result_t& result = data::change_latest_result();
    if (result.kind == -1) {
        result.kind = trap_exit_result;
        result.value = destination;
    }
    end_floor();
}

} // namespace orvane::battle
