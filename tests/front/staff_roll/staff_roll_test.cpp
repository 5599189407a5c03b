// The staff roll's layout and draw on fake fonts and pictures: item times of a section, a
// section that began before the roll, alignment letters, pictures that take no room, fixed
// pictures ended by name, damaged files and sheets without height, the end without a final gap,
// scrolling, fading, the lines no longer drawn, and the roll's clock with and without music.
#include "front/staff_roll/staff_roll.h"

#include "foundation/log/log.h"

#include "front/log_text.h"
#include "front/staff_roll/staff_roll_fakes.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using front::staff_record_t;

class StaffRoll : public testing::Test {
protected:
    void SetUp() override { log_start(); }

    front::CStaffRoll& lay_out(const std::vector<staff_record_t>& records, bool expect = true)
    {
        roll = std::make_unique<front::CStaffRoll>(media);
        EXPECT_EQ(roll->LayOut(staff_bytes(records)), expect);
        return *roll;
    }
    // The roll's clock moved on by `ms` of frame time, then drawn.
    bool draw_after(double ms, bool dark = true)
    {
        media.drawn.clear();
        roll->add_frame_time(ms);
        return roll->Draw(dark);
    }

    staff_fake_media_t media;
    std::unique_ptr<front::CStaffRoll> roll;
};

TEST_F(StaffRoll, ASectionScrollsAsOneSheetFromItsStartToItsEnd)
{
    const auto& r = lay_out({staff_record(0, 1000), staff_record(1, 10000), staff_record(10, 0, "Staff", 'C'),
                             staff_record(100, 40), staff_record(12, 0, "Name", 'L'), staff_record(101, 100)});
    const double H = 60 + 40 + 28 + 100;
    ASSERT_EQ(r.pending_lines.size(), 2u);
    EXPECT_DOUBLE_EQ(r.pending_lines[0].start, 1000);
    EXPECT_DOUBLE_EQ(r.pending_lines[0].end, 1000 + 10000 * 1440 / H);
    EXPECT_EQ(r.pending_lines[0].x, (1280 - 50) / 2);
    EXPECT_DOUBLE_EQ(r.pending_lines[1].start, 1000 + 10000 * 100 / H);
    EXPECT_DOUBLE_EQ(r.pending_lines[1].end, 1000 + 10000 * (100 + 1440) / H);
    EXPECT_EQ(r.pending_lines[1].font, 2);
    EXPECT_EQ(r.pending_lines[1].x, 10);
    EXPECT_DOUBLE_EQ(r.end_time(), 11000);
}

TEST_F(StaffRoll, ASectionThatBeganBeforeTheRollKeepsItsPlannedEnd)
{
    media.music = 5000; // the roll starts five seconds into the music
    const auto& r = lay_out({staff_record(0, 2000), staff_record(1, 10000), staff_record(10, 0, "a"),
                             staff_record(101, 0)});
    ASSERT_EQ(r.pending_lines.size(), 1u);
    EXPECT_DOUBLE_EQ(r.pending_lines[0].start, 0);
    EXPECT_DOUBLE_EQ(r.pending_lines[0].end, 7000.0 * 1440 / 60);
    EXPECT_DOUBLE_EQ(r.end_time(), 7000);
}

TEST_F(StaffRoll, FontsFollowTheViewScaleAndLettersPlaceTheLines)
{
    media.view_ = {1.5, 1080, 40, 0, 1240};
    const auto& r = lay_out({staff_record(0, 0), staff_record(1, 1000), staff_record(10, 0, "abcd", 'C'),
                             staff_record(10, 0, "abcd", 'L'), staff_record(10, 0, "abcd", 'R'),
                             staff_record(10, 0, "abcd", '?'), staff_record(101, 0)});
    const std::vector<std::pair<int, int>> fonts = {{90, 256}, {72, 256}, {42, 256}, {30, 128}, {24, 128}};
    EXPECT_EQ(media.font_requests, fonts);
    ASSERT_EQ(r.pending_lines.size(), 4u);
    const int expected_x[] = {(1200 - 40) / 2 + 40, 40 + 15, 1240 - 40 - 15, 40 + 15};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(r.pending_lines[i].x, expected_x[i]) << i;
    EXPECT_NE(log_text().find("font pos err(?)"), std::string::npos);
    EXPECT_DOUBLE_EQ(r.pending_lines[3].start, 1000.0 * 270 / 360);
}

