#include "datatool/commands.h"
#include "foundation/files/file_read.h"
#include "foundation/pak/pak_archive.h"
#include "foundation/pak/zf_block.h"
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
        {"print-layout", {"0011", "1", "0"}, 2, "usage: orvane-data print-layout"},
        {"print-layout", {std::string(32, 'g'), "1", "0"}, 2, "usage: orvane-data print-layout"},
        {"print-layout", {std::string(32, '0'), "1", "one"}, 2, "usage: orvane-data print-layout"},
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

TEST(DataTool, PrintLayoutLaysOutTheSampleRooms)
{
    std::vector<std::string_view> args{"00112233445566778899aabbccddeeff", "1001", "1"};
    std::ostringstream out, errors;
    ASSERT_EQ(tools::print_layout_command(args, out, errors), 0) << errors.str();
    // The last floor's plain room is 9 x 7, inside its rock margins.
    EXPECT_NE(out.str().find("cells: 13 x 12\n#############\n#############\n##.........##\n"), std::string::npos)
        << out.str();
}

TEST(DataTool, GoldenOfAScreenshotMatchesItAndNotAChangedOne)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "shot.image", "size 64 32\nfill 0 0 64 32 #000000\ndisc 16 16 8 #ffcc00\n");
    test::write_file_bytes(folder / "moved.image", "size 64 32\nfill 0 0 64 32 #000000\ndisc 48 16 8 #ffcc00\n");
    for (const char* name : {"shot", "moved"})
        ASSERT_EQ(run("write-image", {(folder / (std::string(name) + ".image")).string(),
                                      (folder / (std::string(name) + ".png")).string()}),
                  0);
    const auto golden = (folder / "shot.golden").string();
    std::string errors;
    ASSERT_EQ(run("write-golden", {(folder / "shot.png").string(), golden, "--cell", "8"}, &errors), 0) << errors;
    EXPECT_EQ(test::read_file_bytes(golden).substr(0, 13), "golden 8 4 8\n");
    EXPECT_EQ(run("compare-golden", {(folder / "shot.png").string(), golden, "--tolerance", "0"}, &errors), 0) << errors;
    EXPECT_EQ(run("compare-golden", {(folder / "moved.png").string(), golden}, &errors), 1);
    EXPECT_NE(errors.find("moved.png: 8 cells differ, the first at column 1, row 1"), std::string::npos) << errors;

    const struct {
        std::string_view command;
        std::vector<std::string> args;
        int status;
        std::string message;
    } faults[] = {
        {"write-golden", {"only.png"}, 2, "usage: write-golden"},
        {"write-golden", {"a.png", "b.txt", "--cell", "0"}, 2, "usage: write-golden"},
        {"compare-golden", {"a.png", "b.txt", "--tolerance", "256"}, 2, "usage: compare-golden"},
        {"write-golden", {golden, (folder / "x.golden").string()}, 1, "shot.golden: error: not a PNG image"},
        {"compare-golden", {(folder / "shot.png").string(), (folder / "shot.image").string()}, 1,
         "shot.image(1): error: expected \"golden"},
    };
    for (const auto& fault : faults) {
        EXPECT_EQ(run(fault.command, fault.args, &errors), fault.status) << fault.command;
        EXPECT_NE(errors.find(fault.message), std::string::npos) << errors;
    }
}
