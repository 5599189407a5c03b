#include "adv/text/text_layout.h"

#include "adv/text/global_words.h"
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/save/scenario_progress.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/speaker_names.h"
#include "adv/text/text_layers.h"
#include "core/view_rect.h"
#include "foundation/log/log.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <optional>

namespace orvane::adv {

namespace {

constexpr D3DCOLOR already_read_colour = 0xFF00C0FF;
constexpr std::string_view ideographic_space = "\x81\x40";
constexpr std::string_view spaces_after_plain_text = "    ";

const std::string& forbidden_line_starts()
{
    static const std::string set = platform::text::utf8_to_cp932(
        "’”′″、。々〉》」』】〕ぁぃぅぇぉっゃゅょゎ゛゜ゝゞァィゥェォッャュョヮヵヶ・ーヽヾ！％），．：；？］｝‥♪");
    return set;
}

const std::string& opening_characters()
{
    static const std::string set = platform::text::utf8_to_cp932("　‘“〈《「『【〔（［｛");
    return set;
}

// Whether a whole character of the set (its characters all two bytes) equals `character`.
bool in_two_byte_set(const std::string& set, std::string_view character)
{
    if (character.size() != 2)
        return false;
    for (std::size_t i = 0; i + 1 < set.size(); i += 2)
        if (set.compare(i, 2, character) == 0)
            return true;
    return false;
}

// The character at `at`: two bytes after a lead byte, else one (a lead byte at the very end
// stands alone).
std::string_view character_at(std::string_view text, std::size_t at)
{
    const bool two = platform::text::is_lead_byte(static_cast<unsigned char>(text[at])) && at + 1 < text.size();
    return text.substr(at, two ? 2 : 1);
}

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

struct colour_tag_t {
    std::size_t length = 0;
    bool restore = false; // "[]"
    std::uint32_t value = 0;
};

// "[" up to eight hex digits "]".
std::optional<colour_tag_t> read_colour_tag(std::string_view text, std::size_t at)
{
    if (text[at] != '[')
        return std::nullopt;
    std::size_t end = at + 1;
    while (end < text.size() && is_hex_digit(text[end]) && end - at <= 8)
        ++end;
    if (end >= text.size() || text[end] != ']')
        return std::nullopt;
    colour_tag_t tag;
    tag.length = end - at + 1;
    tag.restore = end == at + 1;
    if (!tag.restore)
        tag.value = static_cast<std::uint32_t>(std::stoul(std::string(text.substr(at + 1, end - at - 1)), nullptr, 16));
    return tag;
}

struct ruby_tag_t {
    std::size_t length = 0;
    std::string_view base;
    std::string_view reading;
};

// "{" base "/" reading "}", the base not empty.
std::optional<ruby_tag_t> read_ruby_tag(std::string_view text, std::size_t at)
{
    if (text[at] != '{')
        return std::nullopt;
    std::size_t slash = std::string_view::npos;
    for (std::size_t i = at + 1; i < text.size(); i += character_at(text, i).size()) {
        if (text[i] == '/' && slash == std::string_view::npos)
            slash = i;
        else if (text[i] == '}') {
            if (slash == std::string_view::npos || slash == at + 1)
                return std::nullopt;
            return ruby_tag_t{i - at + 1, text.substr(at + 1, slash - at - 1), text.substr(slash + 1, i - slash - 1)};
        }
    }
    return std::nullopt;
}

// "#" and one digit.
std::optional<int> read_word_tag(std::string_view text, std::size_t at)
{
    if (text[at] != '#' || at + 1 >= text.size() || text[at + 1] < '0' || text[at + 1] > '9')
        return std::nullopt;
    return text[at + 1] - '0';
}

// A line feed, CR LF, or the escapes "\n" and "\r\n" written out: their length, else 0.
std::size_t line_break_length(std::string_view text, std::size_t at)
{
    const std::string_view rest = text.substr(at);
    for (std::string_view mark : {"\n", "\r\n", "\\n", "\\r\\n"})
        if (rest.starts_with(mark))
            return mark.size();
    return 0;
}

D3DCOLOR apply_colour_tag(const colour_tag_t& tag, D3DCOLOR base)
{
    if (tag.restore)
        return base;
    if (tag.value != 0 && tag.value < 0xFF000000)
        return (base & 0xFF000000) | (tag.value & 0xFFFFFF);
    return tag.value;
}

int text_width(D3DFont* font, std::string_view text)
{
    if (!font || text.empty())
        return 0;
    const std::string literal = literal_markup(std::string(text));
    d3d::text_size_t size;
    font->MeasureText(&size, literal.data(), literal.data() + literal.size(), 0, nullptr);
    return size.cx;
}

// A text as it shows: colour tags dropped, ruby readings dropped with their base kept, global
// words filled in.
std::string plain_text(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        if (const auto tag = read_colour_tag(text, i)) {
            i += tag->length;
        } else if (const auto ruby = read_ruby_tag(text, i)) {
            plain += ruby->base;
            i += ruby->length;
        } else if (const auto word = read_word_tag(text, i)) {
            plain += GetGlobalWord(*word);
            i += 2;
        } else {
            const std::string_view character = character_at(text, i);
            plain += character;
            i += character.size();
        }
    }
    return plain;
}

bool ends_in_markup(std::string_view text)
{
    return !text.empty() && (text.back() == ']' || text.back() == '}');
}

// The bytes of the longest start of `text` whose width fits.
std::size_t fitting_bytes(D3DFont* font, std::string_view text, int width_limit)
{
    int width = 0;
    std::size_t bytes = 0;
    while (bytes < text.size()) {
        const std::string_view character = character_at(text, bytes);
        width += text_width(font, character);
        if (width > width_limit)
            break;
        bytes += character.size();
    }
    return bytes;
}

D3DFont* ruby_font(message_slot_t& slot, int cell)
{
    if (!slot.rubyFont) {
        MESSAGE_FONT_DESC desc = slot.fontDesc;
        desc.logfont.lfHeight = 4 * cell / 9;
        desc.logfont.lfWidth = 0;
        slot.rubyFont = CreateMessageFont(desc);
    }
    return slot.rubyFont;
}

// One display line being filled: into a window's text layer, or through a caller's drawer.
class line_builder_t {
public:
    line_builder_t(int window, D3DFont* font, bool at_once, bool body, int x, int y, D3DCOLOR colour)
        : window_(window), font_(font), at_once_(at_once), body_(body), x_(x), y_(y), colour_(colour)
    {
    }
    line_builder_t(const screen_glyph_drawer_t& drawer, D3DFont* font, int x, int y, D3DCOLOR colour)
        : drawer_(&drawer), font_(font), x_(x), y_(y), colour_(colour)
    {
    }

