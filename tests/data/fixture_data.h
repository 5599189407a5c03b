#pragma once
#include "data/record/game_record.h"
#include "data/tables/config_documents.h"
#include "data/tables/tables.h"
#include "documents/data_folder.h"
#include "platform/fs/folders.h"

#include <cstdint>

namespace orvane::test {

// A unit of the fixture tables that wears equipment.
inline constexpr std::int32_t wearer = 30;

// Writes the fixture tables and documents (tests/data/fixtures) into the data folder beside the
// test program once, with the data tool's own writer; every test starts from a new game record
// with nothing loaded.
inline void use_fixture_data()
{
    static const bool written = [] {
        tools::write_data_folder(ORVANE_DATA_FIXTURES, platform::fs::module_path().parent_path() / "data");
        return true;
    }();
    (void)written;
    data::clear_game_data();
    data::unload_config_documents();
    info::raceno_table().unload();
}

} // namespace orvane::test
