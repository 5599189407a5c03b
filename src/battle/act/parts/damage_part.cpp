// The reactions of the units an action reached: damage poses held by tokens until their times,
// defeat poses kept by the actors, the turns toward the attacker, the answers of voiced targets
// (their own motion, or a support unit's figure stepping in) and hidden targets fading in.
#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/facing.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/playback/timing_positions.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"
#include "foundation/runtime/directions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace orvane::battle::act {

namespace {

constexpr const char* fire_motion = "FIRE";
constexpr std::int32_t defeat_anime = 4;
constexpr double pileup_delay = 1.0 / 15.0;
constexpr float support_distance = 1.5f;

using token_t = std::shared_ptr<int>;

std::array<float, 3> to_array(const D3DXVECTOR3& point)
{
    return {point.x, point.y, point.z};
}

// The tokens and times of one play.
class reactions_t {
public:
    reactions_t(presentation_t& presentation, const action_t& action, const timing_t& timing, std::int32_t mode,
                double base)
        : presentation(presentation), action(action), timing(timing), mode(mode), base(base)
    {
    }

    // A view's turn, damage pose and defeat pose after the node.
    void react(const command_chain_ptr& node, std::int32_t unit, std::int32_t direction, bool defeated, bool changed,
               double result_time)
    {
        if ((mode & damage_t::turning_bit) && direction != -1)
            node->push(presentation.set_direction(unit, direction));
        if (!(mode & damage_t::reactions_bit) || !(changed || defeated))
            return;
        const double hold = std::isnan(result_time) ? base : std::max(result_time + pos(timing, 9), base);
        if (unit == action.user.serial) {
            node->push(presentation.damage_motion(unit, hold))
                ->push(presentation.wait(hold))
                ->push(presentation.refresh_puppet(unit));
        } else {
            token_t& token = std::isnan(result_time) ? main_token : held[hold];
            if (!token)
                token = std::make_shared<int>(0);
            node->push(presentation.anime(unit, presentation_t::damage_anime, token));
        }
        if (defeated) {
            const token_t kept = std::make_shared<int>(0);
            node->push(presentation.anime(unit, defeat_anime, kept))->push(presentation.attach_to_actor(unit, kept));
        }
    }

