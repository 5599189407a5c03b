#include "platform/fs/native_path.h"
#include "platform/fs/temp_file.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::platform::fs;

namespace {

std::u16string wide(const std::filesystem::path& path)
{
    return platform::text::utf8_to_utf16(path.string());
}

} // namespace

TEST(NativePath, BackslashPathsFindFilesInAnyCase)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "Data" / "Map01.DAT", "x");
    test::write_file_bytes(folder / "Data" / "ソ表.txt", "y"); // 0x5C is the second byte of ソ in CP932
    auto base = wide(folder.path());
    struct Case {
        std::u16string path;
        std::filesystem::path expected;
    } cases[] = {
        {base + u"\\data\\map01.dat", folder / "Data" / "Map01.DAT"},
        {base + u"/DATA/MAP01.DAT", folder / "Data" / "Map01.DAT"},
        {base + u"\\Data\\Map01.DAT", folder / "Data" / "Map01.DAT"},
        {base + u"\\data\\ソ表.TXT", folder / "Data" / "ソ表.txt"},
        // What exists in no spelling keeps its own, below the parts that were found.
        {base + u"\\data\\new\\File.dat", folder / "Data" / "new" / "File.dat"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(native_path(c.path), c.expected) << platform::text::utf16_to_utf8(c.path);
}

TEST(NativePath, ExactSpellingWinsAndNewFilesAreSeen)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "save.dat", "a");
    test::write_file_bytes(folder / "SAVE.DAT", "b");
    auto base = wide(folder.path());
    EXPECT_EQ(native_path(base + u"\\SAVE.DAT"), folder / "SAVE.DAT");
    EXPECT_EQ(native_path(base + u"\\Save.dat"), folder / "SAVE.DAT"); // the smallest name
    EXPECT_EQ(native_path(base + u"\\other.DAT"), folder / "other.DAT");
    // The cached listing is read again once the folder changes.
    test::write_file_bytes(folder / "Other.dat", "c");
    EXPECT_EQ(native_path(base + u"\\other.DAT"), folder / "Other.dat");
}

TEST(TempFile, CreatesUniqueFilesAndReplacesInOneMove)
{
    test::temp_folder folder;
    auto first = create_temp_file(folder.path(), "MRL");
    auto second = create_temp_file(folder.path(), "MRL");
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    EXPECT_EQ(first.filename().string().substr(0, 3), "MRL");
    EXPECT_EQ(first.extension(), ".tmp");
    EXPECT_TRUE(create_temp_file(folder / "missing", "MRL").empty());

    test::write_file_bytes(first, "new");
    test::write_file_bytes(folder / "target", "old");
    EXPECT_TRUE(replace_file(first, folder / "target", true));
    EXPECT_EQ(test::read_file_bytes(folder / "target"), "new");
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(replace_file(first, folder / "target", false));
}
