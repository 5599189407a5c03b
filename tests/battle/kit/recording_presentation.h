#pragma once
// The presentation of the battle tests: every call becomes one line (its name and arguments),
// and every command node stays unfinished until the test finishes it. Commands are numbered in
// the order they were made ("#3 wait 0.25"), and every push names the node or container the
// command follows ("#3 after #2", "#4 into second").
#include "battle/presentation/presentation.h"

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

// A number as the recording writes it.
inline std::string number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

class recorded_command_t : public battle::presentation_command_t,
                           public std::enable_shared_from_this<recorded_command_t> {
public:
    recorded_command_t(std::vector<std::string>& calls, std::string name) : name(std::move(name)), calls_(calls) {}

    battle::presentation_command_ptr push(battle::presentation_command_ptr command) override;

    const std::string name; // "#3"
    // The call it was made by ("wait 0.25"), and a wait's seconds (-1 for other commands).
    std::string line;
    double seconds = -1.0;
    // What a release command holds and what a wait-watch or a stopper watches.
    std::shared_ptr<void> held;
    std::weak_ptr<void> watched;
    // Pushed into the main container, or after a command that was: the playback.
    bool in_playback = false;
    // The node it was pushed after; empty for a root.
    std::weak_ptr<recorded_command_t> after;
    // A wait's game seconds left; advancing the playback counts them down once the wait has
    // started. Other commands never finish by themselves.
    double wait_left = -1.0;

private:
    std::vector<std::string>& calls_;
};

// The name a recorded command was given; "?" for any other node.
std::string command_name(const battle::command_chain_ptr& command);

class recording_presentation_t : public battle::presentation_t {
public:
    explicit recording_presentation_t(std::vector<std::string>& calls);

    void add_unit_actor(std::int32_t unit_id) override;
    void set_log_display(bool first, bool second) override;
    void collect_actor_resources(std::vector<std::shared_ptr<void>>& resources) override;
    void keep_alive(std::int32_t unit_id, std::shared_ptr<void> attachment) override;
    // "refresh_party_marks [3 5] 1"
    void refresh_party_marks(const std::set<std::uint32_t>& units, bool reveal) override;
    battle::presentation_command_ptr wait(double seconds) override;

    // Idle while every playback command has finished.
    bool playback_idle() const override;
    // Counts the started playback waits down and finishes those that ran out ("advance_playback 0.5").
    bool advance_playback(double seconds) override;
    // Recorded; the box stays on screen while `boxes` holds it.
    std::shared_ptr<void> notice_box(string_t text) override;
    std::shared_ptr<void> query_box(battle::presentation_command_ptr after, string_t question, string_t second,
                                    std::function<void(bool)> answer) override;
    void refresh_radar() override;
    void refresh_radar_reveal(bool reveal) override;
    void age_timed_entries() override;

