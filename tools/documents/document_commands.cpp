#include "documents/document_commands.h"

#include "documents/data_folder.h"
#include "documents/fld_text_table.h"
#include "documents/json_document.h"
#include "documents/row_layouts.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane::tools {

namespace {

std::string read_file(std::string_view path)
{
    std::ifstream in{std::filesystem::path(path), std::ios::binary};
    if (!in)
        throw std::runtime_error(std::string(path) + ": error: cannot be opened");
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(std::string_view path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out{std::filesystem::path(path), std::ios::binary | std::ios::trunc};
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush())
        throw std::runtime_error(std::string(path) + ": error: cannot be written");
}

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
    return run_command(errors, [&] { write_file(args[1], document_from_json(read_file(args[0]), args[0])); });
}

int dump_document_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors)
{
    if (args.size() != 1)
        return usage(errors, "dump-document <document.dat>");
    return run_command(errors, [&] {
        std::string bytes = read_file(args[0]);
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
        write_file(args[2], fld_table_from_text(*layout, read_file(args[1]), args[1]));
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
