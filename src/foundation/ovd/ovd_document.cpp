#include "foundation/ovd/ovd_document.h"

#include "foundation/files/data_file.h"
#include "foundation/log/logstream.h"

#include <cstdio>
#include <stdexcept>

namespace orvane::ovd {

namespace {

constexpr std::size_t message_capacity = 4096;

std::runtime_error load_error(const char* what, const std::string& name)
{
    return std::runtime_error(what + name);
}

} // namespace

document_t load_document(const load_request_t& request)
{
    document_t document;
    auto bytes = read_data_file(request.name);
    if (!bytes || bytes->empty()) {
        if (request.throw_on_failure)
            throw load_error("can't load. ", request.name);
        return document;
    }
    document.bytes = std::move(*bytes);
    decode_fault_t fault;
    const std::uint8_t* first = document.bytes.data();
    document.root = decode(first, first + document.bytes.size(), request.lower_case_keys, &fault);
    if (fault.reason) {
        logstream::instance() << request.name << "(" << fault.offset << "): warning: deserialize. "
                                      << fault.reason << log_endl;
    }
    if (document.root.is_empty() && request.throw_on_failure)
        throw load_error("can't deserialize. ", request.name);
    return document;
}

void throw_formatted(unsigned number, const std::exception& caught)
{
    char message[message_capacity];
    std::snprintf(message, sizeof message, "%u:%s", number, caught.what());
    throw std::runtime_error(message);
}

void log_deserialize_error(const std::exception& caught, std::string_view data)
{
    logstream::instance() << "olib\\ovdDeserialize(81): error: deserialize. " << caught.what() << " \""
                                  << data << '"' << log_endl;
}

} // namespace orvane::ovd
