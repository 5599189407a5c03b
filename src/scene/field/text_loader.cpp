#include "scene/field/text_loader.h"

#include "foundation/files/file_read.h"
#include "foundation/log/log.h"
#include "foundation/text/mb_text.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace orvane::scene {

namespace {

constexpr std::size_t error_line_size = 8192;
constexpr std::size_t error_message_size = 4096;

// One character forward: a lead byte and its trail byte are stepped over together.
std::size_t step_character(const char* text, std::size_t at)
{
    if (platform::text::is_lead_byte(static_cast<unsigned char>(text[at])) && text[at + 1] != '\0')
        return at + 2;
    return at + 1;
}

} // namespace

CTextLoader::CTextLoader(std::string name) : name_(std::move(name)) {}

void CTextLoader::OutputMessage(const char* text) { log_printf("%s", text); }

const char* CTextLoader::GetSeparators() const { return ", \t\r\n"; }

bool CTextLoader::IsComment(const char* token) const { return token[0] == '/' && token[1] == '/'; }

bool CTextLoader::IsKeyword(const char* token) const { return token[0] == '@'; }

bool CTextLoader::IsNumberStart(const char* token) const
{
    return (token[0] >= '0' && token[0] <= '9') || token[0] == '+' || token[0] == '-';
}

bool CTextLoader::IsNumber(const char* token) const { return IsNumberStart(token) || token[0] == '.'; }

bool CTextLoader::Load(const char* path)
{
    std::uint32_t size = 0;
    const file_bytes bytes = read_whole_file_a(path, &size);
    if (!bytes || size == 0)
        return false;
    path_ = path;
    return ParseText(bytes.get(), size);
}

bool CTextLoader::ParseText(const char* text, std::size_t length)
{
    text_.assign(text, text + length);
    text_.insert(text_.end(), 2, '\0');
    working_ = text_;
    pushed_back_ = false;
    position_ = 0;
    position_valid_ = true;
    const bool accepted = Parse(NextToken());
    working_.clear();
    working_.shrink_to_fit();
    current_ = nullptr;
    position_valid_ = false;
    return accepted;
}

const char* CTextLoader::scan_token()
{
    if (!position_valid_)
        return nullptr;
    char* text = working_.data();
    const char* separators = GetSeparators();
    const auto is_separator = [separators](char c) { return c != '\0' && std::strchr(separators, c) != nullptr; };
    std::size_t at = position_;
    while (is_separator(text[at]))
        ++at;
    if (text[at] == '\0') {
        position_valid_ = false;
        return nullptr;
    }
    const bool quoted = text[at] == '"';
    const std::size_t start = quoted ? at + 1 : at;
    std::size_t end = start;
    while (text[end] != '\0' && (quoted ? text[end] != '"' : !is_separator(text[end])))
        end = step_character(text, end);
    if (text[end] == '\0') {
        // An unclosed quote or the last token runs to the end of the text.
        position_valid_ = false;
    } else {
        text[end] = '\0';
        position_ = end + 1;
    }
    return text + start;
}

bool CTextLoader::skip_comment_line()
{
    const std::size_t end = text_end();
    for (std::size_t at = *current_at_; at < end; ++at) {
        if (text_[at] == '\r' || text_[at] == '\n') {
            position_ = at + (text_[at] == '\r' && text_[at + 1] == '\n' ? 2 : 1);
            return true;
        }
    }
    position_valid_ = false;
    return false;
}

const char* CTextLoader::NextToken()
{
    if (pushed_back_) {
        pushed_back_ = false;
        return current_;
    }
    const auto take = [this](const char* token) {
        current_ = token;
        current_at_ = token ? std::optional<std::size_t>(std::size_t(token - working_.data())) : std::nullopt;
    };
    take(scan_token());
    while (current_ && IsComment(current_))
        take(skip_comment_line() ? scan_token() : nullptr);
    return current_;
}

void CTextLoader::UngetToken() { pushed_back_ = true; }

std::size_t CTextLoader::text_end() const { return text_.empty() ? 0 : std::strlen(text_.data()); }

std::optional<std::size_t> CTextLoader::current_offset() const { return current_ ? current_at_ : std::nullopt; }

int CTextLoader::line_of(std::size_t offset) const
{
    int line = 1;
    for (std::size_t at = 0; at < offset; ++at) {
        if (text_[at] == '\n' || (text_[at] == '\r' && text_[at + 1] != '\n'))
            ++line;
    }
    return line;
}

void CTextLoader::Error(const char* format, ...)
{
    std::size_t offset = 0;
    if (const auto at = current_offset()) {
        offset = *at;
    } else {
        // The last line: line breaks after the last character start no line of their own.
        offset = text_end();
        while (offset > 0 && (text_[offset - 1] == '\r' || text_[offset - 1] == '\n'))
            --offset;
    }
    char message[error_message_size];
    va_list args;
    va_start(args, format);
    const int formatted = std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    const std::size_t message_length = formatted < 0 ? 0 : std::min<std::size_t>(std::size_t(formatted), sizeof message - 1);

    char line[error_line_size];
    const int prefix = std::snprintf(line, sizeof line, "%s: error: file(%s): line(%d): ", name_.c_str(), path_.c_str(),
                                     line_of(offset));
    std::string_view kept = mb_prefix(line, std::min<std::size_t>(prefix < 0 ? 0 : std::size_t(prefix), sizeof line - 1));
    std::string text(kept);
    text += mb_prefix(std::string_view(message, message_length), sizeof line - 1 - text.size());
    OutputMessage(text.c_str());
}

bool CTextLoader::ErrorAtToken(const char* message)
{
    Error(message, current_ ? current_ : "null");
    return false;
}

namespace {

std::int32_t to_integer(const char* token)
{
    const long long value = std::strtoll(token, nullptr, 10);
    return std::int32_t(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

float to_real(const char* token) { return float(std::strtod(token, nullptr)); }

} // namespace

bool CTextLoader::ReadInteger(std::int32_t& value)
{
    const char* token = NextToken();
    if (!token || !IsNumberStart(token))
        return false;
    value = to_integer(token);
    return true;
}

bool CTextLoader::ReadReal(float& value)
{
    const char* token = NextToken();
    if (!token || !IsNumber(token))
        return false;
    value = to_real(token);
    return true;
}

const char* CTextLoader::ReadName()
{
    const char* token = NextToken();
    return token && !IsKeyword(token) ? token : nullptr;
}

CTextLoader::optional_t CTextLoader::next_optional()
{
    const char* token = NextToken();
    if (token && IsKeyword(token))
        UngetToken();
    return token && !IsKeyword(token) ? optional_t::read : optional_t::absent;
}

CTextLoader::optional_t CTextLoader::ReadOptionalInteger(std::int32_t& value)
{
    if (next_optional() == optional_t::absent)
        return optional_t::absent;
    if (!IsNumberStart(current_))
        return optional_t::wrong;
    value = to_integer(current_);
    return optional_t::read;
}

CTextLoader::optional_t CTextLoader::ReadOptionalReal(float& value)
{
    if (next_optional() == optional_t::absent)
        return optional_t::absent;
    if (!IsNumber(current_))
        return optional_t::wrong;
    value = to_real(current_);
    return optional_t::read;
}

} // namespace orvane::scene
