#include "platform/registry/key_watch.h"
#include "platform/registry/registry.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

using namespace orvane;
using namespace orvane::platform::registry;

namespace {

constexpr const char* main_key = "Software\\MarlinnWorks\\lorvik_1_trial\\main";

class Registry : public testing::Test {
protected:
    void SetUp() override
    {
        set_root(folder.path());
        take_damage_reports(); // none of an earlier test's
    }
    void TearDown() override { set_root({}); }
    test::temp_folder folder;
    test::temp_folder other;
};

unsigned mode_of(const std::filesystem::path& path)
{
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 0777;
}

} // namespace

TEST_F(Registry, KeysMapToOneFilePerKeyBelowTheRoot)
{
    EXPECT_EQ(key_file(main_key), folder / "MarlinnWorks/lorvik_1_trial/main.reg");
    EXPECT_EQ(key_file("Software\\MarlinnWorks\\Common\\v1_font"), folder / "MarlinnWorks/Common/v1_font.reg");
    EXPECT_EQ(key_file("software\\MarlinnWorks\\lorvik_1_trial"), folder / "MarlinnWorks/lorvik_1_trial.reg");
    for (const char* bad : {"", "Software", "Hardware\\x", "Software\\..\\x", "Software\\a\\\\b",
                            "Software\\a/b", "Software\\a\\", "Software\\.\\x"})
        EXPECT_TRUE(key_file(bad).empty()) << bad;
    EXPECT_FALSE(set_value("Software\\..\\escape", "x", REG_DWORD, "1234"));
}

TEST_F(Registry, KeyNamesMatchTheKeysOnDiskWhateverTheirCase)
{
    const std::string five("\5\0\0\0", 4);
    ASSERT_TRUE(set_value(main_key, "Speed", REG_DWORD, five));
    const char* spellings[] = {"Software\\MarlinnWorks\\lorvik_1_trial\\Main",
                               "Software\\marlinnworks\\LORVIK_1_TRIAL\\MAIN"};
    for (const char* key : spellings) {
        EXPECT_EQ(key_file(key), key_file(main_key)) << key;
        const auto value = query_value(key, "speed");
        ASSERT_TRUE(value) << key;
        EXPECT_EQ(value->data, five);
    }
    // A write through another spelling lands in the same key instead of a second file.
    ASSERT_TRUE(set_value(spellings[0], "Other", REG_DWORD, five));
    EXPECT_TRUE(query_value(main_key, "other"));
    // A key that does not exist yet is made as written.
    EXPECT_EQ(key_file("Software\\MarlinnWorks\\lorvik_1_trial\\Voice"), folder / "MarlinnWorks/lorvik_1_trial/Voice.reg");
}

TEST_F(Registry, WrittenValuesAreReadBackAndPrivateToTheOwner)
{
    ASSERT_TRUE(set_value(main_key, "UserAccount", REG_BINARY, "secret account"));
    ASSERT_TRUE(set_value(main_key, "SafetyQuit", REG_DWORD, std::string("\x01\0\0\0", 4)));
    auto account = query_value(main_key, "useraccount");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->type, REG_BINARY);
    EXPECT_EQ(account->data, "secret account");
    EXPECT_EQ(query_value(main_key, "SafetyQuit")->data, std::string("\x01\0\0\0", 4));

    EXPECT_EQ(mode_of(key_file(main_key)), 0600u);
    EXPECT_EQ(mode_of(folder / "MarlinnWorks"), 0700u);
    // Nothing but the key itself is left behind by the write.
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "MarlinnWorks/lorvik_1_trial"))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1u);
}

TEST_F(Registry, ValuesAreKeptApartByKey)
{
    ASSERT_TRUE(set_value(main_key, "male", REG_DWORD, "\1\0\0\0"));
    EXPECT_FALSE(query_value("Software\\MarlinnWorks\\lorvik_1_trial\\voice", "male"));
    EXPECT_FALSE(query_value(main_key, "female"));
}

