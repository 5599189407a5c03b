#include "staffroll/staff_roll_source.h"

#include "documents/source_lines.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace orvane::tools {

namespace {

using namespace front;

constexpr std::int32_t longest = 24 * 60 * 60 * 1000; // a day, in ms
constexpr std::int32_t tallest = 1 << 20;             // pixels

struct staff_keyword_t {
    std::string_view word;
    std::size_t fields;
};
constexpr std::array<staff_keyword_t, 8> staff_keywords = {{{"section", 2},
                                                            {"duration", 2},
                                                            {"text", 4},
                                                            {"scroll", 3},
                                                            {"fixed", 4},
                                                            {"fade-out", 3},
                                                            {"gap", 2},
                                                            {"end", 2}}};

void put_text(const source_line_t& line, std::size_t field, staff_record_t& record)
{
    const std::string narrow = platform::text::utf8_to_cp932(line.fields[field]);
    if (narrow.size() >= sizeof record.text)
        line.fail("a text must have at most " + std::to_string(sizeof record.text - 1) + " bytes");
    std::memcpy(record.text, narrow.data(), narrow.size());
}

// 0, 1 or 2 for "C", "L" or "R".
int alignment(const source_line_t& line, std::size_t field)
{
    const std::string_view letter = line.fields[field];
    for (int i = 0; i < 3; ++i)
        if (letter == std::string_view("CLR").substr(std::size_t(i), 1))
            return i;
    line.fail("expected the alignment C, L or R");
}

staff_record_t record_of(const source_line_t& line)
{
    const std::string_view word = line.fields[0];
    const auto keyword = std::find_if(staff_keywords.begin(), staff_keywords.end(),
                                      [&](const staff_keyword_t& k) { return k.word == word; });
    if (keyword == staff_keywords.end())
        line.fail("expected section, duration, text, scroll, fixed, fade-out, gap or end");
    if (line.fields.size() != keyword->fields)
        line.fail("expected " + std::to_string(keyword->fields) + " fields of a " + std::string(word) + " record");
    staff_record_t r{};
    if (word == "section" || word == "duration") {
        r.type = word == "section" ? staff_section_start : staff_section_duration;
        r.value = line.integer(1, 0, longest);
    } else if (word == "text") {
        r.type = staff_text_first + line.integer(1, 0, staff_font_count - 1);
        r.alignment = "CLR"[alignment(line, 2)];
        put_text(line, 3, r);
    } else if (word == "scroll") {
        r.type = staff_scroll_centre + alignment(line, 1);
        put_text(line, 2, r);
    } else if (word == "fixed") {
        r.type = staff_fixed_centre + alignment(line, 1);
        r.value = line.integer(2, 0, longest);
        put_text(line, 3, r);
    } else if (word == "fade-out") {
        r.type = staff_fixed_fade_out;
        r.value = line.integer(1, 0, longest);
        put_text(line, 2, r);
    } else {
        r.type = word == "gap" ? staff_gap : staff_final_gap;
        r.value = line.integer(1, 0, tallest);
    }
    return r;
}

} // namespace

std::vector<staff_record_t> staff_records_from_text(std::string_view text, std::string_view path)
{
    std::vector<staff_record_t> records;
    for_each_source_line(text, path, field_separator::tab,
                         [&](const source_line_t& line) { records.push_back(record_of(line)); });
    return records;
}

} // namespace orvane::tools
