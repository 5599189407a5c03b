#pragma once
#include "foundation/ovd/ovd_writer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::test {

// A section document: [value], the value written by `write`.
inline std::vector<std::uint8_t> section_bytes(const std::function<void(ovd::value_writer_t&)>& write)
{
    ovd::value_writer_t writer;
    write(writer);
    std::vector<std::uint8_t> bytes;
    writer.append_encoded(bytes);
    return bytes;
}

// A record document holding the given (key, section bytes) members.
inline std::vector<std::uint8_t> record_bytes(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& sections)
{
    ovd::value_writer_t writer(ovd::value_writer_t::container_t::object);
    for (const auto& [key, bytes] : sections) {
        writer.put_key(key);
        writer.put_bytes(bytes.data(), bytes.size());
    }
    std::vector<std::uint8_t> document;
    writer.append_encoded(document);
    return document;
}

} // namespace orvane::test
