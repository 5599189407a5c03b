// Every settings text of the sample game, as the data tool stores it, reads without an error
// line: field settings texts ("_env.txt") and material texts beside the meshes.
#include "datatool/conversions.h"
#include "scene/field/field_extend.h"
#include "scene/field/xfile_extend.h"
#include "settings_text_kit.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string stored_form(const fs::path& source)
{
    const std::string text = test::read_file_bytes(source);
    const tools::conversion_t* conversion = tools::conversion_for(source);
    if (!conversion)
        return text;
    const std::vector<std::uint8_t> made = conversion->make(text, source);
    return std::string(made.begin(), made.end());
}

TEST(SampleSettingsTexts, ReadWithoutErrorLines)
{
    int field_texts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORVANE_SAMPLE_DATA)) {
        const fs::path& path = entry.path();
        const std::string folder = path.parent_path().generic_string();
        if (path.extension() != ".txt" || folder.find("/mesh") == std::string::npos)
            continue;
        SCOPED_TRACE(path.string());
        const std::string stored = stored_form(path);
        EXPECT_NE(stored.find("\r\n"), std::string::npos) << "stored with Windows line ends";
        if (path.filename().string().ends_with("_env.txt")) {
            core::SFieldSetting setting;
            test::capturing_t<scene::CFieldExtend> loader(setting);
            EXPECT_TRUE(loader.parse(stored));
            EXPECT_TRUE(loader.lines.empty()) << loader.lines.front();
            ++field_texts;
        } else {
            test::capturing_t<scene::CXFileExtend> loader;
            EXPECT_TRUE(loader.parse(stored));
            EXPECT_TRUE(loader.lines.empty()) << loader.lines.front();
            EXPECT_FALSE(loader.blocks.empty());
        }
    }
    EXPECT_GE(field_texts, 1) << "the dungeon floor's settings";
}

} // namespace
} // namespace orvane
