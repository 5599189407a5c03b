#pragma once
#include "platform/sys/last_error.h"
#include "platform/sys/win_errors.h"
#include "platform/sys/win_types.h"

#include <cstdint>

// The WinINet-shaped calls the program's HTTP client makes, on libcurl. Every call is
// synchronous: opening a URL or sending a request returns once the answer's headers are in, a
// read blocks until data arrives, the answer ends, or the receive timeout passes. Proxies come
// from the environment (http_proxy, https_proxy, no_proxy). Only http and https are spoken,
// also across redirects. Failures answer FALSE or null and leave a WinINet error code for
// GetLastError.

struct internet_handle_t;
using HINTERNET = internet_handle_t*;
using INTERNET_PORT = WORD;
using DWORD_PTR = std::uintptr_t;

using INTERNET_STATUS_CALLBACK = void (*)(HINTERNET handle, DWORD_PTR context, DWORD status,
                                          void* information, DWORD information_length);
inline const auto INTERNET_INVALID_STATUS_CALLBACK = reinterpret_cast<INTERNET_STATUS_CALLBACK>(-1);

inline constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
inline constexpr DWORD INTERNET_SERVICE_HTTP = 3;

inline constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
inline constexpr DWORD INTERNET_FLAG_NO_CACHE_WRITE = 0x04000000;
inline constexpr DWORD INTERNET_FLAG_EXISTING_CONNECT = 0x20000000;
inline constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;

inline constexpr DWORD HTTP_ADDREQ_FLAG_ADD = 0x20000000;
inline constexpr DWORD HTTP_ADDREQ_FLAG_REPLACE = 0x80000000;

inline constexpr DWORD HTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
inline constexpr DWORD HTTP_QUERY_FLAG_NUMBER = 0x20000000;

inline constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
inline constexpr DWORD INTERNET_OPTION_RECEIVE_TIMEOUT = 6;

inline constexpr DWORD INTERNET_STATUS_HANDLE_CLOSING = 70;

inline constexpr int INTERNET_SCHEME_UNKNOWN = -1;
inline constexpr int INTERNET_SCHEME_HTTP = 3;
inline constexpr int INTERNET_SCHEME_HTTPS = 4;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;

// Error codes left for GetLastError.
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
inline constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
inline constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
inline constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_STATE = 12019;
inline constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
inline constexpr DWORD ERROR_HTTP_HEADER_NOT_FOUND = 12150;
inline constexpr DWORD ERROR_INTERNET_SECURITY_CHANNEL_ERROR = 12157;

struct URL_COMPONENTSA {
    DWORD dwStructSize;
    char* lpszScheme;
    DWORD dwSchemeLength;
    int nScheme;
    char* lpszHostName;
    DWORD dwHostNameLength;
    INTERNET_PORT nPort;
    char* lpszUserName;
    DWORD dwUserNameLength;
    char* lpszPassword;
    DWORD dwPasswordLength;
    char* lpszUrlPath;
    DWORD dwUrlPathLength;
    char* lpszExtraInfo;
    DWORD dwExtraInfoLength;
};

struct INTERNET_BUFFERSA {
    DWORD dwStructSize;
    INTERNET_BUFFERSA* Next;
    const char* lpcszHeader;
    DWORD dwHeadersLength;
    DWORD dwHeadersTotal;
    void* lpvBuffer;
    DWORD dwBufferLength;
    DWORD dwBufferTotal;
    DWORD dwOffsetLow;
    DWORD dwOffsetHigh;
};

// Always succeeds: whether a network is there shows when a request is made.
DWORD InternetAttemptConnect(DWORD reserved);
HINTERNET InternetOpenA(const char* agent, DWORD access_type, const char* proxy,
                        const char* proxy_bypass, DWORD flags);
// The callback hears of handles of this session that close; it returns the previous one.
INTERNET_STATUS_CALLBACK InternetSetStatusCallback(HINTERNET handle, INTERNET_STATUS_CALLBACK callback);
// With a null handle: the connect or receive timeout (milliseconds) of every later request.
BOOL InternetSetOptionA(HINTERNET handle, DWORD option, const void* buffer, DWORD length);
BOOL InternetCloseHandle(HINTERNET handle);

// A GET of the URL; the answer's headers are in when it returns.
HINTERNET InternetOpenUrlA(HINTERNET session, const char* url, const char* headers,
                           DWORD headers_length, DWORD flags, DWORD_PTR context);

// Splits an absolute URL into the caller's buffers, each with its size in characters; a
// component that does not fit fails the call with ERROR_INSUFFICIENT_BUFFER.
BOOL InternetCrackUrlA(const char* url, DWORD url_length, DWORD flags, URL_COMPONENTSA* components);

// Remembers the server; nothing is sent until a request on it is.
HINTERNET InternetConnectA(HINTERNET session, const char* server, INTERNET_PORT port,
                           const char* user, const char* password, DWORD service, DWORD flags,
                           DWORD_PTR context);
HINTERNET HttpOpenRequestA(HINTERNET connection, const char* verb, const char* object,
                           const char* version, const char* referrer, const char** accept_types,
                           DWORD flags, DWORD_PTR context);
// Header lines ending in CR LF; a length of -1 (0xFFFFFFFF) means up to the terminating zero.
BOOL HttpAddRequestHeadersA(HINTERNET request, const char* headers, DWORD headers_length, DWORD modifiers);
// Sends the request with the extra headers and the whole body.
BOOL HttpSendRequestA(HINTERNET request, const char* headers, DWORD headers_length,
                      const void* body, DWORD body_length);
// Starts a request whose body follows through InternetWriteFile; HttpEndRequestA sends it.
// A declared "Content-Length" must match the bytes written.
BOOL HttpSendRequestExA(HINTERNET request, INTERNET_BUFFERSA* buffers_in,
                        INTERNET_BUFFERSA* buffers_out, DWORD flags, DWORD_PTR context);
BOOL InternetWriteFile(HINTERNET request, const void* buffer, DWORD length, DWORD* written);
BOOL HttpEndRequestA(HINTERNET request, INTERNET_BUFFERSA* buffers_out, DWORD flags, DWORD_PTR context);

// The answer: blocks until some bytes are there, the answer ended (0 bytes, TRUE) or the receive
// timeout passed (FALSE). An answer cut short by the server fails once its bytes are read.
BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD size, DWORD* read);
BOOL InternetQueryDataAvailable(HINTERNET request, DWORD* available, DWORD flags, DWORD_PTR context);
// The answer's status code or Content-Length, as text or (with HTTP_QUERY_FLAG_NUMBER) as a DWORD.
BOOL HttpQueryInfoA(HINTERNET request, DWORD info_level, void* buffer, DWORD* buffer_length, DWORD* index);
