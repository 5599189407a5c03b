#pragma once
#include "data/saves/save_store.h"
#include "foundation/files/write_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orvane::test {

// Each test starts with an empty save folder and an empty header table.
class save_folder_test : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::remove_all(save_folder());
        data::slot_header_table().fill(data::slot_header_t{});
        data::refresh_quick_save_state();
    }
    void TearDown() override { std::filesystem::remove_all(save_folder()); }

    static std::filesystem::path save_folder() { return write_folder() / "save"; }
    static std::filesystem::path slot_file(int number, const char* extension = ".dat")
    {
        char name[32];
        std::snprintf(name, sizeof name, "save%03d%s", number, extension);
        return save_folder() / name;
    }

    // A save with a title and one record section that tells saves apart.
    static data::save_image_t sample_save(const std::string& title, const std::string& content)
    {
        data::save_image_t image;
        image.header.title = title;
        image.header.time_stamp = 133'000'000'000'000'000ull;
        image.header.label = "top";
        image.sections.push_back({data::record_section_tag, {content.begin(), content.end()}});
        return image;
    }

    static std::string record_of(int number)
    {
        data::save_image_t image;
        data::save_read_t status;
        if (!data::read_save_file(number, image, status))
            return status.missing ? "<missing>" : "<damaged>";
        const data::save_section_t* record = image.find(data::record_section_tag);
        return record ? std::string(record->bytes.begin(), record->bytes.end()) : "<no record>";
    }
};

} // namespace orvane::test
