#pragma once
#include "app/online/http_port.h"
#include "platform/http/wininet.h"

#include <cstdint>

// A small synchronous HTTP client for the information and update servers: one session, at most
// one connection and one request at a time. Every call blocks the calling thread.
namespace orvane::front {

struct http_client;

using http_status_handler_t = void (*)(http_client* client, HINTERNET handle, DWORD_PTR context,
                                       DWORD status, void* information, DWORD length);

struct http_client {
    HINTERNET session = nullptr;
    HINTERNET connection = nullptr;
    HINTERNET request = nullptr;
    http_status_handler_t status_handler = nullptr;
    int scheme_number = 0;
    INTERNET_PORT port = 0;
    char scheme[32] = {};
    char host[256] = {};
    char user[128] = {};
    char password[128] = {};
    char path[2048] = {};
    char extra[1024] = {};
};

// The flags of every request: always from the server, never into the cache.
inline constexpr DWORD http_request_flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_EXISTING_CONNECT | INTERNET_FLAG_NO_CACHE_WRITE;

// Opens the session and registers the client. Without a session every request fails.
void http_client_open(http_client& client);
// Closes the request, the connection and the session, and forgets the client.
void http_client_close(http_client& client);

bool http_open_url(http_client& client, const char* url);
bool http_crack_url(http_client& client, const char* url);
bool http_connect(http_client& client, const char* host, INTERNET_PORT port, const char* user, const char* password);
bool http_open_post(http_client& client, const char* object);

// With no buffer or size 0: the bytes available, into `count`. `single`: one read. Otherwise
// reads until the answer has stayed quiet for ten passes (50 ms after data, 10 ms without);
// an answer longer than `size` is cut there. The buffer is not terminated.
bool http_read(http_client& client, void* buffer, std::uint32_t size, std::uint32_t* count, bool single);

// Posts the form: "name=value" pairs joined by "&" without file parts, a multipart body with
// them. The answer is then read with http_read.
bool http_post(http_client& client, const char* url, const app::http_form_t& form);

// The client behind the shell's online functions.
void install_http_client();

} // namespace orvane::front
