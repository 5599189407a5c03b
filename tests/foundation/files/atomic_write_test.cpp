#include "foundation/files/atomic_write.h"
#include "foundation/files/cfile.h"
#include "foundation/pak_fixture.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

using namespace orvane;

namespace {

std::size_t files_in(const std::filesystem::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

file_writer writes(std::string text, int result = 1)
{
    return [text, result](_CFile& file) {
        file.Write(text.data(), std::uint32_t(text.size()));
        return result;
    };
}

class AtomicWrite : public testing::Test {
protected:
    test::temp_folder folder;
    std::filesystem::path target = folder / "save.dat";
    void SetUp() override { test::write_file_bytes(target, "old content"); }
};

} // namespace

TEST_F(AtomicWrite, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    for (bool flush : {false, true}) {
        std::string text = flush ? "flushed" : "new";
        EXPECT_TRUE(write_file_atomically(test::wide(target), writes(text), flush));
        EXPECT_EQ(test::read_file_bytes(target), text);
        EXPECT_EQ(files_in(folder.path()), 1u);
    }
}

TEST_F(AtomicWrite, FailingWriterKeepsTheOldContent)
{
    struct Case {
        const char* what;
        file_writer writer;
    } cases[] = {
        {"returns 0", writes("partial", 0)},
        {"throws", [](_CFile& file) -> int {
             file.Write("partial", 7);
             throw std::runtime_error("disk on fire");
         }},
        {"empty callback", file_writer()},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(write_file_atomically(test::wide(target), c.writer, true)) << c.what;
        EXPECT_EQ(test::read_file_bytes(target), "old content") << c.what;
        EXPECT_EQ(files_in(folder.path()), 1u) << c.what << ": temporary file left behind";
    }
}

TEST_F(AtomicWrite, BufferWriterWritesTheBlockOrEmptiesTheFile)
{
    EXPECT_TRUE(write_file_atomic(test::wide(target), "abc", 3, false));
    EXPECT_EQ(test::read_file_bytes(target), "abc");
    EXPECT_TRUE(write_file_atomic(test::wide(target), nullptr, 0, true));
    EXPECT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(test::read_file_bytes(target), "");
}

TEST_F(AtomicWrite, MissingFolderIsCreatedByTheDirectWrite)
{
    auto deep = folder / "save" / "slot" / "save007.dat";
    EXPECT_TRUE(write_file_atomic(test::wide(deep), "xyz", 3, true));
    EXPECT_EQ(test::read_file_bytes(deep), "xyz");
}

TEST_F(AtomicWrite, PathsAreMatchedWithoutRegardToCase)
{
    EXPECT_TRUE(write_file_atomic(test::wide(folder.path()) + u"\\SAVE.DAT", "upper", 5, false));
    EXPECT_EQ(test::read_file_bytes(target), "upper");
    EXPECT_EQ(files_in(folder.path()), 1u);
}

TEST_F(AtomicWrite, DirectWriteNeverTruncatesOnFailure)
{
    EXPECT_FALSE(write_file_direct(test::wide(target), writes("partial", 0), false));
    EXPECT_EQ(test::read_file_bytes(target), "old content");

    EXPECT_TRUE(write_file_direct(test::wide(target), writes("complete"), true));
    EXPECT_EQ(test::read_file_bytes(target), "complete");

    // A failed first write leaves no half-written new file either.
    auto fresh = folder / "new" / "file.dat";
    EXPECT_FALSE(write_file_direct(test::wide(fresh), writes("partial", 0), false));
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(AtomicWrite, WriterKilledMidWayLeavesTheOldFileIntact)
{
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child writes a large new content and stops half-way until it is killed.
        write_file_atomically(test::wide(target), [&](_CFile& file) {
            std::string chunk(1 << 20, 'n');
            file.Write(chunk.data(), std::uint32_t(chunk.size()));
            (void)!::write(ready[1], "w", 1);
            for (;;)
                pause();
            return 1;
        }, true);
        _exit(0);
    }
    char signal_byte = 0;
    ASSERT_EQ(::read(ready[0], &signal_byte, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(test::read_file_bytes(target), "old content");

    // The next writer is not disturbed by the dead one's temporary file.
    EXPECT_TRUE(write_file_atomic(test::wide(target), "next", 4, true));
    EXPECT_EQ(test::read_file_bytes(target), "next");
}
