#pragma once
// The presentation as the battle world sees it. The world never touches actors, the HUD or the
// camera: it calls these entries and hands the command nodes they answer to the presentation
// driver. The defaults here are the null presentation, whose commands finish at once; the
// presentation layer installs its own port, and tests a recording one.
#include "battle/presentation/command_chain.h"
#include "battle/presentation/presentation_records.h"
#include "device/sound/voice_entry.h"
#include "foundation/text/rc_string.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace orvane::battle {

class system_t;

// The darkness source the floor's darkness state shows under (an action's own darkening has
// another).
inline constexpr std::int32_t floor_dark_source = 1;

// The encoded array of the marked units' ids (i32, ascending), and its reading: what is not
// such an array, and elements that are no numbers, give nothing; a damaged array gives nothing
// and logs one line.
std::vector<std::uint8_t> encode_marker_list(const std::set<std::uint32_t>& units);
std::set<std::uint32_t> read_marker_list(std::span<const std::uint8_t> bytes);

// The presentation of one battle (its facade).
class presentation_t {
public:
    virtual ~presentation_t() = default;

    // Creates the actor of a unit id ahead of its use, once per id.
    virtual void add_unit_actor(std::int32_t /*unit_id*/) { note_unanswered(__func__); }
    // Whether the unit has an actor that is on screen now.
    virtual bool is_actor_shown(std::int32_t /*unit_id*/) const { note_unanswered(__func__); return false; }
    // The two switches of the battle log's display.
    virtual void set_log_display(bool /*first*/, bool /*second*/) { note_unanswered(__func__); }
    // Adds a reference to the resources of every actor that has a puppet, so that they outlive
    // the battle (carried over to the next floor).
    virtual void collect_actor_resources(std::vector<std::shared_ptr<void>>& /*resources*/)
    {
        note_unanswered(__func__);
    }
    // Keeps an object kept alive with a unit alive with that unit's actor instead, until the
    // actor's orders have played.
    virtual void keep_alive(std::int32_t /*unit_id*/, std::shared_ptr<void> /*attachment*/)
    {
        note_unanswered(__func__);
    }
    // Marks every actor whose unit is in `units` (the restored floor's marked units) and no
    // other; `reveal` is the dungeon's map-reveal flag for the radar.
    virtual void refresh_party_marks(const std::set<std::uint32_t>& /*units*/, bool /*reveal*/)
    {
        note_unanswered(__func__);
    }
    // A pause of the presentation.
    virtual presentation_command_ptr wait(double /*seconds*/) { return unanswered(__func__); }

    // Whether the main container has finished every command; the floor takes no command before.
    virtual bool playback_idle() const { note_unanswered(__func__); return true; }
    // Advances the main container's commands by `seconds` of game time at once; whether some
    // still run.
    virtual bool advance_playback(double /*seconds*/) { note_unanswered(__func__); return false; }

    // Message boxes, shown while the presentation keeps the answered handle; empty when no box
    // could be made. A notice has one answer; a question calls `answer` with yes or no. The
    // question opens once `after` has finished.
    virtual std::shared_ptr<void> notice_box(string_t /*text*/) { note_unanswered(__func__); return {}; }
    virtual std::shared_ptr<void> query_box(presentation_command_ptr /*after*/, string_t /*question*/,
                                            string_t /*second*/, std::function<void(bool)> /*answer*/)
    { note_unanswered(__func__); return {}; }
    // The radar shows its current mode again, redrawn.
    virtual void refresh_radar() { note_unanswered(__func__); }
    // The radar's map follows the dungeon's reveal setting when it changed since the last call.
    virtual void refresh_radar_reveal(bool /*reveal*/) { note_unanswered(__func__); }
    // The timed entries grow one turn older; those three turns old go.
    virtual void age_timed_entries() { note_unanswered(__func__); }

    // The containers; pushing into one starts the command at once.
    virtual command_chain_ptr main_container()
    {
        note_unanswered(__func__);
        return std::make_shared<command_chain_t>();
    }
    command_chain_ptr container() { return second_container(); }
    virtual command_chain_ptr second_container()
    {
        note_unanswered(__func__);
        return std::make_shared<command_chain_t>();
    }
    // A node that starts once every command now in the container has finished.
    virtual presentation_command_ptr join_tails(command_container_t /*container*/) { return unanswered(__func__); }
    presentation_command_ptr join_tails() { return join_tails(command_container_t::main); }
    // The same over the commands of the listed units' actors.
    virtual presentation_command_ptr join_actors(command_container_t /*container*/, std::vector<std::int32_t> /*units*/)
    {
        return unanswered(__func__);
    }
    presentation_command_ptr select_actor_commands(std::int32_t unit) { return join_actors(command_container_t::main, {unit}); }
    presentation_command_ptr select_actor_waits(std::int32_t unit) { return join_actors(command_container_t::second, {unit}); }
    presentation_command_ptr select_actors_commands(std::vector<std::int32_t> units);
    presentation_command_ptr select_actors_waits(std::vector<std::int32_t> units);
    // The second unit 0 is none.
    presentation_command_ptr select_pair_commands(std::int32_t unit, std::int32_t other);
    presentation_command_ptr select_pair_waits(std::int32_t unit, std::int32_t other);

