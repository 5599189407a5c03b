#pragma once
// A cursor image in the image category's folder beside the test program: two frames of
// frame_size pixels in a row, one row per cursor mode 0-3, each frame one colour.
#include "app/cursor/cursor_table.h"
#include "platform/fs/folders.h"

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvane::test {

inline constexpr int cursor_frame_size = 8;

// The colour of a frame: its row (cursor mode) in red, its column (frame number) in green.
inline std::uint32_t cursor_frame_colour(int row, int column)
{
    return 0xFF000000u | std::uint32_t(row * 0x40) << 16 | std::uint32_t(column * 0x80) << 8 | 0x20u;
}

// Two frames of 100 ms in modes 1-3, the hot spot of mode m at (m, 2).
inline app::cursor_entry_t two_frame_cursor_entry(const std::string& image)
{
    app::cursor_entry_t entry;
    entry.display_name = "test";
    entry.image_name = image;
    entry.width = entry.height = cursor_frame_size;
    for (int mode = 1; mode < 4; ++mode) {
        entry.animations[mode] = {2, 100};
        entry.hot_spots[mode] = {mode, 2};
    }
    return entry;
}

// Written on construction, removed on destruction.
class cursor_image_file {
public:
    cursor_image_file() : name_("cursor_test_" + std::to_string(getpid()))
    {
        const int width = 2 * cursor_frame_size, height = 4 * cursor_frame_size;
        std::vector<std::uint8_t> rgba(std::size_t(width * height * 4));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = cursor_frame_colour(y / cursor_frame_size, x / cursor_frame_size);
                std::uint8_t* p = &rgba[std::size_t((y * width + x) * 4)];
                p[0] = std::uint8_t(c >> 16), p[1] = std::uint8_t(c >> 8), p[2] = std::uint8_t(c), p[3] = 0xFF;
            }
        const auto folder = platform::fs::module_path().parent_path() / "bmp";
        std::filesystem::create_directories(folder);
        path_ = folder / (name_ + ".png");
        written_ = stbi_write_png(path_.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
    }
    ~cursor_image_file() { std::filesystem::remove(path_); }
    cursor_image_file(const cursor_image_file&) = delete;
    cursor_image_file& operator=(const cursor_image_file&) = delete;

    const std::string& name() const { return name_; }
    bool written() const { return written_; }

private:
    std::string name_;
    std::filesystem::path path_;
    bool written_ = false;
};

} // namespace orvane::test
