// Working a trap: whether it takes effect under the unit that met it (not when only passed
// over, avoided by chance, or stopped by a protecting item), its messages and presentation,
// then the action of its class: a skill resolved at once, or a floor exit that asks first.
#include "battle/act/playback/play_context.h"
#include "battle/control/lowers_builder.h"
#include "battle/control/main.h"
#include "battle/control/trap_chance.h"
#include "battle/control/trap_classes.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/party/player_side.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/player_unit.h"
#include "core/ports.h"
#include "data/items/item_list.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"

#include <limits>

namespace orvane::battle {

namespace {

constexpr std::int32_t listened_kind = 3;
constexpr std::int32_t avoidable_kind = 4;
constexpr std::int32_t listener_text = 299;
constexpr std::int32_t passed_text = 158;
constexpr std::int32_t avoided_text = 150;
constexpr std::int32_t protected_text = 149;
constexpr std::int32_t protecting_passive_kind = 70;
constexpr std::int32_t avoided_voice = 13;
constexpr std::int32_t protected_voice = 14;
constexpr double slow_exit_delay = 0.8;
constexpr double exit_refused_wait = 1.0 / 3.0;
constexpr double fall_actor_time = 0.5;
constexpr char trap_notice_sound[] = "se001";
constexpr char fall_sound[] = "sc183";
// Worn cursed equipment stays where it is.
constexpr std::uint32_t held_item_flags = data::item_worn_cursed;

presentation_command_ptr sound_command(presentation_t& ui, const char* name)
{
    return ui.callback([name] { core::shell_port().play_sound(name); });
}

cell_area_t area_of(const unit::unit_t& unit)
{
    return {unit.area.x0, unit.area.y0, unit.area.x1, unit.area.y1};
}

void append_lines(lowers_lines_t& messages, lowers_lines_t lines)
{
    for (auto& line : lines)
        messages.push_back(std::move(line));
}

// Drops the trap's description: the lines from the end up to its first one.
void drop_description(lowers_lines_t& messages)
{
    while (!messages.empty()) {
        const bool first = messages.back().first != 0;
        messages.pop_back();
        if (first)
            return;
    }
}

// The first inventory slot of an item that a kind-70 passive of the unit names loses one;
// its lines replace the messages. False when none is found.
bool take_protecting_item(unit::unit_t& unit, lowers_lines_t& messages)
{
    data::item_list_t& inventory = data::item_list_t::change(data::item_list_id::inventory);
    for (const auto& [row, count] : unit.collect_passives(protecting_passive_kind)) {
        for (std::size_t index = 0; index < inventory.slots.size(); ++index) {
            const data::item_t& slot = inventory.slots[index];
            if (slot.id != row->param || ((slot.flags & held_item_flags) == held_item_flags && slot.owner_or_count != 0))
                continue;
            const std::int32_t item_id = slot.id;
            if (!inventory.erase_one(index, false)) {
                data::invalidate_player_caches();
                unit.reset_caches();
            }
            messages = text_lines(
                protected_text, [&](text_message_t& message) { id_tag(message, std::uint32_t(item_id)); }, false);
            return true;
        }
    }
    return false;
}

void bump_revision(lower_map_t& lowers)
{
    lowers.change_counter = lowers.change_counter == std::numeric_limits<std::int32_t>::max() ? 1
                                                                                            : lowers.change_counter + 1;
}

} // namespace

follow_up_result_t main_t::work_trap(unit::ltrap_t& trap, unit::unit_t& unit, lowers_builder_t& builder,
                                     bool passed_over)
{
    follow_up_result_t result;
    const info::unitinf_t* row = trap.race;
    if (!row || row->trap_class() < 1 || row->trap_class() > 5 || row->trap_class() == trap_silent)
        return result;
    lowers_lines_t& messages = builder.messages;
    if (system->trap_listener != 0 && row->kind != listened_kind) {
        ui->container()->push(sound_command(*ui, trap_notice_sound));
        append_lines(messages, text_lines(
                                   listener_text,
                                   [&](text_message_t& message) { unit_kind_tag(message, row->id); }, false));
        result.chain = ui->container();
        return result;
    }

    const std::int32_t trap_class = row->trap_class();
    bool takes_effect = true;
    bool shown = true; // the announce act and the effect
    double delay = 0.0;
    std::int32_t voice = 0;
    if (row->kind == avoidable_kind) {
        if (passed_over) {
            takes_effect = shown = false;
            drop_description(messages);
            append_lines(messages, object_lines(passed_text, trap, false));
        } else if (!trap_triggers(*system, unit)) {
            takes_effect = shown = false;
            append_lines(messages, text_lines(avoided_text, {}, false));
            voice = avoided_voice;
        } else if (unit.has_passive_kind(protecting_passive_kind) && take_protecting_item(unit, messages)) {
            takes_effect = false;
            voice = protected_voice;
        }
    }
    if (trap_class >= trap_exit && trap_class <= trap_skill_fall && row->slow_exit_message()) {
        delay = slow_exit_delay;
        voice = avoided_voice;
    }

    command_chain_ptr chain = ui->container();
    if (shown && row->trap_announce_act() != 0)
        chain = chain->push(ui->unit_act(unit.unit_id, row->trap_announce_act()));
    if (voice != 0)
        if (const auto leader = get_player_unit(*system); leader && !voice_speakers(*system, voice).empty())
            chain = chain->push(ui->voice(leader->unit_id, voice));
    if (shown && row->trap_effect() != 0) {
        auto token = std::make_shared<int>(0);
        ui->main_container()->push(ui->wait_watch(token));
        chain = chain->push(ui->unit_effect(unit.unit_id, row->trap_effect(), area_of(unit)))
                    ->push(ui->wait(delay))
                    ->push(ui->release(std::move(token)));
    }

    if (row->removed_after_work()) {
        chain = chain->push(ui->remove_actor(trap.unit_id));
        system->lowers.erase_by_serial(trap.unit_id);
        bump_revision(system->lowers);
    } else if (row->revealed_after_work()) {
        trap.ext = false;
        chain = chain->push(ui->ignite_actor(trap.unit_id, true, 0));
    }

    if (trap_class == trap_skill || trap_class == trap_skill_fall) {
        const std::int32_t answer = resolve_trap_skill(trap, unit, builder, takes_effect);
        if (trap_class == trap_skill && answer < 0)
            result.stop = true;
    }
    if (trap_class >= trap_exit && trap_class <= trap_skill_fall) {
        if (!takes_effect) {
            auto token = std::make_shared<int>(0);
            ui->main_container()->push(ui->wait_watch(token));
            chain = chain->push(ui->wait(exit_refused_wait))->push(ui->release(std::move(token)));
        } else {
            if (trap_class != trap_exit)
                chain = chain->push(ui->focus_camera(unit.unit_id, area_of(unit), std::numeric_limits<float>::quiet_NaN()))
                            ->push(sound_command(*ui, fall_sound))
                            ->push(ui->wait(fall_actor_time));
            result.node = ask_floor_exit(trap, unit, trap_class, chain, messages);
        }
    }
    result.chain = chain;
    return result;
}

std::int32_t main_t::resolve_trap_skill(unit::ltrap_t& trap, unit::unit_t& met_by, lowers_builder_t& builder,
                                        bool takes_effect)
{
    const info::skillinf_t* skill = info::find_skillinf_by_key(trap.race->id);
    if (!skill)
        return 0;
    order_list_t orders;
    const std::int32_t answer = turn_rules().run_trap_skill(orders, trap, met_by, *skill, takes_effect);
    if (!orders.empty()) {
        builder.append_to(orders);
        act::play_orders(ui, orders);
    }
    return answer;
}

} // namespace orvane::battle
