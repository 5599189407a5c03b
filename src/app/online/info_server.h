#pragma once
#include "app/online/http_port.h"

#include <string>
#include <string_view>

// Requests to the product's information server. Every request carries the product query:
// product, edition, version and, when the player entered one, the account.
namespace orvane::app {

// The answer limits of a fetched page and of the upload's answer.
inline constexpr std::uint32_t info_answer_limit = 4096;
inline constexpr std::uint32_t upload_answer_limit = 4095;

// "product=lorvik_1&type=<edition>&major=..&minor=..&revision=.." and, with an account,
// "&account=" and the URL-escaped base64 of the record's bytes after its first 12 (the
// encoder's line breaks escaped as "%0D%0A").
std::string build_info_query();

// The account record (the `UserAccount` bytes), shared with the account test's thread. A
// record longer than `user_account_capacity` is refused: the account is then empty (false).
std::string user_account();
bool set_user_account(std::string record);

// Fetches a page relative to the product's folder on the server ("../login.html" names a page
// beside it; none: the base address) with the product query and the extra query. Only with
// network access allowed and an account set; false otherwise and on any failure.
bool open_info_session(const char* page, const char* extra, std::string& answer);

// Posts the form to the upload page, under the same conditions.
bool info_post(const http_form_t& form, std::string& answer);

// The address without its query and fragment: what may be logged, since the query carries
// the account.
std::string_view url_without_query(std::string_view url);

} // namespace orvane::app