    void place(std::string_view character)
    {
        const std::string glyph(character);
        place_at(font_, x_, y_, glyph, true);
        x_ += text_width(font_, character);
        used_ += character.size();
        shown_ += character.size();
    }

    void skip(std::string_view character)
    {
        x_ += text_width(font_, character);
        used_ += character.size();
    }

    void place_ruby(message_slot_t& slot, int cell, std::string_view base, std::string_view reading)
    {
        D3DFont* font = ruby_font(slot, cell);
        if (!font || reading.empty())
            return;
        const int ruby_y = y_ - 4 * cell / 9;
        const int base_width = text_width(font_, base);
        const int reading_width = text_width(font, reading);
        if (reading_width > base_width) {
            place_at(font, x_ + (base_width - reading_width) / 2, ruby_y, std::string(reading), false);
            return;
        }
        std::vector<std::string_view> characters;
        for (std::size_t i = 0; i < reading.size(); i += characters.back().size())
            characters.push_back(character_at(reading, i));
        const int share = base_width / int(characters.size());
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const int left = x_ + int(i) * share + (share - text_width(font, characters[i])) / 2;
            place_at(font, left, ruby_y, std::string(characters[i]), false);
        }
    }

    void move(int dx) { x_ += dx; }
    std::size_t used() const { return used_; }
    // The bytes of the characters the line shows: no indentation, markup or ruby reading.
    std::size_t shown() const { return shown_; }
    int x() const { return x_; }
    D3DCOLOR& colour() { return colour_; }

private:
    void place_at(D3DFont* font, int x, int y, const std::string& glyph, bool advance)
    {
        if (drawer_) {
            (*drawer_)(x, y, font, colour_, glyph);
            return;
        }
        if (!at_once_) {
            AddGlyphEvent(DrawGlyph, window_, x, y, font, colour_, glyph, advance);
            return;
        }
        DrawGlyph(window_, x, y, font, colour_, glyph);
        if (body_)
            SetTextEndPoint(x, y, font, glyph);
    }

