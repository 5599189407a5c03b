#pragma once
#include "platform/sys/win_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef void CURL;
typedef void CURLM;
struct curl_slist;

namespace orvane::platform::http {

struct request_line_t {
    std::string url;
    std::string verb;
    std::vector<std::string> headers; // "Name: value", without line ends
    std::string body;
    std::string user;
    std::string password;
};

// One HTTP exchange on a curl handle of its own, driven only while the caller waits for it, so
// the answer arrives no faster than it is read. Errors are WinINet codes; 0 means none.
class transfer_t {
public:
    transfer_t();
    ~transfer_t();
    transfer_t(const transfer_t&) = delete;
    transfer_t& operator=(const transfer_t&) = delete;

    // Sends the request and waits for the final answer's headers.
    DWORD start(const request_line_t& request, std::uint32_t connect_timeout_ms,
                std::uint32_t receive_timeout_ms);
    // Blocks until bytes are there (copied, count out), the answer ended (count 0) or the
    // receive timeout passed.
    DWORD read(void* buffer, DWORD size, DWORD& count);
    DWORD available(DWORD& count);

    long status_code() const { return status_; }
    std::optional<std::string> header(std::string_view name) const;

private:
    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t on_header(char* data, std::size_t size, std::size_t count, void* self);
    void header_line(std::string_view line);
    // Drives the exchange until `ready` holds or it ended; false when the time ran out first.
    template <typename Ready>
    bool drive(Ready ready, std::uint32_t timeout_ms);
    DWORD ended_error() const;

    CURL* easy_ = nullptr;
    CURLM* multi_ = nullptr;
    curl_slist* header_list_ = nullptr;
    std::string body_;
    std::string pending_;
    std::vector<std::pair<std::string, std::string>> headers_;
    long status_ = 0;
    bool final_headers_ = false;
    bool has_location_ = false;
    bool paused_ = false;
    bool ended_ = false;
    int result_ = 0;
    std::uint32_t receive_timeout_ms_ = 0;
};

} // namespace orvane::platform::http
