#pragma once
#include "battle/text/bt_text.h"
#include "documents/json_document.h"
#include "foundation/log/log.h"
#include "platform/fs/folders.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace orvane::test {

// Every test starts with an empty table that loads on the next lookup, no "btText" document
// beside the program and an empty log.
class BtTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(document_path().parent_path());
        remove_document();
        log_enabled = 1;
        log_start();
        battle::reset_bt_text();
    }
    void TearDown() override
    {
        remove_document();
        battle::reset_bt_text();
    }

    static std::filesystem::path document_path()
    {
        return platform::fs::module_path().parent_path() / "data" / "btText.dat";
    }
    static void write_document(std::string_view json)
    {
        const auto bytes = tools::document_from_json(json, "btText.json");
        write_bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    static void write_bytes(std::string_view bytes) { write_file_bytes(document_path(), bytes); }
    static void remove_document() { std::filesystem::remove(document_path()); }
    // The table's own warnings (the file layer reports a missing file on a line of its own).
    static std::string log() { return lines_starting_with(read_file_bytes(log_file_path()), "battle\\btText("); }
};

} // namespace orvane::test