    const screen_glyph_drawer_t* drawer_ = nullptr;
    int window_ = 0;
    D3DFont* font_;
    bool at_once_ = true;
    bool body_ = false;
    int x_;
    int y_;
    D3DCOLOR colour_;
    std::size_t used_ = 0;
    std::size_t shown_ = 0;
};

struct page_text_t {
    int window = 0;
    D3DFont* font = nullptr;
    D3DCOLOR colour = 0; // carried from line to line
};

void start_page(message_slot_t& slot, int window)
{
    if (slot.lineCount >= 0)
        return;
    slot.lineCount = 0;
    ClearTextTexture(window);
    message_globals().pageAutoWaitMs = settings.msg_auto_interval;
    message_globals().lineHeights.clear();
    ClearGlyphEvents();
    scenario_state().glyphClock = 0;
}

// Full-width characters a line of `columns` holds in a font of that descriptor height.
int line_capacity(int columns, int height, D3DFont* font, int cell, std::string_view rest, std::size_t used)
{
    int capacity = columns + 2;
    if (height != 0 && height != cell)
        capacity = cell * capacity / height;
    if (!font || !(font->shared->desc.flags & d3d::font_flag_proportional))
        return capacity;
    std::string plain = std::string(used, ' ') + plain_text(rest);
    if (!ends_in_markup(rest))
        plain += spaces_after_plain_text;
    const int cell_height = height ? height : static_cast<int>(message_font_size() * 1.1);
    const int fitting = int(fitting_bytes(font, plain, capacity * cell_height));
    return std::max(4, fitting / 2 + 1);
}

std::string_view first_character_after_tags(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto tag = read_colour_tag(text, at);
        if (!tag)
            return character_at(text, at);
        at += tag->length;
    }
    return {};
}

void indent(line_builder_t& line, D3DFont* font, std::string_view rest, bool paragraph)
{
    const std::string_view first = first_character_after_tags(rest);
    if (paragraph && first == ideographic_space) {
        line.skip(ideographic_space);
    } else if (is_opening_character(first)) {
        if (font && (font->shared->desc.flags & d3d::font_flag_proportional))
            line.move(text_width(font, ideographic_space) - text_width(font, first));
    } else {
        line.skip(ideographic_space);
    }
}

// Fills the line from `rest`, which keeps what is left; false when nothing could be placed.
// Ruby readings are placed only for a window's slot.
bool fill_line(line_builder_t& line, message_slot_t* slot, std::string_view& rest, std::size_t limit, bool body,
               D3DCOLOR base)
{
    const int cell = message_cell_size();
    std::size_t at = 0;
    bool placed = false;
    while (at < rest.size()) {
        if (body) {
            if (const std::size_t mark = line_break_length(rest, at)) {
                at += mark;
                placed = true;
                break;
            }
        }
        if (const auto tag = read_colour_tag(rest, at)) {
            line.colour() = apply_colour_tag(*tag, base);
            at += tag->length;
            placed = true;
            continue;
        }
        if (const auto ruby = read_ruby_tag(rest, at)) {
            if (placed && line.used() + ruby->base.size() > limit - 2)
                break;
            if (settings.msg_use_ruby && slot)
                line.place_ruby(*slot, cell, ruby->base, ruby->reading);
            for (std::size_t i = 0; i < ruby->base.size();) {
                const std::string_view character = character_at(ruby->base, i);
                line.place(character);
                i += character.size();
            }
            at += ruby->length;
            placed = true;
            continue;
        }
        if (const auto word = read_word_tag(rest, at)) {
            const std::string text = GetGlobalWord(*word);
            if (placed && line.used() + text.size() >= limit - 2)
                break;
            for (std::size_t i = 0; i < text.size();) {
                const std::string_view character = character_at(text, i);
                line.place(character);
                i += character.size();
            }
            at += 2;
            placed = true;
            continue;
        }
        const std::string_view character = character_at(rest, at);
        if (line.used() >= limit)
            break;
        if (line.used() + 2 >= limit) {
            const std::size_t next = at + character.size();
            const bool next_forbidden = next < rest.size() && is_line_start_forbidden(character_at(rest, next));
            if (!is_line_start_forbidden(character) || next_forbidden)
                break;
        }
        const unsigned char byte = static_cast<unsigned char>(character[0]);
        const bool printable_single = character.size() == 2 || (byte >= 0x20 && byte <= 0x7E);
        line.place(printable_single ? character : std::string_view(" "));
        at += character.size();
        placed = true;
    }
    rest.remove_prefix(at);
    return placed;
}

