#pragma once
// What the player can see after it moved or changed its sight, or after a unit was placed: each
// unit and floor object is displayed or hidden (a hidden object holds a hide handle until it shows
// again) and seen or not. The walkers decide; `record_sight` writes one answer into the caller's
// recorder, which the caller turns into presentation orders.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace orvane::battle {
class system_t;
namespace unit {
class object_t;
class unit_t;
} // namespace unit
} // namespace orvane::battle

namespace orvane::battle::logic {

struct sight_recorder_t {
    struct hidden_t {
        std::int32_t id;
        std::shared_ptr<void> handle;
    };
    // Hide handles given back by objects shown again (and the sighting record of a first sighting).
    std::vector<std::shared_ptr<void>> shown;
    std::set<std::int32_t> seen_ids;
    bool touched = false;
    std::vector<hidden_t> hidden;
    // The player's "BtlExclamation" option: only then are sightings of enemies kept.
    bool exclamation = false;
};

// An empty recorder that keeps sightings when the player's "BtlExclamation" option is on.
sight_recorder_t player_sight_recorder();

// Sensing modes of `is_sensed_enemy`.
inline constexpr std::int32_t sense_never = 1;
inline constexpr std::int32_t sense_every_enemy = 2;
// Any other mode senses a unit only while the dungeon run reveals enemies.
inline constexpr std::int32_t sense_when_revealed = 0;

// An enemy without passive kind 85, under the sensing mode.
bool is_sensed_enemy(const unit::object_t& object, std::int32_t mode);

// The viewer stands in `room`: everything is displayed; the room, the viewer's box, the one-shot
// ids (consumed: the set is freed) and the reveal rule decide what is seen.
void update_sight(sight_recorder_t& recorder, system_t& system, const unit::unit_t& viewer, std::int32_t radius,
                  std::unique_ptr<std::set<std::int32_t>>& one_shot, std::int32_t room);
// Blind or in a corridor: only the viewer's box and the reveal rule count; a held unit counts
// where its holder stands.
void update_sight_all(sight_recorder_t& recorder, system_t& system, const unit::unit_t& viewer, std::int32_t radius);
// The same decision for one unit or floor object.
void update_sight_of(sight_recorder_t& recorder, const unit::unit_t& viewer, std::int32_t radius,
                     unit::object_t& other, std::int32_t mode);

void record_sight(sight_recorder_t& recorder, unit::object_t& object, bool displayed, bool seen);

} // namespace orvane::battle::logic
