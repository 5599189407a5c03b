// A sample dungeon floor made and laid out as its floor script makes it, with fixed run seeds,
// over the sample tables written beside the benchmark program.
#pragma once

#include "battle/system/world/battle_creation.h"
#include "battle/system/world/battle_process.h"
#include "battle/system/floors/floor_lookups.h"
#include "battle/system/world/system.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <cstdint>

namespace orvane::bench {

inline battle::system_t* make_sample_floor(std::int32_t floor)
{
    tools::write_data_folder(ORVANE_SAMPLE_TABLES, platform::fs::module_path().parent_path() / "data");
    data::clear_game_data();
    for (std::size_t i = 8; i <= 11; ++i)
        data::set_variable(i, std::int32_t(0x1234567 * i));
    battle::init_floor(floor, 0, 0, false);
    battle::initialize(false, true);
    battle::system_t* made = battle::current_system();
    made->load_stratum(false);
    return made;
}

} // namespace orvane::bench