TEST_F(Registry, DeleteCountsMissingKeysAndValuesAsDone)
{
    EXPECT_TRUE(delete_value("Software\\MarlinnWorks\\nowhere", "x"));
    ASSERT_TRUE(set_value(main_key, "a", REG_DWORD, "\1\0\0\0"));
    ASSERT_TRUE(set_value(main_key, "b", REG_DWORD, "\2\0\0\0"));
    EXPECT_TRUE(delete_value(main_key, "missing"));
    EXPECT_TRUE(delete_value(main_key, "A"));
    EXPECT_FALSE(query_value(main_key, "a"));
    EXPECT_TRUE(query_value(main_key, "b"));
}

TEST_F(Registry, ADamagedFileLosesOnlyItsDamagedLines)
{
    test::write_file_bytes(key_file(main_key), "\"Good\"=dword:00000005\n\x01\x02garbage\n");
    EXPECT_EQ(query_value(main_key, "Good")->data, std::string("\5\0\0\0", 4));
    ASSERT_TRUE(set_value(main_key, "New", REG_DWORD, "\6\0\0\0"));
    EXPECT_TRUE(query_value(main_key, "Good"));
    EXPECT_TRUE(query_value(main_key, "New"));
}

TEST_F(Registry, ADamagedFileIsReportedOnceAndKeptBesideItBeforeItIsRewritten)
{
    const std::string damaged = "\"Good\"=dword:00000005\n\x01\x02garbage\n\"Lost\"=dword:zz\n";
    const auto file = key_file(main_key);
    test::write_file_bytes(file, damaged);
    for (int read = 0; read < 3; ++read)
        EXPECT_TRUE(query_value(main_key, "Good"));
    auto reports = take_damage_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].file, file);
    EXPECT_EQ(reports[0].lines, (std::vector<std::size_t>{2, 3}));
    auto copy = file;
    copy += ".damaged";
    EXPECT_EQ(reports[0].copy, copy);
    EXPECT_EQ(test::read_file_bytes(copy), damaged);
    EXPECT_EQ(mode_of(copy), 0600u);

    ASSERT_TRUE(set_value(main_key, "New", REG_DWORD, "\6\0\0\0"));
    EXPECT_TRUE(take_damage_reports().empty()) << "the same damage is reported once";
    EXPECT_EQ(test::read_file_bytes(copy), damaged);

    // Other damage later: a second copy, the first one kept.
    test::write_file_bytes(file, "broken\n");
    EXPECT_FALSE(query_value(main_key, "New"));
    reports = take_damage_reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].copy.filename(), "main.reg.damaged.1");
    EXPECT_EQ(test::read_file_bytes(copy), damaged);
}

TEST_F(Registry, StrayTemporariesOfCutWritesAreRemovedAndNothingElse)
{
    ASSERT_TRUE(set_value(main_key, "Kept", REG_DWORD, "\1\0\0\0"));
    const auto folder_of_key = key_file(main_key).parent_path();
    for (const char* name : {".main.reg.a1B2c3", ".custom.reg.XyZ789"})
        test::write_file_bytes(folder_of_key / name, "cut off");
    for (const char* name : {"main.reg.damaged", ".hidden", "notes.txt"})
        test::write_file_bytes(folder_of_key / name, "not ours to remove");
    remove_stray_temporaries(main_key);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_of_key))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".hidden", "main.reg", "main.reg.damaged", "notes.txt"}));
    EXPECT_TRUE(query_value(main_key, "Kept"));
}

TEST_F(Registry, AKeyThatCannotBeWrittenFailsAndKeepsTheOtherKeys)
{
    ASSERT_TRUE(set_value("Software\\MarlinnWorks\\Common\\v1_font", "Kept", REG_DWORD, "\1\0\0\0"));
    // A plain file where the product's folder belongs: even root cannot create the key there.
    test::write_file_bytes(folder / "MarlinnWorks/lorvik_1_trial", "in the way");
    EXPECT_FALSE(set_value(main_key, "SafetyQuit", REG_DWORD, "\1\0\0\0"));
    EXPECT_FALSE(query_value(main_key, "SafetyQuit"));
    EXPECT_TRUE(query_value("Software\\MarlinnWorks\\Common\\v1_font", "Kept"));
}

