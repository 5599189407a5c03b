#include "datatool/commands.h"
#include "foundation/file_read.h"
#include "foundation/pak_archive.h"
#include "foundation/zf_block.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using namespace orvane;

namespace {

int run(std::string_view name, std::vector<std::string> args, std::string* errors_out = nullptr)
{
    std::vector<std::string_view> views(args.begin(), args.end());
    std::ostringstream out, errors;
    for (const auto& command : tools::commands())
        if (command.name == name) {
            int status = command.run(views, out, errors);
            if (errors_out)
                *errors_out = errors.str();
            return status;
        }
    return -1;
}

std::u16string wide(const std::filesystem::path& path)
{
    return platform::text::utf8_to_utf16(path.string());
}

std::string read(std::u16string_view path)
{
    std::uint32_t size = 0;
    auto bytes = read_whole_file(path, &size);
    return bytes ? std::string(bytes.get(), size) : "<missing>";
}

} // namespace

TEST(DataTool, PackedFolderMountsWithEveryFile)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "src" / "Data" / "Items.dat", "items");
    test::write_file_bytes(folder / "src" / "script" / "top.lua", "print('top')");
    test::write_file_bytes(folder / "src" / "ソ表.txt", "kana and kanji");
    std::filesystem::create_directories(folder / "src" / "empty");
    for (const char* level : {"0", "9"}) {
        auto archive = folder / (std::string("game") + level + ".pak");
        ASSERT_EQ(run("pack", {(folder / "src").string(), archive.string(), "--level", level}), 0);
        unmount_pak_archives();
        ASSERT_TRUE(open_pak_archive(wide(archive), nullptr));
        EXPECT_EQ(read(u"data\\items.dat"), "items");
        EXPECT_EQ(read(u"SCRIPT\\TOP.LUA"), "print('top')");
        EXPECT_EQ(read(u"ソ表.TXT"), "kana and kanji");
        pak_find_record record;
        EXPECT_TRUE(pak_find_first(record, u"empty"));
    }
    unmount_pak_archives();
}

TEST(DataTool, ZfBlockRoundTrips)
{
    test::temp_folder folder;
    std::string text(10000, 'z');
    test::write_file_bytes(folder / "in.txt", text);
    ASSERT_EQ(run("zf", {(folder / "in.txt").string(), (folder / "out.zf").string(), "--level", "6"}), 0);
    auto block = test::read_file_bytes(folder / "out.zf");
    std::uint32_t size = 0;
    auto data = zf_decompress(block.data(), block.size(), &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), text);
}

TEST(DataTool, BadArgumentsAndInputsAreReported)
{
    test::temp_folder folder;
    std::string errors;
    struct Case {
        std::string_view command;
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {"pack", {}, 2, "usage: pack"},
        {"pack", {"a", "b", "--level", "12"}, 2, "usage: pack"},
        {"pack", {(folder / "none").string(), (folder / "x.pak").string()}, 1, "error: not a folder"},
        {"zf", {(folder / "none").string(), (folder / "x.zf").string()}, 1, "error: cannot be opened"},
        {"zf", {"only one"}, 2, "usage: zf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.command, c.args, &errors), c.status) << c.command;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
    }
    test::write_file_bytes(folder / "src" / "a:b.txt", "colon");
    EXPECT_EQ(run("pack", {(folder / "src").string(), (folder / "x.pak").string()}, &errors), 1);
    EXPECT_NE(errors.find("invalid archive entry name"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "x.pak"));
}
