#include "battle/act/playback/views.h"

#include "battle/stratum/grid.h"
#include "battle/unit/unit.h"

#include <cmath>

namespace orvane::battle::act {

cell_area_t area_of(const stratum::cell_box& box)
{
    return {box.x0, box.y0, box.x1, box.y1};
}

std::array<float, 2> area_centre(const cell_area_t& area)
{
    const stratum::grid_point centre = stratum::cell_center({area[0], area[1], area[2], area[3]});
    return {centre.x, centre.y};
}

detail::pre_unit_t::pre_unit_t(const unit::unit_t& unit)
    : serial(unit.unit_id), race(unit.race ? unit.race->id : 0), row(unit.race), flags(unit.side_flags),
      mute(unit.has_passive_id(unit::silenced_passive_id)), hidden(unit.is_hidden())
{
}

pre_unit_t::pre_unit_t(const unit::unit_t& unit)
    : detail::pre_unit_t(unit), first_area(area_of(unit.area)), second_area(first_area)
{
}

pre_unit_t::pre_unit_t(const pre_unit_t& other)
    : detail::pre_unit_t(other), first_area(other.first_area), second_area(other.second_area), ids(other.ids),
      id_map(other.id_map), more_ids(other.more_ids)
{
}

pre_unit_t::pre_unit_t(pre_unit_t&& other) noexcept
    : detail::pre_unit_t(other), first_area(other.first_area), second_area(other.second_area),
      ids(std::move(other.ids)), id_map(std::move(other.id_map)), more_ids(std::move(other.more_ids))
{
}

const std::array<float, 2>& pre_unit_t::view_position()
{
    if (!position_valid) {
        position = area_centre(first_area);
        position_valid = true;
    }
    return position;
}

unit_t::unit_t(const unit::unit_t& unit) : pre_unit_t(unit) {}

void unit_t::record_hp_change(double before, double after, double maximum, double change, std::int32_t pinch)
{
    if (!hp) {
        hp = std::make_shared<hp_ex>(before, after, maximum, change, pinch);
        return;
    }
    if (std::isnan(hp->before))
        hp->before = before;
    hp->after = after;
    hp->maximum = maximum;
    hp->pinch = pinch;
    hp->change += change;
}

pre_subject_t::pre_subject_t(pre_subject_t&& other, detail::pre_unit_t* owner) noexcept
    : direction(other.direction), link(std::move(other.link)), chain(std::move(other.chain)), owner(owner)
{
}

subject_t::subject_t(const unit::unit_t& unit) : unit_t(unit), pre_subject_t(this) {}

subject_t::subject_t(subject_t&& other) noexcept
    : unit_t(std::move(other)), pre_subject_t(std::move(other), this), change(std::move(other.change)),
      effect_flag(other.effect_flag), silent(other.silent), hit_level(other.hit_level),
      voice_owner(other.voice_owner), supporter(other.supporter), condition_voices(std::move(other.condition_voices)),
      fatal(other.fatal), reflected(other.reflected), survived(other.survived), untouched(other.untouched),
      changed_kind(other.changed_kind), changed_value(other.changed_value)
{
}

subject_t* move_subjects(subject_t* first, subject_t* last, subject_t* destination)
{
    for (; first != last; ++first, ++destination)
        ::new (static_cast<void*>(destination)) subject_t(std::move(*first));
    return destination;
}

pileup_t::pileup_t(const unit::unit_t& unit, std::int32_t direction, const cell_area_t& before,
                   const cell_area_t& after, std::int32_t voice)
    : pre_unit_t(unit), pre_subject_t(this, direction)
{
    first_area = before;
    second_area = after;
    if (voice != 0)
        ids.push_back(voice);
}

user_t::user_t(const unit::unit_t& unit, bool first_flag, bool with_conditions)
    : unit_t(unit), system(unit.system), direction(unit.dir), first_flag(first_flag),
      passives_86(unit.collect_passives(86)), second_flag(with_conditions)
{
    if (!with_conditions)
        return;
    condition_ids = unit.sorted_condition_ids();
    for (const unit::unit_t::reaction_t& reaction : unit.kind95_reactions())
        passives_95.emplace_back(reaction.id, reaction.aura);
}

} // namespace orvane::battle::act
