#include "documents/data_folder.h"

#include "documents/fld_text_table.h"
#include "documents/json_document.h"
#include "documents/row_layouts.h"
#include "documents/source_error.h"
#include "documents/source_files.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvane::tools {

std::vector<std::uint8_t> data_file_from_source(std::string_view text, const std::filesystem::path& source)
{
    const std::string path = source.string();
    if (source.extension() == ".json")
        return document_from_json(text, path);
    const std::string data_name = source.stem().string();
    const fld_layout_t* layout = find_row_layout(data_name);
    if (!layout)
        source_error(path, 0, "no row layout for the table " + data_name);
    return fld_table_from_text(*layout, text, path);
}

std::vector<std::filesystem::path> write_data_folder(const std::filesystem::path& sources,
                                                     const std::filesystem::path& data_folder)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto& entry : std::filesystem::directory_iterator(sources)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".tsv" || extension == ".json"))
            inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    std::filesystem::create_directories(data_folder);
    std::vector<std::filesystem::path> written;
    for (const auto& source : inputs) {
        auto bytes = data_file_from_source(read_source_text(source), source);
        written.push_back(data_folder / (source.stem().string() + ".dat"));
        write_output_bytes(written.back(), bytes);
    }
    return written;
}

} // namespace orvane::tools
