#pragma once
// The companion status balloon's helpers: the best-level mode the shortcut menu switches on,
// the resistance tiers, and the shortcuts the companion menus show a status with.
#include "camp/viewers/valet_previews.h"
#include "data/record/record_sections.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::camp {

class balloon_viewer_t;

// A stack of weak flags: while the newest live one holds true, a status shown outside the
// dungeon shows the companion's best level and experience.
std::vector<std::weak_ptr<bool>>& status_mode_flags();
// The newest live flag's value (false without one); expired entries are popped on the way.
bool status_best_mode();

// The btText id of a resistance (`pos` the strongest gain, `neg` the deepest loss).
std::int32_t resistance_tier(float pos, float neg);

// What the companion menus show for the companion under the cursor.
std::shared_ptr<void> format_valet_status(balloon_viewer_t& viewer, std::int32_t valet, std::int32_t underline);
std::shared_ptr<void> format_valet_status_plain(balloon_viewer_t& viewer, std::int32_t valet);
std::shared_ptr<void> format_valet_status_with_key(balloon_viewer_t& viewer, std::int32_t valet,
                                                   const data::shortcut_t& key);
std::shared_ptr<void> format_valet_status_with_level(balloon_viewer_t& viewer, std::int32_t valet,
                                                     std::int32_t level_delta, std::int32_t underline);
std::shared_ptr<void> format_valet_status_with_rank(balloon_viewer_t& viewer, std::int32_t valet,
                                                    std::int32_t rank_change, std::int32_t underline);
std::shared_ptr<void> format_valet_status_with_youkon(balloon_viewer_t& viewer, std::int32_t valet,
                                                      const std::int32_t* changes, std::int32_t slot,
                                                      std::int32_t amount);
std::shared_ptr<void> format_valet_status_youkon_total(balloon_viewer_t& viewer, std::int32_t valet,
                                                       const std::int32_t* changes, std::int32_t underline);

} // namespace orvane::camp
