#include "battle/logic/ranges/sight_updates.h"

#include "battle/logic/ranges/skill_reach.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "foundation/settings/settings.h"

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t off_markers_kind = 85;
constexpr std::int32_t never_sighted_passive = 0x24000019;

// What the presentation holds while it shows the new sightings; its content is the presentation's.
struct sighting_record_t {};

std::int32_t sensing_mode()
{
    return data::dungeon_record().reveals_enemies ? sense_every_enemy : sense_never;
}

// A foe of the party that is not inert by its row: the units whose sightings are kept.
bool keeps_sightings(const unit::unit_t& unit)
{
    return (unit.side_flags & unit::side_foe_bits) != 0 && !(unit.race && unit.race->is_inert());
}

template <class Visit>
void for_each_other_unit(system_t& system, Visit&& visit)
{
    for (const auto& [serial, object] : system.units)
        if (auto* unit = dynamic_cast<unit::unit_t*>(object.get()); unit && !battle::unit::is_player(*unit))
            visit(*unit);
}

template <class Visit>
void for_each_floor_object(system_t& system, Visit&& visit)
{
    for (const auto& entry : system.lowers.entries)
        if (entry.lower)
            visit(*entry.lower);
}

bool near_object(const unit::unit_t& viewer, const unit::object_t& object, std::int32_t radius)
{
    return near_area(viewer, object.place(), radius);
}

void note_hidden(system_t& system, const unit::object_t& object)
{
    system.seen_before.insert(object.unit_id);
    system.new_sightings.erase(object.unit_id);
}

void note_shown(sight_recorder_t& recorder, system_t& system, const unit::enemy_unit_t& enemy)
{
    if (enemy.has_passive_id(never_sighted_passive) || enemy.is_hidden()) {
        system.seen_before.erase(enemy.unit_id);
        return;
    }
    if (system.seen_before.erase(enemy.unit_id) != 0)
        return;
    system.new_sightings.insert(enemy.unit_id);
    std::shared_ptr<void> record = system.sighting_record.lock();
    if (!record) {
        record = std::make_shared<sighting_record_t>();
        system.sighting_record = record;
    }
    recorder.shown.push_back(std::move(record));
}

} // namespace

sight_recorder_t player_sight_recorder()
{
    sight_recorder_t recorder;
    recorder.exclamation = settings.btl_exclamation != 0;
    return recorder;
}

bool is_sensed_enemy(const unit::object_t& object, std::int32_t mode)
{
    const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(&object);
    if (!enemy || mode == sense_never || enemy->has_passive_kind(off_markers_kind))
        return false;
    return mode == sense_every_enemy || data::dungeon_record().reveals_enemies;
}

void update_sight(sight_recorder_t& recorder, system_t& system, const unit::unit_t& viewer, std::int32_t radius,
                  std::unique_ptr<std::set<std::int32_t>>& one_shot, std::int32_t room)
{
    const std::int32_t mode = sensing_mode();
    const floor_cells_t floor(system);
    const bool displayed = room != -1;
    const auto in_view = [&](const unit::object_t& object) {
        const stratum::cell_box place = object.place();
        return (one_shot && one_shot->contains(object.unit_id))
               || stratum::room_at(floor.view(), {place.x0, place.y0}).first == room
               || near_object(viewer, object, radius);
    };
    for_each_other_unit(system, [&](unit::unit_t& unit) {
        const bool seen = unit.is_visible() && (in_view(unit) || is_sensed_enemy(unit, mode));
        record_sight(recorder, unit, displayed, seen);
    });
    for_each_floor_object(system, [&](unit::lower_t& object) {
        record_sight(recorder, object, displayed, object.is_visible() && in_view(object));
    });
    one_shot.reset();
}

void update_sight_all(sight_recorder_t& recorder, system_t& system, const unit::unit_t& viewer, std::int32_t radius)
{
    const std::int32_t mode = sensing_mode();
    for_each_other_unit(system, [&](unit::unit_t& unit) { update_sight_of(recorder, viewer, radius, unit, mode); });
    for_each_floor_object(system,
                          [&](unit::lower_t& object) { update_sight_of(recorder, viewer, radius, object, mode); });
}

void update_sight_of(sight_recorder_t& recorder, const unit::unit_t& viewer, std::int32_t radius,
                     unit::object_t& other, std::int32_t mode)
{
    const auto* unit = dynamic_cast<const unit::unit_t*>(&other);
    const bool near = unit ? near_unit(viewer, *unit, radius, true) : near_object(viewer, other, radius);
    const bool visible = near || is_sensed_enemy(other, mode);
    record_sight(recorder, other, visible, visible && other.is_visible());
}

void record_sight(sight_recorder_t& recorder, unit::object_t& object, bool displayed, bool seen)
{
    if (seen)
        recorder.seen_ids.insert(object.unit_id);
    recorder.touched = true;
    const auto* unit = dynamic_cast<const unit::unit_t*>(&object);
    const bool kept = recorder.exclamation && unit && object.system && keeps_sightings(*unit);
    if (!displayed) {
        if (object.hide_handle)
            return;
        object.hide_handle = std::make_shared<std::int32_t>(object.unit_id);
        recorder.hidden.push_back({object.unit_id, object.hide_handle});
        if (kept)
            note_hidden(*object.system, object);
        return;
    }
    if (!object.hide_handle)
        return;
    recorder.shown.push_back(std::move(object.hide_handle));
    object.hide_handle.reset();
    if (const auto* enemy = dynamic_cast<const unit::enemy_unit_t*>(unit); kept && enemy)
        note_shown(recorder, *object.system, *enemy);
}

} // namespace orvane::battle::logic
