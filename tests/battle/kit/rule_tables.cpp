#include "battle/kit/rule_tables.h"

#include "data/fixture_data.h"
#include "documents/data_folder.h"
#include "documents/source_files.h"
#include "platform/fs/folders.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace orvane::test {

namespace {

// The first line that is neither empty nor a comment.
std::string header_line(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        if (!line.empty() && line[0] != '#')
            return line;
    return {};
}

// The kit's rows of a table appended to the data fixture's, the kit's header line left out.
std::string merged_table(const std::filesystem::path& kit_table)
{
    const std::string kit_text = tools::read_source_text(kit_table);
    const std::filesystem::path data_table = std::filesystem::path(ORVANE_DATA_FIXTURES) / kit_table.filename();
    if (!std::filesystem::exists(data_table))
        return kit_text;
    std::string text = tools::read_source_text(data_table);
    const std::string header = header_line(text);
    if (header_line(kit_text) != header)
        throw std::runtime_error(kit_table.string() + ": the header line differs from " + data_table.string());
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    std::istringstream lines(kit_text);
    std::string line;
    bool header_seen = false;
    while (std::getline(lines, line)) {
        if (!header_seen && line == header) {
            header_seen = true;
            continue;
        }
        text += line + '\n';
    }
    return text;
}

} // namespace

void use_rule_tables()
{
    static const bool written = [] {
        use_fixture_data();
        const std::filesystem::path data_folder = platform::fs::module_path().parent_path() / "data";
        for (const auto& entry : std::filesystem::directory_iterator(ORVANE_RULE_FIXTURES)) {
            const std::filesystem::path& source = entry.path();
            if (source.extension() != ".tsv" && source.extension() != ".json")
                continue;
            const std::string text =
                source.extension() == ".tsv" ? merged_table(source) : tools::read_source_text(source);
            tools::write_output_bytes(data_folder / (source.stem().string() + ".dat"),
                                      tools::data_file_from_source(text, source));
        }
        return true;
    }();
    (void)written;
    use_fixture_data();
}

} // namespace orvane::test
