#pragma once
// Replaces btConfig in the data folder beside the test program (a JSON array by id) and drops
// the loaded documents, so the next read takes it.
#include "data/tables/config_documents.h"
#include "documents/json_document.h"
#include "platform/fs/folders.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sstream>
#include <string_view>

namespace orvane::test {

inline std::filesystem::path test_data_folder()
{
    return platform::fs::module_path().parent_path() / "data";
}

// Replaces the named document (btConfig, btParam) beside the test program.
inline void write_game_document(std::string_view name, std::string_view json)
{
    const auto bytes = tools::document_from_json(json, std::string(name) + ".json");
    write_file_bytes(test_data_folder() / (std::string(name) + ".dat"),
                     std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    data::unload_config_documents();
}

inline void write_config(std::string_view json)
{
    write_game_document("btConfig", json);
}

// btParam: an object of nodes by decimal id.
inline void write_params(std::string_view json)
{
    write_game_document("btParam", json);
}

// btConfig with the given entries (JSON values by id); the rest absent. An empty map writes an
// empty store.
inline void write_config_entries(const std::map<std::int32_t, std::string>& entries)
{
    std::string config = "[";
    const std::int32_t last = entries.empty() ? -1 : entries.rbegin()->first;
    for (std::int32_t id = 0; id <= last; ++id) {
        const auto found = entries.find(id);
        config += (id ? ", " : "") + (found != entries.end() ? found->second : std::string("null"));
    }
    write_config(config + "]");
}

#ifdef ORVANE_DATA_FIXTURES
// Puts the data fixtures' btConfig back after a test wrote its own.
inline void restore_fixture_document(std::string_view name)
{
    std::ifstream fixture(std::string(ORVANE_DATA_FIXTURES) + "/" + std::string(name) + ".json");
    std::stringstream json;
    json << fixture.rdbuf();
    write_game_document(name, json.str());
}

inline void restore_fixture_config()
{
    restore_fixture_document("btConfig");
}
#endif

} // namespace orvane::test
