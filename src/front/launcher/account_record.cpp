#include "front/launcher/account_record.h"

#include "foundation/pak/zf_block.h"
#include "front/http/url_codec.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace orvane::front {

namespace {

constexpr int account_pack_level = 6;

// The value after "<key>=" up to the next "&", decoded; empty when the key is absent.
std::string record_value(std::string_view text, std::string_view key)
{
    const std::string pattern = std::string(key) + "=";
    std::size_t at = 0;
    for (;; ++at) {
        at = text.find(pattern, at);
        if (at == std::string_view::npos)
            return "";
        if (at == 0 || text[at - 1] == '&')
            break;
    }
    std::string_view value = text.substr(at + pattern.size());
    value = value.substr(0, value.find('&'));
    return url_decode(value);
}

std::string_view cut_line_end(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

} // namespace

void zero_and_clear(std::string& text)
{
    // volatile, so that the writes are not dropped as dead stores.
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = '\0';
    text.clear();
}

std::string pack_account_record(const account_fields_t& fields)
{
    std::string name = fields.name.substr(0, account_text_limit);
    std::string password = fields.password.substr(0, account_text_limit);
    std::string encoded_name = url_encode(name);
    std::string encoded_password = url_encode(password);
    std::string text = "username=" + encoded_name + "&password=" + encoded_password;
    text.push_back('\0');
    std::uint32_t total = 0;
    const zf_buffer block = zf_compress(account_pack_level, text.data(), static_cast<std::uint32_t>(text.size()), &total);
    std::string record;
    if (block)
        record.assign(reinterpret_cast<const char*>(block.get()), total);
    for (std::string* buffer : {&name, &password, &encoded_name, &encoded_password, &text})
        zero_and_clear(*buffer);
    if (block)
        std::memset(block.get(), 0, total);
    return record;
}

std::optional<account_fields_t> unpack_account_record(std::string_view record)
{
    std::uint32_t size = 0;
    const zf_buffer raw = zf_decompress(record.data(), record.size(), &size);
    if (!raw || size == 0)
        return std::nullopt;
    const char* begin = reinterpret_cast<const char*>(raw.get());
    const std::string_view text(begin, std::find(begin, begin + size, '\0') - begin);
    account_fields_t fields{record_value(text, "username"), record_value(text, "password")};
    std::memset(raw.get(), 0, size);
    return fields;
}

login_reply_t parse_login_reply(std::string_view reply)
{
    login_reply_t parsed;
    const std::size_t first_end = reply.find('\n');
    const std::string_view first_line = cut_line_end(reply.substr(0, first_end));
    const std::size_t space = first_line.find(' ');
    if (space == std::string_view::npos) {
        parsed.message = "Error";
        return parsed;
    }
    const std::string_view code = first_line.substr(0, space);
    int value = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    parsed.code = error == std::errc() && end == code.data() + code.size() ? value : -1;
    parsed.message = first_line.substr(space + 1);

    std::string_view rest = first_end == std::string_view::npos ? std::string_view() : reply.substr(first_end + 1);
    while (!rest.empty() && parsed.params.size() < login_param_limit) {
        const std::size_t line_end = rest.find('\n');
        const std::string_view line = cut_line_end(rest.substr(0, line_end));
        rest = line_end == std::string_view::npos ? std::string_view() : rest.substr(line_end + 1);
        if (line.empty())
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            parsed.params.emplace_back(std::string(line), std::string());
        else
            parsed.params.emplace_back(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return parsed;
}

} // namespace orvane::front