    battle::command_chain_ptr main_container() override { return main_; }
    battle::command_chain_ptr second_container() override { return second_; }
    battle::presentation_command_ptr join_tails(battle::command_container_t container) override;
    battle::presentation_command_ptr join_actors(battle::command_container_t container,
                                                 std::vector<std::int32_t> units) override;
    battle::presentation_command_ptr wait_watch(std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr release(std::shared_ptr<void> held) override;
    battle::presentation_command_ptr link_node(std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr make_stopper_for(std::weak_ptr<battle::command_chain_t> watched) override;
    battle::presentation_command_ptr make_stopper() override;
    battle::presentation_command_ptr end_regard() override;
    battle::presentation_command_ptr focus_camera(std::int32_t unit, battle::cell_area_t area, float height) override;
    battle::presentation_command_ptr hold_warp_actor(std::int32_t unit, std::shared_ptr<void> warp,
                                                     std::shared_ptr<int> token) override;
    battle::presentation_command_ptr log_ex(std::uint64_t sequence, string_t message, std::weak_ptr<void> extra) override;
    battle::presentation_command_ptr remove_actor(std::int32_t unit) override;
    battle::presentation_command_ptr erase_actors(std::int32_t unit, std::int32_t style) override;
    battle::presentation_command_ptr actor_condition(std::int32_t unit, std::vector<std::int32_t> conditions,
                                                     std::vector<battle::aura_t> auras) override;

    battle::presentation_command_ptr create_actor(std::shared_ptr<const battle::unit_actor_init_t> record) override;
    battle::presentation_command_ptr add_valet_cockpit(std::int32_t unit, std::int32_t race_id,
                                                       std::int32_t level, double hp, double max_hp,
                                                       std::int32_t order, bool late) override;
    battle::presentation_command_ptr change_aura(std::int32_t unit, float value, std::int32_t kind, bool shown) override;
    battle::presentation_command_ptr unit_footer(std::int32_t unit, string_t name, bool flag, double hp,
                                                 double max_hp) override;
    battle::presentation_command_ptr footer(std::int32_t unit, string_t name) override;
    battle::presentation_command_ptr put_at(std::int32_t unit, std::int32_t x, std::int32_t y,
                                            std::uint32_t flags) override;
    battle::presentation_command_ptr raise_actor(std::int32_t unit, float height) override;
    battle::presentation_command_ptr subside(std::int32_t unit, double seconds) override;
    battle::presentation_command_ptr ignite_actor(std::int32_t unit, bool shown, std::int32_t value) override;
    battle::presentation_command_ptr hide(std::vector<std::int32_t> units, bool show, bool fade,
                                          battle::command_chain_ptr link) override;
    battle::presentation_command_ptr hide_actors(std::vector<std::int32_t> units, bool fade,
                                                 battle::command_chain_ptr link) override;
    battle::presentation_command_ptr link_to_actor(std::int32_t unit, battle::command_chain_ptr node) override;
    battle::presentation_command_ptr show_actors(std::vector<std::int32_t> units, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr take_along(std::vector<std::int32_t> units) override;
    battle::presentation_command_ptr swap(std::int32_t unit, std::array<float, 2> point, double start) override;
    battle::presentation_command_ptr companion_leaves(std::int32_t unit, std::array<float, 2> point) override;
    battle::presentation_command_ptr companion_arrives(std::int32_t unit, std::array<float, 2> point) override;
    void show_player_character(std::int32_t row_id) override;
    battle::presentation_command_ptr resume_hug(std::int32_t held, std::int32_t holder) override;
    battle::presentation_command_ptr begin_hug(std::int32_t holder, std::int32_t held) override;
    battle::presentation_command_ptr end_hug(std::int32_t unit) override;
    battle::presentation_command_ptr voice(std::int32_t unit, std::int32_t kind) override;
    battle::presentation_command_ptr unit_act(std::int32_t unit, std::int32_t act_id) override;
    battle::presentation_command_ptr unit_effect(std::int32_t unit, std::int32_t effect_id,
                                                 battle::cell_area_t area) override;
    battle::presentation_command_ptr alpha(std::int32_t unit, std::array<float, 2> values, float third) override;
    battle::presentation_command_ptr anime(std::int32_t unit, std::int32_t motion, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr set_focus_actor(std::int32_t unit) override;
    battle::presentation_command_ptr set_pc_hp(double hp, double max_hp) override;
    battle::presentation_command_ptr set_pc_tp(std::int32_t unit, std::int32_t satiety, std::int32_t satiety_max) override;
    battle::presentation_command_ptr log(string_t message) override;
    battle::presentation_command_ptr footer_hp(std::int32_t unit, double hp, double max_hp) override;
    battle::presentation_command_ptr set_valet_hp(std::int32_t unit, double hp, double max_hp) override;
    battle::presentation_command_ptr set_pc_level(std::int32_t level) override;
    battle::presentation_command_ptr set_dp_gauge(std::int32_t value) override;
    battle::presentation_command_ptr set_valet_level(std::int32_t member_id, std::int32_t level) override;
    battle::presentation_command_ptr set_member_hp(std::int32_t member_id, double hp, double max_hp) override;
    battle::presentation_command_ptr refresh_floor_display() override;
    battle::presentation_command_ptr set_floor_time_stage(std::int32_t stage, bool catch_up) override;
    battle::presentation_command_ptr camera_release(float seconds) override;
    battle::presentation_command_ptr camera_aim(std::array<float, 3> point, std::uint32_t unit, float seconds) override;
    battle::presentation_command_ptr camera_orbit(std::array<float, 3> values, float seconds) override;
    battle::presentation_command_ptr camera_view_angle(float radians, float seconds) override;
    battle::presentation_command_ptr camera_effect(const battle::camera_light_t& light) override;
    battle::presentation_command_ptr set_caption(string_t text, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr show_field_state(battle::field_state_shown state) override;
    battle::presentation_command_ptr show_world_stopped() override;
    battle::presentation_command_ptr show_loss(bool first, bool second) override;
    battle::presentation_command_ptr show_darkness(float level) override;
    battle::presentation_command_ptr set_radar_mode(std::int32_t mode) override;
    // The last mode set, 1 before any.
    std::int32_t radar_mode() const override { return radar_mode_set; }
    battle::presentation_command_ptr set_direction(std::int32_t unit, std::int32_t direction) override;
    battle::presentation_command_ptr put_on_cell(std::int32_t unit, std::array<std::int32_t, 2> cell) override;
    battle::presentation_command_ptr regard(std::int32_t unit) override;
    battle::presentation_command_ptr run(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                         double seconds_per_cell) override;
    // Holds the pose weakly, as the actor would ("hold_pose 5 10").
    battle::presentation_command_ptr hold_pose(std::int32_t unit, std::int32_t motion, std::weak_ptr<void> pose) override;
    battle::presentation_command_ptr track(std::weak_ptr<void> token) override;
    // Recorded ("motion_length 5 RUN2"); answers `motion_lengths` by name, 0 for the others.
    double motion_length(std::int32_t unit, const char* motion) const override;
    void end_actor_waits() override;
    battle::presentation_command_ptr set_mp_gauge(std::int32_t shown, std::int32_t maximum) override;
    // "update_floor_caption unit level best experience hp max_hp mp mp_max satiety satiety_max
    // floor"; "mp_gain" with the six party values.
    battle::presentation_command_ptr update_floor_caption(battle::floor_caption_t caption) override;
    battle::presentation_command_ptr mp_gain(battle::party_status_t before) override;
    battle::presentation_command_ptr party_gauge(std::int32_t value, bool alone) override;
    battle::presentation_command_ptr refresh_party_gauges() override;
    battle::presentation_command_ptr marker(std::vector<std::uint32_t> units) override;
    battle::presentation_command_ptr set_marker_mask(std::int32_t mask) override;
    battle::presentation_command_ptr update_radar(std::int32_t mode, std::uint8_t detection) override;
    battle::presentation_command_ptr named_effect(string_t name) override;
    void preload_actor(std::int32_t graphic_id) override;
    battle::presentation_command_ptr popup_kotodama(std::int32_t id, std::array<float, 2> point) override;
    battle::presentation_command_ptr popup_youkon(std::int32_t amount, std::array<float, 2> point) override;
    battle::presentation_command_ptr popup_actor(std::int32_t id, std::array<float, 2> point) override;
    // An action's scene root: a root of the playback ("sync_sequences #4").
    battle::presentation_command_ptr sync_sequences(battle::command_chain_ptr after) override;
    battle::presentation_command_ptr focus_camera_sphere(std::int32_t unit, std::array<float, 2> centre,
                                                         float radius) override;
    // From `actor_sizes`, else one by one; not recorded.
    std::array<float, 2> actor_size(std::int32_t unit) const override;
    // For the units in `actors`, from `actor_motions` by name (zeros for other names); none for
    // the others. Not recorded.
    std::optional<battle::motion_values_t> actor_motion_values(std::int32_t unit, const char* motion) const override;
    // From `kind_motions` by kind and name, zeros for the others; not recorded.
    battle::motion_values_t kind_motion_values(std::int32_t puppet_kind, const char* motion) const override;
    battle::presentation_command_ptr motion(std::int32_t unit, string_t name, bool hit, double hold) override;
    battle::presentation_command_ptr sound(string_t name, float volume) override;
    battle::presentation_command_ptr range_volume(std::int32_t parameter, battle::cell_area_t area,
                                                  std::vector<std::int32_t> cells) override;
    battle::presentation_command_ptr kind_voice(std::int32_t kind, std::int32_t voice,
                                                battle::voice_params_t params) override;
    battle::presentation_command_ptr speak_voices(std::vector<sound::voice_t> voices,
                                                  battle::voice_params_t params) override;
    battle::presentation_command_ptr attach_to_actor(std::int32_t unit, std::shared_ptr<void> object) override;
    battle::presentation_command_ptr unit_wait(std::int32_t unit, std::shared_ptr<void> token) override;
    battle::presentation_command_ptr odd(std::shared_ptr<void> token) override;
    battle::presentation_command_ptr shared_node() override;
    battle::presentation_command_ptr clear_hud_indicator(std::int32_t index) override;
    // The parts of an action's look.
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
                                           double duration, bool flag) override;
    battle::presentation_command_ptr damage_motion(std::int32_t unit, double hold) override;
    battle::presentation_command_ptr refresh_puppet(std::int32_t unit) override;
    battle::presentation_command_ptr pause_actor(std::int32_t unit, std::shared_ptr<void> token) override;
    battle::presentation_command_ptr support_figure(std::int32_t kind, std::array<float, 3> place, float angle,
                                                    string_t motion, double first, double second,
                                                    double third) override;
    battle::presentation_command_ptr play_unit_effects(std::int32_t index, battle::cell_area_t from,
                                                       std::vector<battle::unit_effect_target_t> targets) override;
    battle::presentation_command_ptr play_unit_effects_default(std::int32_t index, battle::cell_area_t from,
                                                               std::int32_t unit, battle::cell_area_t to) override;
    battle::presentation_command_ptr play_area_effect(std::int32_t id, battle::cell_area_t from, std::int32_t facing,
                                                      std::vector<std::array<float, 2>> points,
                                                      std::vector<std::array<float, 2>> hits) override;
    // From `effect_timings` by id, zeros for the others; not recorded.
    std::array<double, 3> effect_timing(std::int32_t id, battle::cell_area_t box,
                                        std::array<float, 2> point) const override;
    // Recorded ("attach_effect 7 #9").
    void attach_effect(std::int32_t unit, const battle::presentation_command_ptr& effect) override;
    std::map<std::int32_t, std::array<double, 3>> effect_timings;

    // Fades hold the watched object weakly ("show_actors [5] 1 0 -1": options A and B, the fade
    // time); release_all holds the objects.
    battle::presentation_command_ptr show_actors(std::vector<std::int32_t> units,
                                                 battle::fade_request_t request) override;
    battle::presentation_command_ptr hide_actors(std::vector<std::int32_t> units,
                                                 battle::fade_request_t request) override;
    battle::presentation_command_ptr hide(std::int32_t unit, battle::fade_request_t request) override;
    battle::presentation_command_ptr show(std::int32_t unit, battle::fade_request_t request) override;
    battle::presentation_command_ptr release_all(std::vector<std::shared_ptr<void>> held) override;
    battle::presentation_command_ptr scope(std::int32_t value, std::weak_ptr<void> token, bool flag) override;
    battle::presentation_command_ptr marker_blind(bool blind) override;
    battle::presentation_command_ptr shake(float amplitude, double seconds) override;
    battle::presentation_command_ptr pop_number_at(battle::cell_area_t area, std::int32_t unit, std::int32_t value,
                                                   bool zero_is_damage) override;
    battle::presentation_command_ptr pop_word_se_at(battle::cell_area_t area, std::int32_t unit,
                                                    bool with_sound) override;
    battle::presentation_command_ptr flash_unit(std::int32_t row_id, std::int32_t unit) override;
    battle::presentation_command_ptr footer_hp(std::int32_t unit, double hp, double max_hp,
                                               std::int32_t pinch) override;
    battle::presentation_command_ptr set_pc_tp(std::int32_t unit, std::int32_t satiety, std::int32_t satiety_max,
                                               bool restart) override;
    battle::presentation_command_ptr modify_actor(std::int32_t unit, battle::actor_look_t look) override;
    battle::presentation_command_ptr focus_camera_on_unit(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                          float height) override;
    battle::presentation_command_ptr launch(std::int32_t unit) override;
    battle::presentation_command_ptr time_alpha(std::int32_t unit, double alpha, double duration, double fade_in,
                                                double fade_out) override;
    battle::presentation_command_ptr scale(std::int32_t unit, float scale, double seconds) override;
    battle::presentation_command_ptr recipro(std::int32_t unit, battle::cell_area_t box, std::array<float, 2> point,
                                             double go, double stay, double back) override;
    battle::presentation_command_ptr support(std::int32_t unit, float angle) override;
    // Answers `take_along_link`; not recorded.
    take_along_link_t last_take_along() const override { return take_along_link; }
    battle::presentation_command_ptr dark(float level, std::int32_t source) override;
    battle::presentation_command_ptr set_field_state(battle::field_state_shown state, bool on) override;
    // Recorded, not run: the test hands a handle through `world_stops` ("stop_world 1").
    battle::presentation_command_ptr stop_world(std::function<void(std::shared_ptr<void>)> take_handle) override;
    battle::presentation_command_ptr touch_radar(std::vector<std::int32_t> cells) override;
    // Holds the watched object weakly ("hide_marker 5").
    battle::presentation_command_ptr hide_marker(std::int32_t unit, std::weak_ptr<void> watched) override;
    battle::presentation_command_ptr refresh_markers(std::vector<std::uint32_t> units) override;
    battle::presentation_command_ptr dynamic(std::int32_t unit_a, std::int32_t kind_a, std::int32_t facing_1,
                                             std::int32_t facing_2, std::int32_t unit_b, std::int32_t result_kind,
                                             double duration) override;
    battle::presentation_command_ptr combine(std::int32_t unit, std::array<std::int32_t, 2> cell) override;
    take_along_link_t take_along_link;
    std::vector<std::function<void(std::shared_ptr<void>)>> world_stops;
    // Recorded ("#7 stops for #9").
    void add_to_stopper(const battle::presentation_command_ptr& stopper, const battle::command_chain_ptr& node) override;

    std::map<std::int32_t, std::array<float, 2>> actor_sizes;
    std::set<std::int32_t> actors;
    std::map<std::string, battle::motion_values_t> actor_motions;
    std::map<std::pair<std::int32_t, std::string>, battle::motion_values_t> kind_motions;

    // Recorded, not run: the test runs it from `callbacks`.
    battle::presentation_command_ptr callback(std::function<void()> function) override;
    // Recorded ("post_callbacks kill"); `before` goes to `callbacks` for the test to run.
    battle::presentation_command_ptr post_callbacks(string_t label, std::function<void()> before) override;
    // Stays unfinished until the test finishes it, as the script's events would.
    battle::presentation_command_ptr wait_adv() override;
    battle::presentation_command_ptr dead(std::int32_t unit, bool at_once) override;
    battle::presentation_command_ptr pop_kind(std::int32_t kind, std::array<std::int32_t, 2> cell, bool style) override;
    // Moved objects hold their token weakly ("hold_actor 5", the command's `watched`).
    battle::presentation_command_ptr hold_actor(std::int32_t unit, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr blur(std::int32_t unit, std::weak_ptr<void> token) override;
    battle::presentation_command_ptr hiscale(std::int32_t unit, std::weak_ptr<void> token, float height,
                                             float scale) override;
    battle::presentation_command_ptr toss(std::int32_t unit, float height, double seconds, double share) override;
    battle::presentation_command_ptr fly(std::int32_t unit, std::array<std::int32_t, 2> cell, double seconds) override;
    battle::presentation_command_ptr put_on_grid(std::int32_t unit, std::array<float, 2> point, float height) override;
    battle::presentation_command_ptr pop_number_between(battle::cell_area_t first, battle::cell_area_t second,
                                                        std::int32_t unit, double value, bool zero_is_damage) override;
    battle::presentation_command_ptr pop_word_at(battle::cell_area_t area, std::int32_t unit, float height) override;
    battle::presentation_command_ptr set_pc_mp(std::int32_t value, std::int32_t maximum, bool flash) override;

    // The lengths of the actors' motions, by motion name.
    std::map<std::string, double> motion_lengths;
    // The functions of the callback commands, in call order.
    std::vector<std::function<void()>> callbacks;
    std::int32_t radar_mode_set = 1;

    bool is_actor_shown(std::int32_t unit_id) const override { return shown_actors.count(unit_id) != 0; }

    // The units whose actors is_actor_shown reports as on screen.
    std::set<std::int32_t> shown_actors;
    // The actor records create_actor was given, in order.
    std::vector<std::shared_ptr<const battle::unit_actor_init_t>> actor_records;
    // create_actor answers no command while set.
    bool refuse_actors = false;

    // What keep_alive was given.
    std::vector<std::shared_ptr<void>> kept_alive;

    // The boxes on screen (closing one: reset its entry), the answers the questions wait for,
    // and whether no box can be made.
    std::vector<std::shared_ptr<void>> boxes;
    std::vector<std::function<void(bool)>> answers;
    bool refuse_boxes = false;

    // The command nodes handed out, in call order (#1 first).
    std::vector<std::shared_ptr<recorded_command_t>> commands;

private:
    std::shared_ptr<recorded_command_t> record_command(const std::string& line);

    std::vector<std::string>& calls_;
    battle::command_chain_ptr main_;
    battle::command_chain_ptr second_;
};

// Installed for its lifetime; the presentations it makes record into its `calls`.
class recording_presentation_port_t : public battle::presentation_port_t {
public:
    recording_presentation_port_t();
    ~recording_presentation_port_t() override;
    recording_presentation_port_t(const recording_presentation_port_t&) = delete;
    recording_presentation_port_t& operator=(const recording_presentation_port_t&) = delete;

    std::shared_ptr<battle::presentation_t> make(battle::system_t& system) override;
    void reset_operation_guide() override;
    bool operation_guide_shown() override { return guide_shown; }
    void set_operation_guide(bool on, float a, float b) override;
    // Answers the call as it was made: "keys <command> <mode> <alternates> <strip>".
    std::optional<std::string> input_key_text(std::int32_t command, std::int32_t mode, std::int32_t alternates,
                                              bool strip) override;

    // Lines starting with `prefix`.
    std::vector<std::string> calls_of(const std::string& prefix) const;

    std::vector<std::string> calls;
    bool guide_shown = false;
    // The presentations made, in order.
    std::vector<std::shared_ptr<recording_presentation_t>> made;
};

} // namespace orvane::test
