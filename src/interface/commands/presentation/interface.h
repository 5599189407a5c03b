#pragma once
// The facade of a floor's presentation: the entries the battle calls answer commands of the
// presentation object's drivers. Entries of displays that are not built yet keep the seam's
// null answers, which here are commands that do nothing when run.
#include "battle/presentation/presentation.h"
#include "battle/stratum/grid.h"
#include "interface/actors/effects/effect_pairs.h"
#include "interface/actors/visibility/fade_timing.h"
#include "interface/actors/actor/flat_puppet.h"
#include "interface/actors/speech/speech.h"
#include "interface/commands/presentation/implement.h"
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace orvane::Interface {

class callback_t;

class interface_t : public battle::presentation_t {
public:
    interface_t(core::core_t& core, core::has_3d_t& layer, void* extra);
    interface_t(const interface_t&) = delete;
    interface_t& operator=(const interface_t&) = delete;

    bool playback_idle() const override { return main_driver->is_idle(); }
    // The driver and the presentation's running commands (moves, fades) advanced by the seconds
    // of game time, as a running sub-step would.
    bool advance_playback(double seconds) override;

    battle::command_chain_ptr main_container() override { return impl->main_driver; }
    battle::command_chain_ptr second_container() override { return impl->second_driver; }
    // One node of the main driver, made at the first call and finished at its first run: what is
    // pushed after it runs in the main driver, so a watch there keeps the playback busy.
    battle::presentation_command_ptr shared_node() override;
    battle::presentation_command_ptr join_tails(battle::command_container_t container) override;
    // The main container's joins go to `select_actor_commands`, the second's to
    // `select_actor_waits`; several units as one sorted set.
    battle::presentation_command_ptr join_actors(battle::command_container_t container,
                                                 std::vector<std::int32_t> units) override;
    // A join that starts once the unit's (units') running commands in the main driver, or waits
    // in the second, have finished, and every running odd wait with them; a second unit 0 is none.
    battle::presentation_command_ptr select_actor_commands(std::int32_t unit);
    battle::presentation_command_ptr select_actor_commands(std::int32_t unit, std::int32_t other);
    battle::presentation_command_ptr select_actor_commands(const std::vector<std::int32_t>& units);
    battle::presentation_command_ptr select_actor_waits(std::int32_t unit);
    battle::presentation_command_ptr select_actor_waits(std::int32_t unit, std::int32_t other);

    battle::presentation_command_ptr wait(double seconds) override;
    battle::presentation_command_ptr wait_watch(std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr odd(std::shared_ptr<void> token) override;
    battle::presentation_command_ptr wait_adv() override;
    battle::presentation_command_ptr release(std::shared_ptr<void> held) override;
    battle::presentation_command_ptr release_all(std::vector<std::shared_ptr<void>> held) override;
    battle::presentation_command_ptr make_stopper() override;
    battle::presentation_command_ptr make_stopper_for(std::weak_ptr<battle::command_chain_t> watched) override;
    void add_to_stopper(const battle::presentation_command_ptr& stopper, const battle::command_chain_ptr& node) override;
    battle::presentation_command_ptr callback(std::function<void()> function) override;
    // A root in the second driver that starts once `after` has run.
    battle::presentation_command_ptr sync_sequences(battle::command_chain_ptr after) override;
    // Fast-forward stays off while the token lives, unless `BtlSkipEnable` is on.
    battle::presentation_command_ptr track(std::weak_ptr<void> token) override;
    battle::presentation_command_ptr sound(string_t name, float volume) override;
    // The rules' named effects are sounds by name at full volume.
    battle::presentation_command_ptr named_effect(string_t name) override;

    // The camera: aim at a box's or a cell's centre raised by `height` (NaN: none); shake.
    battle::presentation_command_ptr focus_camera(std::int32_t unit, battle::cell_area_t area, float height) override;
    battle::presentation_command_ptr focus_camera_on_unit(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                          float height) override;
    battle::presentation_command_ptr shake(float amplitude, double seconds) override;
    // The camera's focus actor: the unit's (`regard`), none (`end_regard`); the head-up display's
    // current actor; the camera put on the focus or, without an active follow, on the current
    // actor at once.
    battle::presentation_command_ptr regard(std::int32_t unit) override { return focus_unit(unit); }
    battle::presentation_command_ptr end_regard() override { return release_focus(); }
    battle::presentation_command_ptr focus_unit(std::int32_t unit);
    battle::presentation_command_ptr release_focus();
    battle::presentation_command_ptr set_focus_actor(std::int32_t unit) override;
    battle::presentation_command_ptr snap_camera();

    // Puppets of actor rows made ahead, and the motion timing read from them.
    void preload_actor(std::int32_t row_id) override;
    void add_unit_actor(std::int32_t row_id) override { preload_actor(row_id); }
    battle::motion_values_t kind_motion_values(std::int32_t row_id, const char* motion) const override;

    // The known-unit set as a save keeps it, and a saved set read back: its units go to the
    // restoring code and the presentation's set is left empty.
    std::vector<std::uint8_t> encoded_markers() override;
    void restore_markers(std::span<const std::uint8_t> bytes, std::set<std::uint32_t>& units) override;
    // The listed units' markers forgotten.
    // A notice box at once; a question box (opening on yes) once `after` has finished. The handle
    // lives until the box is answered.
    std::shared_ptr<void> notice_box(string_t text) override;
    std::shared_ptr<void> query_box(battle::presentation_command_ptr after, string_t question, string_t second,
                                    std::function<void(bool)> answer) override;
    battle::presentation_command_ptr refresh_markers(std::vector<std::uint32_t> units) override;
    battle::presentation_command_ptr time_alpha(std::int32_t unit, double alpha, double duration, double fade_in,
                                                double fade_out) override;
    // Every actor's marker marked as its unit is in the set or not, and updated.
    battle::presentation_command_ptr marker(std::vector<std::uint32_t> units) override;
    battle::presentation_command_ptr marker_blind(bool blind) override;
    // The unit's marker hidden while `watched` lives; the node linked to its marker while it lives.
    battle::presentation_command_ptr hide_marker(std::int32_t unit, std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr link_to_actor(std::int32_t unit, battle::command_chain_ptr node) override;
    // A concealable actor revealed (`shown`) or concealed, with its fade or, for a non-zero
    // `at_once`, at once.
    battle::presentation_command_ptr ignite_actor(std::int32_t unit, bool shown, std::int32_t at_once) override;
    // The actors of the units: made and removed when the driver reaches the command, asked for
    // their size and motions at once.
    battle::presentation_command_ptr create_actor(std::shared_ptr<const battle::unit_actor_init_t> record) override;
    battle::presentation_command_ptr remove_actor(std::int32_t unit) override;
    // When the driver reaches it: the actors of the other units (ascending) follow the smallest
    // unit's actor as its bogeys; nothing for fewer than two units or no actor for the smallest.
    battle::presentation_command_ptr take_along(std::vector<std::int32_t> units) override;
    // The newest live bogey connection: the bogey's row and unit, the target's unit.
    take_along_link_t last_take_along() const override;
    std::array<float, 2> actor_size(std::int32_t unit) const override;
    std::optional<battle::motion_values_t> actor_motion_values(std::int32_t unit, const char* motion) const override;
    double motion_length(std::int32_t unit, const char* motion) const override;
    // The footer under the unit's actor: a name; the HP (with the alternate look for mode 1); either
    // by the actor's row (`unit_footer`'s flag is the mode); the party's gauges hidden while
    // `watched` lives.
    battle::presentation_command_ptr footer(std::int32_t unit, string_t name) override;
    battle::presentation_command_ptr footer_hp(std::int32_t unit, double hp, double max_hp) override;
    battle::presentation_command_ptr footer_hp(std::int32_t unit, double hp, double max_hp, std::int32_t mode) override;
    battle::presentation_command_ptr footer_ex(std::int32_t unit, string_t text, double hp, double max_hp,
                                               std::int32_t mode);
    battle::presentation_command_ptr unit_footer(std::int32_t unit, string_t name, bool flag, double hp,
                                                 double max_hp) override;
    battle::presentation_command_ptr link_node(std::weak_ptr<void> watched) override;
    // The unit's actor shows exactly these condition icons (image ids) and the auras the
    // conditions ask for, each kind at its highest value.
    battle::presentation_command_ptr actor_condition(std::int32_t unit, std::vector<std::int32_t> conditions,
                                                     std::vector<battle::aura_t> auras) override;
    // One aura kind (1 to 12) of the unit's actor on, with the value, or off.
    battle::presentation_command_ptr change_aura(std::int32_t unit, float value, std::int32_t kind,
                                                 bool shown) override;
    // Every actor's puppet adds what it must keep loaded.
    void collect_actor_resources(std::vector<std::shared_ptr<void>>& resources) override;
    // The unit's actor holds the object; without an actor it is let go.
    void keep_alive(std::int32_t unit, std::shared_ptr<void> attachment) override;
    void refresh_party_marks(const std::set<std::uint32_t>& units, bool reveal) override;
    // Whether the unit's actor is on screen: it has one, and no show or hide request keeps it
    // hidden (`is_actor_hidden`).
    bool is_actor_shown(std::int32_t unit) const override;
    bool is_actor_hidden(std::int32_t unit) const;
    // The unit's actor fades out over half a second (at once with `at_once`) and leaves the
    // table; without an actor the command finishes at once.
    battle::presentation_command_ptr dead(std::int32_t unit, bool at_once) override;
    // The warp's executor for the unit's actor kept, once the driver reaches the command, until
    // the token has expired (nothing for a null warp or another unit's actor).
    battle::presentation_command_ptr warp(std::int32_t unit, std::shared_ptr<warp_t> warp, std::shared_ptr<void> token);
    // The same for the battle's warp record of an action (one warp per record; none once the
    // record is turned off): from the actor's cell to the record's.
    battle::presentation_command_ptr hold_warp_actor(std::int32_t unit, std::shared_ptr<void> warp,
                                                     std::shared_ptr<int> token) override;
    // The radar's mode is set when the entry is made, not when its command runs: the floor
    // controller asks the mode right after the change to decide whether to save. 0 is taken as
    // 2; 1 answers without a radar. The refresh redraws the floor's map picture from its marks
    // when there is a radar.
    battle::presentation_command_ptr set_radar_mode(std::int32_t mode) override;
    std::int32_t radar_mode() const override;
    void refresh_radar() override;
    std::shared_ptr<void> make_arrow(std::array<float, 3> start, std::array<float, 3> end, float height) override;

    // Placement, when the driver reaches the command; nothing when a coordinate of the target is
    // NaN (an absent cell coordinate), the marker's cell set before the position. On a cell at
    // the actor's height (`put_at` with any flags is the same: the actor is shown already);
    // `combine` at a height (NaN and the seam's form: the floor); on a grid point at a height
    // (the floor for NaN), the marker's cell rounded half to even; lifted to a height where it
    // stands (nothing for NaN).
    battle::presentation_command_ptr put_on_cell(std::int32_t unit, std::array<std::int32_t, 2> cell) override;
    battle::presentation_command_ptr put_at(std::int32_t unit, std::int32_t x, std::int32_t y,
                                            std::uint32_t flags) override;
    battle::presentation_command_ptr combine(std::int32_t unit, std::array<std::int32_t, 2> cell) override;
    battle::presentation_command_ptr combine(std::int32_t unit, std::array<std::int32_t, 2> cell, float height);
    battle::presentation_command_ptr put_on_grid(std::int32_t unit, std::array<float, 2> point, float height) override;
    battle::presentation_command_ptr raise_actor(std::int32_t unit, float height) override;
    // The movement commands of the unit's actor, made with their arguments in order: a run or
    // flight to a cell, a toss along its arc, a launch, a fall onto the floor; hops from a box in
    // a direction, toward a point (home where the actor stood), from a world place at an angle,
    // and a bump from a box; a slide to a box, a move there and back, a jump onto another actor.
    battle::presentation_command_ptr run(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                         double seconds_per_cell) override;
    battle::presentation_command_ptr fly(std::int32_t unit, std::array<std::int32_t, 2> cell, double seconds) override;
    battle::presentation_command_ptr toss(std::int32_t unit, float height, double seconds, double share) override;
    battle::presentation_command_ptr launch(std::int32_t unit) override;
    battle::presentation_command_ptr subside(std::int32_t unit, double time_scale) override;
    battle::presentation_command_ptr step(std::int32_t unit, battle::cell_area_t box, std::int32_t facing,
                                          battle::step_shape_t shape, float distance) override;
    battle::presentation_command_ptr step_toward(std::int32_t unit, std::array<float, 2> point, std::int32_t facing,
                                                 battle::step_shape_t shape) override;
    battle::presentation_command_ptr step_from(std::int32_t unit, std::array<float, 3> place, float angle,
                                               std::int32_t flag, double lead, double duration, double tail,
                                               float distance) override;
    battle::presentation_command_ptr step_box(std::int32_t unit, battle::cell_area_t box, std::int32_t direction,
                                              std::int32_t flag, double lead, double duration, double tail,
                                              float factor) override;
    battle::presentation_command_ptr move2(std::int32_t unit, battle::cell_area_t box, std::int32_t facing,
                                           double duration, bool smoke) override;
    battle::presentation_command_ptr recipro(std::int32_t unit, battle::cell_area_t box, std::array<float, 2> point,
                                             double go, double stay, double back) override;
    battle::presentation_command_ptr dynamic(std::int32_t unit_a, std::int32_t kind_a, std::int32_t facing_1,
                                             std::int32_t facing_2, std::int32_t unit_b, std::int32_t locator,
                                             double duration) override;
    // Voice lines, handed to the speech player when the driver reaches the command: one line of
    // the unit (or of a unit kind) with the follow-ups of `params`; a list, reordered in place
    // and left with its queued lines (nothing for no list). The battle's parameters pack a
    // follow-up's unit in the low 32 bits and its kind in the high ones.
    battle::presentation_command_ptr voice(std::int32_t unit, std::int32_t kind) override;
    battle::presentation_command_ptr voice(std::int32_t unit, std::int32_t kind, speech_params_t params);
    battle::presentation_command_ptr kind_voice(std::int32_t kind, std::int32_t voice_kind,
                                                battle::voice_params_t params) override;
    battle::presentation_command_ptr speech(std::shared_ptr<std::vector<speech_entry_t>> entries,
                                            speech_params_t params);
    battle::presentation_command_ptr speak_voices(std::vector<sound::voice_t> voices,
                                                  battle::voice_params_t params) override;
    // While the watched object lives: the actor grows with the square root of its height up to
    // `scale` at `height`; it leaves afterimages; its unit counts as busy. `end_actor_waits`
    // ends every running unit wait of this presentation now.
    battle::presentation_command_ptr hiscale(std::int32_t unit, std::weak_ptr<void> watched, float height,
                                             float scale) override;
    battle::presentation_command_ptr blur(std::int32_t unit, std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr unit_wait(std::int32_t unit, std::shared_ptr<void> watched) override;
    void end_actor_waits() override;
    // Exchanges of places, pushed into the main driver when the command runs on an actor: the
    // unit's actor along a half circle onto the point, fading in (`arriving`) or out, once the
    // watched object is gone; the seam's swap arrives after `start` seconds, the companions'
    // exchange leaves and arrives. Two units' actors exchange places (the smaller id's to the
    // point, the other to its place) without fading; nothing unless exactly two distinct units
    // with actors are given.
    battle::presentation_command_ptr swap(std::int32_t unit, bool arriving, std::array<float, 2> point,
                                          std::weak_ptr<void> watched, double duration);
    battle::presentation_command_ptr swap(std::int32_t unit, std::array<float, 2> point, double start) override;
    battle::presentation_command_ptr companion_leaves(std::int32_t unit, std::array<float, 2> point) override;
    battle::presentation_command_ptr companion_arrives(std::int32_t unit, std::array<float, 2> point) override;
    battle::presentation_command_ptr swap_actors(std::vector<std::int32_t> units, std::array<float, 2> point,
                                                 std::weak_ptr<void> watched, double duration);
    // Hugs, when the driver reaches them and both actors exist: the holder lifts the held actor
    // (`begin_hug`; `hug_entry` at once with `immediate`); a running hug released at once and
    // the held actor held again from the first frame (`resume_hug`); the hug released with its
    // drop (`end_hug`).
    battle::presentation_command_ptr begin_hug(std::int32_t holder, std::int32_t held) override;
    battle::presentation_command_ptr hug_entry(std::int32_t held, std::int32_t holder, bool immediate);
    battle::presentation_command_ptr resume_hug(std::int32_t held, std::int32_t holder) override;
    battle::presentation_command_ptr end_hug(std::int32_t unit) override;
    // The scope while `token` lives, the status panels' loss (on or off, at once with
    // `immediate`), the darkness of a source (0 or less removes it) and a restored floor's
    // darkness under the floor's source.
    battle::presentation_command_ptr scope(std::int32_t value, std::weak_ptr<void> token, bool flag) override;
    battle::presentation_command_ptr show_loss(bool on, bool immediate) override;
    battle::presentation_command_ptr dark(float level, std::int32_t source) override;
    battle::presentation_command_ptr show_darkness(float level) override;

    // The battle log: a line under its key (the seam's plain line takes the current log
    // sequence); an empty text shows as a blank line while `watch` lives; a line whose cancel
    // flag is true when the command runs is left out.
    battle::presentation_command_ptr log(string_t message) override;
    // The log's display switches change nothing: it has one display, always on (README).
    void set_log_display(bool, bool) override {}
    battle::presentation_command_ptr log(std::uint64_t key, string_t text);
    battle::presentation_command_ptr log_ex(std::uint64_t key, string_t text, std::weak_ptr<void> watch) override;
    battle::presentation_command_ptr log_ex(std::uint64_t key, string_t text, std::weak_ptr<void> watch,
                                            std::shared_ptr<bool> cancel);
    // The head-up display. Each command captures its values at the call and looks its element
    // up when it runs, doing nothing when the element is absent.
    // The fixed status drawers made for the floor: the leader's portrait (its unit row's actor
    // row), level, the party's values and the floor number.
    battle::presentation_command_ptr update_floor_caption(battle::floor_caption_t caption) override;
    battle::presentation_command_ptr set_pc_hp(double hp, double max_hp) override { return set_pc_hp(hp, max_hp, false); }
    battle::presentation_command_ptr set_pc_hp(double hp, double max_hp, bool jump);
    battle::presentation_command_ptr set_pc_level(std::int32_t level) override;
    battle::presentation_command_ptr set_pc_face(std::int32_t character);
    // The same at once, for a unit row (its actor row's portrait).
    void show_player_character(std::int32_t row_id) override;
    // `flash` rolls the number at once.
    battle::presentation_command_ptr set_pc_mp(std::int32_t mp, std::int32_t max_mp, bool flash) override;
    battle::presentation_command_ptr set_mp_gauge(std::int32_t mp, std::int32_t max_mp) override
    {
        return set_pc_mp(mp, max_mp, false);
    }
    battle::presentation_command_ptr flash_mp(std::int32_t pip);
    // The pip an MP point gained fills flashes (the one after the MP before it).
    battle::presentation_command_ptr mp_gain(battle::party_status_t before) override;
    // The TP drawer, then the unit's actor hungry when the TP is at or below btConfig 27's share
    // (`restart` starts a running hungry look over).
    battle::presentation_command_ptr set_pc_tp(std::int32_t unit, std::int32_t tp, std::int32_t max_tp) override
    {
        return set_pc_tp(unit, tp, max_tp, false);
    }
    battle::presentation_command_ptr set_pc_tp(std::int32_t unit, std::int32_t tp, std::int32_t max_tp,
                                               bool restart) override;
    // Kept in the cockpit even without a DP panel, which shows it once made.
    battle::presentation_command_ptr set_dp(std::int32_t dp, bool jump);
    battle::presentation_command_ptr set_dp_gauge(std::int32_t dp) override { return set_dp(dp, false); }
    battle::presentation_command_ptr party_gauge(std::int32_t dp, bool alone) override { return set_dp(dp, alone); }
    // A companion's panel under the actor row of its unit row (`race_id`), bound to the unit.
    battle::presentation_command_ptr add_valet_cockpit(std::int32_t unit, std::int32_t race_id, std::int32_t level,
                                                       double hp, double max_hp, std::int32_t order,
                                                       bool late) override;
    battle::presentation_command_ptr set_valet_hp(std::int32_t unit, double hp, double max_hp) override;
    battle::presentation_command_ptr set_valet_hp_by_key(std::int32_t key, double hp, double max_hp);
    // A party member's panel by its valet record's unit row.
    battle::presentation_command_ptr set_member_hp(std::int32_t member_id, double hp, double max_hp) override;
    battle::presentation_command_ptr set_valet_level(std::int32_t unit, std::int32_t level) override;
    battle::presentation_command_ptr set_valet_level_by_key(std::int32_t key, std::int32_t level);
    // The panels in their places at once.
    battle::presentation_command_ptr settle_valet_cockpits();
    battle::presentation_command_ptr refresh_party_gauges() override { return settle_valet_cockpits(); }
    // The caption queued while its owner lives; the command holds the owner until it runs.
    battle::presentation_command_ptr set_caption(string_t text, std::shared_ptr<void> owner, bool immediate);
    battle::presentation_command_ptr set_caption(string_t text, std::weak_ptr<void> token) override
    {
        return set_caption(std::move(text), token.lock(), false);
    }
    // The floor-wide states' overlays.
    battle::presentation_command_ptr set_field_state(battle::field_state_shown state, bool on) override;
    battle::presentation_command_ptr show_field_state(battle::field_state_shown state) override
    {
        return set_field_state(state, true);
    }
    battle::presentation_command_ptr show_alert(bool on);
    battle::presentation_command_ptr show_anacoustic(bool on);
    battle::presentation_command_ptr show_poison_rain(bool on);
    battle::presentation_command_ptr set_miasma(std::int32_t level, bool jump);

    // Pop-ups over a cell: the exclamation; the youkon picture; the kotodama picture of the kind
    // word's bits 20-23; the image of an item's unit row (with the effect request 0.3 s before
    // its end when `effect_id` is not 0; `quick` the short form); the sprite of an actor row of
    // kind 'S' (none for another kind); a race's puppet at a world point.
    battle::presentation_command_ptr pop_exclamation(stratum::cell_pos cell);
    battle::presentation_command_ptr pop_youkon(stratum::cell_pos cell);
    battle::presentation_command_ptr pop_kotodama(std::int32_t word, stratum::cell_pos cell);
    battle::presentation_command_ptr pop_item(std::int32_t data_id, stratum::cell_pos cell, bool quick,
                                              std::int32_t effect_id);
    battle::presentation_command_ptr pop_sprite(std::int32_t actor_row, stratum::cell_pos cell);
    battle::presentation_command_ptr pop_puppet(std::int32_t race, D3DXVECTOR3 position, float value, string_t motion,
                                                double end, double fade_in, double fade_out);
    // The seam's pop-ups at a point of the floor pop over its cell.
    battle::presentation_command_ptr popup_kotodama(std::int32_t id, std::array<float, 2> point) override;
    battle::presentation_command_ptr popup_youkon(std::int32_t amount, std::array<float, 2> point) override;
    battle::presentation_command_ptr popup_actor(std::int32_t id, std::array<float, 2> point) override;
    battle::presentation_command_ptr pop_kind(std::int32_t kind, std::array<std::int32_t, 2> cell, bool style) override;

    // The world stop: a holder around the shared stop token; while any holder lives the actors
    // that take part stay inverted and frozen. The receiver (if any) takes the holder, else only
    // the actors hold it. The seam's form hands it over as a plain handle; a restored floor's
    // stop has no receiver.
    battle::presentation_command_ptr the_world(std::function<void(std::shared_ptr<const void>)> receiver);
    battle::presentation_command_ptr stop_world(std::function<void(std::shared_ptr<void>)> take_handle) override;
    battle::presentation_command_ptr show_world_stopped() override { return the_world(nullptr); }
    // The unit's actor, if it takes part in world stops, inverted (not frozen) while the token
    // lives; nothing for an empty token.
    battle::presentation_command_ptr invert_actor(std::int32_t unit, std::shared_ptr<const void> token);
    // The effects advanced by 30 steps of 1/30 s with update group 2 standing, the update mask put
    // back afterwards (also when a step throws).
    void preroll_effects();

    // The detect word the markers, footers and radar read (bit 5: floor items' footer names).
    battle::presentation_command_ptr set_detect(std::int32_t word);
    battle::presentation_command_ptr set_marker_mask(std::int32_t word) override { return set_detect(word); }
    // The cells (grid numbers) marked lit and seen, and redrawn on the radar's map.
    battle::presentation_command_ptr touch_radar(std::vector<std::int32_t> cells) override;
    // The radar's dots of the display kind ping again.
    battle::presentation_command_ptr reset_radar_ping(std::int32_t display_kind);

    // The HUD indicator table's entry set to 0.
    battle::presentation_command_ptr clear_hud_indicator(std::int32_t index) override;
    // Every timed entry one turn older; those three turns old go.
    void age_timed_entries() override;

    // An effect row from the acting unit's box to its targets (the nearest target point sets
    // the times; the row's flags choose the target list), played when the driver reaches it;
    // the seam's area effect is the row with the points and the hit units' places. The row's
    // three phase times for the box and the point (zeros without a row); an effect kept by the
    // unit's actor.
    std::shared_ptr<callback_t> effect_row_command(std::int32_t row_id, const stratum::cell_box& source,
                                                   std::int32_t direction,
                                                   const std::vector<stratum::grid_point>& target_points,
                                                   const std::vector<stratum::grid_point>& other_points,
                                                   const std::vector<std::array<std::int32_t, 2>>& area_cells,
                                                   const point_adjuster_t& point_adjuster);
    std::shared_ptr<callback_t> make_effect_row_command(const effectinf_t* row, const stratum::cell_box& source,
                                                        std::int32_t direction, effect_pair_source_t pairs,
                                                        double travel);
    battle::presentation_command_ptr play_area_effect(std::int32_t id, battle::cell_area_t from, std::int32_t facing,
                                                      std::vector<std::array<float, 2>> points,
                                                      std::vector<std::array<float, 2>> hits) override;
    std::array<double, 3> effect_timing(std::int32_t id, battle::cell_area_t box,
                                        std::array<float, 2> point) const override;
    void attach_effect(std::int32_t unit, const battle::presentation_command_ptr& effect) override;

    // btSingly rows on units (`unit_effects.h`): one unit sized by its actor (the seam's default
    // form and `unit_effect`), several units, and the cells of a range (each unit id 0).
    std::shared_ptr<callback_t> play_unit_effects_default(std::int32_t singly_row, const stratum::cell_box* source,
                                                          std::int32_t unit, const stratum::cell_box* box);
    battle::presentation_command_ptr play_unit_effects(std::int32_t index, battle::cell_area_t from,
                                                       std::vector<battle::unit_effect_target_t> targets) override;
    battle::presentation_command_ptr play_unit_effects_default(std::int32_t index, battle::cell_area_t from,
                                                               std::int32_t unit, battle::cell_area_t to) override;
    battle::presentation_command_ptr unit_effect(std::int32_t unit, std::int32_t effect_id,
                                                 battle::cell_area_t area) override;
    battle::presentation_command_ptr range_volume(std::int32_t parameter, battle::cell_area_t area,
                                                  std::vector<std::int32_t> cells) override;
    // Pop-ups of the effect engine over a unit (`popup_effects.h`): over the box raised by the
    // actor's height (with the extra height for the word), or between two areas at that height.
    battle::presentation_command_ptr pop_word_se_at(battle::cell_area_t area, std::int32_t unit,
                                                    bool with_sound) override;
    battle::presentation_command_ptr pop_number_at(battle::cell_area_t area, std::int32_t unit, std::int32_t value,
                                                   bool zero_is_damage) override;
    battle::presentation_command_ptr pop_word_at(battle::cell_area_t area, std::int32_t unit, float height) override;
    battle::presentation_command_ptr pop_number_between(battle::cell_area_t first, battle::cell_area_t second,
                                                        std::int32_t unit, double value, bool zero_is_damage) override;
    battle::presentation_command_ptr flash_unit(std::int32_t row_id, std::int32_t unit) override;

    // The actor entries. Each copies its arguments into a command that acts on the unit's actor
    // when the driver starts it (nothing without an actor). The seam's actor entries, named after
    // their callers, map onto these (`actor_seam_entries.cpp`).
    // Show and hide requests on the actor's fader while the watched object lives (nothing once
    // it has gone): the timing as the request takes over and as it lets go, and its priority
    // (the smallest live one decides).
    battle::presentation_command_ptr show(std::int32_t unit, std::weak_ptr<void> watch, fade_timing_t first,
                                          fade_timing_t second, std::int32_t priority);
    battle::presentation_command_ptr hide(std::int32_t unit, std::weak_ptr<void> watch, fade_timing_t first,
                                          fade_timing_t second, std::int32_t priority);
    battle::presentation_command_ptr show_actors(std::vector<std::int32_t> units, std::weak_ptr<void> watch,
                                                 fade_timing_t first, fade_timing_t second, std::int32_t priority);
    battle::presentation_command_ptr hide_actors(std::vector<std::int32_t> units, std::weak_ptr<void> watch,
                                                 fade_timing_t first, fade_timing_t second, std::int32_t priority);
    // From opaque to `target` within `fade_in`, back within the `fade_out` that ends at `total`.
    battle::presentation_command_ptr alpha(std::int32_t unit, double target, double total, double fade_in,
                                           double fade_out);
    // Eight smoke puffs of the size over the actor's place and the erase sound; the actor stays.
    battle::presentation_command_ptr erase_actors(std::int32_t unit, std::int32_t size) override;
    // The tilt by the actor's quarter of the screen (`tilt`), then the facing of an 8-way
    // direction or an angle (none for a direction outside 0-7 or a NaN angle); `apply` places
    // the puppet at once.
    battle::presentation_command_ptr set_direction(std::int32_t unit, std::int32_t direction, bool tilt, bool apply);
    battle::presentation_command_ptr support(std::int32_t unit, bool tilt, bool apply, float angle);
    // The named motion played (a null name plays nothing); the holder then becomes the actor's
    // only motion holder (none for null), living as long as this motion is the actor's. The
    // puppets here play a motion forwards from its start: `reverse` is handed to the puppet as
    // its play flag and `start` is not used. The second form plays the damage motion; the timed
    // form keeps the last pose until `minimum` seconds.
    battle::presentation_command_ptr motion(std::int32_t unit, string_t name, bool reverse,
                                            std::shared_ptr<void> holder, double start);
    battle::presentation_command_ptr motion(std::int32_t unit, std::shared_ptr<void> holder, double start);
    battle::presentation_command_ptr timed_motion(std::int32_t unit, string_t name, bool flag, double minimum,
                                                  std::shared_ptr<void> holder, double start);
    // The anime id's looping animation while the watched object lives; the holder replaces the
    // motion holders as with `motion`, also when nothing loops.
    battle::presentation_command_ptr anime(std::int32_t unit, std::int32_t anime_id, std::weak_ptr<void> watch,
                                           std::shared_ptr<void> holder);
    // The puppet holds its frozen pose while the watched object lives.
    battle::presentation_command_ptr freeze_actor(std::int32_t unit, std::weak_ptr<void> watch);
    // The resting pose again once a played motion has ended.
    battle::presentation_command_ptr refresh_puppet(std::int32_t unit) override;
    // A new puppet of the look's row at its scale, keeping place, facing and decorations (a
    // marker kind of 0 keeps the marker's).
    battle::presentation_command_ptr modify_actor(std::int32_t unit, battle::actor_look_t look) override;
    // The bogeys that follow the actor stop copying its motion (flag 1) and colours (flag 2)
    // while the watched object lives.
    battle::presentation_command_ptr pause_actor(std::int32_t unit, std::weak_ptr<void> watch, std::int32_t flags);
    battle::presentation_command_ptr scale(std::int32_t unit, float target, double duration) override;
    // The puppet alone put on a grid point (`flag`: on the spot behind it); of several actors the
    // first takes the spot behind, the second the point, the rest stay.
    battle::presentation_command_ptr snap_actor(std::int32_t unit, bool flag, float column, float row);
    battle::presentation_command_ptr snap_actors(std::vector<std::int32_t> units, float column, float row);
    // The actor keeps the holder until it goes (nothing for null).
    battle::presentation_command_ptr attach_to_actor(std::int32_t unit, std::shared_ptr<void> holder) override;
    // Every marker updated; then, when the detect word's map bit changed since it was last
    // applied, the map revealed or (bit clear and not `keep`) its reveal cleared, and redrawn.
    battle::presentation_command_ptr update_radar(bool keep);
    // The listed units' markers forgotten.
    battle::presentation_command_ptr reset_marker(std::vector<std::uint32_t> units);
    // The factories the presentation orders call: the same commands as the entries.
    battle::presentation_command_ptr make_voice(std::int32_t unit, std::int32_t kind, speech_params_t params)
    {
        return voice(unit, kind, std::move(params));
    }
    battle::presentation_command_ptr subject(std::vector<speech_entry_t> entries, speech_params_t params);
    battle::presentation_command_ptr speak(std::shared_ptr<std::vector<speech_entry_t>> entries,
                                           speech_params_t params)
    {
        return speech(std::move(entries), std::move(params));
    }
    battle::presentation_command_ptr make_footer(std::int32_t unit, string_t text) { return footer(unit, std::move(text)); }

    // The seam's actor entries (`actor_seam_entries.cpp`).
    battle::presentation_command_ptr hide(std::vector<std::int32_t> units, bool show, bool fade,
                                          battle::command_chain_ptr link) override;
    battle::presentation_command_ptr hide_actors(std::vector<std::int32_t> units, bool fade,
                                                 battle::command_chain_ptr link) override;
    battle::presentation_command_ptr show_actors(std::vector<std::int32_t> units, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr show_actors(std::vector<std::int32_t> units,
                                                 battle::fade_request_t request) override;
    battle::presentation_command_ptr hide_actors(std::vector<std::int32_t> units,
                                                 battle::fade_request_t request) override;
    battle::presentation_command_ptr show(std::int32_t unit, battle::fade_request_t request) override;
    battle::presentation_command_ptr hide(std::int32_t unit, battle::fade_request_t request) override;
    battle::presentation_command_ptr alpha(std::int32_t unit, std::array<float, 2> values, float third) override;
    battle::presentation_command_ptr anime(std::int32_t unit, std::int32_t motion, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr hold_pose(std::int32_t unit, std::int32_t motion, std::weak_ptr<void> pose) override;
    battle::presentation_command_ptr hold_actor(std::int32_t unit, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr set_direction(std::int32_t unit, std::int32_t direction) override;
    battle::presentation_command_ptr support(std::int32_t unit, float angle) override;
    battle::presentation_command_ptr motion(std::int32_t unit, string_t name, bool hit, double hold) override;
    battle::presentation_command_ptr damage_motion(std::int32_t unit, double hold) override;
    battle::presentation_command_ptr pause_actor(std::int32_t unit, std::shared_ptr<void> token) override;
    battle::presentation_command_ptr update_radar(std::int32_t mode, std::uint8_t detection) override;
    void refresh_radar_reveal(bool reveal) override;
    // A kind's puppet at a world place, turned to the angle (NaN keeps the puppet's), playing the
    // motion: shown until `end`, fading in and out over the other two times.
    battle::presentation_command_ptr support_figure(std::int32_t kind, std::array<float, 3> place, float angle,
                                                    string_t motion, double end, double fade_in,
                                                    double fade_out) override;
    // The floor scripts' camera: the release drops every camera hold; the aim looks at the point
    // (a NaN coordinate keeps the target's); the orbit and the view angle are `set_camera_orbit`
    // and the perspective's field of view. A move of no time jumps, any other takes the floor's
    // damping.
    battle::presentation_command_ptr camera_release(float seconds) override;
    battle::presentation_command_ptr camera_aim(std::array<float, 3> point, std::uint32_t unit, float seconds) override;
    battle::presentation_command_ptr camera_orbit(std::array<float, 3> values, float seconds) override;
    battle::presentation_command_ptr camera_view_angle(float radians, float seconds) override;
    // The camera aims at the sphere's centre on the floor; it keeps its own distance.
    battle::presentation_command_ptr focus_camera_sphere(std::int32_t unit, std::array<float, 2> centre,
                                                         float radius) override;

    // Entries of the presentation series that the battle's seam does not carry.
    // The player's sight: every marker learns whether its unit is in `seen` and is updated; the
    // known-unit set is rebuilt from the known markers; then the radar's refresh (`keep` leaves
    // the map's seen cells).
    void refresh_sight(const std::set<std::uint32_t>& seen, bool keep);
    // The radar's reveal after the markers changed (`update_radar` without the marker updates).
    void refresh_radar_markers(bool keep);
    battle::presentation_command_ptr look_at(float x, float y, float z, float damping);
    // Fractional cell coordinates at a height (NaN: the floor).
    battle::presentation_command_ptr focus_camera_at(float x, float y, float height);
    battle::presentation_command_ptr set_camera_orbit(float a, float b, float c, float damping);
    battle::presentation_command_ptr set_camera_extra(float a, float b, float damping);
    // Lights the scene while the holder lives; nothing for a null holder.
    battle::presentation_command_ptr light(std::shared_ptr<void> holder, const D3DLIGHT9& light, double fade_in,
                                           double fade_out);
    // A race's sprite figure for a screen outside the field, at a screen position and scale, drawn
    // by the core at `priority` while the caller holds it. Without the race's row or its sprite
    // the figure draws nothing and is not registered.
    static std::shared_ptr<puppet_t> load_puppet(core::core_t& core, std::int32_t race, const D3DXVECTOR2& position,
                                                 float scale, draw::priority_id priority, double alpha);
    // Calls `callback` once, in the first sub-step in which the main driver is idle. The node
    // keeps itself; the answer need not be kept.
    std::shared_ptr<void> wait_drive(const std::function<void()>& callback);
    // The battle log's history by key, each text without its markup: what the floor dump lists.
    std::vector<battle::battle_log_entry_t> battle_log_entries() const override;
    // The same history, "key: text\r\n" per message.
    void dump_log(std::ostream& out) const;

    std::shared_ptr<implement_t> impl;
    implement_t* impl_raw;
    core::core_t& core;
    core::has_3d_t& layer;
    void* extra;
    driver::container_t* main_driver;
    driver::container_t* second_driver;

protected:
    battle::presentation_command_ptr finished_command() const override;

private:
    driver::container_t& driver_of(battle::command_container_t container) const;
};

// The battle's voice parameters as the speech player's follow-ups.
speech_params_t speech_params_of(const battle::voice_params_t& params);
// The image of a kotodama's kind word.
std::uint32_t kotodama_image_of(std::int32_t word);
// Whether the TP (a percentage) is at or below btConfig 27's share (0 without the entry).
bool tp_is_low(std::int32_t tp);

} // namespace orvane::Interface