TEST_F(StaffRoll, PicturesArePlacedByKindAndTakeNoRoom)
{
    media.view_ = {1.5, 1080, 40, 0, 1240};
    media.pictures["pic"] = {100, 50};
    std::vector<staff_record_t> records = {staff_record(0, 0), staff_record(1, 1000), staff_record(10, 0, "a")};
    for (int kind = 20; kind <= 25; ++kind)
        records.push_back(staff_record(kind, 300, "pic"));
    records.push_back(staff_record(20, 0, "gone"));
    records.push_back(staff_record(10, 0, "b"));
    records.push_back(staff_record(101, 0));
    const auto& r = lay_out(records);

    ASSERT_EQ(r.pending_pictures.size(), 6u);
    const int expected_x[] = {565, 55, 1075, 565, 40, 1090};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& picture = r.pending_pictures[i];
        EXPECT_EQ(picture.x, expected_x[i]) << i;
        EXPECT_DOUBLE_EQ(picture.start, 500) << i;
        if (i < 3) {
            EXPECT_DOUBLE_EQ(picture.end, 1000.0 * (90 + 2160) / 180) << i;
        } else {
            EXPECT_DOUBLE_EQ(picture.fade_in, 300) << i;
            EXPECT_EQ(picture.end, front::staff_never) << i;
        }
    }
    EXPECT_DOUBLE_EQ(r.pending_lines[1].start, 500); // where it would be without the pictures
    EXPECT_NE(log_text().find("staffroll visual load error(gone)"), std::string::npos);
}

TEST_F(StaffRoll, AFadeOutRecordEndsTheFirstFixedPictureOfItsPath)
{
    media.pictures = {{"logo", {100, 50}}, {"pic", {100, 50}}};
    const auto& r = lay_out({staff_record(0, 0), staff_record(1, 1200), staff_record(23, 300, "logo"),
                             staff_record(10, 0, "a"), staff_record(100, 60), staff_record(26, 400, "logo"),
                             staff_record(26, 999, "other"), staff_record(20, 0, "pic"), staff_record(26, 50, "pic"),
                             staff_record(101, 0)});
    ASSERT_EQ(r.pending_pictures.size(), 2u);
    EXPECT_DOUBLE_EQ(r.pending_pictures[0].end, 1200);
    EXPECT_DOUBLE_EQ(r.pending_pictures[0].fade_out, 400);
    // A scrolling picture is never ended by name.
    EXPECT_DOUBLE_EQ(r.pending_pictures[1].end, 1200.0 * (120 + 1440) / 120);
    EXPECT_DOUBLE_EQ(r.pending_pictures[1].fade_out, 0);
}

TEST_F(StaffRoll, UnknownTypesAndALaterFinalGapAreLoggedAndSkipped)
{
    const auto& r = lay_out({staff_record(0, 0), staff_record(1, 1000), staff_record(7, 0, "x"),
                             staff_record(10, 0, "a"), staff_record(101, 60), staff_record(101, 40),
                             staff_record(10, 0, "late")});
    const std::string log = log_text();
    EXPECT_NE(log.find("EndingData Error!"), std::string::npos);
    EXPECT_NE(log.find("font time error(160 - 120)"), std::string::npos);
    EXPECT_DOUBLE_EQ(r.end_time(), 1000);
    EXPECT_EQ(r.pending_lines.size(), 2u);
}