bool lay_out_name_line(page_text_t& page, message_slot_t& slot)
{
    start_page(slot, page.window);
    const int cell = message_cell_size();
    const NAME_RECORD& record = FindSpeakerName(slot.speakerName.c_str());
    const std::string plate = format_name_plate(record, slot.speakerName.c_str());
    const int width = text_width(page.font, plain_text(plate));
    int x = slot.namePoint.x - width / 2 + record.indent * cell;
    if (slot.nameShift)
        x -= cell * int(plate.size()) / 4;
    const int y = std::max(0, slot.namePoint.y - slot.textOrigin.y);
    line_builder_t line(page.window, page.font, true, false, x, y, record.colour);
    std::string_view rest = plate;
    const std::size_t limit = std::size_t(2 * line_capacity(message_globals().textColumns, slot.fontDesc.logfont.lfHeight,
                                                            page.font, cell, rest, 0));
    return fill_line(line, &slot, rest, limit, false, record.colour) || plate.empty();
}

bool lay_out_body_line(page_text_t& page, message_slot_t& slot, std::string_view& rest, bool paragraph)
{
    start_page(slot, page.window);
    message_globals_t& globals = message_globals();
    const int cell = message_cell_size();
    int start_x = slot.textOrigin.x - cell;
    if (slot.facePlane && slot.faceOnRight)
        start_x -= 2 * cell;
    int start_y = cell / 2 + std::max(0, slot.textOrigin.y - slot.namePoint.y);
    if (text_draw_point_set()) {
        start_x = static_cast<int>(core::view_scale() * 0.25);
        start_y = start_x + 4 * cell / 9;
    }
    const int size_cell = static_cast<int>(message_font_size() * -1.1);
    const int pitch = size_cell - static_cast<int>(1.45 * size_cell) + slot.fontDesc.logfont.lfHeight;
    const int line = slot.lineCount;
    if (int(globals.lineHeights.size()) <= line)
        globals.lineHeights.resize(std::size_t(line) + 1, pitch);
    globals.lineHeights[std::size_t(line)] = pitch;
    int y = start_y;
    for (int above = 0; above < line; ++above)
        y += globals.lineHeights[std::size_t(above)];

    const D3DCOLOR base =
        settings.msg_already_color && ask_hook(message_hooks().page_read_before) ? already_read_colour : slot.textColor;
    const bool at_once = ask_hook(message_hooks().reveal_at_once);
    line_builder_t builder(page.window, page.font, at_once, true, start_x, y, page.colour);
    bool laid_out = true;
    if (!rest.empty()) {
        indent(builder, page.font, rest, paragraph);
        const int capacity =
            line_capacity(globals.textColumns, slot.fontDesc.logfont.lfHeight, page.font, cell, rest, builder.used());
        const std::size_t limit = std::size_t(2 * (line < 2 ? capacity : 2 * capacity));
        laid_out = fill_line(builder, &slot, rest, limit, true, base);
    }
    page.colour = builder.colour();
    ++slot.lineCount;
    if (!ask_hook(message_hooks().voice_started) && settings.msg_auto_no_voice_to_skip)
        globals.pageAutoWaitMs = 1;
    else
        globals.pageAutoWaitMs += std::uint32_t(builder.shown() * settings.msg_auto_unit / 2);
    return laid_out;
}