    // Finishes once nothing holds `watched` any more.
    virtual presentation_command_ptr wait_watch(std::weak_ptr<void> /*watched*/) { return unanswered(__func__); }
    // Drops its reference to `held` when it runs.
    virtual presentation_command_ptr release(std::shared_ptr<void> /*held*/) { return unanswered(__func__); }
    // The units' footers keep their hit points hidden while `watched` lives.
    virtual presentation_command_ptr link_node(std::weak_ptr<void> /*watched*/) { return unanswered(__func__); }
    // Finishes once every watched node is gone (a stopper).
    virtual presentation_command_ptr make_stopper_for(std::weak_ptr<command_chain_t> /*watched*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr make_stopper() { return unanswered(__func__); }

    // The camera: drop the regarded actor; aim at a unit's box raised by `height` (NaN: none).
    virtual presentation_command_ptr end_regard() { return unanswered(__func__); }
    virtual presentation_command_ptr focus_camera(std::int32_t /*unit*/, cell_area_t /*area*/, float /*height*/)
    {
        return unanswered(__func__);
    }
    // Keeps the warp executor of the unit's actor in the warp batch alive while `token` lives.
    virtual presentation_command_ptr hold_warp_actor(std::int32_t /*unit*/, std::shared_ptr<void> /*warp*/,
                                                     std::shared_ptr<int> /*token*/)
    {
        return unanswered(__func__);
    }

    // Adds a line to the battle log with the log sequence it was made at.
    virtual presentation_command_ptr log_ex(std::uint64_t /*sequence*/, string_t /*message*/, std::weak_ptr<void> /*extra*/)
    {
        return unanswered(__func__);
    }

    // Actor calls: remove an actor; erase it with a style (a puff and a sound); show exactly
    // the listed conditions and auras.
    virtual presentation_command_ptr remove_actor(std::int32_t /*unit*/) { return unanswered(__func__); }
    virtual presentation_command_ptr erase_actors(std::int32_t /*unit*/, std::int32_t /*style*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr actor_condition(std::int32_t /*unit*/, std::vector<std::int32_t> /*conditions*/,
                                                     std::vector<aura_t> /*auras*/)
    {
        return unanswered(__func__);
    }