TEST_F(StaffRoll, FilesOfNoWholeRecordsAreRefusedWithTheirSize)
{
    for (const std::size_t size : {0u, 1u, 264u, 266u, 529u}) {
        log_start();
        front::CStaffRoll r(media);
        std::vector<std::uint8_t> bytes(size, 0x0A);
        EXPECT_FALSE(r.LayOut(bytes)) << size;
        EXPECT_NE(log_text().find("SSRData load error(size:" + std::to_string(size) + " 265)"), std::string::npos)
            << size;
    }
    lay_out({staff_record(10, 0, "a")});
    lay_out({staff_record(10, 0, "a"), staff_record(101, 0)});
}

TEST_F(StaffRoll, ASheetWithoutHeightIsRefused)
{
    media.pictures["pic"] = {100, 50};
    lay_out({staff_record(0, 0), staff_record(1, 1000), staff_record(20, 0, "pic")}, false);
    lay_out({staff_record(100, 50), staff_record(100, -50), staff_record(0, 0)}, false);
    media.missing_fonts = {0};
    lay_out({staff_record(10, 0, "a")}, false);
    EXPECT_EQ(media.live_pictures, 0);
}

TEST_F(StaffRoll, WithoutAFinalGapTheRollEndsWithItsLastItem)
{
    media.pictures["logo"] = {100, 50};
    const auto& r = lay_out({staff_record(0, 0), staff_record(1, 1000), staff_record(23, 0, "logo"),
                             staff_record(10, 0, "a"), staff_record(10, 0, "b")});
    EXPECT_DOUBLE_EQ(r.end_time(), 1000.0 * (60 + 1440) / 120);
}

TEST_F(StaffRoll, ATextFieldWithoutTerminatorIsReadWithinItsRecord)
{
    staff_record_t full = staff_record(10);
    std::memset(full.text, 'x', sizeof full.text);
    const auto& r = lay_out({full, staff_record(101, 0, "after")});
    ASSERT_EQ(r.pending_lines.size(), 1u);
    EXPECT_EQ(r.pending_lines[0].text, std::string(256, 'x'));
}

TEST_F(StaffRoll, LinesOfAMissingFontTakeNoRoomAndAreNotDrawn)
{
    media.missing_fonts = {1};
    lay_out({staff_record(0, 0), staff_record(1, 1440), staff_record(11, 0, "gone", 'R'), staff_record(10, 0, "a"),
             staff_record(100, 1380), staff_record(101, 0)});
    ASSERT_EQ(roll->pending_lines.size(), 2u);
    EXPECT_EQ(roll->pending_lines[0].x, 0);
    EXPECT_DOUBLE_EQ(roll->pending_lines[1].start, 0);
    draw_after(360);
    ASSERT_EQ(media.drawn.size(), 2u);
    EXPECT_EQ(media.drawn[0].what, "a");
}

// A sheet of 1440 pixels passing in 1440 ms: a pixel a millisecond.
TEST_F(StaffRoll, LinesScrollWithAShadowAndStopBeingDrawnAboveTheTop)
{
    lay_out(one_line_sheet());
    EXPECT_FALSE(draw_after(0));
    ASSERT_EQ(media.drawn.size(), 2u);
    EXPECT_FLOAT_EQ(media.drawn[0].y, 721);
    EXPECT_FLOAT_EQ(media.drawn[1].y, 720);

    draw_after(360.5, false);
    ASSERT_EQ(media.drawn.size(), 2u);
    EXPECT_FLOAT_EQ(media.drawn[0].x, 11);
    EXPECT_FLOAT_EQ(media.drawn[0].y, 360);
    EXPECT_EQ(media.drawn[0].colour, 0xFF808080);
    EXPECT_FLOAT_EQ(media.drawn[1].x, 10);
    EXPECT_FLOAT_EQ(media.drawn[1].y, 359);
    EXPECT_EQ(media.drawn[1].colour, 0xFF000000);

    draw_after(459); // y = −99.5: still drawn
    EXPECT_EQ(media.drawn.size(), 2u);
    EXPECT_EQ(media.drawn[1].colour, 0xFFFFFFFF);
    draw_after(1.5); // above −100: kept but not drawn
    EXPECT_TRUE(media.drawn.empty());
    EXPECT_EQ(roll->active_lines.size(), 1u);

    EXPECT_TRUE(draw_after(1000)); // the clock stops at the end
    EXPECT_DOUBLE_EQ(roll->clock(), 1440);
    EXPECT_TRUE(roll->active_lines.empty());
}

