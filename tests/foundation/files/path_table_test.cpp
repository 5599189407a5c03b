#include "foundation/files/file_find.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/files/write_folder.h"
#include "foundation/pak_fixture.h"
#include "platform/fs/folders.h"
#include "platform/fs/temp_file.h"

#include <unistd.h>

using namespace orvane;
using namespace orvane::test;

namespace {

std::string narrow_folder()
{
    return platform::text::utf16_to_cp932(program_folder());
}

std::u16string write_base()
{
    return wide(write_folder()) + u"/";
}

} // namespace

TEST(PathTable, DataCategoriesFormatTheirPatterns)
{
    const std::string base = narrow_folder();
    struct Case {
        int category;
        path_arg arg;
        std::string expected;
    } cases[] = {
        {0, "*.pak", "*.pak"},
        {1, 3, "game03.pak"},
        {2, 7, "music\\bgm07a.wav"},
        {5, "items", "data\\items.dat"},
        {5, "items.txt", "data\\items.txt"}, // a name with its own extension keeps it
        {4, "readme", "doc\\readme"},        // no extension in the row
        {17, "hero", "model\\hero.model3.json"},
        {23, "cave", "mesh\\map\\caveway.x"},
        {14, u"wide", "shader\\wide.fx"}, // wide text into a narrow path
    };
    for (const auto& c : cases) {
        const char* path = resolve_resource_path_v(data_path_table, c.category, {c.arg});
        ASSERT_NE(path, nullptr) << c.category;
        EXPECT_EQ(path, base + c.expected) << c.category;
    }
}

TEST(PathTable, DataNamesThatAreFullPathsStayAsTheyAre)
{
    EXPECT_EQ(resolve_data_name(21, "/tmp/field.x"), "/tmp/field.x");
    EXPECT_EQ(resolve_data_name(21, "\\share\\field.x"), "\\share\\field.x");
    EXPECT_EQ(resolve_data_name(21, "map\\cave"), narrow_folder() + "mesh\\map\\cave.x");
    EXPECT_EQ(resolve_data_name(-5, "cave"), "");
}

TEST(PathTable, WriteCategoriesStartInTheirFolders)
{
    EXPECT_EQ(std::u16string(resolve_write_path(write_path_table, 1, 7)), write_base() + u"save\\save007.dat");
    EXPECT_EQ(std::u16string(resolve_write_path(write_path_table, 0, "lorvik_1.log")), write_base() + u"lorvik_1.log");
    EXPECT_EQ(std::u16string(resolve_write_path(write_path_table, 2, 12)),
              wide(platform::fs::documents_folder()) + u"/save\\save012.dat");

    char16_t buffer[path_buffer_size];
    auto temp = wide(platform::fs::temp_folder()) + u"/lorvik_1\\";
    EXPECT_EQ(std::u16string(temp_file_path(buffer, "shot")), temp + u"shot.tmp");
    EXPECT_EQ(std::u16string(temp_file_path(buffer, "shot.png")), temp + u"shot.png");
}

TEST(PathTable, MissingCategoryLogsAWarningAndGivesNull)
{
    log_start();
    char buffer[path_buffer_size] = "previous";
    EXPECT_EQ(resolve_resource_path_into(buffer, data_path_table, 29, "x"), nullptr);
    EXPECT_EQ(resolve_write_path(write_path_table, -1), nullptr);
    EXPECT_EQ(read_file_bytes(log_file_path()).rfind("Warning: File not found. \"previous\"\r\n", 0), 0u);
}

TEST(PathTable, FifthResolutionOnAThreadReusesTheFirstBuffer)
{
    const char* first = resolve_resource_path(data_path_table, 5, "a");
    const char* others[3];
    for (auto& other : others)
        other = resolve_resource_path(data_path_table, 5, "b");
    EXPECT_EQ(std::string(first), narrow_folder() + "data\\a.dat");
    const char* fifth = resolve_resource_path(data_path_table, 5, "c");
    EXPECT_EQ(fifth, first);
    EXPECT_EQ(std::string(first), narrow_folder() + "data\\c.dat");
}

