#pragma once
#include "battle/layout/rogue_map.h"
#include "data/tables/tables.h"
#include "foundation/log/log.h"
#include "support/temp_folder.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane::test {

inline std::filesystem::path stratum_data_folder()
{
    return platform::fs::module_path().parent_path() / "data";
}

// Writes the fixture tables (btRoom, btField) with the data tool's own writer into the data
// folder beside the test program, so a test that damaged them starts again from the sources,
// and drops whatever was loaded.
inline void use_stratum_tables()
{
    tools::write_data_folder(ORVANE_STRATUM_FIXTURES, stratum_data_folder());
    info::room_table().unload();
    info::field_table().unload();
}

inline std::vector<std::uint8_t> blob_of(const ROGUE::CRogueMap& map)
{
    std::vector<std::uint8_t> blob;
    map.Serialize(blob);
    return blob;
}

// What the log file holds since the last log_start.
inline std::string log_text()
{
    return read_file_bytes(log_file_path());
}

// The same with the sample game's own tables.
inline void use_sample_tables()
{
    tools::write_data_folder(ORVANE_SAMPLE_TABLES, stratum_data_folder());
    info::room_table().unload();
    info::field_table().unload();
}

} // namespace orvane::test
