// The follow-up stepper: after every turn, one small step per call of what the player's move
// left to do (the floor objects on the entered cells, the end of the turn, the deferred save),
// so that each step's presentation can play before the next one is decided.
#include "battle/act/playback/log.h"
#include "battle/act/playback/play_context.h"
#include "battle/control/control_port.h"
#include "battle/control/floor_item_pick_up.h"
#include "battle/control/follow_up_list.h"
#include "battle/control/lowers_builder.h"
#include "battle/control/main.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"
#include "battle/turn/step/floor_ended.h"
#include "battle/turn/upkeep/unit_upkeep.h"
#include "battle/unit/lower.h"
#include "battle/unit/name_tags.h"
#include "battle/unit/player_unit.h"
#include "core/skip_binding.h"
#include "data/record/run_records.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle {

namespace {

enum follow_up_phase_t : std::int32_t {
    phase_collect = 0,
    phase_work = 1,
    phase_turn_end = 2,
    phase_close = 3,
    phase_done = 4,
};

constexpr std::int32_t cannot_act_text = 160;
constexpr std::int32_t cannot_use_skills_text = 159;

bool map_revealed()
{
    return (data::dungeon_record().display_flags & 0x01) != 0;
}

std::vector<std::int32_t> cells_of(const stratum::cell_box& area)
{
    std::vector<std::int32_t> cells;
    for (std::int32_t y = area.y0; y < area.y1; ++y)
        for (std::int32_t x = area.x0; x < area.x1; ++x)
            if (const stratum::grid_no cell = stratum::to_grid_no({x, y}); cell != stratum::no_cell)
                cells.push_back(cell);
    return cells;
}

// From the object's cell to the centre of the player's area; an object lying nowhere (an unset
// coordinate) counts as nearest of all.
double distance_to(const unit::lower_t& object, const stratum::cell_box& player_area)
{
    const stratum::grid_point from = object.center();
    const stratum::grid_point centre = stratum::cell_center(player_area);
    const double distance = std::hypot(double(from.x) - centre.x, double(from.y) - centre.y);
    return std::isnan(distance) ? -std::numeric_limits<double>::infinity() : distance;
}

std::int32_t row_kind(const unit::lower_t& object)
{
    return object.race ? object.race->kind : 0;
}

void log_player_line(presentation_t& ui, std::int32_t text_id, const unit::unit_t& player)
{
    text_message_t message = get_bt_text_plain(text_id, 0);
    unit::fill_name_tag(message, unit::unit_name_tag(player));
    ui.container()->push(ui.log_ex(act::log_sequence, narrow_text(message), {}));
}

} // namespace

main_t::lowers_t::lowers_t(const std::vector<follow_up_pair_t>& pairs)
{
    for (const auto& [object, stopped] : pairs)
        if (object)
            entries.push_back({object, stopped});
    std::stable_sort(entries.begin(), entries.end(), [](const entry_t& a, const entry_t& b) {
        return row_kind(*a.object.lock()) > row_kind(*b.object.lock());
    });
}

void main_t::step_follow_up()
{
    // A worked object may end the floor and with it the owner's reference.
    const std::shared_ptr<main_t> keep = weak_controller_.lock();
    ++act::log_sequence;
    bool advance = follow_up_phase < phase_done;
    switch (follow_up_phase) {
    case phase_collect:
        collect_follow_ups();
        break;
    case phase_work:
        if (lowers && work_follow_up())
            advance = false;
        break;
    case phase_turn_end:
        end_turn();
        if (lowers || (*turn_mark != system->turn_words() && !is_busy()))
            break;
        if (follow_up_phase < phase_done)
            ++follow_up_phase;
        close_follow_ups();
        break;
    case phase_close:
        close_follow_ups();
        break;
    default:
        break;
    }
    // Decided at the start: a turn driven in this call has set the phase to 0 and still moves
    // it on.
    if (advance)
        ++follow_up_phase;
}

