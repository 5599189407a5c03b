#pragma once
#include "foundation/files/path_format.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace orvane {

// Where a table row's path starts.
enum class path_base : int {
    program_folder = 0, // the executable's folder
    write_folder = 1,   // write_folder(): Documents/<maker key>/<product key>
    temp_folder = 2,
    import_folder = 3,  // the Documents folder itself
};

// One row of a path table; a table ends with a row whose category is negative.
template <typename Char>
struct path_row {
    int category;
    path_base base;
    const Char* pattern;
    const Char* extension; // appended when the formatted name has no extension; may be null
    int fallback;          // the category tried when no file exists at this row's path, or -1
};

// Data files: every row below the program folder, names with backslashes.
extern const path_row<char> data_path_table[];
// Written files: log, saves, temporary files.
extern const path_row<char16_t> write_path_table[];

// Size in characters of every resolution buffer, the terminating zero included.
inline constexpr std::size_t path_buffer_size = 33028;

// The path of a category, formatted with the arguments. The returned text lives in one of
// the calling thread's four rotating buffers of its width, so it stays valid until the thread
// has resolved four further paths of that width. Null, with a warning in the log, for a
// category the table lacks. A row with a fallback gives the fallback's path when no file
// (on disk or in an archive) exists at its own.
const char* resolve_resource_path_v(const path_row<char>* table, int category,
                                    std::initializer_list<path_arg> args);
const char16_t* resolve_write_path_v(const path_row<char16_t>* table, int category,
                                     std::initializer_list<path_arg> args);
// The same into a caller buffer of path_buffer_size characters.
const char* resolve_resource_path_into_v(char* buffer, const path_row<char>* table, int category,
                                         std::initializer_list<path_arg> args);
const char16_t* resolve_write_path_into_v(char16_t* buffer, const path_row<char16_t>* table,
                                          int category, std::initializer_list<path_arg> args);

// A data file's path from a name: a full path (one starting with a separator) as it is, any other
// name resolved in the category of the data table; empty for a category the table lacks.
std::string resolve_data_name(int category, std::string_view name);

template <typename... Args>
const char* resolve_resource_path(const path_row<char>* table, int category, const Args&... args)
{
    return resolve_resource_path_v(table, category, {path_arg(args)...});
}

template <typename... Args>
const char16_t* resolve_write_path(const path_row<char16_t>* table, int category, const Args&... args)
{
    return resolve_write_path_v(table, category, {path_arg(args)...});
}

template <typename... Args>
const char* resolve_resource_path_into(char* buffer, const path_row<char>* table, int category,
                                       const Args&... args)
{
    return resolve_resource_path_into_v(buffer, table, category, {path_arg(args)...});
}

template <typename... Args>
const char16_t* resolve_write_path_into(char16_t* buffer, const path_row<char16_t>* table,
                                        int category, const Args&... args)
{
    return resolve_write_path_into_v(buffer, table, category, {path_arg(args)...});
}

// The path of a temporary file of this product: the temporary folder, a folder named by the
// product code, the name, and ".tmp" unless the name has an extension of its own.
const char16_t* temp_file_path(char16_t* buffer, const char* name);

// The program folder as program text, ending with its separator.
const std::u16string& program_folder();

} // namespace orvane
