#include "battle/control/floor_start.h"

#include "battle/act/playback/log.h"
#include "battle/act/playback/play_context.h"
#include "battle/control/main.h"
#include "battle/system/floors/floor_start_hooks.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"
#include "core/field_camera.h"
#include "core/has_3d.h"
#include "data/record/run_records.h"
#include "foundation/log/logstream.h"
#include "foundation/types/pre_shared.h"

namespace orvane::battle {

namespace {

// The first pass plays its orders to their end in steps of game time; a command that never
// ends stops the drain after ten minutes of it instead of holding the floor's start forever.
constexpr double drain_step = 0.5;
constexpr int drain_step_limit = 1200;

// Components without damping take their targets; the damped ones keep moving later.
void snap_camera(system_t& system)
{
    if (!system.implement)
        return;
    core::field_state_t& field = system.implement->field;
    core::damp_camera(field.live.camera, *field.target_camera, field.live.follow_rates, 0.0);
}

void drain_playback(presentation_t& ui)
{
    for (int step = 0; !ui.playback_idle(); ++step) {
        if (step == drain_step_limit) {
            logstream::instance() << "battle\\main(1): warning: on_initialized. the first presentation did not end within "
                                  << drain_step * drain_step_limit << " s; the floor starts without waiting for it"
                                  << log_endl;
            return;
        }
        ui.advance_playback(drain_step);
    }
}

void show_first_pass(system_t& system, unit::player_unit_t& player)
{
    presentation_t& ui = *system.interface;
    // The floor's start, ahead of everything the first pass and the turns push.
    ui.container()->push(ui.callback({}));
    snap_camera(system);
    if (system.restored_markers)
        ui.refresh_party_marks(*system.restored_markers, data::dungeon_record().display_flags & 1);
    ++act::log_sequence;
    order_list_t orders;
    turn_rules().on_player_moved(orders, player, stratum::to_grid_no({player.area.x0, player.area.y0}), stratum::no_cell,
                                 true, false);
    if (orders.empty())
        return;
    act::play_orders(&ui, orders);
    drain_playback(ui);
}

class controller_start_t final : public floor_start_port_t {
public:
    void on_initialized(system_t& system) override { battle::on_initialized(system); }
    void start_controller(system_t& system, const std::shared_ptr<unit::player_unit_t>& /*player*/) override
    {
        make_floor_controller(system);
    }
};

} // namespace

std::shared_ptr<main_t> make_floor_controller(system_t& system)
{
    if (std::shared_ptr<main_t> live = floor_controller(system))
        return live;
    std::shared_ptr<main_t> controller = pre_shared::make_pre_shared<main_t>(system, &system.acknowledged_turns);
    system.controller = controller;
    return controller;
}

void on_initialized(system_t& system)
{
    if (system.pending_start) {
        system.pending_start.reset();
        if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system))
            show_first_pass(system, *player);
    }
    system.initialized = true;
}

void install_floor_start_controller()
{
    static controller_start_t port;
    install_floor_start_port(&port);
}

} // namespace orvane::battle