void main_t::collect_follow_ups()
{
    ui->refresh_radar_reveal(map_revealed());
    const auto player = get_player_unit(*system);
    if (!player) {
        seen_lowers.clear();
        return;
    }
    const stratum::grid_no cell = stratum::to_grid_no({player->area.x0, player->area.y0});
    if (cell != system->follow_up_cell) {
        system->follow_up_cell = cell;
        std::erase_if(seen_lowers, [&](const seen_area_t& seen) { return seen.area == player->area; });
        seen_lowers.push_back({player->area, true});
    }
    std::vector<follow_up_pair_t> pairs;
    for (const seen_area_t& seen : seen_lowers)
        for (auto& object : system->lowers.distinct_in_cells(cells_of(seen.area)))
            pairs.emplace_back(std::move(object), seen.stopped);
    seen_lowers.clear();
    if (pairs.empty())
        return;
    std::stable_sort(pairs.begin(), pairs.end(), [&](const follow_up_pair_t& a, const follow_up_pair_t& b) {
        return distance_to(*a.first, player->area) > distance_to(*b.first, player->area);
    });
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    lowers = std::make_shared<lowers_t>(pairs);
    if (lowers->entries.empty())
        lowers.reset();
}

bool main_t::work_follow_up()
{
    const auto player = get_player_unit(*system);
    if (!player)
        lowers->entries.clear();
    bool worked = false;
    while (!worked && !lowers->entries.empty()) {
        const lowers_t::entry_t entry = lowers->entries.front();
        lowers->entries.pop_front();
        const std::shared_ptr<unit::lower_t> object = entry.object.lock();
        if (!object)
            continue;
        auto* trap = dynamic_cast<unit::ltrap_t*>(object.get());
        const std::int32_t kind = row_kind(*object);
        if ((object->race && object->race->ignored_by_follow_ups()) || (trap && system->trap_listener != 0 && kind != 3))
            continue;
        worked = true;
        lowers_builder_t builder(*system);
        builder.add_object(*object);
        follow_up_result_t result;
        auto* item = dynamic_cast<unit::litem_t*>(object.get());
        if (item && entry.stopped && !core::is_fast_forward_held())
            result = pick_up_floor_item(*item, *player, builder.messages);
        else if (trap && (entry.stopped || kind == 4 || kind == 5))
            result = work_trap(*trap, *player, builder, !entry.stopped);
        command_chain_ptr start = result.chain;
        builder.finish(builder.flush(start, result.node));
        if (result.stop) {
            lowers->entries.clear();
            follow_up_phase = phase_collect;
        }
    }
    if (lowers->entries.empty())
        lowers.reset();
    return worked;
}

void main_t::end_turn()
{
    std::shared_ptr<unit::player_unit_t> player = get_player_unit(*system);
    const bool extra_action = player && player->check_pc_mark();
    const std::array<std::uint32_t, 2> words = system->turn_words();
    // The player still owes a turn: it is driven first, without a command.
    if (words[1] < words[0]) {
        if (player)
            drive_command_turn_and_release(*player, extra_action, 1);
        return;
    }
    *turn_mark = words;
    ui->age_timed_entries();
    const order_list_t orders = logic::reset_controllers_at_turn_end(*system);
    if (!orders.empty())
        act::play_orders(ui, orders);
    player = get_player_unit(*system);
    // Once the floor has its result no unit acts any more: a player kept from acting (asleep
    // when it fell) would otherwise have turn after turn driven for ever and the floor never
    // come to its end.
    if (!player || floor_ended())
        return;
    const std::int32_t reason = control_port().action_block_reason(*player);
    const std::int32_t mark = player->check_controller_mark();
    if (mark != 0 || player->state_of_kind28() == 0) {
        if (reason == 3 || reason == 5)
            log_player_line(*ui, cannot_act_text, *player);
        if (reason == 4 || reason == 5)
            log_player_line(*ui, cannot_use_skills_text, *player);
    }
    if (reason != 0 || (mark != 0 && !extra_action))
        drive_command_turn_and_release(*player, extra_action, 0);
}

void main_t::close_follow_ups()
{
    save_pending = true; // written once the controller is ready (the input step)
    ui->refresh_radar_reveal(map_revealed());
}

} // namespace orvane::battle
