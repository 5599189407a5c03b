#include "front/staff_roll/staff_roll.h"

#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvane::front {

namespace {

constexpr int staff_data_category = 5; // "data\<name>.dat"

struct staff_font_size_t {
    int size; // pixels at scale 1
    unsigned glyph_texture;
};
constexpr staff_font_size_t staff_font_sizes[staff_font_count] = {{60, 256}, {48, 256}, {28, 256}, {20, 128}, {16, 128}};

constexpr D3DCOLOR shadow_colour = 0xFF808080;

// value × scale in single precision, as the sheet's gaps are measured.
double scaled(std::int32_t value, double scale)
{
    return double(float(value) * float(scale));
}

// A whole number for a log line, whatever the double holds.
int log_int(double value)
{
    if (!(value == value))
        return 0;
    return int(std::clamp(value, double(INT32_MIN), double(INT32_MAX)));
}

bool is_text(std::int32_t type) { return type >= staff_text_first && type <= staff_text_last; }
bool is_fixed(int kind) { return kind >= staff_fixed_centre && kind <= staff_fixed_right; }

std::vector<staff_record_t> records_of(std::span<const std::uint8_t> bytes)
{
    std::vector<staff_record_t> records(bytes.size() / sizeof(staff_record_t));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(staff_record_t));
    return records;
}

// Moves the heads of `pending` whose start has come, then drops the heads of `active` whose end
// has come: items enter and leave in list order.
template <class Item>
void move_heads(std::deque<Item>& pending, std::deque<Item>& active, double c)
{
    while (!pending.empty() && pending.front().start <= c) {
        active.push_back(std::move(pending.front()));
        pending.pop_front();
    }
    while (!active.empty() && active.front().end <= c)
        active.pop_front();
}

// The item's top edge: RH at its start, −RH at its end.
double scrolled_y(double c, double start, double end, int render_height)
{
    return (c - end) / (start - end) * 2 * render_height - render_height;
}

} // namespace

CStaffRoll::CStaffRoll(staff_roll_media_t& media) : media_(media), view_(media.view())
{
    start_position_ = last_music_ = media_.music_clock();
    for (int i = 0; i < staff_font_count; ++i) {
        const int height = int(float(view_.scale) * float(staff_font_sizes[i].size));
        fonts_[std::size_t(i)] = media_.make_font(i, height, staff_font_sizes[i].glyph_texture);
        if (fonts_[std::size_t(i)])
            line_heights_[std::size_t(i)] = fonts_[std::size_t(i)]->line_height();
    }
}

bool CStaffRoll::Load(const char* name)
{
    std::uint32_t size = 0;
    file_bytes bytes;
    if (name)
        if (const char* path = resolve_resource_path(data_path_table, staff_data_category, name))
            bytes = read_whole_file_a(path, &size);
    if (!bytes)
        size = 0;
    return LayOut({reinterpret_cast<const std::uint8_t*>(bytes.get()), size});
}

bool CStaffRoll::LayOut(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() % sizeof(staff_record_t) != 0) {
        log_printf("SSRData load error(size:%lu %lu)", static_cast<unsigned long>(bytes.size()),
                   static_cast<unsigned long>(sizeof(staff_record_t)));
        return false;
    }
    const std::vector<staff_record_t> records = records_of(bytes);
    double sheet_height = 0;
    for (const staff_record_t& record : records) {
        if (is_text(record.type))
            sheet_height += line_heights_[std::size_t(record.type - staff_text_first)];
        else if (record.type == staff_gap || record.type == staff_final_gap)
            sheet_height += scaled(record.value, view_.scale);
        if (record.type == staff_final_gap)
            break;
    }
    // Every time is a share of the sheet's height: a sheet without one has no times.
    if (sheet_height == 0 || !std::isfinite(sheet_height))
        return false;
    lay_out_records(records, sheet_height);
    return true;
}

