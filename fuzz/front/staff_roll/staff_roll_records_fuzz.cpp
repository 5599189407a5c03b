// The staff roll's data file: any bytes are laid out or refused without reading past a record;
// a roll that was laid out has an end it reaches, and drawing it on the way stays on the records'
// texts.
#include "front/staff_roll/staff_roll.h"

#include <cstdlib>
#include <map>

namespace {

using namespace orvane::front;

class fuzz_font_t : public staff_font_t {
public:
    explicit fuzz_font_t(int height) : height_(height) {}
    double line_height() const override { return height_; }
    int text_width(std::string_view text) override { return 9 * int(text.size()); }
    void draw(float, float, std::string_view text, D3DCOLOR) override
    {
        if (text.size() > sizeof(staff_record_t::text))
            std::abort();
    }

private:
    int height_;
};

class fuzz_picture_t : public staff_picture_t {
public:
    explicit fuzz_picture_t(std::string_view name) : path_("bmp\\" + std::string(name)) {}
    int width() const override { return 320; }
    int height() const override { return 90; }
    const std::string& path() const override { return path_; }
    void draw(const float (&)[4], const float (&)[4], D3DCOLOR) override {}

private:
    std::string path_;
};

// Pictures whose names start with 'p' exist; font 4 cannot be made.
class fuzz_media_t : public staff_roll_media_t {
public:
    staff_view_t view() override { return {1.5, 1080, 0, 0, 1920}; }
    std::unique_ptr<staff_font_t> make_font(int index, int height, unsigned) override
    {
        return index == 4 ? nullptr : std::make_unique<fuzz_font_t>(height);
    }
    std::unique_ptr<staff_picture_t> load_picture(std::string_view name) override
    {
        return !name.empty() && name[0] == 'p' ? std::make_unique<fuzz_picture_t>(name) : nullptr;
    }
    std::string picture_path(std::string_view name) override { return "bmp\\" + std::string(name); }
    std::uint32_t music_clock() override { return 0; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz_media_t media;
    CStaffRoll roll(media);
    if (!roll.LayOut({data, size}))
        return 0;
    const double end = roll.end_time();
    if (!(end < staff_never))
        std::abort();
    // A few frames on the way, then the end itself.
    for (int frame = 0; frame < 8; ++frame) {
        roll.add_frame_time(250);
        roll.Draw(true);
    }
    roll.add_offset(end > 0 ? end : 0);
    if (!roll.Draw(false))
        std::abort();
    return 0;
}
