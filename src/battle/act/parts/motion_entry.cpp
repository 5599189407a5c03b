#include "battle/act/parts/motion_entry.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/timing_positions.h"

#include <algorithm>
#include <array>

namespace orvane::battle::act {

namespace {

constexpr std::array<std::int32_t, 5> group_bits{group_start, group_begin, group_strike, group_hit, group_impact};
// End-mark filing bits: hit, unvoiced, voiced.
constexpr std::int32_t end_filing_bits = 0x4030000;
constexpr std::int32_t end_hit_bit = 0x10000;

// The position a group bit stands for; the motion end without one.
double bit_time(const timing_t& timing, std::int32_t bit)
{
    switch (bit) {
    case group_start: return 0.0;
    case group_begin: return pos(timing, 1);
    case group_strike: return pos(timing, 2);
    case group_hit: return pos(timing, 7);
    case group_impact: return pos(timing, 3);
    default: return pos(timing, 4);
    }
}

// The common group, the outcome's group and the move's group, in play order.
std::array<const part_group_t*, 3> chosen_groups(const motion_entry_t& entry, const action_t& action)
{
    const part_group_t& outcome = action.result_level >= 2 ? entry.hit
                                  : !action.voiced.empty()  ? entry.voiced
                                                            : entry.unvoiced;
    const user_t& user = action.user;
    const bool moved = user.has_crash() || user.first_area[0] != user.second_area[0] ||
                       user.first_area[1] != user.second_area[1];
    return {&entry.common, &outcome, moved ? &entry.moved : &entry.stayed};
}

void play_group(const part_group_t& group, timeline_t& timeline, play_context_t& context, action_t& action,
                timing_t& timing, bool has_throw_motion)
{
    part_nodes_t nodes{timeline.actor.current, timeline.scene.current};
    double previous = 0.0;
    for (const auto& [bits, offsets] : group)
        for (const auto& [offset, parts] : offsets) {
            if (parts.empty())
                continue;
            const double t = group_time(timing, bits, offset);
            if (t != previous) {
                nodes = t > 0 ? part_nodes_t{wait_at(timeline.actor, t), wait_at(timeline.scene, t)}
                              : part_nodes_t{timeline.actor.current, timeline.scene.current};
                previous = t;
            }
            for (const std::shared_ptr<part_t>& part : parts)
                part->play(nodes, context, action, t, timing, has_throw_motion);
        }
}

} // namespace

const motion_entry_t* find_motion(std::int32_t presentation_id, std::int32_t kind_id)
{
    const motion_map_t& motions = load_motions();
    const auto found = motions.find({std::uint32_t(kind_id), std::uint32_t(presentation_id)});
    if (found != motions.end())
        return &found->second;
    if (kind_id == 0)
        return nullptr;
    const auto shared = motions.find({0u, std::uint32_t(presentation_id)});
    return shared != motions.end() ? &shared->second : nullptr;
}

double group_time(const timing_t& timing, std::int32_t group, double x)
{
    const auto first = std::find_if(group_bits.begin(), group_bits.end(), [&](std::int32_t bit) { return group & bit; });
    const double first_time = bit_time(timing, first == group_bits.end() ? 0 : *first);
    if (first == group_bits.end())
        return first_time + x;
    const auto second = std::find_if(first + 1, group_bits.end(), [&](std::int32_t bit) { return group & bit; });
    if (second == group_bits.end())
        return first_time + x;
    // The offset is scaled from the second mark by the first one's time.
    const double second_time = bit_time(timing, *second);
    return x == second_time ? second_time : second_time + (x - second_time) * first_time;
}

void prepare_motion(const motion_entry_t& entry, play_context_t& context, action_t& action, timing_t& timing)
{
    if (entry.needs_prepare)
        for (const part_group_t* group : chosen_groups(entry, action))
            for (const auto& [bits, offsets] : *group)
                for (const auto& [offset, parts] : offsets) {
                    if (parts.empty())
                        continue;
                    const double t = group_time(timing, bits, offset);
                    for (const std::shared_ptr<part_t>& part : parts)
                        part->prepare(context, action, t, timing);
                }
    const double end = group_time(timing, entry.end_group, entry.end_time);
    if (!(end > pos(timing, 4)))
        return;
    pos(timing, 4) = end;
    if (entry.end_flags & end_filing_bits) {
        // A mark filed under the outcome moves the hit marks only for that outcome.
        if (action.result_level < 2)
            return;
        if (!(entry.end_flags & end_hit_bit) && action.voiced.empty())
            return;
    }
    pos(timing, 3) = std::max(pos(timing, 3), pos(timing, 4));
    pos(timing, 9) = std::max(pos(timing, 9), pos(timing, 4));
}

void play_motion(const motion_entry_t& entry, timeline_t& timeline, play_context_t& context, action_t& action,
                 timing_t& timing, bool has_throw_motion)
{
    for (const part_group_t* group : chosen_groups(entry, action))
        play_group(*group, timeline, context, action, timing, has_throw_motion);
}

} // namespace orvane::battle::act
