#include "battle/act/action/action.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/playback/timeline.h"
#include "battle/stratum/grid_directions.h"

#include <cmath>

namespace orvane::battle::act {

namespace {

constexpr double bounce_share = 0.05;
constexpr double at_once = 0x1p-52;
constexpr std::int32_t bump_flag = 2;
constexpr double bump_tail = 0.1;

using cell_t = stratum::cell_pos;

cell_t first_cell(const pre_unit_t& view)
{
    return {view.first_area[0], view.first_area[1]};
}

cell_t second_cell(const pre_unit_t& view)
{
    return {view.second_area[0], view.second_area[1]};
}

double squared_distance(cell_t a, cell_t b)
{
    const double dx = double(a.x) - double(b.x);
    const double dy = double(a.y) - double(b.y);
    return dx * dx + dy * dy;
}

// The length of a facing's unit vector: 1 for 0-7, else 0.
double facing_length(std::int32_t facing)
{
    return facing >= 0 && facing < 8 ? 1.0 : 0.0;
}

// Where between its two cells a unit is when it reaches the cell: its share of the way.
double share_at(cell_t from, cell_t to, cell_t at)
{
    const double before = squared_distance(from, at);
    const double sum = before + squared_distance(to, at);
    return sum == 0.0 ? 1.0 : before / sum;
}

// One unit's knock-back from its first to its second cell in a shared direction.
struct knock_back_t {
    const blow_t& part;
    presentation_t& presentation;
    std::int32_t direction;

    void operator()(const command_chain_ptr& node, const pre_unit_t& view, std::int32_t facing, const crash_t* crash)
    {
        const cell_t from = first_cell(view);
        const cell_t to = second_cell(view);
        if (from != to)
            direction = stratum::direction_of_offset({to.x - from.x, to.y - from.y});
        const double duration =
            facing_length(direction) * part.rebound * bounce_share + move_time(part, from, to);
        if (!crash || (!crash->blocked && from != to)) {
            node->push(presentation.move2(view.serial, view.second_area, part.keep_face ? facing : -1, duration, false));
            return;
        }
        const presentation_command_ptr bump = node->push(presentation.step_box(
            view.serial, view.second_area, direction, bump_flag, duration, duration + part.hold, bump_tail, part.rebound));
        if (part.keep_face)
            bump->push(presentation.set_direction(view.serial, facing));
    }

    static double move_time(const blow_t& part, cell_t from, cell_t to)
    {
        const double distance = std::sqrt(squared_distance(from, to));
        return (part.cube_root ? std::cbrt(distance) : distance) * part.seconds_per_cell;
    }
};

} // namespace

blow_t::blow_t(part_values_t& values)
    : seconds_per_cell(values.next_float(0.0f)), keep_face(values.next_bool(false)), cube_root(values.next_bool(false))
{
}

void blow_t::prepare(play_context_t& /*context*/, action_t& action, double /*t*/, timing_t& timing)
{
    const double reach = facing_length(action.facing) * rebound * bounce_share;
    double total = 0.0;
    for (subject_t& subject : action.subjects) {
        cell_t from = first_cell(subject);
        cell_t to = second_cell(subject);
        const crash_t* crash = subject.link.get();
        auto slides = [&] { return !crash || (!crash->blocked && from != to); };
        auto bounce = [&] { return reach + knock_back_t::move_time(*this, from, to); };
        if (!subject.chain) {
            if (!crash)
                continue;
            const bool slide = slides();
            const double share = slide ? share_at(from, to, {crash->first_area[0], crash->first_area[1]}) : 1.0;
            total += share * (slide ? knock_back_t::move_time(*this, from, to) : bounce()) + hold;
            continue;
        }
        double elapsed = 0.0;
        for (pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get()) {
            const bool slide = slides();
            pileup->rate = slide ? share_at(from, to, first_cell(*pileup)) : 1.0;
            pileup->start = slide ? knock_back_t::move_time(*this, from, to) : bounce();
            elapsed += pileup->start * pileup->rate;
            pileup->time = elapsed;
            pileup->end = elapsed + hold - pileup->start * bounce_share;
            elapsed += hold;
            from = first_cell(*pileup);
            to = second_cell(*pileup);
            crash = pileup->link.get();
        }
        total += elapsed;
    }
    timing.at_mark(motion_end_mark) += total;
    timing.at_mark(end_mark) += total;
}

void blow_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                  timing_t& /*timing*/, bool /*has_throw_motion*/)
{
    presentation_t& presentation = *context.presentation;
    for (const subject_t& subject : action.subjects) {
        const command_chain_ptr& node = nodes.actor;
        knock_back_t knock{*this, presentation, action.facing};
        if (!subject.link && first_cell(subject) == second_cell(subject))
            node->push(presentation.set_direction(subject.serial, subject.direction));
        else
            knock(node, subject, subject.direction, subject.link.get());
        for (const pileup_t* pileup = subject.chain.get(); pileup; pileup = pileup->chain.get()) {
            if (pileup->end <= at_once) {
                knock(node, *pileup, pileup->direction, pileup->link.get());
                continue;
            }
            knock(node->push(presentation.wait(pileup->end))->push(presentation.sound("sb005", 1.0f)), *pileup,
                  pileup->direction, pileup->link.get());
        }
    }
}

} // namespace orvane::battle::act
