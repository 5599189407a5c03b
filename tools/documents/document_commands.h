#pragma once
#include <ostream>
#include <span>
#include <string_view>

namespace orvane::tools {

// The data tool's commands for documents and tables. Each takes the arguments after the
// command's name and returns the exit status: 0 done, 1 failed (the reason on `errors`),
// 2 wrong arguments (the usage on `errors`).

// compile-document <source.json> <document.dat>
int compile_document_command(std::span<const std::string_view> args, std::ostream& errors);
// dump-document <document.dat>: the text dump on `out`
int dump_document_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);
// write-fld <data name> <source.tsv> <table.dat>
int write_fld_command(std::span<const std::string_view> args, std::ostream& errors);
// write-data <source folder> <data folder>: every table and document source of the folder
int write_data_command(std::span<const std::string_view> args, std::ostream& out, std::ostream& errors);

} // namespace orvane::tools
