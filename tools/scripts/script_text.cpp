#include "scripts/script_text.h"

#include "documents/source_error.h"
#include "platform/text/cp932.h"

namespace orvane::tools {

namespace {

// The level of a long bracket "[", "=" × level, "[" starting at `at`; none when there is none.
int long_bracket_level(std::string_view text, std::size_t at)
{
    if (at >= text.size() || text[at] != '[')
        return -1;
    std::size_t end = at + 1;
    while (end < text.size() && text[end] == '=')
        ++end;
    return end < text.size() && text[end] == '[' ? int(end - at - 1) : -1;
}

// Whether the long bracket of `level` closes at `at`.
bool closes_long_bracket(std::string_view text, std::size_t at, int level)
{
    if (text[at] != ']')
        return false;
    std::size_t end = at + 1;
    while (end < text.size() && text[end] == '=')
        ++end;
    return end < text.size() && text[end] == ']' && int(end - at - 1) == level;
}

// The length of the UTF-8 sequence its lead byte starts.
std::size_t sequence_length(unsigned char lead)
{
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

class converter_t {
public:
    converter_t(std::string_view source, std::string_view path) : source_(source), path_(path) {}

    std::string run()
    {
        while (at_ < source_.size()) {
            const unsigned char c = static_cast<unsigned char>(source_[at_]);
            if (c >= 0x80)
                narrow_character();
            else
                ascii(char(c));
        }
        return text_;
    }

private:
    enum class place_t { code, line_comment, long_bracket, quoted };

    void copy(std::size_t count)
    {
        text_.append(source_.substr(at_, count));
        at_ += count;
    }

    void ascii(char c)
    {
        if (c == '\n')
            ++line_;
        switch (place_) {
        case place_t::code:
            if (source_.substr(at_, 2) == "--") {
                const int level = long_bracket_level(source_, at_ + 2);
                place_ = level >= 0 ? place_t::long_bracket : place_t::line_comment;
                level_ = level;
                copy(level >= 0 ? 4 + std::size_t(level) : 2);
                return;
            }
            if (const int level = long_bracket_level(source_, at_); level >= 0) {
                place_ = place_t::long_bracket;
                level_ = level;
                copy(2 + std::size_t(level));
                return;
            }
            if (c == '"' || c == '\'') {
                place_ = place_t::quoted;
                quote_ = c;
            }
            break;
        case place_t::line_comment:
            if (c == '\n')
                place_ = place_t::code;
            break;
        case place_t::long_bracket:
            if (closes_long_bracket(source_, at_, level_)) {
                place_ = place_t::code;
                copy(2 + std::size_t(level_));
                return;
            }
            break;
        case place_t::quoted:
            if (c == '\\' && at_ + 1 < source_.size() && static_cast<unsigned char>(source_[at_ + 1]) < 0x80) {
                if (source_[at_ + 1] == '\n')
                    ++line_;
                copy(2);
                return;
            }
            if (c == quote_ || c == '\n')
                place_ = place_t::code;
            break;
        }
        copy(1);
    }

    void narrow_character()
    {
        const std::string_view utf8 = source_.substr(at_, sequence_length(static_cast<unsigned char>(source_[at_])));
        const std::string narrow = platform::text::utf8_to_cp932(utf8);
        if (platform::text::cp932_to_utf8(narrow) != utf8)
            source_error(path_, line_, "text that code page 932 cannot hold");
        for (const char byte : narrow)
            text_ += byte == '\\' && place_ == place_t::quoted ? std::string("\\092") : std::string(1, byte);
        at_ += utf8.size();
    }

    std::string_view source_;
    std::string_view path_;
    std::string text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    place_t place_ = place_t::code;
    int level_ = 0;
    char quote_ = '"';
};

} // namespace

std::string script_text_cp932(std::string_view source, std::string_view path)
{
    return converter_t(source, path).run();
}

} // namespace orvane::tools
