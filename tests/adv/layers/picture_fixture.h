#pragma once
// The scenario's picture commands on the null device: the picture port installed, every layer
// and collected command gone after each test, and PNG pictures written into the data folder
// beside the test program under names of the test's own (tests run in parallel processes).
#include "adv/layers/effect_commands.h"
#include "adv/layers/scenario_layers.h"
#include "adv/layers/scenario_picture_port.h"
#include "platform/fs/folders.h"
#include "script/picture_port.h"
#include "support/temp_folder.h"

#include "adv/message_fixture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace orvane::test {

class picture_test : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_picture_port();
    }
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        adv::last_layer_name().clear();
        adv::pending_commands().clear();
        adv::sprite_layer_counter() = 0;
        script::ports::picture.uninstall();
        std::error_code ignored;
        for (const std::filesystem::path& file : written_)
            std::filesystem::remove(file, ignored);
        message_window_test::TearDown();
    }

    static script::picture_port& pictures() { return script::ports::picture.get(); }

    // Six letters, different for every test, for the names of its pictures.
    static std::string tag()
    {
        std::uint32_t hash = 2166136261u;
        for (const char c : std::string(testing::UnitTest::GetInstance()->current_test_info()->name()))
            hash = (hash ^ std::uint8_t(c)) * 16777619u;
        std::string letters;
        for (int i = 0; i < 6; ++i, hash /= 26)
            letters += char('a' + hash % 26);
        return letters;
    }

    // A PNG picture of one colour (ARGB).
    static std::string png(int width, int height, std::uint32_t argb)
    {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < width * height; ++i)
            rgba.insert(rgba.end(), {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                                     std::uint8_t(argb >> 24)});
        std::string file;
        const auto append = [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), std::size_t(size));
        };
        EXPECT_TRUE(stbi_write_png_to_func(append, &file, width, height, 4, rgba.data(), width * 4));
        return file;
    }

    // "bmp\<path>.png" in the data folder, e.g. "stand\s_abc".
    void write_picture(const std::string& path, const std::string& bytes)
    {
        std::string relative = "bmp/" + path + ".png";
        std::replace(relative.begin(), relative.end(), '\\', '/');
        const std::filesystem::path file = platform::fs::module_path().parent_path() / relative;
        std::filesystem::create_directories(file.parent_path());
        write_file_bytes(file, bytes);
        written_.push_back(file);
    }
    void write_picture(const std::string& path, int width, int height, std::uint32_t argb = 0xFFFFFFFF)
    {
        write_picture(path, png(width, height, argb));
    }

    static std::vector<std::string> layer_names()
    {
        std::vector<std::string> out;
        for (const adv::layer_entry_t& entry : adv::layer_list())
            out.push_back(entry.name);
        return out;
    }

private:
    std::vector<std::filesystem::path> written_;
};

} // namespace orvane::test
