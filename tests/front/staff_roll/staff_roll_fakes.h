#pragma once
// Fonts and pictures for the staff roll that record what is drawn: a font's line height is its
// pixel height and a text is 10 pixels a byte wide; a music clock the test sets.
#include "front/staff_roll/staff_roll.h"
#include "platform/fs/folders.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {

struct staff_draw_t {
    std::string what; // the text, or the picture's name
    float x = 0, y = 0;
    D3DCOLOR colour = 0;
    float dest[4] = {};
    float source[4] = {};
};

class staff_fake_media_t : public front::staff_roll_media_t {
public:
    class font_t : public front::staff_font_t {
    public:
        font_t(staff_fake_media_t& media, int height) : media_(media), height_(height) {}
        double line_height() const override { return height_; }
        int text_width(std::string_view text) override { return 10 * int(text.size()); }
        void draw(float x, float y, std::string_view text, D3DCOLOR colour) override
        {
            media_.drawn.push_back({std::string(text), x, y, colour, {}, {}});
        }

    private:
        staff_fake_media_t& media_;
        int height_;
    };

    class picture_t : public front::staff_picture_t {
    public:
        picture_t(staff_fake_media_t& media, std::string name, int width, int height)
            : media_(media), name_(std::move(name)), path_("bmp\\" + name_), width_(width), height_(height)
        {
            ++media_.live_pictures;
        }
        ~picture_t() override { --media_.live_pictures; }
        int width() const override { return width_; }
        int height() const override { return height_; }
        const std::string& path() const override { return path_; }
        void draw(const float (&dest)[4], const float (&source)[4], D3DCOLOR colour) override
        {
            staff_draw_t drawn{name_, dest[0], dest[1], colour, {}, {}};
            std::memcpy(drawn.dest, dest, sizeof dest);
            std::memcpy(drawn.source, source, sizeof source);
            media_.drawn.push_back(drawn);
        }

    private:
        staff_fake_media_t& media_;
        std::string name_, path_;
        int width_, height_;
    };

    front::staff_view_t view() override { return view_; }
    std::unique_ptr<front::staff_font_t> make_font(int index, int height, unsigned glyph_texture) override
    {
        font_requests.push_back({height, int(glyph_texture)});
        if (missing_fonts.count(index))
            return nullptr;
        return std::make_unique<font_t>(*this, height);
    }
    std::unique_ptr<front::staff_picture_t> load_picture(std::string_view name) override
    {
        const auto found = pictures.find(std::string(name));
        if (found == pictures.end())
            return nullptr;
        return std::make_unique<picture_t>(*this, found->first, found->second.first, found->second.second);
    }
    std::string picture_path(std::string_view name) override { return "bmp\\" + std::string(name); }
    std::uint32_t music_clock() override { return music; }

    front::staff_view_t view_;
    std::set<int> missing_fonts;
    std::map<std::string, std::pair<int, int>> pictures; // name: width, height
    std::uint32_t music = 0;
    std::vector<std::pair<int, int>> font_requests; // height, glyph texture
    std::vector<staff_draw_t> drawn;
    int live_pictures = 0;
};

inline front::staff_record_t staff_record(std::int32_t type, std::int32_t value = 0, const char* text = "",
                                          char alignment = 'C')
{
    front::staff_record_t record{};
    record.type = type;
    record.value = value;
    record.alignment = alignment;
    std::strncpy(record.text, text, sizeof record.text);
    return record;
}

inline std::vector<std::uint8_t> staff_bytes(const std::vector<front::staff_record_t>& records)
{
    std::vector<std::uint8_t> bytes(records.size() * sizeof(front::staff_record_t));
    std::memcpy(bytes.data(), records.data(), bytes.size());
    return bytes;
}

// A data file "data\<name>.dat" beside the test program while it lives.
class staff_data_file_t {
public:
    staff_data_file_t(const char* name, const std::vector<front::staff_record_t>& records)
        : path_(platform::fs::module_path().parent_path() / "data" / (std::string(name) + ".dat"))
    {
        const auto bytes = staff_bytes(records);
        std::filesystem::create_directories(path_.parent_path());
        std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    ~staff_data_file_t() { std::filesystem::remove(path_); }
    staff_data_file_t(const staff_data_file_t&) = delete;
    staff_data_file_t& operator=(const staff_data_file_t&) = delete;

private:
    std::filesystem::path path_;
};

// A sheet of 1440 pixels passing in 1440 ms from the music time `start`: a pixel a millisecond.
inline std::vector<front::staff_record_t> one_line_sheet(std::int32_t start = 0)
{
    return {staff_record(0, start), staff_record(1, 1440), staff_record(10, 0, "a", 'L'), staff_record(100, 1380),
            staff_record(101, 0)};
}

} // namespace orvane::test
