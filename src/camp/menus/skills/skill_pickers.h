#pragma once
// The lists two skills open to pick what they act on: the summon skill picks a companion, the
// sweets skill a food item. The menus that pick install their makers; until then no picker
// opens and such a skill is refused.
#include "camp/menus/lists/itemlike_plugin.h"
#include "camp/system/camp_system.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace orvane::camp {

using skill_picker_maker_t =
    std::function<std::unique_ptr<itemlike_plugin_t>(system_t&, std::uint32_t skill_id, const info::skillinf_t* row)>;

// Empty until the companion summon menu installs it.
skill_picker_maker_t& summon_picker_maker();
// Empty until the food picker installs it.
skill_picker_maker_t& sweets_picker_maker();

} // namespace orvane::camp
