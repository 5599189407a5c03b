#pragma once
// One laid-out staff-roll data file: text lines and pictures, each living on the roll's clock
// from its start to its end while it moves up the screen (or fades in place), and the fonts
// they are drawn in.
#include "front/staff_roll/staff_roll_media.h"
#include "front/staff_roll/staff_roll_records.h"

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace orvane::front {

inline constexpr double staff_never = std::numeric_limits<double>::max();

struct staff_line_t {
    double start = 0, end = 0; // ms on the roll's clock
    int font = 0;
    int x = 0;
    std::string text;
};

struct staff_picture_item_t {
    double start = 0, end = staff_never;
    double fade_in = 0, fade_out = 0;
    int kind = 0; // the record type, 20-25
    int x = 0;
    std::unique_ptr<staff_picture_t> image;
};

class CStaffRoll {
public:
    // The fonts of the view's scale; the clock starts at the music clock now.
    explicit CStaffRoll(staff_roll_media_t& media);

    // Lays out the data file (category 5); false, with a log line, when it cannot be read or
    // holds no whole records, or when its sheet has no height.
    bool Load(const char* name);
    bool LayOut(std::span<const std::uint8_t> bytes);

    // Frame time that passes on the roll's clock while the music clock stands still.
    void add_frame_time(double ms) { frame_ms_ += ms; }
    // Moves the roll's clock on by `ms` (fast-forward).
    void add_offset(double ms) { offset_ += ms; }
    // Moves items on and off the screen and draws them; true once the clock reached the end.
    bool Draw(bool dark_background);

    double end_time() const { return end_time_; }
    // The clock the last draw used.
    double clock() const { return clock_; }

    std::deque<staff_line_t> pending_lines, active_lines;
    std::deque<staff_picture_item_t> pending_pictures, active_pictures;

private:
    double advance_clock();
    void lay_out_records(std::span<const staff_record_t> records, double sheet_height);
    void draw_pictures(double c);
    void draw_lines(double c, bool dark_background);

    staff_roll_media_t& media_;
    staff_view_t view_;
    std::array<std::unique_ptr<staff_font_t>, staff_font_count> fonts_;
    std::array<double, staff_font_count> line_heights_{};
    double end_time_ = staff_never;
    double offset_ = 0;
    double frame_ms_ = 0;
    double elapsed_ms_ = 0; // the roll's own clock, without the offset
    std::uint32_t start_position_ = 0;
    std::uint32_t last_music_ = 0;
    double clock_ = 0;
};

} // namespace orvane::front
