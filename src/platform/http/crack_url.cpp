#include "platform/http/wininet.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <strings.h>

namespace {

// Copies one component into its caller buffer (size in characters, terminator included), as
// WinINet does: a zero size means the component is not wanted.
bool copy_component(std::string_view value, char* buffer, DWORD& length)
{
    if (length == 0 || !buffer)
        return true;
    if (value.size() + 1 > length) {
        length = static_cast<DWORD>(value.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    if (!value.empty())
        std::memcpy(buffer, value.data(), value.size());
    buffer[value.size()] = '\0';
    length = static_cast<DWORD>(value.size());
    return true;
}

int scheme_number(std::string_view scheme)
{
    if (scheme.size() == 4 && strncasecmp(scheme.data(), "http", 4) == 0)
        return INTERNET_SCHEME_HTTP;
    if (scheme.size() == 5 && strncasecmp(scheme.data(), "https", 5) == 0)
        return INTERNET_SCHEME_HTTPS;
    return INTERNET_SCHEME_UNKNOWN;
}

} // namespace

BOOL InternetCrackUrlA(const char* url, DWORD url_length, DWORD /*flags*/, URL_COMPONENTSA* components)
{
    if (!url || !components) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string_view text(url, url_length ? url_length : std::strlen(url));
    const auto scheme_end = text.find("://");
    if (scheme_end == std::string_view::npos || scheme_end == 0) {
        SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return FALSE;
    }
    const std::string_view scheme = text.substr(0, scheme_end);
    std::string_view rest = text.substr(scheme_end + 3);
    const auto authority_end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authority_end);
    rest = authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);

    std::string_view user, password;
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        const std::string_view user_info = authority.substr(0, at);
        authority = authority.substr(at + 1);
        const auto colon = user_info.find(':');
        user = user_info.substr(0, colon);
        if (colon != std::string_view::npos)
            password = user_info.substr(colon + 1);
    }
    std::string_view host = authority, port_text;
    if (authority.starts_with('[')) {
        const auto close = authority.find(']');
        if (close == std::string_view::npos) {
            SetLastError(ERROR_INTERNET_INVALID_URL);
            return FALSE;
        }
        host = authority.substr(1, close - 1);
        if (close + 1 < authority.size() && authority[close + 1] == ':')
            port_text = authority.substr(close + 2);
    } else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port_text = authority.substr(colon + 1);
    }
    if (host.empty()) {
        SetLastError(ERROR_INTERNET_INVALID_URL);
        return FALSE;
    }

    const int number = scheme_number(scheme);
    unsigned long port = number == INTERNET_SCHEME_HTTPS ? INTERNET_DEFAULT_HTTPS_PORT
                         : number == INTERNET_SCHEME_HTTP ? INTERNET_DEFAULT_HTTP_PORT
                                                          : 0;
    if (!port_text.empty()) {
        char* end = nullptr;
        const std::string digits(port_text);
        port = std::strtoul(digits.c_str(), &end, 10);
        if (*end != '\0' || port > 0xFFFF) {
            SetLastError(ERROR_INTERNET_INVALID_URL);
            return FALSE;
        }
    }

    const auto extra_start = rest.find_first_of("?#");
    const std::string_view path = rest.substr(0, extra_start);
    const std::string_view extra = extra_start == std::string_view::npos ? std::string_view() : rest.substr(extra_start);

    auto& c = *components;
    if (!copy_component(scheme, c.lpszScheme, c.dwSchemeLength) || !copy_component(host, c.lpszHostName, c.dwHostNameLength) ||
        !copy_component(user, c.lpszUserName, c.dwUserNameLength) ||
        !copy_component(password, c.lpszPassword, c.dwPasswordLength) ||
        !copy_component(path, c.lpszUrlPath, c.dwUrlPathLength) ||
        !copy_component(extra, c.lpszExtraInfo, c.dwExtraInfoLength))
        return FALSE;
    c.nScheme = number;
    c.nPort = static_cast<INTERNET_PORT>(port);
    return TRUE;
}
