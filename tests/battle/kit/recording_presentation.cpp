#include "battle/kit/recording_presentation.h"
#include "battle/kit/recorded_call_line.h"

#include <algorithm>
#include <sstream>

namespace orvane::test {

namespace {

const char* container_name(battle::command_container_t container)
{
    return container == battle::command_container_t::main ? "main" : "second";
}

// A container pushes its commands as new roots.
class recorded_container_t : public battle::command_chain_t {
public:
    recorded_container_t(std::vector<std::string>& calls, const char* name) : calls_(calls), name_(name) {}

    battle::presentation_command_ptr push(battle::presentation_command_ptr command) override
    {
        calls_.push_back(command_name(command) + " into " + name_);
        if (auto* recorded = dynamic_cast<recorded_command_t*>(command.get()))
            recorded->in_playback = playback_;
        return command;
    }

    bool playback_ = false;

private:
    std::vector<std::string>& calls_;
    const char* name_;
};

} // namespace

battle::presentation_command_ptr recorded_command_t::push(battle::presentation_command_ptr command)
{
    calls_.push_back(command_name(command) + " after " + name);
    if (auto recorded = std::dynamic_pointer_cast<recorded_command_t>(command)) {
        recorded->in_playback = in_playback;
        recorded->after = weak_from_this();
    }
    return command;
}

std::string command_name(const battle::command_chain_ptr& command)
{
    const auto* recorded = dynamic_cast<const recorded_command_t*>(command.get());
    return recorded ? recorded->name : "?";
}

recording_presentation_t::recording_presentation_t(std::vector<std::string>& calls)
    : calls_(calls), main_(std::make_shared<recorded_container_t>(calls, "main")),
      second_(std::make_shared<recorded_container_t>(calls, "second"))
{
    static_cast<recorded_container_t&>(*main_).playback_ = true;
}

bool recording_presentation_t::playback_idle() const
{
    return std::none_of(commands.begin(), commands.end(),
                        [](const auto& command) { return command->in_playback && !command->finished(); });
}

bool recording_presentation_t::advance_playback(double seconds)
{
    calls_.push_back(call_line("advance_playback", seconds));
    for (const auto& command : commands) {
        const auto after = command->after.lock();
        const bool started = command->after.expired() || (after && after->finished());
        if (!command->in_playback || command->finished() || command->wait_left < 0 || !started)
            continue;
        command->wait_left -= seconds;
        if (command->wait_left <= 0)
            command->finish();
    }
    return !playback_idle();
}

std::shared_ptr<void> recording_presentation_t::notice_box(string_t text)
{
    calls_.push_back(call_line("notice_box", '"' + std::string(text.view()) + '"'));
    if (refuse_boxes)
        return {};
    boxes.push_back(std::make_shared<int>(0));
    return boxes.back();
}

std::shared_ptr<void> recording_presentation_t::query_box(battle::presentation_command_ptr after, string_t question,
                                                          string_t second, std::function<void(bool)> answer)
{
    calls_.push_back(call_line("query_box", command_name(after), '"' + std::string(question.view()) + '"',
                               '"' + std::string(second.view()) + '"'));
    if (refuse_boxes)
        return {};
    answers.push_back(std::move(answer));
    boxes.push_back(std::make_shared<int>(0));
    return boxes.back();
}

void recording_presentation_t::refresh_radar()
{
    calls_.push_back("refresh_radar");
}

void recording_presentation_t::refresh_radar_reveal(bool reveal)
{
    calls_.push_back(call_line("refresh_radar_reveal", reveal));
}

void recording_presentation_t::age_timed_entries()
{
    calls_.push_back("age_timed_entries");
}

void recording_presentation_t::add_unit_actor(std::int32_t unit_id)
{
    calls_.push_back(call_line("add_unit_actor", unit_id));
}

void recording_presentation_t::set_log_display(bool first, bool second)
{
    calls_.push_back(call_line("set_log_display", int(first), int(second)));
}

void recording_presentation_t::collect_actor_resources(std::vector<std::shared_ptr<void>>& resources)
{
    calls_.push_back(call_line("collect_actor_resources", resources.size()));
}

void recording_presentation_t::keep_alive(std::int32_t unit_id, std::shared_ptr<void> attachment)
{
    calls_.push_back(call_line("keep_alive", unit_id));
    kept_alive.push_back(std::move(attachment));
}

void recording_presentation_t::refresh_party_marks(const std::set<std::uint32_t>& units, bool reveal)
{
    calls_.push_back(call_line("refresh_party_marks", std::vector<std::int32_t>(units.begin(), units.end()), reveal));
}

battle::presentation_command_ptr recording_presentation_t::wait(double seconds)
{
    auto command = record_command(call_line("wait", seconds));
    command->wait_left = seconds;
    command->seconds = seconds;
    return command;
}

battle::presentation_command_ptr recording_presentation_t::join_tails(battle::command_container_t container)
{
    return record_command(call_line("join_tails", container_name(container)));
}

battle::presentation_command_ptr recording_presentation_t::join_actors(battle::command_container_t container,
                                                                       std::vector<std::int32_t> units)
{
    return record_command(call_line("join_actors", container_name(container), units));
}

battle::presentation_command_ptr recording_presentation_t::wait_watch(std::weak_ptr<void> watched)
{
    auto command = record_command("wait_watch");
    command->watched = std::move(watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::link_node(std::weak_ptr<void> watched)
{
    auto command = record_command("link_node");
    command->watched = std::move(watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::release(std::shared_ptr<void> held)
{
    auto command = record_command(held ? "release" : "release null");
    command->held = std::move(held);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::make_stopper_for(
    std::weak_ptr<battle::command_chain_t> watched)
{
    auto command = record_command("make_stopper_for " + command_name(watched.lock()));
    command->watched = std::move(watched);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::make_stopper()
{
    return record_command("make_stopper");
}

battle::presentation_command_ptr recording_presentation_t::end_regard()
{
    return record_command("end_regard");
}

battle::presentation_command_ptr recording_presentation_t::focus_camera(std::int32_t unit, battle::cell_area_t area,
                                                                        float height)
{
    return record_command(call_line("focus_camera", unit, area, height));
}

battle::presentation_command_ptr recording_presentation_t::hold_warp_actor(std::int32_t unit, std::shared_ptr<void> warp,
                                                                           std::shared_ptr<int> token)
{
    auto command = record_command(call_line("hold_warp_actor", unit));
    command->held = std::move(warp);
    command->watched = token;
    return command;
}

battle::presentation_command_ptr recording_presentation_t::log_ex(std::uint64_t sequence, string_t message,
                                                                  std::weak_ptr<void> extra)
{
    auto command = record_command(call_line("log_ex", sequence, '"' + std::string(message.view()) + '"'));
    command->watched = std::move(extra);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::remove_actor(std::int32_t unit)
{
    return record_command(call_line("remove_actor", unit));
}

battle::presentation_command_ptr recording_presentation_t::erase_actors(std::int32_t unit, std::int32_t style)
{
    return record_command(call_line("erase_actors", unit, style));
}

battle::presentation_command_ptr recording_presentation_t::actor_condition(std::int32_t unit,
                                                                           std::vector<std::int32_t> conditions,
                                                                           std::vector<battle::aura_t> auras)
{
    return record_command(call_line("actor_condition", unit, conditions, auras));
}

battle::presentation_command_ptr recording_presentation_t::create_actor(
    std::shared_ptr<const battle::unit_actor_init_t> record)
{
    actor_records.push_back(record);
    if (refuse_actors) {
        calls_.push_back(call_line("create_actor refused", record->serial));
        return nullptr;
    }
    return record_command(call_line("create_actor", record->serial, record->actor_kind));
}

battle::presentation_command_ptr recording_presentation_t::add_valet_cockpit(std::int32_t unit, std::int32_t race_id,
                                                                             std::int32_t level, double hp,
                                                                             double max_hp, std::int32_t order, bool late)
{
    return record_command(call_line("add_valet_cockpit", unit, race_id, level, hp, max_hp, order, int(late)));
}

battle::presentation_command_ptr recording_presentation_t::change_aura(std::int32_t unit, float value,
                                                                       std::int32_t kind, bool shown)
{
    return record_command(call_line("change_aura", unit, value, kind, int(shown)));
}

battle::presentation_command_ptr recording_presentation_t::unit_footer(std::int32_t unit, string_t name, bool flag,
                                                                       double hp, double max_hp)
{
    return record_command(call_line("unit_footer", unit, '"' + std::string(name.view()) + '"', int(flag), hp, max_hp));
}

battle::presentation_command_ptr recording_presentation_t::footer(std::int32_t unit, string_t name)
{
    return record_command(call_line("footer", unit, '"' + std::string(name.view()) + '"'));
}

battle::presentation_command_ptr recording_presentation_t::put_at(std::int32_t unit, std::int32_t x, std::int32_t y,
                                                                  std::uint32_t flags)
{
    std::ostringstream hex;
    hex << "0x" << std::hex << flags;
    return record_command(call_line("put_at", unit, x, y, hex.str()));
}

battle::presentation_command_ptr recording_presentation_t::raise_actor(std::int32_t unit, float height)
{
    return record_command(call_line("raise_actor", unit, height));
}

battle::presentation_command_ptr recording_presentation_t::subside(std::int32_t unit, double seconds)
{
    return record_command(call_line("subside", unit, seconds));
}

battle::presentation_command_ptr recording_presentation_t::ignite_actor(std::int32_t unit, bool shown,
                                                                        std::int32_t value)
{
    return record_command(call_line("ignite_actor", unit, int(shown), value));
}

battle::presentation_command_ptr recording_presentation_t::hide(std::vector<std::int32_t> units, bool show, bool fade,
                                                                battle::command_chain_ptr link)
{
    return record_command(call_line("hide", units, int(show), int(fade), command_name(link)));
}

battle::presentation_command_ptr recording_presentation_t::hide_actors(std::vector<std::int32_t> units, bool fade,
                                                                       battle::command_chain_ptr link)
{
    return record_command(call_line("hide_actors", units, int(fade), command_name(link)));
}

battle::presentation_command_ptr recording_presentation_t::link_to_actor(std::int32_t unit,
                                                                         battle::command_chain_ptr node)
{
    return record_command(call_line("link_to_actor", unit, command_name(node)));
}

battle::presentation_command_ptr recording_presentation_t::show_actors(std::vector<std::int32_t> units,
                                                                       std::weak_ptr<void> token)
{
    auto command = record_command(call_line("show_actors", units));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::take_along(std::vector<std::int32_t> units)
{
    return record_command(call_line("take_along", units));
}

battle::presentation_command_ptr recording_presentation_t::swap(std::int32_t unit, std::array<float, 2> point,
                                                                double start)
{
    return record_command(call_line("swap", unit, point[0], point[1], start));
}

battle::presentation_command_ptr recording_presentation_t::companion_leaves(std::int32_t unit,
                                                                            std::array<float, 2> point)
{
    return record_command(call_line("companion_leaves", unit, point[0], point[1]));
}

battle::presentation_command_ptr recording_presentation_t::companion_arrives(std::int32_t unit,
                                                                             std::array<float, 2> point)
{
    return record_command(call_line("companion_arrives", unit, point[0], point[1]));
}

void recording_presentation_t::show_player_character(std::int32_t row_id)
{
    calls_.push_back(call_line("show_player_character", row_id));
}

battle::presentation_command_ptr recording_presentation_t::resume_hug(std::int32_t held, std::int32_t holder)
{
    return record_command(call_line("resume_hug", held, holder));
}

battle::presentation_command_ptr recording_presentation_t::begin_hug(std::int32_t holder, std::int32_t held)
{
    return record_command(call_line("begin_hug", holder, held));
}

battle::presentation_command_ptr recording_presentation_t::end_hug(std::int32_t unit)
{
    return record_command(call_line("end_hug", unit));
}

battle::presentation_command_ptr recording_presentation_t::voice(std::int32_t unit, std::int32_t kind)
{
    return record_command(call_line("voice", unit, kind));
}

battle::presentation_command_ptr recording_presentation_t::unit_act(std::int32_t unit, std::int32_t act_id)
{
    return record_command(call_line("unit_act", unit, act_id));
}

battle::presentation_command_ptr recording_presentation_t::unit_effect(std::int32_t unit, std::int32_t effect_id,
                                                                       battle::cell_area_t area)
{
    return record_command(call_line("unit_effect", unit, effect_id, area));
}

battle::presentation_command_ptr recording_presentation_t::alpha(std::int32_t unit, std::array<float, 2> values,
                                                                 float third)
{
    return record_command(call_line("alpha", unit, values[0], values[1], third));
}

battle::presentation_command_ptr recording_presentation_t::anime(std::int32_t unit, std::int32_t motion,
                                                                 std::weak_ptr<void> token)
{
    auto command = record_command(call_line("anime", unit, motion));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::set_focus_actor(std::int32_t unit)
{
    return record_command(call_line("set_focus_actor", unit));
}

battle::presentation_command_ptr recording_presentation_t::set_pc_hp(double hp, double max_hp)
{
    return record_command(call_line("set_pc_hp", hp, max_hp));
}

battle::presentation_command_ptr recording_presentation_t::log(string_t message)
{
    return record_command(call_line("log", '"' + std::string(message.view()) + '"'));
}

battle::presentation_command_ptr recording_presentation_t::set_caption(string_t text, std::weak_ptr<void> token)
{
    auto command = record_command(call_line("set_caption", '"' + std::string(text.view()) + '"'));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::show_field_state(battle::field_state_shown state)
{
    return record_command(call_line("show_field_state", int(state)));
}

battle::presentation_command_ptr recording_presentation_t::show_world_stopped()
{
    return record_command(call_line("show_world_stopped"));
}

battle::presentation_command_ptr recording_presentation_t::show_loss(bool first, bool second)
{
    return record_command(call_line("show_loss", first, second));
}

battle::presentation_command_ptr recording_presentation_t::show_darkness(float level)
{
    return record_command(call_line("show_darkness", level));
}

battle::presentation_command_ptr recording_presentation_t::set_radar_mode(std::int32_t mode)
{
    radar_mode_set = mode;
    return record_command(call_line("set_radar_mode", mode));
}

battle::presentation_command_ptr recording_presentation_t::set_direction(std::int32_t unit, std::int32_t direction)
{
    return record_command(call_line("set_direction", unit, direction));
}

battle::presentation_command_ptr recording_presentation_t::regard(std::int32_t unit)
{
    return record_command(call_line("regard", unit));
}

battle::presentation_command_ptr recording_presentation_t::run(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                               double seconds_per_cell)
{
    return record_command(call_line("run", unit, cell[0], cell[1], seconds_per_cell));
}

battle::presentation_command_ptr recording_presentation_t::hold_pose(std::int32_t unit, std::int32_t motion,
                                                                     std::weak_ptr<void> pose)
{
    auto command = record_command(call_line("hold_pose", unit, motion));
    command->watched = std::move(pose);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::track(std::weak_ptr<void> token)
{
    auto command = record_command("track");
    command->watched = std::move(token);
    return command;
}

double recording_presentation_t::motion_length(std::int32_t unit, const char* motion) const
{
    calls_.push_back(call_line("motion_length", unit, motion));
    const auto found = motion_lengths.find(motion);
    return found != motion_lengths.end() ? found->second : 0.0;
}

battle::presentation_command_ptr recording_presentation_t::put_on_cell(std::int32_t unit,
                                                                       std::array<std::int32_t, 2> cell)
{
    return record_command(call_line("put_on_cell", unit, cell[0], cell[1]));
}

void recording_presentation_t::end_actor_waits()
{
    calls_.push_back("end_actor_waits");
}

battle::presentation_command_ptr recording_presentation_t::set_mp_gauge(std::int32_t shown, std::int32_t maximum)
{
    return record_command(call_line("set_mp_gauge", shown, maximum));
}

battle::presentation_command_ptr recording_presentation_t::update_floor_caption(battle::floor_caption_t caption)
{
    const battle::party_status_t& status = caption.status;
    return record_command(call_line("update_floor_caption", caption.unit, caption.level, caption.best_level,
                                    caption.experience, status.hp, status.max_hp, status.mp, status.mp_max,
                                    status.satiety, status.satiety_max, caption.floor));
}

battle::presentation_command_ptr recording_presentation_t::mp_gain(battle::party_status_t before)
{
    return record_command(call_line("mp_gain", before.hp, before.max_hp, before.mp, before.mp_max, before.satiety,
                                    before.satiety_max));
}

battle::presentation_command_ptr recording_presentation_t::party_gauge(std::int32_t value, bool alone)
{
    return record_command(call_line("party_gauge", value, int(alone)));
}

battle::presentation_command_ptr recording_presentation_t::refresh_party_gauges()
{
    return record_command(call_line("refresh_party_gauges"));
}

battle::presentation_command_ptr recording_presentation_t::marker(std::vector<std::uint32_t> units)
{
    return record_command(call_line("marker", std::vector<std::int32_t>(units.begin(), units.end())));
}

battle::presentation_command_ptr recording_presentation_t::set_marker_mask(std::int32_t mask)
{
    return record_command(call_line("set_marker_mask", mask));
}

battle::presentation_command_ptr recording_presentation_t::update_radar(std::int32_t mode, std::uint8_t detection)
{
    return record_command(call_line("update_radar", mode, int(detection)));
}

battle::presentation_command_ptr recording_presentation_t::named_effect(string_t name)
{
    return record_command(call_line("named_effect", std::string(name.view())));
}

void recording_presentation_t::preload_actor(std::int32_t graphic_id)
{
    calls_.push_back(call_line("preload_actor", graphic_id));
}

battle::presentation_command_ptr recording_presentation_t::camera_release(float seconds)
{
    return record_command(call_line("camera_release", seconds));
}

battle::presentation_command_ptr recording_presentation_t::camera_aim(std::array<float, 3> point, std::uint32_t unit,
                                                                      float seconds)
{
    return record_command(call_line("camera_aim", point, unit, seconds));
}

battle::presentation_command_ptr recording_presentation_t::camera_orbit(std::array<float, 3> values, float seconds)
{
    return record_command(call_line("camera_orbit", values, seconds));
}

battle::presentation_command_ptr recording_presentation_t::camera_view_angle(float radians, float seconds)
{
    return record_command(call_line("camera_view_angle", radians, seconds));
}

battle::presentation_command_ptr recording_presentation_t::camera_effect(const battle::camera_light_t& light)
{
    return record_command(call_line("camera_effect", light.colour, light.fade_in, light.fade_out, light.reach));
}

battle::presentation_command_ptr recording_presentation_t::popup_kotodama(std::int32_t id, std::array<float, 2> point)
{
    return record_command(call_line("popup_kotodama", id, point[0], point[1]));
}

battle::presentation_command_ptr recording_presentation_t::popup_youkon(std::int32_t amount, std::array<float, 2> point)
{
    return record_command(call_line("popup_youkon", amount, point[0], point[1]));
}

battle::presentation_command_ptr recording_presentation_t::popup_actor(std::int32_t id, std::array<float, 2> point)
{
    return record_command(call_line("popup_actor", id, point[0], point[1]));
}

battle::presentation_command_ptr recording_presentation_t::set_floor_time_stage(std::int32_t stage, bool catch_up)
{
    return record_command(call_line("set_floor_time_stage", stage, int(catch_up)));
}

battle::presentation_command_ptr recording_presentation_t::set_pc_tp(std::int32_t unit, std::int32_t satiety,
                                                                     std::int32_t satiety_max)
{
    return record_command(call_line("set_pc_tp", unit, satiety, satiety_max));
}

battle::presentation_command_ptr recording_presentation_t::footer_hp(std::int32_t unit, double hp, double max_hp)
{
    return record_command(call_line("footer_hp", unit, hp, max_hp));
}

battle::presentation_command_ptr recording_presentation_t::set_valet_hp(std::int32_t unit, double hp, double max_hp)
{
    return record_command(call_line("set_valet_hp", unit, hp, max_hp));
}

battle::presentation_command_ptr recording_presentation_t::set_pc_level(std::int32_t level)
{
    return record_command(call_line("set_pc_level", level));
}

battle::presentation_command_ptr recording_presentation_t::set_dp_gauge(std::int32_t value)
{
    return record_command(call_line("set_dp_gauge", value));
}

battle::presentation_command_ptr recording_presentation_t::set_valet_level(std::int32_t member_id, std::int32_t level)
{
    return record_command(call_line("set_valet_level", member_id, level));
}

battle::presentation_command_ptr recording_presentation_t::set_member_hp(std::int32_t member_id, double hp,
                                                                         double max_hp)
{
    return record_command(call_line("set_member_hp", member_id, hp, max_hp));
}

battle::presentation_command_ptr recording_presentation_t::refresh_floor_display()
{
    return record_command(call_line("refresh_floor_display"));
}

battle::presentation_command_ptr recording_presentation_t::callback(std::function<void()> function)
{
    callbacks.push_back(std::move(function));
    return record_command(call_line("callback", callbacks.size()));
}

battle::presentation_command_ptr recording_presentation_t::post_callbacks(string_t label, std::function<void()> before)
{
    callbacks.push_back(std::move(before));
    return record_command(call_line("post_callbacks", label.view()));
}

battle::presentation_command_ptr recording_presentation_t::wait_adv()
{
    return record_command(call_line("wait_adv"));
}

battle::presentation_command_ptr recording_presentation_t::dead(std::int32_t unit, bool at_once)
{
    return record_command(call_line("dead", unit, at_once));
}

battle::presentation_command_ptr recording_presentation_t::pop_kind(std::int32_t kind, std::array<std::int32_t, 2> cell,
                                                                    bool style)
{
    return record_command(call_line("pop_kind", kind, cell[0], cell[1], style));
}

battle::presentation_command_ptr recording_presentation_t::hold_actor(std::int32_t unit, std::weak_ptr<void> token)
{
    auto command = record_command(call_line("hold_actor", unit));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::blur(std::int32_t unit, std::weak_ptr<void> token)
{
    auto command = record_command(call_line("blur", unit));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::hiscale(std::int32_t unit, std::weak_ptr<void> token,
                                                                   float height, float scale)
{
    auto command = record_command(call_line("hiscale", unit, height, scale));
    command->watched = std::move(token);
    return command;
}

battle::presentation_command_ptr recording_presentation_t::toss(std::int32_t unit, float height, double seconds,
                                                                double share)
{
    return record_command(call_line("toss", unit, height, seconds, share));
}

battle::presentation_command_ptr recording_presentation_t::fly(std::int32_t unit, std::array<std::int32_t, 2> cell,
                                                               double seconds)
{
    return record_command(call_line("fly", unit, cell[0], cell[1], seconds));
}

battle::presentation_command_ptr recording_presentation_t::put_on_grid(std::int32_t unit, std::array<float, 2> point,
                                                                       float height)
{
    return record_command(call_line("put_on_grid", unit, point, height));
}

battle::presentation_command_ptr recording_presentation_t::pop_number_between(battle::cell_area_t first,
                                                                              battle::cell_area_t second,
                                                                              std::int32_t unit, double value,
                                                                              bool zero_is_damage)
{
    return record_command(call_line("pop_number_between", first, second, unit, value, zero_is_damage));
}

battle::presentation_command_ptr recording_presentation_t::pop_word_at(battle::cell_area_t area, std::int32_t unit,
                                                                       float height)
{
    return record_command(call_line("pop_word_at", area, unit, height));
}

battle::presentation_command_ptr recording_presentation_t::set_pc_mp(std::int32_t value, std::int32_t maximum,
                                                                     bool flash)
{
    return record_command(call_line("set_pc_mp", value, maximum, flash));
}

std::shared_ptr<recorded_command_t> recording_presentation_t::record_command(const std::string& line)
{
    std::string name = "#" + std::to_string(commands.size() + 1);
    calls_.push_back(name + ' ' + line);
    commands.push_back(std::make_shared<recorded_command_t>(calls_, std::move(name)));
    commands.back()->line = line;
    return commands.back();
}

recording_presentation_port_t::recording_presentation_port_t()
{
    battle::install_presentation_port(this);
}

recording_presentation_port_t::~recording_presentation_port_t()
{
    battle::install_presentation_port(nullptr);
}

std::shared_ptr<battle::presentation_t> recording_presentation_port_t::make(battle::system_t&)
{
    calls.push_back("make");
    made.push_back(std::make_shared<recording_presentation_t>(calls));
    return made.back();
}

void recording_presentation_port_t::reset_operation_guide()
{
    calls.push_back("reset_operation_guide");
}

void recording_presentation_port_t::set_operation_guide(bool on, float a, float b)
{
    guide_shown = on;
    calls.push_back(call_line("set_operation_guide", on ? 1 : 0, a, b));
}

std::optional<std::string> recording_presentation_port_t::input_key_text(std::int32_t command, std::int32_t mode,
                                                                         std::int32_t alternates, bool strip)
{
    return call_line("keys", command, mode, alternates, strip ? 1 : 0);
}

std::vector<std::string> recording_presentation_port_t::calls_of(const std::string& prefix) const
{
    std::vector<std::string> found;
    for (const auto& line : calls)
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line);
    return found;
}

} // namespace orvane::test
