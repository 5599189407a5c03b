#pragma once
// The sample game's tables and texts in the data folder beside the test program while a test
// runs, with a fresh game record; the files go again at the end.
#include "battle/text/bt_text.h"
#include "data/record/game_record.h"
#include "data/tables/config_documents.h"
#include "data/tables/tables.h"
#include "documents/data_folder.h"
#include "interface/actors/rows/actor_rows.h"
#include "platform/fs/folders.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace orvane::camp::test {

class sample_tables_t {
public:
    sample_tables_t()
        : written_(tools::write_data_folder(ORVANE_SAMPLE_DATA "/game00/data",
                                            platform::fs::module_path().parent_path() / "data"))
    {
        unload();
        data::reset_game_record();
    }
    ~sample_tables_t()
    {
        std::error_code ignored;
        for (const std::filesystem::path& file : written_)
            std::filesystem::remove(file, ignored);
        unload();
        data::reset_game_record();
    }
    sample_tables_t(const sample_tables_t&) = delete;
    sample_tables_t& operator=(const sample_tables_t&) = delete;

private:
    static void unload()
    {
        info::unit_table().unload();
        info::skill_table().unload();
        info::passive_table().unload();
        info::master_table().unload();
        info::condition_table().unload();
        info::grow_table().unload();
        info::level_table().unload();
        info::difficulty_table().unload();
        Interface::actor_rows().unload();
        battle::reset_bt_text();
        data::unload_config_documents();
    }

    std::vector<std::filesystem::path> written_;
};

} // namespace orvane::camp::test
