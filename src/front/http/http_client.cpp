#include "front/http/http_client.h"

#include "platform/sys/clock.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace orvane::front {
namespace {

// The live clients, to find a client from its session in the status callback. Clients are
// opened and closed on the login-test and download threads as well as the main thread.
std::mutex clients_lock;
std::vector<http_client*> clients;

void status_callback(HINTERNET handle, DWORD_PTR context, DWORD status, void* information, DWORD length)
{
    http_client* found = nullptr;
    {
        std::lock_guard lock(clients_lock);
        const auto it = std::find_if(clients.begin(), clients.end(), [&](http_client* c) { return c->session == handle; });
        if (it != clients.end())
            found = *it;
    }
    if (found && found->status_handler)
        found->status_handler(found, handle, context, status, information, length);
}

void close_handle(HINTERNET& handle)
{
    if (handle)
        InternetCloseHandle(handle);
    handle = nullptr;
}

void close_request_and_connection(http_client& client)
{
    close_handle(client.request);
    close_handle(client.connection);
}

} // namespace

void http_client_open(http_client& client)
{
    client = http_client{};
    if (InternetAttemptConnect(0) == ERROR_SUCCESS) {
        client.session = InternetOpenA(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
        if (client.session)
            InternetSetStatusCallback(client.session, status_callback);
    }
    std::lock_guard lock(clients_lock);
    clients.push_back(&client);
}

void http_client_close(http_client& client)
{
    close_handle(client.request);
    close_handle(client.connection);
    close_handle(client.session);
    std::lock_guard lock(clients_lock);
    std::erase(clients, &client);
}

bool http_open_url(http_client& client, const char* url)
{
    if (!client.session)
        return false;
    close_request_and_connection(client);
    client.request = InternetOpenUrlA(client.session, url, nullptr, 0, http_request_flags, 0);
    return client.request != nullptr;
}

bool http_crack_url(http_client& client, const char* url)
{
    URL_COMPONENTSA parts{};
    parts.dwStructSize = sizeof parts;
    parts.lpszScheme = client.scheme;
    parts.dwSchemeLength = sizeof client.scheme;
    parts.lpszHostName = client.host;
    parts.dwHostNameLength = sizeof client.host;
    parts.lpszUserName = client.user;
    parts.dwUserNameLength = sizeof client.user;
    parts.lpszPassword = client.password;
    parts.dwPasswordLength = sizeof client.password;
    parts.lpszUrlPath = client.path;
    parts.dwUrlPathLength = sizeof client.path;
    parts.lpszExtraInfo = client.extra;
    parts.dwExtraInfoLength = sizeof client.extra;
    if (!InternetCrackUrlA(url, 0, 0, &parts))
        return false;
    client.scheme_number = parts.nScheme;
    client.port = parts.nPort;
    return true;
}

bool http_connect(http_client& client, const char* host, INTERNET_PORT port, const char* user, const char* password)
{
    if (!client.session)
        return false;
    close_request_and_connection(client);
    // An https address needs the secure flag, or the request would go out unencrypted to the
    // TLS port and fail.
    const DWORD secure = client.scheme_number == INTERNET_SCHEME_HTTPS ? INTERNET_FLAG_SECURE : 0;
    client.connection = InternetConnectA(client.session, host, port, user, password, INTERNET_SERVICE_HTTP,
                                         http_request_flags | secure, 0);
    return client.connection != nullptr;
}

bool http_open_post(http_client& client, const char* object)
{
    if (!client.connection)
        return false;
    close_handle(client.request);
    client.request = HttpOpenRequestA(client.connection, "POST", object, nullptr, nullptr, nullptr, http_request_flags, 0);
    return client.request != nullptr;
}

bool http_read(http_client& client, void* buffer, std::uint32_t size, std::uint32_t* count, bool single)
{
    if (!client.request)
        return false;
    DWORD got = 0;
    if (!buffer || size == 0) {
        const bool ok = InternetQueryDataAvailable(client.request, &got, 0, 0);
        if (count)
            *count = got;
        return ok;
    }
    if (single) {
        const bool ok = InternetReadFile(client.request, buffer, size, &got);
        if (count)
            *count = got;
        return ok;
    }
    std::uint32_t total = 0;
    int idle = 0;
    auto* bytes = static_cast<char*>(buffer);
    for (;;) {
        got = 0;
        if (!InternetReadFile(client.request, bytes + total, size - total, &got)) {
            if (count)
                *count = total;
            return false;
        }
        if (got) {
            total += got;
            idle = 0;
            platform::sys::sleep_ms(50);
        } else {
            platform::sys::sleep_ms(10);
        }
        if (idle == 9)
            break;
        ++idle;
    }
    if (count)
        *count = total;
    return true;
}

} // namespace orvane::front
