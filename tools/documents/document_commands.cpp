#include "documents/document_commands.h"

#include "documents/data_folder.h"
#include "documents/fld_text_table.h"
#include "documents/json_document.h"
#include "documents/row_layouts.h"
#include "documents/source_files.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::tools {

namespace {

template <typename Run>
int run_command(std::ostream& errors, Run run)
{
    try {
        run();
        return 0;
    } catch (const std::exception& e) {
        errors << e.what() << '\n';
        return 1;
    }
}

int usage(std::ostream& errors, const char* text)
{
    errors << "usage: " << text << '\n';
    return 2;
}

} // namespace

int compile_document_command(std::span<const std::string_view> args, std::ostream& errors)
{
    if (args.size() != 2)
        return usage(errors, "compile-document <source.json> <document.dat>");
    return run_command(errors, [&] {
        auto document = document_from_json(read_source_text(std::filesystem::path(args[0])), args[0]);
        write_output_bytes(std::filesystem::path(args[1]), document);
    });
}

int dump_document_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors)
{
    if (args.size() != 1)
        return usage(errors, "dump-document <document.dat>");
    return run_command(errors, [&] {
        std::string bytes = read_source_text(std::filesystem::path(args[0]));
        out << document_to_text(std::vector<std::uint8_t>(bytes.begin(), bytes.end())) << '\n';
    });
}

int write_fld_command(std::span<const std::string_view> args, std::ostream& errors)
{
    if (args.size() != 3)
        return usage(errors, "write-fld <data name> <source.tsv> <table.dat>");
    return run_command(errors, [&] {
        const fld_layout_t* layout = find_row_layout(args[0]);
        if (!layout)
            throw std::runtime_error(std::string(args[1]) + ": error: no row layout for the table " + std::string(args[0]));
        auto table = fld_table_from_text(*layout, read_source_text(std::filesystem::path(args[1])), args[1]);
        write_output_bytes(std::filesystem::path(args[2]), table);
    });
}

int write_data_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors)
{
    if (args.size() != 2)
        return usage(errors, "write-data <source folder> <data folder>");
    return run_command(errors, [&] {
        for (const auto& path : write_data_folder(std::filesystem::path(args[0]), std::filesystem::path(args[1])))
            out << path.string() << '\n';
    });
}

} // namespace orvane::tools