    presentation_t& presentation;
    const action_t& action;
    const timing_t& timing;
    const std::int32_t mode;
    const double base;
    token_t main_token = std::make_shared<int>(0);
    std::map<double, token_t> held;
};

// The units whose defeat the target's collisions show: its own, and those of its pile-ups.
std::set<std::int32_t> defeated_units(const subject_t& subject)
{
    std::set<std::int32_t> units;
    const auto add = [&](const crash_t* crash) {
        if (crash && crash->doa == 1)
            units.insert(crash->serial);
    };
    if (subject.doa == 1)
        units.insert(subject.serial);
    add(subject.link.get());
    for (const pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get()) {
        add(pileup->link.get());
        add(pileup->second_crash.get());
    }
    return units;
}

void react_to_hit(reactions_t& reactions, const command_chain_ptr& scene, subject_t& subject, double& latest)
{
    if (!subject.chain) {
        const bool defeated = subject.doa == 1 || (subject.link && subject.link->doa == 1);
        reactions.react(scene, subject.serial, subject.direction, defeated, !subject.result_flag || subject.link,
                        subject.result_time);
        return;
    }
    const std::set<std::int32_t> defeated = defeated_units(subject);
    reactions.react(scene, subject.serial, subject.direction, defeated.contains(subject.serial), true,
                    subject.result_time);
    for (const pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get()) {
        latest = std::max(latest, pileup->time + reactions.base);
        const presentation_command_ptr wait = scene->push(reactions.presentation.wait(pileup->time + pileup_delay));
        reactions.react(wait, pileup->serial, pileup->direction, defeated.contains(pileup->serial), true, 0.0);
    }
}

// A support unit answers in the target's place, and the target steps back.
void play_support(presentation_t& presentation, const command_chain_ptr& scene, const subject_t& subject,
                  const timing_t& timing)
{
    const double span = (std::isnan(subject.result_time) ? pos(timing, 3) : pos(timing, 9) + subject.result_time) -
                        pos(timing, 2);
    const float angle = facing_angle(subject.direction);
    const cell_area_t& box = subject.second_area;
    D3DXVECTOR3 place = stratum::cell_pos_to_world({box[0], box[1]}) + orbit_point(angle, 0.0f, support_distance);
    place.z -= 0.25f;
    const double shown = std::max(span, 1.0);
    if (subject.supporter == 0) {
        scene->push(presentation.support_figure(subject.voice_owner, to_array(place), angle, "SUPPORT", shown, 0.2,
                                                0.3));
    } else {
        const stratum::cell_pos step = stratum::direction_vector(subject.direction);
        const D3DXVECTOR3 beside = stratum::cell_pos_to_world({box[0] + step.x, box[1] + step.y});
        const D3DXVECTOR3 way = place - beside;
        const float way_angle = stratum::world_vector_angle(way);
        const float way_length = std::sqrt(way.x * way.x + way.y * way.y + way.z * way.z);
        const token_t token = std::make_shared<int>(0);
        scene->push(presentation.pause_actor(subject.serial, token))
            ->push(presentation.set_direction(subject.supporter, subject.direction))
            ->push(presentation.motion(subject.supporter, fire_motion, true, shown))
            ->push(presentation.step_from(subject.supporter, to_array(place), way_angle - std::numbers::pi_v<float> / 2,
                                          0, 0.1, shown, 0.2, way_length))
            ->push(presentation.release(token));
    }
    const std::int32_t back = subject.direction == -1 ? -1 : stratum::rotate_direction(subject.direction, 4);
    scene->push(presentation.step_box(subject.serial, box, back, 0, 0.1, std::max(span, 0.625), 0.2, 0.3f));
    scene->push(presentation.wait(0.1))->push(presentation.sound("ef228", 1.0f));
}

void answer_voiced(presentation_t& presentation, const command_chain_ptr& scene, const subject_t& subject,
                   std::int32_t mode, const timing_t& timing)
{
    if ((mode & damage_t::turning_bit) && subject.direction != -1)
        scene->push(presentation.set_direction(subject.serial, subject.direction));
    if (!(mode & damage_t::reactions_bit))
        return;
    if (subject.voice_owner == 0 || subject.voice_owner == subject.race)
        scene->push(presentation.motion(subject.serial, fire_motion, true, 0.0));
    else
        play_support(presentation, scene, subject, timing);
}

} // namespace

damage_t::damage_t(part_values_t& values) : mode(values.next_int(3)) {}

void damage_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t, timing_t& timing,
                    bool /*has_throw_motion*/)
{
    if (mode == reveal_mode ? action.subjects.empty() : action.hits.empty() && action.voiced.empty())
        return;
    presentation_t& presentation = *context.presentation;
    const command_chain_ptr& scene = nodes.scene;
    reactions_t reactions(presentation, action, timing, mode, std::max(0.5, pos(timing, 3) - t));
    double latest = reactions.base;
    token_t reveal;
    if (mode == reveal_mode) {
        for (const subject_t& subject : action.subjects) {
            if (!subject.hidden)
                continue;
            if (!reveal)
                reveal = std::make_shared<int>(0);
            scene->push(presentation.wait(std::max(0.0, pos(timing, 2) - t - 0.25)))
                ->push(presentation.show_actors({subject.serial}, reveal));
        }
    } else {
        for (subject_t* subject : action.hits)
            react_to_hit(reactions, scene, *subject, latest);
        for (const subject_t* subject : action.voiced)
            answer_voiced(presentation, scene, *subject, mode, timing);
    }
    // Each release lets the poses its token holds end.
    if (reveal)
        scene->push(presentation.wait(std::clamp(std::max(pos(timing, 4) - 0.25, pos(timing, 3)), 0.0,
                                                 reactions.base - 0.075)))
            ->push(presentation.release(reveal));
    scene->push(presentation.wait(latest))->push(presentation.release(reactions.main_token));
    for (const auto& [time, token] : reactions.held)
        scene->push(presentation.wait(time))->push(presentation.release(token));
}

} // namespace orvane::battle::act