    // Actors of new things: the command that makes one from its record (none when the
    // presentation makes no actor for it), and what brings an actor to its object's state.
    virtual presentation_command_ptr create_actor(std::shared_ptr<const unit_actor_init_t> /*record*/)
    {
        return unanswered(__func__);
    }
    // A valet's head-up panel: its unit row, level, HP, maximum and party order key.
    virtual presentation_command_ptr add_valet_cockpit(std::int32_t /*unit*/, std::int32_t /*race_id*/,
                                                       std::int32_t /*level*/, double /*hp*/, double /*max_hp*/,
                                                       std::int32_t /*order*/, bool /*late*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr change_aura(std::int32_t /*unit*/, float /*value*/, std::int32_t /*kind*/,
                                                 bool /*shown*/)
    {
        return unanswered(__func__);
    }
    // The footer under a unit, with its HP; a floor object's has its name only.
    virtual presentation_command_ptr unit_footer(std::int32_t /*unit*/, string_t /*name*/, bool /*flag*/,
                                                 double /*hp*/, double /*max_hp*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr footer(std::int32_t /*unit*/, string_t /*name*/) { return unanswered(__func__); }
    // A targeting arrow: an opaque red line from start to end (floor coordinates) of the width,
    // shown while the answer lives; none until the floor draws arrows.
    virtual std::shared_ptr<void> make_arrow(std::array<float, 3> /*start*/, std::array<float, 3> /*end*/,
                                             float /*width*/)
    { note_unanswered(__func__); return {}; }
    // Moves the actor to a cell; with `appear_at_cell` in the flags it shows up there.
    static constexpr std::uint32_t appear_at_cell = 0x40000000;
    virtual presentation_command_ptr put_at(std::int32_t /*unit*/, std::int32_t /*x*/, std::int32_t /*y*/,
                                            std::uint32_t /*flags*/)
    {
        return unanswered(__func__);
    }
    // A dropped item's actor: shown `height` above its cell, then sinking onto it over `seconds`.
    virtual presentation_command_ptr raise_actor(std::int32_t /*unit*/, float /*height*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr subside(std::int32_t /*unit*/, double /*seconds*/) { return unanswered(__func__); }
    virtual presentation_command_ptr ignite_actor(std::int32_t /*unit*/, bool /*shown*/, std::int32_t /*value*/)
    {
        return unanswered(__func__);
    }
    // Hides (or with `show` shows) actors, holding the link node while it runs; the fade-out of
    // new actors that belong to a linked node.
    virtual presentation_command_ptr hide(std::vector<std::int32_t> /*units*/, bool /*show*/, bool /*fade*/,
                                          command_chain_ptr /*link*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr hide_actors(std::vector<std::int32_t> /*units*/, bool /*fade*/,
                                                 command_chain_ptr /*link*/)
    {
        return unanswered(__func__);
    }
    // Fades the actors in and keeps them shown while the token lives (watched, not held).
    virtual presentation_command_ptr show_actors(std::vector<std::int32_t> /*units*/, std::weak_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    // Ties the node to the unit's actor.
    virtual presentation_command_ptr link_to_actor(std::int32_t /*unit*/, command_chain_ptr /*node*/)
    {
        return unanswered(__func__);
    }
    // The first actor carries the display of the later ones.
    virtual presentation_command_ptr take_along(std::vector<std::int32_t> /*units*/) { return unanswered(__func__); }
    // The swap-out of a unit's actor at a point, starting `start` seconds in.
    virtual presentation_command_ptr swap(std::int32_t /*unit*/, std::array<float, 2> /*point*/, double /*start*/)
    {
        return unanswered(__func__);
    }
    // The companion exchange at a point: the old companion's actor leaves, the new one arrives.
    virtual presentation_command_ptr companion_leaves(std::int32_t /*unit*/, std::array<float, 2> /*point*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr companion_arrives(std::int32_t /*unit*/, std::array<float, 2> /*point*/)
    {
        return unanswered(__func__);
    }
    // The hug of the held unit's actor by the holder's made again from its first frame (a
    // rebuilt actor's).
    virtual presentation_command_ptr resume_hug(std::int32_t /*held*/, std::int32_t /*holder*/)
    {
        return unanswered(__func__);
    }
    // The hug of a restored floor shown on both actors.
    virtual presentation_command_ptr begin_hug(std::int32_t /*holder*/, std::int32_t /*held*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr end_hug(std::int32_t /*unit*/) { return unanswered(__func__); }
    // A voice line of the unit.
    virtual presentation_command_ptr voice(std::int32_t /*unit*/, std::int32_t /*kind*/)
    {
        return unanswered(__func__);
    }
    // The act of the id played for the unit (an announcement, such as a trap's).
    virtual presentation_command_ptr unit_act(std::int32_t /*unit*/, std::int32_t /*act_id*/)
    {
        return unanswered(__func__);
    }
    // The visual effect of the id on the unit's actor, or at the area without one.
    virtual presentation_command_ptr unit_effect(std::int32_t /*unit*/, std::int32_t /*effect_id*/, cell_area_t /*area*/)
    {
        return unanswered(__func__);
    }
    // The actor's alpha faded by the two values, and the third.
    virtual presentation_command_ptr alpha(std::int32_t /*unit*/, std::array<float, 2> /*values*/, float /*third*/)
    {
        return unanswered(__func__);
    }
    // The actor's damage state, as `anime` and `hold_pose` name it.
    static constexpr std::int32_t damage_anime = 9;
    // The unit's actor plays the motion while the token lives (watched, not held).
    virtual presentation_command_ptr anime(std::int32_t /*unit*/, std::int32_t /*motion*/, std::weak_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }

    // The player's head-up display shows the character of the row (redrawn only for another).
    virtual void show_player_character(std::int32_t /*row_id*/) { note_unanswered(__func__); }
    // The head-up display: the current actor, the player's HP gauge and the satiety display.
    virtual presentation_command_ptr set_focus_actor(std::int32_t /*unit*/) { return unanswered(__func__); }
    virtual presentation_command_ptr set_pc_hp(double /*hp*/, double /*max_hp*/) { return unanswered(__func__); }
    virtual presentation_command_ptr set_pc_tp(std::int32_t /*unit*/, std::int32_t /*satiety*/,
                                               std::int32_t /*satiety_max*/)
    {
        return unanswered(__func__);
    }
    // The head-up display's other values: a unit's HP under its footer, a companion's HP gauge,
    // the player's level, the DP gauge, a companion's level, a party member's HP in the party
    // display (by member id), and the floor display drawn again from the current reveal word.
    virtual presentation_command_ptr footer_hp(std::int32_t /*unit*/, double /*hp*/, double /*max_hp*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr set_valet_hp(std::int32_t /*unit*/, double /*hp*/, double /*max_hp*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr set_pc_level(std::int32_t /*level*/) { return unanswered(__func__); }
    virtual presentation_command_ptr set_dp_gauge(std::int32_t /*value*/) { return unanswered(__func__); }
    virtual presentation_command_ptr set_valet_level(std::int32_t /*member_id*/, std::int32_t /*level*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr set_member_hp(std::int32_t /*member_id*/, double /*hp*/, double /*max_hp*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr refresh_floor_display() { return unanswered(__func__); }
    // The battle log's entries, oldest first, each text without its markup.
    virtual std::vector<battle_log_entry_t> battle_log_entries() const { note_unanswered(__func__); return {}; }
    // A line for the battle log, shown as the log display's two switches say.
    virtual presentation_command_ptr log(string_t /*message*/) { return unanswered(__func__); }
    // Switches the HUD's floor-time display to a stage; a catch-up (after a restore) shows the
    // stage already reached.
    virtual presentation_command_ptr set_floor_time_stage(std::int32_t /*stage*/, bool /*catch_up*/)
    {
        return unanswered(__func__);
    }
    // The camera as scripts direct it, each move taking `seconds` (NaN: the camera's own time):
    // drop any hold; aim at a world point (the unit looked at, 0 none; a NaN coordinate keeps
    // the camera's); orbit by two angles in radians and a third value (NaN keeps the camera's
    // default for that value); the view angle in radians (NaN: the default).
    virtual presentation_command_ptr camera_release(float /*seconds*/) { return unanswered(__func__); }
    virtual presentation_command_ptr camera_aim(std::array<float, 3> /*point*/, std::uint32_t /*unit*/,
                                                float /*seconds*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr camera_orbit(std::array<float, 3> /*values*/, float /*seconds*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr camera_view_angle(float /*radians*/, float /*seconds*/)
    {
        return unanswered(__func__);
    }
    // A light over the camera's view: its colour, fade times and reach (NaN: the camera's own).
    virtual presentation_command_ptr camera_effect(const camera_light_t& /*light*/) { return unanswered(__func__); }

    // The pop-ups of a kotodama (by its id) and of youkon (by the amount) at a point.
    virtual presentation_command_ptr popup_kotodama(std::int32_t /*id*/, std::array<float, 2> /*point*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr popup_youkon(std::int32_t /*amount*/, std::array<float, 2> /*point*/)
    {
        return unanswered(__func__);
    }
    // The pop-up of a captured id's picture in the actor table at a point; nothing shows when
    // the table has no capture picture (kind 83) for the id.
    virtual presentation_command_ptr popup_actor(std::int32_t /*id*/, std::array<float, 2> /*point*/)
    {
        return unanswered(__func__);
    }
    // The floor's start and its head-up display: the floor caption, shown while `token` lives;
    // a floor-wide state's display switched on; the radar's mode; the MP gauge; map markers on
    // the listed units (sorted); a visual effect by its name.
    virtual presentation_command_ptr set_caption(string_t /*text*/, std::weak_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr show_field_state(field_state_shown /*state*/) { return unanswered(__func__); }
    // The displays of a restored floor's states: the world stop, the loss, the darkness at the
    // level the rules had set.
    virtual presentation_command_ptr show_world_stopped() { return unanswered(__func__); }
    virtual presentation_command_ptr show_loss(bool /*first*/, bool /*second*/) { return unanswered(__func__); }
    virtual presentation_command_ptr show_darkness(float /*level*/) { return unanswered(__func__); }
    virtual presentation_command_ptr set_radar_mode(std::int32_t /*mode*/) { return unanswered(__func__); }
    // The radar's mode as shown; 1 without a radar.
    virtual std::int32_t radar_mode() const { note_unanswered(__func__); return 1; }
    // A unit turned to a direction, or put on a cell, without a motion.
    virtual presentation_command_ptr set_direction(std::int32_t /*unit*/, std::int32_t /*direction*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr put_on_cell(std::int32_t /*unit*/, std::array<std::int32_t, 2> /*cell*/)
    {
        return unanswered(__func__);
    }
    // Steps on screen: the camera regards a unit; the actor runs to a cell taking
    // `seconds_per_cell` for each cell of distance; the actor plays a motion for as long as
    // `pose` lives; the core's queue of tracked nodes holds `token` (unless that queue is
    // suppressed).
    virtual presentation_command_ptr regard(std::int32_t /*unit*/) { return unanswered(__func__); }
    virtual presentation_command_ptr run(std::int32_t /*unit*/, std::array<std::int32_t, 2> /*cell*/,
                                         double /*seconds_per_cell*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr hold_pose(std::int32_t /*unit*/, std::int32_t /*motion*/,
                                               std::weak_ptr<void> /*pose*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr track(std::weak_ptr<void> /*token*/) { return unanswered(__func__); }
    // The length in seconds of the named motion of the unit's actor; 0 when it has none.
    virtual double motion_length(std::int32_t /*unit*/, const char* /*motion*/) const
    {
        note_unanswered(__func__);
        return 0.0;
    }
    // Every actor's wait timer ends now.
    virtual void end_actor_waits() { note_unanswered(__func__); }
    virtual presentation_command_ptr set_mp_gauge(std::int32_t /*shown*/, std::int32_t /*maximum*/)
    {
        return unanswered(__func__);
    }
    // A floor's arrival on the head-up display: the floor caption; the MP gained, counted up
    // from the values before it; the gauge of the party record's value (`alone`: the party has
    // no valets) and the refresh that redraws every party gauge.
    virtual presentation_command_ptr update_floor_caption(floor_caption_t /*caption*/) { return unanswered(__func__); }
    virtual presentation_command_ptr mp_gain(party_status_t /*before*/) { return unanswered(__func__); }
    virtual presentation_command_ptr party_gauge(std::int32_t /*value*/, bool /*alone*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr refresh_party_gauges() { return unanswered(__func__); }
    virtual presentation_command_ptr marker(std::vector<std::uint32_t> /*units*/) { return unanswered(__func__); }
    // The marker visibility bits stored; the radar redrawn for the actors with the run's
    // detection option.
    virtual presentation_command_ptr set_marker_mask(std::int32_t /*mask*/) { return unanswered(__func__); }
    virtual presentation_command_ptr update_radar(std::int32_t /*mode*/, std::uint8_t /*detection*/)
    {
        return unanswered(__func__);
    }
    // The map markers as a save keeps them (`encode_marker_list`), and such bytes read back into
    // the markers and into `units`. The null presentation keeps no markers.
    virtual std::vector<std::uint8_t> encoded_markers() { note_unanswered(__func__); return encode_marker_list({}); }
    virtual void restore_markers(std::span<const std::uint8_t> bytes, std::set<std::uint32_t>& units)
    {
        units = read_marker_list(bytes);
    }
    virtual presentation_command_ptr named_effect(string_t /*name*/) { return unanswered(__func__); }
    // Makes the actor of a unit's image ahead of its first appearance.
    virtual void preload_actor(std::int32_t /*graphic_id*/) { note_unanswered(__func__); }

    // An action's presentation. A root in the driver that starts once `after` has run: the
    // action's side sequence begins with the acting unit's chain.
    virtual presentation_command_ptr sync_sequences(command_chain_ptr /*after*/) { return unanswered(__func__); }
    // The camera frames a sphere around a centre on the floor (x, z); a radius of NaN is the
    // camera's default.
    virtual presentation_command_ptr focus_camera_sphere(std::int32_t /*unit*/, std::array<float, 2> /*centre*/,
                                                         float /*radius*/)
    {
        return unanswered(__func__);
    }
    // Width and height of the unit's actor; the defaults without one.
    virtual std::array<float, 2> actor_size(std::int32_t /*unit*/) const
    {
        note_unanswered(__func__);
        return {1.0f, 1.0f};
    }
    // The timing values of the named motion of the unit's actor; none without an actor.
    virtual std::optional<motion_values_t> actor_motion_values(std::int32_t /*unit*/, const char* /*motion*/) const
    { note_unanswered(__func__); return std::nullopt; }
    // The same read from a puppet made for a kind.
    virtual motion_values_t kind_motion_values(std::int32_t /*puppet_kind*/, const char* /*motion*/) const
    { note_unanswered(__func__); return {}; }
    // The actor plays the named motion (`hit`: something was hit) and keeps its last pose until
    // `hold` seconds, at least the motion's own length.
    virtual presentation_command_ptr motion(std::int32_t /*unit*/, string_t /*name*/, bool /*hit*/, double /*hold*/)
    {
        return unanswered(__func__);
    }
    // A sound by name at a volume factor.
    virtual presentation_command_ptr sound(string_t /*name*/, float /*volume*/) { return unanswered(__func__); }
    // The range-volume query over the actors in the grid cells, for the acting unit's box.
    virtual presentation_command_ptr range_volume(std::int32_t /*parameter*/, cell_area_t /*area*/,
                                                  std::vector<std::int32_t> /*cells*/)
    {
        return unanswered(__func__);
    }
    // A unit kind's voice line of a voice kind.
    virtual presentation_command_ptr kind_voice(std::int32_t /*kind*/, std::int32_t /*voice*/,
                                                voice_params_t /*params*/)
    {
        return unanswered(__func__);
    }
    // Speech: the listed voices with their parameters.
    virtual presentation_command_ptr speak_voices(std::vector<sound::voice_t> /*voices*/, voice_params_t /*params*/)
    {
        return unanswered(__func__);
    }
    // The actor keeps the object with its attachments for as long as it lives.
    virtual presentation_command_ptr attach_to_actor(std::int32_t /*unit*/, std::shared_ptr<void> /*object*/)
    {
        return unanswered(__func__);
    }
    // The unit's actor counts as busy while `token` lives.
    virtual presentation_command_ptr unit_wait(std::int32_t /*unit*/, std::shared_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    // Runs while `token` lives.
    virtual presentation_command_ptr odd(std::shared_ptr<void> /*token*/) { return unanswered(__func__); }
    // The presentation's shared wait node, which other presentation code pushes after.
    virtual presentation_command_ptr shared_node() { return unanswered(__func__); }
    // Clears an entry of the HUD's indicator table.
    virtual presentation_command_ptr clear_hud_indicator(std::int32_t /*index*/) { return unanswered(__func__); }
    // A stopper made by make_stopper holds until every node it was given has gone.
    virtual void add_to_stopper(const presentation_command_ptr& /*stopper*/, const command_chain_ptr& /*node*/)
    {
        note_unanswered(__func__);
    }

    // The parts of an action's look.
    // A step of the unit's actor from its box by a distance, or towards a point.
    virtual presentation_command_ptr step(std::int32_t /*unit*/, cell_area_t /*box*/, std::int32_t /*facing*/,
                                          step_shape_t /*shape*/, float /*distance*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr step_toward(std::int32_t /*unit*/, std::array<float, 2> /*point*/,
                                                 std::int32_t /*facing*/, step_shape_t /*shape*/)
    {
        return unanswered(__func__);
    }
    // A step from a world place at an angle over a distance; a step to a box.
    virtual presentation_command_ptr step_from(std::int32_t /*unit*/, std::array<float, 3> /*place*/, float /*angle*/,
                                               std::int32_t /*flag*/, double /*lead*/, double /*duration*/,
                                               double /*tail*/, float /*distance*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr step_box(std::int32_t /*unit*/, cell_area_t /*box*/, std::int32_t /*direction*/,
                                              std::int32_t /*flag*/, double /*lead*/, double /*duration*/,
                                              double /*tail*/, float /*factor*/)
    {
        return unanswered(__func__);
    }
    // The actor slides to the box over the duration; a facing of -1 keeps its own.
    virtual presentation_command_ptr move2(std::int32_t /*unit*/, cell_area_t /*box*/, std::int32_t /*facing*/,
                                           double /*duration*/, bool /*flag*/)
    {
        return unanswered(__func__);
    }
    // The damage motion held for `hold` seconds; the end of a held motion.
    virtual presentation_command_ptr damage_motion(std::int32_t /*unit*/, double /*hold*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr refresh_puppet(std::int32_t /*unit*/) { return unanswered(__func__); }
    // The actor's running commands pause while the token lives.
    virtual presentation_command_ptr pause_actor(std::int32_t /*unit*/, std::shared_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    // A kind's figure shown at a world place, turned to the angle (NaN keeps it), playing the
    // motion over the three times.
    virtual presentation_command_ptr support_figure(std::int32_t /*kind*/, std::array<float, 3> /*place*/,
                                                    float /*angle*/, string_t /*motion*/, double /*first*/,
                                                    double /*second*/, double /*third*/)
    {
        return unanswered(__func__);
    }
    // The unit effect of the index from the box onto each target; onto one unit, sized by its
    // actor.
    virtual presentation_command_ptr play_unit_effects(std::int32_t /*index*/, cell_area_t /*from*/,
                                                       std::vector<unit_effect_target_t> /*targets*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr play_unit_effects_default(std::int32_t /*index*/, cell_area_t /*from*/,
                                                               std::int32_t /*unit*/, cell_area_t /*to*/)
    {
        return unanswered(__func__);
    }
    // An effect of the effect table from the box at a facing, aimed at the points, with the
    // hit units' positions.
    virtual presentation_command_ptr play_area_effect(std::int32_t /*id*/, cell_area_t /*from*/,
                                                      std::int32_t /*facing*/,
                                                      std::vector<std::array<float, 2>> /*points*/,
                                                      std::vector<std::array<float, 2>> /*hits*/)
    {
        return unanswered(__func__);
    }
    // The effect's own three timing values for the box and the point.
    virtual std::array<double, 3> effect_timing(std::int32_t /*id*/, cell_area_t /*box*/,
                                                std::array<float, 2> /*point*/) const
    { note_unanswered(__func__); return {}; }
    // The effect follows the unit's actor, when it has one.
    virtual void attach_effect(std::int32_t /*unit*/, const presentation_command_ptr& /*effect*/)
    {
        note_unanswered(__func__);
    }

    // Timed pieces of an action and the unit value displays.
    // Fades the actors in (show) or out (hide) while the request's watched object lives.
    virtual presentation_command_ptr show_actors(std::vector<std::int32_t> /*units*/, fade_request_t /*request*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr hide_actors(std::vector<std::int32_t> /*units*/, fade_request_t /*request*/)
    {
        return unanswered(__func__);
    }
    // The unit's actor stays faded out while the request's watched object lives.
    virtual presentation_command_ptr hide(std::int32_t /*unit*/, fade_request_t /*request*/)
    {
        return unanswered(__func__);
    }
    // The same, faded in and kept shown.
    virtual presentation_command_ptr show(std::int32_t /*unit*/, fade_request_t /*request*/)
    {
        return unanswered(__func__);
    }
    // Drops its references to every held object when it runs.
    virtual presentation_command_ptr release_all(std::vector<std::shared_ptr<void>> /*held*/)
    {
        return unanswered(__func__);
    }
    // The scope of the player's sight, shown while `token` lives.
    virtual presentation_command_ptr scope(std::int32_t /*value*/, std::weak_ptr<void> /*token*/, bool /*flag*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr marker_blind(bool /*blind*/) { return unanswered(__func__); }
    // The field camera shakes by `amplitude` for `seconds`.
    virtual presentation_command_ptr shake(float /*amplitude*/, double /*seconds*/) { return unanswered(__func__); }
    // A number over the unit: damage style below 0, healing above, and 0 in the damage style when
    // `zero_is_damage`.
    virtual presentation_command_ptr pop_number_at(cell_area_t /*area*/, std::int32_t /*unit*/, std::int32_t /*value*/,
                                                   bool /*zero_is_damage*/)
    {
        return unanswered(__func__);
    }
    // The level-up word over the unit, with its sound when asked.
    virtual presentation_command_ptr pop_word_se_at(cell_area_t /*area*/, std::int32_t /*unit*/, bool /*with_sound*/)
    {
        return unanswered(__func__);
    }
    // A row of the single-effect table flashed on the unit's actor.
    virtual presentation_command_ptr flash_unit(std::int32_t /*row_id*/, std::int32_t /*unit*/)
    {
        return unanswered(__func__);
    }
    // The footer's HP with the unit's low-HP state.
    virtual presentation_command_ptr footer_hp(std::int32_t /*unit*/, double /*hp*/, double /*max_hp*/,
                                               std::int32_t /*pinch*/)
    {
        return unanswered(__func__);
    }
    // The satiety gauge; `restart` restarts a running hungry pose of the unit's actor.
    virtual presentation_command_ptr set_pc_tp(std::int32_t /*unit*/, std::int32_t /*satiety*/,
                                               std::int32_t /*satiety_max*/, bool /*restart*/)
    {
        return unanswered(__func__);
    }
    // The actor takes another look.
    virtual presentation_command_ptr modify_actor(std::int32_t /*unit*/, actor_look_t /*look*/)
    {
        return unanswered(__func__);
    }
    // The camera turns to a cell for the unit (height NaN: none).
    virtual presentation_command_ptr focus_camera_on_unit(std::int32_t /*unit*/, std::array<std::int32_t, 2> /*cell*/,
                                                          float /*height*/)
    {
        return unanswered(__func__);
    }

    // The second half of an action's look.
    // The warp's leaving move of the unit's actor.
    virtual presentation_command_ptr launch(std::int32_t /*unit*/) { return unanswered(__func__); }
    // The actor fades from opaque to `alpha` within `fade_in` and back within the `fade_out`
    // that ends at `duration`.
    virtual presentation_command_ptr time_alpha(std::int32_t /*unit*/, double /*alpha*/, double /*duration*/,
                                                double /*fade_in*/, double /*fade_out*/)
    {
        return unanswered(__func__);
    }
    // The actor scaled to `scale` over the seconds (at once for 0).
    virtual presentation_command_ptr scale(std::int32_t /*unit*/, float /*scale*/, double /*seconds*/)
    {
        return unanswered(__func__);
    }
    // The actor moves from its box towards the point, stays and comes back.
    virtual presentation_command_ptr recipro(std::int32_t /*unit*/, cell_area_t /*box*/, std::array<float, 2> /*point*/,
                                             double /*go*/, double /*stay*/, double /*back*/)
    {
        return unanswered(__func__);
    }
    // A carried actor turned to the angle (NaN keeps its own).
    virtual presentation_command_ptr support(std::int32_t /*unit*/, float /*angle*/) { return unanswered(__func__); }
    // The most recent take-along link still alive: the carried actor's kind and unit (0 none) and
    // the carrier's unit (0 gone).
    struct take_along_link_t {
        std::int32_t kind = 0;
        std::int32_t carried = 0;
        std::int32_t carrier = 0;
    };
    virtual take_along_link_t last_take_along() const { note_unanswered(__func__); return {}; }

    // The floor-wide states on the HUD.
    // The darkness of one source: a level above 0 sets it, 0 or less removes it; the highest
    // level of all sources is shown.
    virtual presentation_command_ptr dark(float /*level*/, std::int32_t /*source*/) { return unanswered(__func__); }
    // The state's overlay switched on or off (off without one changes nothing).
    virtual presentation_command_ptr set_field_state(field_state_shown /*state*/, bool /*on*/)
    {
        return unanswered(__func__);
    }
    // Starts the world-stop display and hands its handle to `take_handle`.
    virtual presentation_command_ptr stop_world(std::function<void(std::shared_ptr<void>)> /*take_handle*/)
    {
        return unanswered(__func__);
    }

    // Markers and radar within an action.
    // The radar cells (grid numbers) marked as touched.
    virtual presentation_command_ptr touch_radar(std::vector<std::int32_t> /*cells*/) { return unanswered(__func__); }
    // The unit's map marker hidden while `watched` lives.
    virtual presentation_command_ptr hide_marker(std::int32_t /*unit*/, std::weak_ptr<void> /*watched*/)
    {
        return unanswered(__func__);
    }
    // The listed units' actors forget their map markers.
    virtual presentation_command_ptr refresh_markers(std::vector<std::uint32_t> /*units*/)
    {
        return unanswered(__func__);
    }

    // Two units combining: A's animation towards B over the duration; an actor put on a cell.
    virtual presentation_command_ptr dynamic(std::int32_t /*unit_a*/, std::int32_t /*kind_a*/, std::int32_t /*facing_1*/,
                                             std::int32_t /*facing_2*/, std::int32_t /*unit_b*/,
                                             std::int32_t /*result_kind*/, double /*duration*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr combine(std::int32_t /*unit*/, std::array<std::int32_t, 2> /*cell*/)
    {
        return unanswered(__func__);
    }

    // Runs the function once when the command is reached; without a presentation, at once.
    virtual presentation_command_ptr callback(std::function<void()> function)
    {
        if (function)
            function();
        return finished_command();
    }

    // The unit's actor fades out over half a second (at once with `at_once`) and is gone.
    virtual presentation_command_ptr dead(std::int32_t /*unit*/, bool /*at_once*/) { return unanswered(__func__); }
    // When reached, hands the script event `label` to `post_script_event`; `before` runs just
    // before the script's call.
    virtual presentation_command_ptr post_callbacks(string_t label, std::function<void()> before)
    {
        return callback([post = post_script_event, label = std::string(label.view()), before = std::move(before)] {
            if (post)
                post(label, before);
        });
    }
    // Ends once no posted script event waits; the null presentation waits for nothing.
    virtual presentation_command_ptr wait_adv() { return unanswered(__func__); }
    // The picture of the kind's unit row pops up over the cell; `style` picks one of its two
    // animations.
    virtual presentation_command_ptr pop_kind(std::int32_t /*kind*/, std::array<std::int32_t, 2> /*cell*/, bool /*style*/)
    {
        return unanswered(__func__);
    }

    // Moved objects: the actor is held (its own motion stopped), blurred or scaled with the
    // arc while the token lives; it is tossed up to a height and down over the duration (the
    // share of the arc flown), flies to a cell, or is put at a grid point and height.
    virtual presentation_command_ptr hold_actor(std::int32_t /*unit*/, std::weak_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr blur(std::int32_t /*unit*/, std::weak_ptr<void> /*token*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr hiscale(std::int32_t /*unit*/, std::weak_ptr<void> /*token*/, float /*height*/,
                                             float /*scale*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr toss(std::int32_t /*unit*/, float /*height*/, double /*seconds*/, double /*share*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr fly(std::int32_t /*unit*/, std::array<std::int32_t, 2> /*cell*/, double /*seconds*/)
    {
        return unanswered(__func__);
    }
    virtual presentation_command_ptr put_on_grid(std::int32_t /*unit*/, std::array<float, 2> /*point*/, float /*height*/)
    {
        return unanswered(__func__);
    }
    // A number midway between the two boxes' centres, over the unit's actor: damage style below
    // 0, healing above, and 0 in the damage style when `zero_is_damage`.
    virtual presentation_command_ptr pop_number_between(cell_area_t /*first*/, cell_area_t /*second*/,
                                                        std::int32_t /*unit*/, double /*value*/,
                                                        bool /*zero_is_damage*/)
    {
        return unanswered(__func__);
    }
    // The "miss" word over the box, at a height above the unit's actor.
    virtual presentation_command_ptr pop_word_at(cell_area_t /*area*/, std::int32_t /*unit*/, float /*height*/)
    {
        return unanswered(__func__);
    }
    // The player's skill-point display, flashing when asked.
    virtual presentation_command_ptr set_pc_mp(std::int32_t /*value*/, std::int32_t /*maximum*/, bool /*flash*/)
    {
        return unanswered(__func__);
    }

    // Where posted script events go: the owning battle queues them as calls of its script.
    std::function<void(std::string label, std::function<void()> before)> post_script_event;

protected:
    // What an entry without a presentation of its own answers: a command that has nothing to
    // do. A presentation with a driver answers one that its chains can go on from.
    virtual presentation_command_ptr finished_command() const { return std::make_shared<presentation_command_t>(true); }

    // The null answers note the entry they stand in for: the first call of each entry in a run
    // logs "presentation entry without an answer: <entry>", which shows what a presentation leaves
    // to them.
    presentation_command_ptr unanswered(const char* entry) const
    {
        note_unanswered(entry);
        return finished_command();
    }
    static void note_unanswered(const char* entry);
};

// What the presentation offers without a battle: the maker of a battle's presentation and the
// operation guide.
class presentation_port_t {
public:
    virtual ~presentation_port_t() = default;

    virtual std::shared_ptr<presentation_t> make(system_t& /*system*/) { return std::make_shared<presentation_t>(); }
    // Puts the operation guide back to its defaults.
    virtual void reset_operation_guide() {}
    // Whether some entry of the operation guide is shown; shows or hides the guide.
    virtual bool operation_guide_shown() { return false; }
    virtual void set_operation_guide(bool /*on*/, float /*a*/, float /*b*/) {}
    // The text naming the keys of an input command for a device mode (`alternates` 0 none, 1 by
    // their default text, else in the mode; `strip` keeps the first name only); none without
    // a presentation.
    virtual std::optional<std::string> input_key_text(std::int32_t /*command*/, std::int32_t /*mode*/,
                                                      std::int32_t /*alternates*/, bool /*strip*/)
    {
        return std::nullopt;
    }
    // The exclamation over a cell (its grid number) in the presentation's head-up display.
    virtual void pop_exclamation(presentation_t& /*presentation*/, std::int32_t /*cell*/) {}
    // The battle log's history as a list, opened at its first line for a `delta` above 0, else
    // at its last; it stays open while the player has not closed it. Empty when nothing opened.
    virtual std::shared_ptr<void> open_log_view(presentation_t& /*presentation*/, std::int32_t /*delta*/)
    {
        return {};
    }
    // The operation guide over the floor until the player closes it. Empty when nothing opened.
    virtual std::shared_ptr<void> open_manual(presentation_t& /*presentation*/) { return {}; }
};

// The installed port, or the null presentation's.
presentation_port_t& presentation_port();
// Null puts the null presentation back.
void install_presentation_port(presentation_port_t* port);

} // namespace orvane::battle