TEST(PathFormat, FollowsTheWsprintfSyntax)
{
    struct Case {
        std::u16string_view pattern;
        std::vector<path_arg> args;
        std::u16string_view expected;
    } cases[] = {
        {u"%s\\%s", {"a", u"b"}, u"a\\b"},
        {u"%03d|%-4d|%4d|%x|%X|%u", {7, 5, -12, 255, 255, -1}, u"007|5   | -12|ff|FF|4294967295"},
        {u"%-3s|%5s|%c%%", {"ab", "cd", 'z'}, u"ab |   cd|z%"},
        {u"%ld %hd", {40, 2}, u"40 2"},
        {u"%s and %s", {"one"}, u"one and "}, // a missing argument formats nothing
        {u"%d", {"text"}, u""},                // so does one of the wrong kind
    };
    for (const auto& c : cases) {
        std::u16string out;
        format_path_pattern(out, c.pattern, c.args, 1024);
        EXPECT_EQ(out, c.expected) << platform::text::utf16_to_utf8(c.pattern);
    }
    std::string cut;
    format_path_pattern(cut, "%s", std::vector<path_arg>{std::string(3000, 'a')}, 1024);
    EXPECT_EQ(cut.size(), 1024u);
}

namespace {
using FileLayer = PakTest;
}

TEST_F(FileLayer, FallbackRowsLookOnDiskAndInArchives)
{
    pak_writer writer;
    writer.add_file("sound\\only_wav.wav", bytes_of("wav"));
    writer.add_file("sound\\both.ogg", bytes_of("ogg"));
    writer.add_file("sound\\both.wav", bytes_of("wav"));
    ASSERT_TRUE(mount_now(write_pak("a.pak", writer.finish())));
    const std::string base = narrow_folder();
    EXPECT_EQ(resolve_resource_path(data_path_table, 9, "only_wav"), base + "sound\\only_wav.wav");
    EXPECT_EQ(resolve_resource_path(data_path_table, 9, "both"), base + "sound\\both.ogg");
    EXPECT_EQ(resolve_resource_path(data_path_table, 9, "nowhere"), base + "sound\\nowhere.wav");
    EXPECT_EQ(resolve_resource_path(data_path_table, 11, "nowhere"), base + "voice\\nowhere.wav");
}

TEST_F(FileLayer, LooseFileWinsOverTheArchiveAndCaseDoesNotMatter)
{
    // A loose file needs to lie below the program folder; a folder of this run's own keeps
    // parallel test runs apart.
    auto loose_folder = "loose" + std::to_string(getpid());
    auto loose_root = platform::fs::module_path().parent_path() / loose_folder;
    struct cleanup {
        std::filesystem::path path;
        ~cleanup() { std::filesystem::remove_all(path); }
    } remove_later{loose_root};
    write_file_bytes(loose_root / "Data" / "Map01.dat", "loose copy");

    pak_writer writer;
    writer.add_file(loose_folder + "\\data\\map01.dat", bytes_of("archive copy"));
    writer.add_file(loose_folder + "\\data\\only_in_archive.dat", bytes_of("archived"));
    ASSERT_TRUE(mount_now(write_pak("a.pak", writer.finish())));

    auto relative = platform::text::utf8_to_utf16(loose_folder);
    std::uint32_t size = 0;
    for (std::u16string path : {relative + u"\\data\\map01.dat", program_folder() + relative + u"\\DATA\\MAP01.DAT"}) {
        bool in_archive = true;
        EXPECT_TRUE(find_first_file_any(path, nullptr, &in_archive));
        EXPECT_FALSE(in_archive);
        auto bytes = read_whole_file(path, &size);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(std::string(bytes.get(), size), "loose copy");
    }
    auto archived = read_whole_file_a(loose_folder + "\\data\\ONLY_IN_ARCHIVE.DAT", &size);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(std::string(archived.get(), size), "archived");
}

TEST_F(FileLayer, WholeFileReadsHonourTheLimitAndEndInZeros)
{
    std::string hundred(100, 'h');
    write_file_bytes(folder / "hundred.txt", hundred);
    pak_writer writer;
    writer.add_file("hundred.txt", bytes_of(hundred));
    ASSERT_TRUE(mount_now(write_pak("a.pak", writer.finish())));

    for (std::u16string path : {wide(folder / "hundred.txt"), std::u16string(u"HUNDRED.TXT")}) {
        std::uint32_t size = 0;
        auto bytes = read_whole_file(path, &size, 10);
        ASSERT_NE(bytes, nullptr);
        EXPECT_EQ(size, 10u);
        EXPECT_EQ(std::string(bytes.get(), 14), std::string(10, 'h') + std::string(4, '\0'));
        bytes = read_whole_file(path, &size);
        EXPECT_EQ(size, 100u);
    }
}

TEST_F(FileLayer, MissingFileIsLoggedAndLeavesTheSizeAlone)
{
    std::uint32_t size = 1234;
    EXPECT_EQ(read_whole_file(u"no\\such.file", &size), nullptr);
    EXPECT_EQ(size, 1234u);
    EXPECT_EQ(log_text(), "File not found. \"no\\such.file\"\r\n");
}
