#pragma once
// Units' character sprites beside the test program: "sprite\unit\ch<number>.spr" with one
// animation of each label over one small white picture, removed again when the object goes.
// Numbers must differ between files, since loaded sprite data is kept by path. Needs a device
// for the picture (the application object's null backend will do).
#include "d3d_app_fixture.h"
#include "foundation/files/path_table.h"
#include "sprite_file_builder.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace orvane::test {

class unit_sprite_files {
public:
    // `picture` names the picture beside the files; tests running at once use their own.
    explicit unit_sprite_files(std::string picture)
        : folder_(std::filesystem::path(program_folder()) / "sprite" / "unit"), picture_(std::move(picture))
    {
        std::filesystem::create_directories(folder_);
        const std::vector<std::uint8_t> png = solid_png(8, 8, 0xFFFFFFFF);
        write_file_bytes(folder_ / picture_, std::string(png.begin(), png.end()));
        written_.push_back(folder_ / picture_);
    }
    ~unit_sprite_files()
    {
        std::error_code ignored;
        for (const auto& file : written_)
            std::filesystem::remove(file, ignored);
    }
    unit_sprite_files(const unit_sprite_files&) = delete;
    unit_sprite_files& operator=(const unit_sprite_files&) = delete;

    void write(int number, const std::vector<std::string>& labels)
    {
        sprite_file_builder file;
        file.textures = {{picture_, 0}};
        file.cells.push_back({0, 1, 0, 0, 8, 8, -4, -8});
        for (const std::string& label : labels)
            file.animes.push_back({label, "s30p1"});
        char name[16];
        std::snprintf(name, sizeof name, "ch%03d.spr", number);
        written_.push_back(folder_ / name);
        write_file_bytes(written_.back(), file.bytes());
    }

private:
    std::filesystem::path folder_;
    std::string picture_;
    std::vector<std::filesystem::path> written_;
};

} // namespace orvane::test
