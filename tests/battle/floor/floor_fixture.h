#pragma once
#include "battle/kit/config_fixture.h"
#include "battle/kit/recording_presentation.h"
#include "battle/system/world/battle_process.h"
#include "battle/text/bt_text.h"
#include "data/record/game_record.h"
#include "data/record/game_variables.h"
#include "data/tables/config_documents.h"
#include "documents/data_folder.h"
#include "documents/json_document.h"
#include "support/temp_folder.h"
#include "foundation/log/log.h"
#include "platform/fs/folders.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace orvane::test {

// A floor word: number, type and flags.
constexpr std::uint32_t word(std::uint32_t number, std::uint32_t type, std::uint32_t flags = 0)
{
    return number | type << 16 | flags << 24;
}

// The data fixtures with the floor tables and texts of tests/battle/floor/fixtures on top; every
// test starts from a new game record, no dungeon, a recording presentation and an empty log.
class FloorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const bool written = [] {
            write_fixture_tables();
            return true;
        }();
        (void)written;
        write_config("[]");
        data::clear_game_data();
        battle::reset_bt_text();
        script::script_variables.clear();
        log_enabled = 1;
        log_start();
    }
    void TearDown() override
    {
        battle::release_process();
        EXPECT_EQ(battle::battle_process().body, nullptr);
    }

public:
    static std::filesystem::path data_folder() { return test_data_folder(); }
    static void write_fixture_tables()
    {
        tools::write_data_folder(ORVANE_DATA_FIXTURES, data_folder());
        tools::write_data_folder(ORVANE_FLOOR_FIXTURES, data_folder());
    }
    // The game variables of a current floor.
    static void enter(std::int32_t id, std::uint32_t word, std::int32_t level = 0)
    {
        data::set_variable(7, id);
        data::set_variable(6, std::int32_t(word));
        data::set_variable(18, level);
    }
    static std::uint32_t floor_word() { return std::uint32_t(data::get_variable(6)); }
    // What the log file holds since the test started.
    static std::string log_text() { return test::read_file_bytes(log_file_path()); }
    static void write_config(std::string_view json) { test::write_config(json); }

    recording_presentation_port_t presentation;
};

} // namespace orvane::test
