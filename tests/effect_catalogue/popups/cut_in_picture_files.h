#pragma once
// Cut-in pictures in the image folder beside the test program. A picture is written under a
// temporary name and renamed into place, so that tests running in parallel processes never read a
// half-written one; the files stay for the next run (the same bytes every time).
#include "platform/fs/folders.h"

#include <stb_image_write.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace orvane::test {

inline std::filesystem::path cut_in_picture_folder()
{
    return platform::fs::module_path().parent_path() / "bmp" / "effect";
}

inline std::filesystem::path cut_in_part_path(const std::filesystem::path& path)
{
    return path.string() + "." + std::to_string(getpid());
}

// bmp/effect/<name>.png beside the test program, each pixel the ARGB colour given for it.
inline void write_cut_in_picture(const std::string& name, int width, int height,
                                 const std::function<std::uint32_t(int x, int y)>& argb_at)
{
    std::filesystem::create_directories(cut_in_picture_folder());
    std::vector<std::uint8_t> rgba(std::size_t(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = argb_at(x, y);
            std::uint8_t* p = &rgba[std::size_t((y * width + x) * 4)];
            p[0] = std::uint8_t(argb >> 16), p[1] = std::uint8_t(argb >> 8), p[2] = std::uint8_t(argb);
            p[3] = std::uint8_t(argb >> 24);
        }
    const std::filesystem::path path = cut_in_picture_folder() / (name + ".png");
    stbi_write_png(cut_in_part_path(path).c_str(), width, height, 4, rgba.data(), width * 4);
    std::filesystem::rename(cut_in_part_path(path), path);
}

} // namespace orvane::test