void CStaffRoll::lay_out_records(std::span<const staff_record_t> records, double sheet_height)
{
    const double H = sheet_height;
    const double RH = view_.render_height;
    const int margin = int(float(view_.scale) * 10.0f);
    double t0 = 0, dur = 0, y = 0;
    for (const staff_record_t& record : records) {
        const std::string_view text = staff_record_text(record);
        const std::int32_t type = record.type;
        if (type == staff_section_start) {
            t0 = double(record.value) - double(start_position_);
        } else if (type == staff_section_duration) {
            dur = record.value;
            // A section that began before the roll keeps its planned end.
            if (t0 < 0) {
                dur += t0;
                t0 = 0;
            }
        } else if (is_text(type)) {
            staff_line_t line;
            line.font = type - staff_text_first;
            line.start = t0 + dur * y / H;
            line.end = t0 + dur * (y + 2 * RH) / H;
            line.text = text;
            y += line_heights_[std::size_t(line.font)];
            if (staff_font_t* font = fonts_[std::size_t(line.font)].get()) {
                const int width = font->text_width(text);
                switch (record.alignment) {
                case 'C': line.x = ((view_.right - view_.left) - width) / 2 + view_.left; break;
                case 'R': line.x = view_.right - width - margin; break;
                case 'L': line.x = view_.left + margin; break;
                default:
                    log_printf("font pos err(%c)", record.alignment);
                    line.x = view_.left + margin;
                }
            }
            pending_lines.push_back(std::move(line));
        } else if (type >= staff_scroll_centre && type <= staff_fixed_right) {
            staff_picture_item_t picture;
            picture.image = media_.load_picture(text);
            if (!picture.image) {
                log_printf("staffroll visual load error(%s)", std::string(text).c_str());
                continue;
            }
            const int scaled_width = int(float(picture.image->width()) * float(view_.scale));
            picture.kind = type;
            switch (type) {
            case staff_scroll_centre:
            case staff_fixed_centre: picture.x = ((view_.right - scaled_width) - view_.left) / 2 + view_.left; break;
            case staff_scroll_left: picture.x = view_.left + margin; break;
            case staff_fixed_left: picture.x = view_.left; break;
            case staff_scroll_right: picture.x = view_.right - scaled_width - margin; break;
            default: picture.x = view_.right - scaled_width; break;
            }
            picture.start = t0 + dur * y / H;
            if (is_fixed(type))
                picture.fade_in = record.value;
            else
                picture.end = t0 + dur * (y + 2 * RH) / H;
            pending_pictures.push_back(std::move(picture));
        } else if (type == staff_fixed_fade_out) {
            const std::string path = media_.picture_path(text);
            const auto named = std::find_if(pending_pictures.begin(), pending_pictures.end(), [&](const auto& picture) {
                return is_fixed(picture.kind) && picture.image->path() == path;
            });
            if (named != pending_pictures.end()) {
                named->end = t0 + dur * y / H;
                named->fade_out = record.value;
            }
        } else if (type == staff_gap) {
            y += scaled(record.value, view_.scale);
        } else if (type == staff_final_gap) {
            y += scaled(record.value, view_.scale);
            if (y == H)
                end_time_ = t0 + dur * y / H;
            else
                log_printf("font time error(%d - %d)", log_int(y), log_int(H));
        } else {
            log_printf("EndingData Error!");
        }
    }
    if (end_time_ != staff_never)
        return;
    // Without its final gap the roll still ends: when its last item has gone by.
    double last = t0 + dur;
    bool any = false;
    auto take = [&](double end) {
        if (end != staff_never) {
            last = any ? std::max(last, end) : end;
            any = true;
        }
    };
    for (const staff_line_t& line : pending_lines)
        take(line.end);
    for (const staff_picture_item_t& picture : pending_pictures)
        take(picture.end);
    end_time_ = last;
}

double CStaffRoll::advance_clock()
{
    const std::uint32_t music = media_.music_clock();
    // The music's own progress while it streams; the frame time while it stands, is paused or
    // starts again (a clock that reads 0 has no difference to take).
    if (music != 0 && last_music_ != 0 && music > last_music_)
        elapsed_ms_ += double(music - last_music_);
    else
        elapsed_ms_ += frame_ms_;
    last_music_ = music;
    frame_ms_ = 0;
    return std::min(elapsed_ms_ + offset_, end_time_);
}

bool CStaffRoll::Draw(bool dark_background)
{
    const double c = clock_ = advance_clock();
    move_heads(pending_pictures, active_pictures, c);
    draw_pictures(c);
    move_heads(pending_lines, active_lines, c);
    draw_lines(c, dark_background);
    return c >= end_time_;
}

void CStaffRoll::draw_pictures(double c)
{
    const double RH = view_.render_height;
    const float s = float(view_.scale);
    for (staff_picture_item_t& picture : active_pictures) {
        const float w = float(picture.image->width()), h = float(picture.image->height());
        if (!is_fixed(picture.kind)) {
            const double y = scrolled_y(c, picture.start, picture.end, view_.render_height);
            if (!std::isfinite(y) || y > RH)
                continue;
            const float dest[4] = {float(picture.x), float(y), float(picture.x) + w * s, float(y) + h * s};
            picture.image->draw(dest, {0, 0, w, h}, 0xFFFFFFFF);
            continue;
        }
        double alpha = 255;
        if (picture.fade_in > c - picture.start)
            alpha = 255 * (c - picture.start) / picture.fade_in;
        else if (picture.fade_out > picture.end - c)
            alpha = 255 * (picture.end - c) / picture.fade_out;
        alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 255.0) : 0.0;
        // Inset by a pixel and a texel, so the picture's edge never bleeds.
        const float left = float(picture.x), top = float(view_.top);
        const float dest[4] = {left + 1, top + 1, left + w * s - 1, top + h * s - 1};
        picture.image->draw(dest, {1, 1, w - 1, h - 1}, D3DCOLOR(alpha) << 24 | 0xFFFFFF);
    }
}

void CStaffRoll::draw_lines(double c, bool dark_background)
{
    const double RH = view_.render_height;
    const double highest = -100 * view_.scale;
    for (const staff_line_t& line : active_lines) {
        staff_font_t* font = fonts_[std::size_t(line.font)].get();
        if (!font)
            continue;
        const double y = scrolled_y(c, line.start, line.end, view_.render_height);
        if (!(y >= highest) || y > RH)
            continue;
        const float top = float(std::trunc(y));
        font->draw(float(line.x + 1), top + 1, line.text, shadow_colour);
        font->draw(float(line.x), top, line.text, dark_background ? 0xFFFFFFFF : 0xFF000000);
    }
}

} // namespace orvane::front
