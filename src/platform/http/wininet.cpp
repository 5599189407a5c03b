#include "platform/http/wininet.h"

#include "platform/http/transfer.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <strings.h>
#include <unordered_set>
#include <vector>

using orvane::platform::http::request_line_t;
using orvane::platform::http::transfer_t;

struct internet_handle_t {
    enum class kind_t { session, connection, request };

    explicit internet_handle_t(kind_t handle_kind) : kind(handle_kind) {}

    kind_t kind;
    internet_handle_t* session = nullptr; // the handle's own session (itself for a session)
    INTERNET_STATUS_CALLBACK callback = nullptr;
    DWORD_PTR context = 0;
    // Connections and the requests made on them.
    std::string server;
    INTERNET_PORT port = 0;
    std::string user;
    std::string password;
    DWORD flags = 0;
    // Requests.
    request_line_t request;
    bool body_follows = false; // between HttpSendRequestExA and HttpEndRequestA
    std::unique_ptr<transfer_t> transfer;
};

namespace {

// Never destroyed: a request still running on a detached thread at exit may close its handles.
std::mutex& handles_lock = *new std::mutex;
std::unordered_set<internet_handle_t*>& live_handles = *new std::unordered_set<internet_handle_t*>;
std::atomic<DWORD> connect_timeout_ms{30000};
std::atomic<DWORD> receive_timeout_ms{30000};

HINTERNET make_handle(internet_handle_t::kind_t kind, internet_handle_t* session, DWORD_PTR context)
{
    auto* handle = new internet_handle_t(kind);
    handle->session = session ? session : handle;
    handle->context = context;
    std::lock_guard lock(handles_lock);
    live_handles.insert(handle);
    return handle;
}

// The handle when it is open and of the kind, else null with ERROR_INVALID_HANDLE.
internet_handle_t* checked(HINTERNET handle, internet_handle_t::kind_t kind)
{
    std::lock_guard lock(handles_lock);
    if (!handle || !live_handles.contains(handle) || handle->kind != kind) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return handle;
}

BOOL fail(DWORD error)
{
    SetLastError(error);
    return FALSE;
}

// Header lines separated by CR LF; empty lines are dropped.
std::vector<std::string> split_header_lines(const char* headers, DWORD length)
{
    std::vector<std::string> lines;
    if (!headers)
        return lines;
    const std::string_view text(headers, length == 0xFFFFFFFF ? std::strlen(headers) : length);
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string header_name(std::string_view line)
{
    return std::string(line.substr(0, line.find(':')));
}

void add_headers(request_line_t& request, const std::vector<std::string>& lines)
{
    for (const auto& line : lines) {
        const auto name = header_name(line);
        std::erase_if(request.headers, [&](const std::string& old) {
            const auto old_name = header_name(old);
            return old_name.size() == name.size() && strncasecmp(old_name.c_str(), name.c_str(), name.size()) == 0;
        });
        request.headers.push_back(line);
    }
}

std::string request_url(const internet_handle_t& connection, DWORD flags, std::string_view object)
{
    std::string url = (flags & INTERNET_FLAG_SECURE) ? "https://" : "http://";
    const bool literal_v6 = connection.server.find(':') != std::string::npos;
    url += literal_v6 ? "[" + connection.server + "]" : connection.server;
    if (connection.port != 0)
        url += ":" + std::to_string(connection.port);
    if (!object.starts_with('/'))
        url += '/';
    url += object;
    return url;
}

BOOL send(internet_handle_t& request)
{
    request.transfer = std::make_unique<transfer_t>();
    const DWORD error = request.transfer->start(request.request, connect_timeout_ms, receive_timeout_ms);
    if (error != ERROR_SUCCESS) {
        request.transfer.reset();
        return fail(error);
    }
    return TRUE;
}

std::optional<std::string> declared_length(const request_line_t& request)
{
    for (const auto& line : request.headers) {
        const auto name = header_name(line);
        if (strcasecmp(name.c_str(), "Content-Length") == 0)
            return line.substr(line.find(':') + 1);
    }
    return std::nullopt;
}

} // namespace

DWORD InternetAttemptConnect(DWORD /*reserved*/)
{
    return ERROR_SUCCESS;
}

HINTERNET InternetOpenA(const char* /*agent*/, DWORD /*access_type*/, const char* /*proxy*/,
                        const char* /*proxy_bypass*/, DWORD /*flags*/)
{
    return make_handle(internet_handle_t::kind_t::session, nullptr, 0);
}

INTERNET_STATUS_CALLBACK InternetSetStatusCallback(HINTERNET handle, INTERNET_STATUS_CALLBACK callback)
{
    auto* session = checked(handle, internet_handle_t::kind_t::session);
    if (!session)
        return INTERNET_INVALID_STATUS_CALLBACK;
    return std::exchange(session->callback, callback);
}

BOOL InternetSetOptionA(HINTERNET handle, DWORD option, const void* buffer, DWORD length)
{
    if (handle || !buffer || length != sizeof(DWORD))
        return fail(ERROR_INVALID_PARAMETER);
    DWORD value = 0;
    std::memcpy(&value, buffer, sizeof value);
    if (option == INTERNET_OPTION_CONNECT_TIMEOUT)
        connect_timeout_ms = value;
    else if (option == INTERNET_OPTION_RECEIVE_TIMEOUT)
        receive_timeout_ms = value;
    else
        return fail(ERROR_INVALID_PARAMETER);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    INTERNET_STATUS_CALLBACK callback = nullptr;
    {
        std::lock_guard lock(handles_lock);
        if (!handle || !live_handles.contains(handle))
            return fail(ERROR_INVALID_HANDLE);
        if (live_handles.contains(handle->session))
            callback = handle->session->callback;
    }
    if (callback) {
        HINTERNET closing = handle;
        callback(handle, handle->context, INTERNET_STATUS_HANDLE_CLOSING, &closing, sizeof closing);
    }
    {
        std::lock_guard lock(handles_lock);
        live_handles.erase(handle);
    }
    delete handle;
    return TRUE;
}

HINTERNET InternetOpenUrlA(HINTERNET session, const char* url, const char* headers,
                           DWORD headers_length, DWORD /*flags*/, DWORD_PTR context)
{
    if (!checked(session, internet_handle_t::kind_t::session))
        return nullptr;
    if (!url) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HINTERNET request = make_handle(internet_handle_t::kind_t::request, session, context);
    request->request.url = url;
    request->request.verb = "GET";
    add_headers(request->request, split_header_lines(headers, headers_length));
    if (!send(*request)) {
        const DWORD error = GetLastError();
        InternetCloseHandle(request);
        SetLastError(error);
        return nullptr;
    }
    return request;
}

HINTERNET InternetConnectA(HINTERNET session, const char* server, INTERNET_PORT port,
                           const char* user, const char* password, DWORD service, DWORD flags,
                           DWORD_PTR context)
{
    if (!checked(session, internet_handle_t::kind_t::session))
        return nullptr;
    if (!server || !*server || service != INTERNET_SERVICE_HTTP) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HINTERNET connection = make_handle(internet_handle_t::kind_t::connection, session, context);
    connection->server = server;
    connection->port = port;
    connection->user = user ? user : "";
    connection->password = password ? password : "";
    connection->flags = flags;
    return connection;
}

HINTERNET HttpOpenRequestA(HINTERNET connection, const char* verb, const char* object,
                           const char* /*version*/, const char* /*referrer*/,
                           const char** /*accept_types*/, DWORD flags, DWORD_PTR context)
{
    auto* owner = checked(connection, internet_handle_t::kind_t::connection);
    if (!owner)
        return nullptr;
    HINTERNET request = make_handle(internet_handle_t::kind_t::request, owner->session, context);
    request->request.url = request_url(*owner, owner->flags | flags, object ? object : "/");
    request->request.verb = verb && *verb ? verb : "GET";
    request->request.user = owner->user;
    request->request.password = owner->password;
    return request;
}

BOOL HttpAddRequestHeadersA(HINTERNET request, const char* headers, DWORD headers_length, DWORD /*modifiers*/)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle)
        return FALSE;
    if (handle->transfer)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    add_headers(handle->request, split_header_lines(headers, headers_length));
    return TRUE;
}