TEST_F(Registry, AKeyWatchSeesEveryChangeAndNoRead)
{
    key_watch_t watch;
    EXPECT_TRUE(watch.changed()); // never noted
    ASSERT_TRUE(set_value(main_key, "Kept", REG_DWORD, "\1\0\0\0"));
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a write of the key", [] { ASSERT_TRUE(set_value(main_key, "a", REG_DWORD, "\1\0\0\0")); }},
        {"a write of another key", [] { ASSERT_TRUE(set_value("Software\\MarlinnWorks\\Common\\x", "a", REG_DWORD, "\1\0\0\0")); }},
        {"a deletion", [] { ASSERT_TRUE(delete_value(main_key, "a")); }},
        {"a new root", [this] { set_root(folder.path()); }},
        {"a write by another program",
         [] {
             std::fflush(nullptr);
             pid_t child = fork();
             ASSERT_GE(child, 0);
             if (child == 0)
                 _exit(set_value(main_key, "b", REG_DWORD, "\2\0\0\0") ? 0 : 1);
             int status = 0;
             ASSERT_EQ(waitpid(child, &status, 0), child);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
         }},
        {"the file edited in place", [] { test::write_file_bytes(key_file(main_key), "\"c\"=dword:00000003\r\n"); }},
    };
    for (const auto& c : cases) {
        watch.note(main_key);
        EXPECT_FALSE(watch.changed()) << c.what;
        query_value(main_key, "Kept");
        EXPECT_FALSE(watch.changed()) << c.what << ": a read";
        c.change();
        EXPECT_TRUE(watch.changed()) << c.what;
    }
    watch.clear();
    EXPECT_TRUE(watch.changed());
}

TEST_F(Registry, AKeptKeyIsReadAgainAfterEveryChangeWhoeverMadeIt)
{
    auto dword = [](char value) { return std::string{value, 0, 0, 0}; };
    auto stored = [](const char* name) {
        const auto value = query_value(main_key, name);
        return value ? value->data : std::string("absent");
    };
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"a write of the key", [&] { ASSERT_TRUE(set_value(main_key, "a", REG_DWORD, dword(1))); }, "a", dword(1)},
        {"a deletion", [] { ASSERT_TRUE(delete_value(main_key, "a")); }, "a", "absent"},
        {"a write by another program",
         [&] {
             std::fflush(nullptr);
             pid_t child = fork();
             ASSERT_GE(child, 0);
             if (child == 0)
                 _exit(set_value(main_key, "b", REG_DWORD, dword(2)) ? 0 : 1);
             int status = 0;
             ASSERT_EQ(waitpid(child, &status, 0), child);
             ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
         },
         "b", dword(2)},
        {"the file edited in place", [] { test::write_file_bytes(key_file(main_key), "\"c\"=dword:00000003\r\n"); },
         "c", dword(3)},
        {"the file removed", [] { std::filesystem::remove(key_file(main_key)); }, "c", "absent"},
        {"a new root", [this] {
             test::write_file_bytes(other.path() / "MarlinnWorks/lorvik_1_trial/main.reg", "\"d\"=dword:00000004\r\n");
             set_root(other.path());
         },
         "d", dword(4)},
    };
    ASSERT_TRUE(set_value(main_key, "Kept", REG_DWORD, dword(9)));
    for (const auto& c : cases) {
        stored(c.name); // kept
        c.change();
        EXPECT_EQ(stored(c.name), c.expected) << c.what;
        std::uint32_t size = 0;
        char bytes[4] = {};
        EXPECT_EQ(read_value(main_key, c.name, bytes, sizeof bytes, size), c.expected != "absent") << c.what;
        EXPECT_EQ(c.expected != "absent" ? std::string(bytes, size) : std::string("absent"), c.expected) << c.what;
    }
    char small[2] = {'x', 'y'};
    std::uint32_t size = 7;
    EXPECT_FALSE(read_value(main_key, "d", small, sizeof small, size)) << "larger than the room given";
    EXPECT_EQ(std::string(small, 2), "xy");
}
