#pragma once
// The stored account (`UserAccount`): a ZF block of "username=<name>&password=<password>" with
// both texts URL-encoded, and the answer of the login page. The account is never logged.
#include "app/online/login_params.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvane::front {

// Each text is cut at this many characters (bytes of code page 932) before encoding.
inline constexpr std::size_t account_text_limit = 80;

struct account_fields_t {
    std::string name;
    std::string password;
};

// Overwrites the text's bytes with zeros before it is released.
void zero_and_clear(std::string& text);

// The ZF block (level 6) of the record text with its terminating NUL; empty when zlib fails.
std::string pack_account_record(const account_fields_t& fields);

// The name and password of a stored record; none when the bytes are no ZF block. The unpacked
// text is zeroed before it is released.
std::optional<account_fields_t> unpack_account_record(std::string_view record);

// The login page's answer: a result code and message on the first line ("100 welcome"), then
// "name=value" lines.
struct login_reply_t {
    int code = -1;
    std::string message;
    app::login_params_t params;
};

inline constexpr int login_success_code = 100;
inline constexpr std::size_t login_param_limit = 128;

// Read within the reply's length whatever its bytes: without a space on the first line the code
// is -1 and the message "Error"; a line without "=" is a name with an empty value; at most
// login_param_limit pairs are kept.
login_reply_t parse_login_reply(std::string_view reply);

} // namespace orvane::front