BOOL HttpSendRequestA(HINTERNET request, const char* headers, DWORD headers_length,
                      const void* body, DWORD body_length)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle)
        return FALSE;
    if (handle->transfer || handle->body_follows)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    add_headers(handle->request, split_header_lines(headers, headers_length));
    if (body && body_length)
        handle->request.body.assign(static_cast<const char*>(body), body_length);
    return send(*handle);
}

BOOL HttpSendRequestExA(HINTERNET request, INTERNET_BUFFERSA* /*buffers_in*/,
                        INTERNET_BUFFERSA* /*buffers_out*/, DWORD /*flags*/, DWORD_PTR /*context*/)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle)
        return FALSE;
    if (handle->transfer || handle->body_follows)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    handle->body_follows = true;
    handle->request.body.clear();
    return TRUE;
}

BOOL InternetWriteFile(HINTERNET request, const void* buffer, DWORD length, DWORD* written)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle)
        return FALSE;
    if (!handle->body_follows)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    if (length && !buffer)
        return fail(ERROR_INVALID_PARAMETER);
    handle->request.body.append(static_cast<const char*>(buffer), length);
    if (written)
        *written = length;
    return TRUE;
}

BOOL HttpEndRequestA(HINTERNET request, INTERNET_BUFFERSA* /*buffers_out*/, DWORD /*flags*/, DWORD_PTR /*context*/)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle)
        return FALSE;
    if (!handle->body_follows)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    handle->body_follows = false;
    // A body that does not match the length it declared would be misread by the server.
    if (const auto length = declared_length(handle->request);
        length && std::strtoull(length->c_str(), nullptr, 10) != handle->request.body.size())
        return fail(ERROR_INVALID_PARAMETER);
    return send(*handle);
}

BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD size, DWORD* read)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle || !read)
        return handle ? fail(ERROR_INVALID_PARAMETER) : FALSE;
    *read = 0;
    if (!handle->transfer)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    if (size && !buffer)
        return fail(ERROR_INVALID_PARAMETER);
    const DWORD error = handle->transfer->read(buffer, size, *read);
    return error == ERROR_SUCCESS ? TRUE : fail(error);
}

BOOL InternetQueryDataAvailable(HINTERNET request, DWORD* available, DWORD /*flags*/, DWORD_PTR /*context*/)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle || !available)
        return handle ? fail(ERROR_INVALID_PARAMETER) : FALSE;
    *available = 0;
    if (!handle->transfer)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    const DWORD error = handle->transfer->available(*available);
    return error == ERROR_SUCCESS ? TRUE : fail(error);
}

BOOL HttpQueryInfoA(HINTERNET request, DWORD info_level, void* buffer, DWORD* buffer_length, DWORD* /*index*/)
{
    auto* handle = checked(request, internet_handle_t::kind_t::request);
    if (!handle || !buffer_length)
        return handle ? fail(ERROR_INVALID_PARAMETER) : FALSE;
    if (!handle->transfer)
        return fail(ERROR_INTERNET_INCORRECT_HANDLE_STATE);
    std::optional<std::string> value;
    switch (info_level & 0xFFFF) {
    case HTTP_QUERY_STATUS_CODE:
        value = std::to_string(handle->transfer->status_code());
        break;
    case HTTP_QUERY_CONTENT_LENGTH:
        value = handle->transfer->header("Content-Length");
        break;
    default:
        return fail(ERROR_INVALID_PARAMETER);
    }
    if (!value)
        return fail(ERROR_HTTP_HEADER_NOT_FOUND);
    if (info_level & HTTP_QUERY_FLAG_NUMBER) {
        if (*buffer_length < sizeof(DWORD) || !buffer) {
            *buffer_length = sizeof(DWORD);
            return fail(ERROR_INSUFFICIENT_BUFFER);
        }
        const DWORD number = static_cast<DWORD>(std::strtoul(value->c_str(), nullptr, 10));
        std::memcpy(buffer, &number, sizeof number);
        *buffer_length = sizeof number;
        return TRUE;
    }
    if (*buffer_length < value->size() + 1 || !buffer) {
        *buffer_length = static_cast<DWORD>(value->size() + 1);
        return fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::memcpy(buffer, value->c_str(), value->size() + 1);
    *buffer_length = static_cast<DWORD>(value->size());
    return TRUE;
}
