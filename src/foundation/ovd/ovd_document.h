#pragma once
#include "foundation/files/data_file.h"
#include "foundation/ovd/ovd_value.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::ovd {

// A decoded document: the root and the bytes its scalar cells point into.
struct document_t {
    file_bytes_t bytes;
    value_t root;
};

struct load_request_t {
    std::string name;
    bool lower_case_keys = false;
    bool throw_on_failure = false;
};

// Loads "data\<name>.dat". A missing, empty or undecodable document throws std::runtime_error
// ("can't load. <name>" / "can't deserialize. <name>") when the request asks for it and gives
// an empty document otherwise. A damaged document logs one warning and keeps what decoded.
document_t load_document(const load_request_t& request);

// The library's error reports: an exception whose text is "<number>:<text>", and the log line
// for data that could not be deserialized.
[[noreturn]] void throw_formatted(unsigned number, const std::exception& caught);
void log_deserialize_error(const std::exception& caught, std::string_view data);

} // namespace orvane::ovd
