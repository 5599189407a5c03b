#pragma once
#include "foundation/pak/pak_format.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvane {

// What makes an archive unusable; the message says what is wrong with it.
class pak_format_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One record of an inflated directory, in the directory's depth-first order: a folder's
// entries (record.size of them) follow it directly.
struct pak_directory_entry {
    pak_record record;
    std::string name; // code page 932, as stored
};

// Reads the records of `root_count` root entries (and, recursively, their folders' entries)
// and checks each against the directory and a data area of `data_size` bytes: every record
// and name inside the directory, valid names, file entries inside the data area, not
// overlapping one another, with sizes that fit 32 bits and their packed size. Throws
// pak_format_error on the first fault.
std::vector<pak_directory_entry> parse_pak_directory(std::span<const std::uint8_t> directory,
                                                     std::uint32_t root_count, std::uint64_t data_size);

} // namespace orvane