TEST_F(StaffRoll, FixedPicturesFadeInAndOutInsetByAPixel)
{
    media.pictures["logo"] = {100, 50};
    lay_out({staff_record(0, 0), staff_record(1, 1000), staff_record(23, 400, "logo"), staff_record(10, 0, "a"),
             staff_record(100, 60), staff_record(26, 200, "logo"), staff_record(101, 0)});
    const auto picture_colour = [&] {
        for (const auto& drawn : media.drawn)
            if (drawn.what == "logo")
                return drawn.colour;
        return D3DCOLOR(0);
    };
    draw_after(100);
    EXPECT_EQ(picture_colour(), 0x3FFFFFFFu);
    const auto& drawn = media.drawn[0];
    EXPECT_EQ(std::vector<float>(drawn.dest, drawn.dest + 4), (std::vector<float>{591, 1, 689, 49}));
    EXPECT_EQ(std::vector<float>(drawn.source, drawn.source + 4), (std::vector<float>{1, 1, 99, 49}));
    draw_after(300);
    EXPECT_EQ(picture_colour(), 0xFFFFFFFFu);
    draw_after(550);
    EXPECT_EQ(picture_colour(), 0x3FFFFFFFu);
    draw_after(50);
    EXPECT_EQ(picture_colour(), 0u);
    EXPECT_EQ(media.live_pictures, 0); // released when it left the screen
}

TEST_F(StaffRoll, ScrollingPicturesMoveWithTheSheet)
{
    media.pictures["pic"] = {200, 100};
    lay_out({staff_record(0, 0), staff_record(1, 1440), staff_record(20, 0, "pic"), staff_record(10, 0, "a"),
             staff_record(100, 1380), staff_record(101, 0)});
    draw_after(720);
    ASSERT_FALSE(media.drawn.empty());
    EXPECT_EQ(media.drawn[0].what, "pic");
    EXPECT_EQ(std::vector<float>(media.drawn[0].dest, media.drawn[0].dest + 4),
              (std::vector<float>{540, 0, 740, 100}));
    EXPECT_EQ(media.drawn[0].colour, 0xFFFFFFFFu);
}

struct staff_clock_case_t {
    const char* name;
    std::uint32_t music_at_start;
    std::uint32_t music_step; // added a frame; 0 the clock stands
    bool reads_zero;          // paused or stopped: the clock reads 0
};

TEST_F(StaffRoll, NoMusicPausedMusicAndStreamingMusicScrollAlike)
{
    const staff_clock_case_t cases[] = {
        {"no music", 0, 0, true},
        {"paused music", 5000, 0, true},
        {"streaming music", 5000, 16, false},
        {"music started again", 90000, 0, false},
    };
    for (const auto& c : cases) {
        media.music = c.music_at_start;
        lay_out(one_line_sheet(std::int32_t(c.music_at_start)));
        if (c.reads_zero)
            media.music = 0;
        if (std::string(c.name) == "music started again")
            media.music = 100;
        for (int frame = 0; frame < 10; ++frame) {
            media.music += c.music_step;
            draw_after(16);
        }
        EXPECT_DOUBLE_EQ(roll->clock(), 160) << c.name;
        EXPECT_FALSE(roll->active_lines.empty()) << c.name;
    }
}

TEST_F(StaffRoll, FastForwardAddsToTheClock)
{
    lay_out(one_line_sheet());
    roll->add_offset(500);
    draw_after(16);
    EXPECT_DOUBLE_EQ(roll->clock(), 516);
}

} // namespace
} // namespace orvane::test
