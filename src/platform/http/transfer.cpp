#include "platform/http/transfer.h"

#include "platform/http/wininet.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <strings.h>

namespace orvane::platform::http {
namespace {

// The exchange stops taking bytes beyond this until the reader catches up.
constexpr std::size_t pending_limit = 256 * 1024;

void global_init()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

DWORD wininet_error(int code)
{
    switch (code) {
    case CURLE_OK:
        return ERROR_SUCCESS;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_COULDNT_CONNECT:
        return ERROR_INTERNET_CANNOT_CONNECT;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return ERROR_INTERNET_SECURITY_CHANNEL_ERROR;
    case CURLE_OUT_OF_MEMORY:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INTERNET_CONNECTION_ABORTED;
    }
}

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

transfer_t::transfer_t()
{
    global_init();
    easy_ = curl_easy_init();
    multi_ = curl_multi_init();
}

transfer_t::~transfer_t()
{
    if (multi_ && easy_)
        curl_multi_remove_handle(multi_, easy_);
    if (easy_)
        curl_easy_cleanup(easy_);
    if (multi_)
        curl_multi_cleanup(multi_);
    curl_slist_free_all(header_list_);
}

DWORD transfer_t::start(const request_line_t& request, std::uint32_t connect_timeout_ms,
                        std::uint32_t receive_timeout_ms)
{
    if (!easy_ || !multi_)
        return ERROR_NOT_ENOUGH_MEMORY;
    receive_timeout_ms_ = receive_timeout_ms;
    body_ = request.body;
    for (const auto& line : request.headers)
        header_list_ = curl_slist_append(header_list_, line.c_str());
    // curl would otherwise wait for a "100 Continue" before a large body.
    header_list_ = curl_slist_append(header_list_, "Expect:");

    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_timeout_ms));
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, header_list_);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &transfer_t::on_body);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &transfer_t::on_header);
    curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
    if (!request.user.empty())
        curl_easy_setopt(easy_, CURLOPT_USERNAME, request.user.c_str());
    if (!request.password.empty())
        curl_easy_setopt(easy_, CURLOPT_PASSWORD, request.password.c_str());
    if (request.verb == "POST") {
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
    } else if (request.verb != "GET") {
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    }
    if (curl_multi_add_handle(multi_, easy_) != CURLM_OK)
        return ERROR_NOT_ENOUGH_MEMORY;

    if (!drive([this] { return final_headers_; }, connect_timeout_ms + receive_timeout_ms))
        return ERROR_INTERNET_TIMEOUT;
    if (!final_headers_ && result_ != CURLE_OK)
        return wininet_error(result_);
    return ERROR_SUCCESS;
}

DWORD transfer_t::read(void* buffer, DWORD size, DWORD& count)
{
    count = 0;
    if (size == 0)
        return ERROR_SUCCESS;
    if (!drive([this] { return !pending_.empty(); }, receive_timeout_ms_))
        return ERROR_INTERNET_TIMEOUT;
    if (pending_.empty())
        return ended_error();
    count = static_cast<DWORD>(std::min<std::size_t>(size, pending_.size()));
    std::memcpy(buffer, pending_.data(), count);
    pending_.erase(0, count);
    return ERROR_SUCCESS;
}

DWORD transfer_t::available(DWORD& count)
{
    count = 0;
    if (!drive([this] { return !pending_.empty(); }, receive_timeout_ms_))
        return ERROR_INTERNET_TIMEOUT;
    if (pending_.empty())
        return ended_error();
    count = static_cast<DWORD>(pending_.size());
    return ERROR_SUCCESS;
}

DWORD transfer_t::ended_error() const
{
    return wininet_error(result_);
}

std::optional<std::string> transfer_t::header(std::string_view name) const
{
    for (const auto& [key, value] : headers_)
        if (same_name(key, name))
            return value;
    return std::nullopt;
}

template <typename Ready>
bool transfer_t::drive(Ready ready, std::uint32_t timeout_ms)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (!ready() && !ended_) {
        if (paused_ && pending_.size() < pending_limit) {
            paused_ = false;
            curl_easy_pause(easy_, CURLPAUSE_CONT);
        }
        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg == CURLMSG_DONE) {
                ended_ = true;
                result_ = message->data.result;
            }
        }
        if (ready() || ended_)
            break;
        const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (remaining.count() <= 0)
            return false;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(std::min<long long>(remaining.count(), 100)), nullptr);
    }
    return true;
}

std::size_t transfer_t::on_body(char* data, std::size_t size, std::size_t count, void* self)
{
    auto& transfer = *static_cast<transfer_t*>(self);
    if (transfer.pending_.size() >= pending_limit) {
        transfer.paused_ = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    transfer.pending_.append(data, size * count);
    return size * count;
}

std::size_t transfer_t::on_header(char* data, std::size_t size, std::size_t count, void* self)
{
    static_cast<transfer_t*>(self)->header_line(std::string_view(data, size * count));
    return size * count;
}

void transfer_t::header_line(std::string_view line)
{
    if (line.starts_with("HTTP/")) {
        // A new answer: a redirect or an interim answer is followed by the real one.
        headers_.clear();
        has_location_ = false;
        const auto blank = line.find(' ');
        status_ = blank == std::string_view::npos ? 0 : std::strtol(std::string(line.substr(blank + 1, 3)).c_str(), nullptr, 10);
        return;
    }
    if (trim(line).empty()) {
        const bool interim = status_ / 100 == 1;
        const bool followed = status_ / 100 == 3 && has_location_;
        final_headers_ = !interim && !followed;
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos)
        return;
    std::string name(trim(line.substr(0, colon)));
    if (same_name(name, "Location"))
        has_location_ = true;
    headers_.emplace_back(std::move(name), std::string(trim(line.substr(colon + 1))));
}

} // namespace orvane::platform::http
