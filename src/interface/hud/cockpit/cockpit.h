#pragma once
// The head-up display's container of one floor's presentation: slots for the status drawers,
// companion panels, radar, battle log and overlays, which the HUD commands fill and address.
// It is never advanced or drawn itself; its fields go in reverse order when it goes.
#include "battle/stratum/grid.h"
#include "foundation/text/rc_string.h"
#include "interface/actors/actor/actor_stage.h"
#include "interface/hud/log/log_record.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::Interface {

class actor_stage_t;
class dynamic_log_t;
class stable_log_t;
class radar_t;
class minimap_t;
class pc_drawer_t;
class mp_drawer_t;
class tp_drawer_t;
class dp_drawer_t;
class vl_drawer_t;
class valet_relocater_t;
class floor_drawer_t;
class caption_drawer_t;
class scope_t;
class alert_t;
class anacoustic_t;
class loss_t;
class dark_t;
class miasma_t;
class manual_t;

// A companion panel's place in the sort: bound units by `order`, those with `order_last` after.
struct valet_order_t {
    int order = -1;
    bool order_last = false;
};

// The player's values as the status drawers start from: current ones or their maxima.
struct status_values_t {
    double hp = 0;
    int mp = 0;
    int tp = 0;
};

class cockpit_t : public std::enable_shared_from_this<cockpit_t> {
public:
    // Sets the toolkit's alternative frame style for every frame made from then on.
    cockpit_t(actor_stage_t& owner, core::core_t& core);
    cockpit_t(const cockpit_t&) = delete;
    cockpit_t& operator=(const cockpit_t&) = delete;

    // The race's puppet shown at the position for `end` seconds, fading in and out.
    void satellite(std::int32_t race, const D3DXVECTOR3& position, float value, const string_t& motion, double end,
                   double fade_in, double fade_out);
    // An exclamation mark over the cell.
    void pop_exclamation(const stratum::cell_pos& cell);
    // The operation guide over the floor until the player closes it; `on_end` runs then.
    std::shared_ptr<manual_t> open_manual(const std::function<void()>& on_end);
    // The radar and the mini-map, made on first use; the radar in the mode (0 is taken as 2).
    void set_radar_mode(std::int32_t mode);

    // A message of the battle log, trimmed of white space: kept in the history unless empty, and
    // shown in the dynamic log (an empty one only as a blank line while `watch` lives, which
    // also keeps a line fresh).
    void add_log(std::uint64_t key, const string_t& text, const std::weak_ptr<void>& watch);
    // The miasma (made on the first call, kept for the floor) rolls toward the level's opacity,
    // or shows it at once with `jump`.
    void miasma(int level, bool jump);
    // Starts the poison rain unless it falls, or ends it.
    void poison_rain(bool on);

    // The history by key, equal keys in their order of arrival.
    const std::vector<log_record_t>& sorted_log();
    // The history as a list the player scrolls and closes (`on_close` then runs); empty when
    // there is no message. Opens at its first row when `start_at_top` is above 0, else its last.
    std::shared_ptr<stable_log_t> open_stable_log(int start_at_top, const std::function<void()>& on_close);

    // The player's panel, the MP, TP, floor and caption drawers, replacing earlier ones.
    void create_status_drawers(int character, int level, const status_values_t& values, const status_values_t& maxima,
                               int floor);

    // A companion's panel under its key (0: none); a live one is only brought up to date.
    void add_valet_panel(int key, int level, bool jump, double hp, double max_hp);
    // Binds the unit (0: none) to the panel of `key` with its sort order; with a key of 0 the
    // unit is unbound and `key` learns the panel's key.
    void bind_valet_unit(int unit, const valet_order_t& order, int& key, bool jump);
    // The unit's panel slides out and the others close up.
    void remove_valet_panel(int unit, bool jump);
    // Asks for one arrangement at the next step, however often asked in between.
    void relocate_valets(bool jump);
    // The panels into their rows by their order and the DP panel shown or hidden.
    void arrange_valets(bool jump);
    // The live, registered panel, or null.
    std::shared_ptr<vl_drawer_t> find_valet_by_key(int key) const;
    std::shared_ptr<vl_drawer_t> find_valet_by_unit(int unit) const;
    // The opacity the loss overlay asks the status panels for: 1 without a live one.
    double current_loss() const;

    // The scope of the level while `holder` lives: a live scope of the same level takes the
    // holder too, one of another level fades out and a new one shows (or fades in).
    void scope(int level, const std::weak_ptr<void>& holder, bool shown);
    // Fades the status panels out (`on`) or back in; `immediate` completes the fade at the next
    // running advance. Restoring without a loss does nothing.
    void loss(bool on, bool immediate);
    // The key's darkness level (removed at 0 or less, NaN counts as 0); a fresh dark overlay
    // shows the highest level left, the previous one fading out.
    void dark(float level, int key);
    // The live dark overlay's light slot and the base ambient the actors draw in.
    dark_state_t dark_state() const;

    actor_stage_t* owner; // the presentation object that made it
    core::core_t* core;
    std::unordered_set<string_t> log_texts; // each message text once
    std::vector<log_record_t> log_history;  // in arrival order until sorted
    bool log_dirty = false;
    std::weak_ptr<dynamic_log_t> dynamic_log;
    std::shared_ptr<radar_t> radar;
    std::shared_ptr<minimap_t> minimap;
    std::shared_ptr<pc_drawer_t> pc_drawer;
    std::shared_ptr<mp_drawer_t> mp_drawer;
    std::shared_ptr<tp_drawer_t> tp_drawer;
    std::weak_ptr<dp_drawer_t> dp_panel;
    std::map<int, std::weak_ptr<vl_drawer_t>> valets_by_key;
    std::map<int, std::weak_ptr<vl_drawer_t>> valets_by_unit;
    std::weak_ptr<valet_relocater_t> relocater;
    std::int32_t dp_value = 0;
    std::shared_ptr<floor_drawer_t> floor_drawer;
    std::shared_ptr<caption_drawer_t> caption_drawer;
    std::weak_ptr<scope_t> scope_overlay;
    std::weak_ptr<alert_t> alert_overlay;
    std::weak_ptr<anacoustic_t> anacoustic_overlay;
    std::weak_ptr<loss_t> loss_overlay;
    std::weak_ptr<dark_t> dark_overlay;
    std::unique_ptr<std::unordered_map<int, float>> dark_levels; // made on the first dark request
    std::weak_ptr<miasma_t> miasma_overlay;
    std::map<std::int32_t, std::int32_t> hud_indicators; // by index; cleared entries hold 0
};

} // namespace orvane::Interface
