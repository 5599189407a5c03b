#pragma once
#include "platform/http/wininet.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The online functions of the shell send their requests through the front end's HTTP client,
// which lives above the shell; start-up installs it here. Without it every request fails, as
// on a machine without a network.
namespace orvane::app {

struct http_form_field_t {
    std::string name;
    std::string value;
};

// A file part: the bytes in `data`, or, when `file` is not empty, the contents of that file.
struct http_form_file_t {
    std::string name;
    std::string data;
    std::filesystem::path file;
};

struct http_form_t {
    std::vector<http_form_field_t> fields;
    std::vector<http_form_file_t> files;
};

// One client: one request at a time; closed when the object goes.
class http_connection_t {
public:
    virtual ~http_connection_t() = default;
    // A GET of the URL; true once the answer's headers are in.
    virtual bool open_url(const std::string& url) = 0;
    // A POST of the form: URL-encoded without files, multipart with them.
    virtual bool post(const std::string& url, const http_form_t& form) = 0;
    // The client's read: with no buffer or size 0 the bytes available; `single` for one read;
    // otherwise the patient loop that reads until the answer has stayed quiet.
    virtual bool read(void* buffer, std::uint32_t size, std::uint32_t* count, bool single) = 0;
    // The request in progress, for header queries; null when there is none.
    virtual HINTERNET request() const = 0;
};

using http_connection_factory_t = std::unique_ptr<http_connection_t> (*)();

void set_http_connection_factory(http_connection_factory_t factory);
// A new client, or null when none is installed.
std::unique_ptr<http_connection_t> open_http_connection();

} // namespace orvane::app