void warn_text(std::string_view text)
{
    log_printf("%s", "");
    log_printf("%s:%s: warning. %.*s", "script", "_text", int(text.size()), text.data());
    run_hook(message_hooks().backlog_dump);
    log_printf("%s", "");
}

} // namespace

bool is_line_start_forbidden(std::string_view character)
{
    return in_two_byte_set(forbidden_line_starts(), character);
}

bool is_opening_character(std::string_view character)
{
    return in_two_byte_set(opening_characters(), character);
}

int converted_text_length(std::string_view text)
{
    std::string expanded = ExpandGlobalWords(text);
    int length = 0;
    for (std::size_t i = 0; i < expanded.size();) {
        if (const auto ruby = read_ruby_tag(expanded, i)) {
            length += int(ruby->base.size());
            i += ruby->length;
        } else {
            const std::size_t size = character_at(expanded, i).size();
            length += int(size);
            i += size;
        }
    }
    return length;
}

bool LayOutText(std::string_view text)
{
    const int window = current_window_index();
    message_slot_t& slot = message_slots()[window];
    message_globals_t& globals = message_globals();
    const message_hooks_t& hooks = message_hooks();
    const std::string expanded = ExpandGlobalWords(text);
    const bool recording = !ask_hook(hooks.backlog_open);
    const bool named = !slot.speakerName.empty() && slot.speakerName[0] != '*';
    if (recording)
        run_hook(hooks.backlog_add_line, named ? slot.speakerName : std::string(), expanded);
    save_snapshot().text += expanded;
    EnsureSlotFont();
    page_text_t page{window, slot.font, slot.textColor};
    if (recording)
        run_hook(hooks.backlog_set_font, slot.fontDesc);
    const std::uint32_t old_wait = slot.lineCount <= 0 ? settings.msg_auto_interval : globals.pageAutoWaitMs;
    run_hook(hooks.ensure_frame, window);
    if (!PrepareTextLayers(window)) {
        warn_text(text);
        return false;
    }
    bool laid_out = true;
    if (named) {
        laid_out = lay_out_name_line(page, slot);
        slot.speakerName = "*";
    }
    page.colour = settings.msg_already_color && ask_hook(hooks.page_read_before) ? already_read_colour : slot.textColor;
    std::string_view rest = expanded;
    bool paragraph = true;
    do {
        if (!lay_out_body_line(page, slot, rest, paragraph)) {
            laid_out = false;
            break;
        }
        paragraph = false;
    } while (!rest.empty());
    if (globals.pageAutoWaitMs > old_wait) {
        const std::uint32_t least = std::max<std::uint32_t>(200, settings.msg_auto_interval);
        globals.pageAutoWaitMs = old_wait + std::max(globals.pageAutoWaitMs - old_wait, least);
    }
    if (!laid_out)
        warn_text(text);
    return laid_out;
}

int DrawTextLines(std::string_view text, const screen_glyph_drawer_t& draw, const text_lines_t& where, D3DCOLOR& colour)
{
    const int cell = message_cell_size();
    const D3DCOLOR base = colour;
    std::string_view rest = text;
    int lines = 0;
    bool paragraph = true;
    do {
        line_builder_t line(draw, where.font, where.x, where.y + lines * where.lineStep, colour);
        if (where.indented && !rest.empty())
            indent(line, where.font, rest, paragraph);
        const int capacity = line_capacity(where.columns, where.fontHeight, where.font, cell, rest, line.used());
        const bool placed = fill_line(line, nullptr, rest, std::size_t(2 * capacity), where.indented, base);
        colour = line.colour();
        ++lines;
        paragraph = false;
        if (!placed)
            break;
    } while (!rest.empty());
    return lines;
}

bool FlushPendingTexts()
{
    message_slot_t& slot = current_slot();
    const std::vector<std::string> texts = std::move(slot.pendingTexts);
    slot.pendingTexts.clear();
    bool laid_out = true;
    for (const std::string& text : texts)
        laid_out = LayOutText(text) && laid_out;
    return laid_out;
}

} // namespace orvane::adv
