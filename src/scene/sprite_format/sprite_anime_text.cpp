#include "scene/sprite_format/sprite_anime_text.h"

#include <cstring>
#include <optional>

namespace orvane::scene {

namespace {

bool is_blank(std::uint8_t b) { return b <= 0x20 || b == ','; }
bool is_digit(std::uint8_t b) { return b >= '0' && b <= '9'; }
std::uint8_t lower(std::uint8_t b) { return (b >= 'A' && b <= 'Z') ? std::uint8_t(b + 32) : b; }

// Compiles one command text; holds the place in the text and what was counted.
class anime_compiler_t {
public:
    anime_compiler_t(std::string_view text, bool spx, const std::function<int(const std::string&)>& add_sound)
        : text_(text), spx_(spx), add_sound_(add_sound)
    {
    }

    compiled_anime_t run()
    {
        while (true) {
            while (pos_ < text_.size() && is_blank(byte()))
                ++pos_;
            if (pos_ >= text_.size())
                break;
            const std::size_t command_at = pos_;
            const std::uint8_t command = lower(byte());
            ++pos_;
            bool known = true;
            if (command == 's')
                known = frame_time();
            else if (command == 'p')
                known = pattern();
            else if (command == 'm')
                known = move();
            else
                known = false;
            if (!known) {
                // A byte that is no command drops what this animation compiled; its counts stay.
                out_.words.clear();
                out_.stopped_at = fault_ == std::string_view::npos ? command_at : fault_;
                break;
            }
        }
        return std::move(out_);
    }

private:
    std::uint8_t byte() const { return std::uint8_t(text_[pos_]); }

    double number()
    {
        bool negative = false;
        if (pos_ < text_.size() && byte() == '-') {
            negative = true;
            ++pos_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && (is_digit(byte()) || byte() == '.'))
            ++pos_;
        double value = 0, unit = 0;
        for (std::size_t i = start; i < pos_; ++i) {
            const char c = text_[i];
            if (c == '.') {
                if (unit != 0)
                    break; // a second point ends the fraction
                unit = 0.1;
            } else if (unit == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * unit;
                unit /= 10;
            }
        }
        return negative ? -value : value;
    }

    // A number truncated to a whole one; one that no 32-bit integer holds is malformed.
    std::optional<std::int32_t> whole_number()
    {
        const std::size_t at = pos_;
        const double value = number();
        if (!(value > -2147483649.0 && value < 2147483648.0)) {
            fault_ = at;
            return std::nullopt;
        }
        return std::int32_t(value);
    }

    bool frame_time()
    {
        const auto time = whole_number();
        if (!time)
            return false;
        time_ms_ = std::uint16_t(*time);
        out_.words.push_back(word_frame_time);
        out_.words.push_back(time_ms_);
        return true;
    }

    bool frame(double number_read, std::size_t at)
    {
        // Range checked before truncating: the words from the limit up are control words.
        if (!(number_read > -1.0 && number_read < double(sprite_frame_limit))) {
            fault_ = at;
            return false;
        }
        out_.words.push_back(std::uint16_t(number_read));
        out_.total_ms += time_ms_;
        ++out_.frames;
        return true;
    }

    bool pattern()
    {
        out_.words.push_back(word_pattern);
        std::int64_t last = 0;
        while (pos_ < text_.size()) {
            const std::uint8_t b = byte();
            if (b == ',' || b == ' ') {
                ++pos_;
            } else if (is_digit(b) || b == '.') {
                const std::size_t at = pos_;
                const double n = number();
                if (!frame(n, at))
                    return false;
                last = std::int64_t(n);
            } else if (b == '-') {
                const std::size_t at = pos_;
                ++pos_;
                const auto to = whole_number();
                if (!to)
                    return false;
                for (std::int64_t f = last + 1; f <= *to; ++f)
                    if (!frame(double(f), at))
                        return false;
                last = *to;
            } else if (const std::uint8_t c = lower(b); c >= 'a' && c <= 'z' && c != 'm' && c != 'n' && c != 'p' && c != 's') {
                ++pos_;
                out_.words.push_back(word_event);
                out_.words.push_back(std::uint16_t(c - 'a'));
            } else if (b == '(') {
                const std::size_t close = text_.find(')', pos_ + 1);
                if (close == std::string_view::npos || close - pos_ - 1 > sprite_sound_name_limit) {
                    fault_ = pos_;
                    return false;
                }
                const int sound = add_sound_(std::string(text_.substr(pos_ + 1, close - pos_ - 1)));
                pos_ = close + 1;
                if (sound >= 0) {
                    out_.words.push_back(word_sound);
                    out_.words.push_back(std::uint16_t(sound));
                }
            } else {
                break; // read again as a command
            }
        }
        out_.words.push_back(word_pattern_end);
        return true;
    }

    void skip_separators()
    {
        while (pos_ < text_.size() && is_blank(byte()))
            ++pos_;
    }

    bool move()
    {
        out_.words.push_back(word_move);
        if (!spx_) {
            const auto x = whole_number();
            if (!x)
                return false;
            skip_separators();
            const auto y = whole_number();
            if (!y)
                return false;
            out_.words.push_back(std::uint16_t(*x));
            out_.words.push_back(std::uint16_t(*y));
            return true;
        }
        for (int axis = 0; axis < 3; ++axis) {
            if (axis > 0)
                skip_separators();
            const float value = float(number());
            std::uint16_t halves[2];
            std::memcpy(halves, &value, sizeof value);
            out_.words.push_back(halves[0]);
            out_.words.push_back(halves[1]);
        }
        return true;
    }

    std::string_view text_;
    bool spx_;
    const std::function<int(const std::string&)>& add_sound_;
    std::size_t pos_ = 0;
    std::uint16_t time_ms_ = 20;
    std::size_t fault_ = std::string_view::npos;
    compiled_anime_t out_;
};

} // namespace

std::string sprite_label_key(std::string_view label)
{
    std::string key(label);
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return key;
}

compiled_anime_t compile_sprite_anime(std::string_view text, bool spx, const std::function<int(const std::string&)>& add_sound)
{
    return anime_compiler_t(text, spx, add_sound).run();
}

} // namespace orvane::scene
