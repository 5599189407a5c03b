#include "foundation/files/cfile.h"
#include "foundation/files/file_read.h"
#include "foundation/files/path_table.h"
#include "foundation/pak/little_endian.h"
#include "foundation/pak_fixture.h"

using namespace orvane;
using namespace orvane::test;

namespace {

class PakArchive : public PakTest {
protected:
    std::vector<std::uint8_t> sample()
    {
        pak_writer writer;
        writer.add_file("data\\Map01.dat", bytes_of("map one"), 6);
        writer.add_file("data\\stored.bin", bytes_of("stored bytes"), 0);
        writer.add_file("readme", bytes_of("no dot"), 6);
        writer.add_file("empty.txt", bytes_of(""), 6);
        writer.add_folder("data\\empty");
        return writer.finish();
    }

    std::string read(std::u16string_view path, std::uint32_t capacity = 1024)
    {
        std::string buffer(capacity, '\0');
        std::uint32_t size = 0;
        if (!read_pak_entry(path, buffer.data(), capacity, &size))
            return "<failed>";
        return buffer.substr(0, size);
    }

    // One entry "e" of `size` bytes packed as the given stream, read into `capacity` bytes.
    struct stream_case {
        const char* what;
        std::vector<std::uint8_t> stream;
        std::uint64_t size;
        std::uint32_t capacity;
        std::string expected;
    };

    void expect_reads(const std::vector<stream_case>& cases)
    {
        for (const auto& c : cases) {
            pak_record record;
            record.size = c.size;
            record.packed_size = c.stream.size();
            record.attributes = FILE_ATTRIBUTE_NORMAL;
            unmount_pak_archives();
            ASSERT_TRUE(mount_now(write_pak("a.pak", assemble_pak(record_bytes(record, "e"), 1, c.stream)))) << c.what;
            EXPECT_EQ(read(u"e", c.capacity), c.expected) << c.what;
        }
    }

    static std::vector<std::uint8_t> cut(std::vector<std::uint8_t> stream, std::size_t count)
    {
        stream.resize(stream.size() - count);
        return stream;
    }
};

} // namespace

TEST_F(PakArchive, NoArchiveMountsNothing)
{
    EXPECT_FALSE(mount_pak_archives(wide(folder / "*.pak")));
    EXPECT_TRUE(pak_archive_events().empty());
    pak_find_record record;
    EXPECT_FALSE(pak_find_first(record, u"data\\map01.dat"));
}

TEST_F(PakArchive, EmptyFileOrEmptyDirectoryMountsAsAnArchiveWithNoEntries)
{
    const std::pair<const char*, std::vector<std::uint8_t>> cases[] = {
        {"empty file", {}},
        {"archive of no entries", pak_writer().finish()},
    };
    for (const auto& [what, bytes] : cases) {
        unmount_pak_archives();
        write_pak("a.pak", bytes);
        EXPECT_TRUE(mount_pak_archives(wide(folder / "*.pak"))) << what;
        auto events = pak_archive_events();
        ASSERT_EQ(events.size(), 1u) << what;
        EXPECT_TRUE(events[0]->wait(5000)) << what;
        pak_find_record record;
        EXPECT_FALSE(pak_find_first(record, u"anything")) << what;
        EXPECT_FALSE(pak_find_first(record, u"*")) << what;
    }
}

TEST_F(PakArchive, MountingWaitsOnEveryArchiveEventThenFindsItsNames)
{
    for (int i = 0; i < 4; ++i) {
        pak_writer writer;
        writer.add_file("part" + std::to_string(i) + "\\file.txt", bytes_of("archive " + std::to_string(i)), 6);
        write_pak("game0" + std::to_string(i) + ".pak", writer.finish());
    }
    EXPECT_TRUE(mount_pak_archives(wide(folder / "*.PAK")));
    auto events = pak_archive_events();
    ASSERT_EQ(events.size(), 4u);
    for (const auto& event : events)
        EXPECT_TRUE(event->wait(5000));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(read(u"part" + std::u16string(1, char16_t('0' + i)) + u"\\FILE.TXT"), "archive " + std::to_string(i));
}

TEST_F(PakArchive, BadArchiveEndsTheMountingButItsEventIsSet)
{
    pak_writer first, third;
    first.add_file("one.txt", bytes_of("1"));
    third.add_file("three.txt", bytes_of("3"));
    auto second = sample();
    store_le<std::uint16_t>(second.data() + 10, 1); // version 1
    write_pak("a.pak", first.finish());
    write_pak("b.pak", second);
    write_pak("c.pak", third.finish());

    EXPECT_FALSE(mount_pak_archives(wide(folder / "*.pak")));
    auto events = pak_archive_events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0]->wait(5000));
    EXPECT_TRUE(events[1]->is_set());
    pak_find_record record;
    EXPECT_TRUE(pak_find_first(record, u"one.txt"));
    EXPECT_FALSE(pak_find_first(record, u"readme"));
    EXPECT_FALSE(pak_find_first(record, u"three.txt"));
    EXPECT_NE(log_text().find("b.pak: error: unsupported archive version\r\n"), std::string::npos) << log_text();
}

TEST_F(PakArchive, LookupIgnoresCaseAndTheProgramFolder)
{
    ASSERT_TRUE(mount_now(write_pak("a.pak", sample())));
    pak_find_record record;
    for (const std::u16string& path : std::vector<std::u16string>{u"DATA\\MAP01.DAT", u"data\\map01.dat", program_folder() + u"Data\\Map01.Dat"}) {
        ASSERT_TRUE(pak_find_first(record, path)) << platform::text::utf16_to_utf8(path);
        EXPECT_EQ(record.name, u"MAP01.DAT");
        EXPECT_EQ(record.size, 7u);
        EXPECT_EQ(record.attributes, FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_FALSE(pak_find_first(record, u"data/map01.dat"));
    EXPECT_FALSE(pak_find_first(record, u"data\\map02.dat"));
    EXPECT_FALSE(pak_find_first(record, u"nothing\\map01.dat"));
    ASSERT_TRUE(pak_find_first(record, u"data\\empty"));
    EXPECT_EQ(record.attributes, FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(PakArchive, WildcardsMatchTheLastComponent)
{
    ASSERT_TRUE(mount_now(write_pak("a.pak", sample())));
    pak_find_record record;
    ASSERT_TRUE(pak_find_first(record, u"data\\m*.d?t"));
    EXPECT_EQ(record.name, u"MAP01.DAT");
    ASSERT_TRUE(pak_find_first(record, u"read*.*"));
    EXPECT_EQ(record.name, u"README");
    EXPECT_FALSE(pak_find_first(record, u"*.png"));
    EXPECT_FALSE(pak_find_first(record, u"data\\*.dat\\x"));
}

TEST_F(PakArchive, NewerFileWinsAClashAndATieKeepsTheFirst)
{
    auto archive = [](std::string text, std::uint64_t time) {
        pak_writer writer;
        writer.add_file("shared\\file.txt", bytes_of(text), 6, time);
        writer.add_file("shared\\" + text + ".txt", bytes_of(text), 6, time);
        return writer.finish();
    };
    struct Case {
        std::uint64_t first_time, second_time;
        const char* winner;
    } cases[] = {{100, 200, "second"}, {200, 100, "first"}, {150, 150, "first"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mount_now(write_pak("1.pak", archive("first", c.first_time))));
        ASSERT_TRUE(mount_now(write_pak("2.pak", archive("second", c.second_time))));
        EXPECT_EQ(read(u"shared\\file.txt"), c.winner);
        // Both archives' other names are merged into the one folder.
        EXPECT_EQ(read(u"shared\\first.txt"), "first");
        EXPECT_EQ(read(u"shared\\second.txt"), "second");
        unmount_pak_archives();
    }
}

TEST_F(PakArchive, EntryReadsDeliverWhatIsAsked)
{
    ASSERT_TRUE(mount_now(write_pak("a.pak", sample())));
    EXPECT_EQ(read(u"data\\map01.dat"), "map one");
    EXPECT_EQ(read(u"data\\stored.bin"), "stored bytes");
    EXPECT_EQ(read(u"data\\stored.bin", 6), "stored");
    EXPECT_EQ(read(u"empty.txt"), "");
    std::uint32_t size = 0;
    EXPECT_TRUE(read_pak_entry(u"readme", nullptr, 0, &size));
    EXPECT_EQ(size, 6u);
    EXPECT_FALSE(read_pak_entry(u"data\\empty", nullptr, 0, &size));
    EXPECT_FALSE(read_pak_entry(u"missing", nullptr, 0, &size));
}

TEST_F(PakArchive, EmptyEntryStoredWithoutAStreamReadsAsNoBytes)
{
    pak_record record;
    record.attributes = FILE_ATTRIBUTE_NORMAL;
    ASSERT_TRUE(mount_now(write_pak("a.pak", assemble_pak(record_bytes(record, "empty.txt"), 1, {}))));
    std::uint32_t size = 99;
    char byte = 'x';
    EXPECT_TRUE(read_pak_entry(u"empty.txt", &byte, 1, &size));
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(log_text(), "");
}

TEST_F(PakArchive, LargeEntriesCrossTheReadChunks)
{
    std::string big;
    for (int i = 0; big.size() < 300000; ++i)
        big += std::to_string(i * 7919) + ",";
    pak_writer writer;
    writer.add_file("big.csv", bytes_of(big), 0);
    writer.add_file("big.deflated", bytes_of(big), 9);
    ASSERT_TRUE(mount_now(write_pak("a.pak", writer.finish())));
    EXPECT_EQ(read(u"big.csv", std::uint32_t(big.size())), big);
    EXPECT_EQ(read(u"big.deflated", std::uint32_t(big.size())), big);
    EXPECT_EQ(read(u"big.deflated", 70000), big.substr(0, 70000));
}

TEST_F(PakArchive, EntryThatDoesNotInflateIsAFailureNotAPartialBuffer)
{
    std::string text(1000, 'x');
    pak_writer writer;
    writer.add_file("good.txt", bytes_of("fine"), 6);
    writer.add_file("bad.txt", bytes_of(text), 0);
    auto bytes = writer.finish();
    // The stored entry's bytes are the data area's last ones: damage its block header.
    bytes[bytes.size() - text.size() - 5] = 0x07;
    auto path = write_pak("a.pak", bytes);
    ASSERT_TRUE(mount_now(path));
    EXPECT_EQ(read(u"good.txt"), "fine");
    EXPECT_EQ(read(u"bad.txt", 2000), "<failed>");
    EXPECT_EQ(read_whole_file(u"bad.txt"), nullptr);
    EXPECT_NE(log_text().find("error: entry \"bad.txt\" does not inflate to its size"), std::string::npos);
}

// Stored blocks are read straight into the buffer; the verdict is what inflating the stream gives.
TEST_F(PakArchive, StoredBlockStreamsReadAsInflatingReadsThem)
{
    auto block = [](bool last, std::string_view bytes, std::uint16_t complement_flip = 0) {
        auto length = std::uint16_t(bytes.size());
        auto complement = std::uint16_t(~length ^ complement_flip);
        std::vector<std::uint8_t> out{std::uint8_t(last ? 1 : 0), std::uint8_t(length), std::uint8_t(length >> 8),
                                      std::uint8_t(complement), std::uint8_t(complement >> 8)};
        out.insert(out.end(), bytes.begin(), bytes.end());
        return out;
    };
    auto join = [](std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    expect_reads({
        {"two blocks", join(block(false, "abc"), block(true, "def")), 6, 1024, "abcdef"},
        {"part read across blocks", join(block(false, "abc"), block(true, "def")), 6, 4, "abcd"},
        {"part read ending with a block", join(block(false, "abc"), block(true, "def")), 6, 3, "abc"},
        {"empty last block", join(block(false, "abc"), block(true, "")), 3, 1024, "abc"},
        {"length and complement disagree", block(true, "abc", 0x0100), 3, 1024, "<failed>"},
        {"stream ends before the size", block(true, "abc"), 6, 1024, "<failed>"},
        {"more bytes than the size", block(true, "abcdef"), 4, 1024, "<failed>"},
        {"part read of an entry with more bytes", block(true, "abcdef"), 4, 2, "ab"},
        {"cut off after a block", block(false, "abc"), 3, 1024, "<failed>"},
        {"cut off inside a block", cut(block(true, "abcdef"), 2), 6, 1024, "<failed>"},
        {"stored then fixed blocks", join(block(false, "abc"), deflate_raw(bytes_of("def"), 6)), 6, 1024, "abcdef"},
        {"stored then an empty fixed block", join(block(false, "abc"), {0x03, 0x00}), 3, 1024, "abc"},
    });
}

TEST_F(PakArchive, DamagedArchivesAreRefusedWithOneLogLine)
{
    const std::vector<std::uint8_t> data(100, 0);
    auto file = [](std::uint64_t offset, std::uint64_t size, std::uint64_t packed, std::string name) {
        pak_record record;
        record.offset = offset;
        record.size = size;
        record.packed_size = packed;
        record.attributes = FILE_ATTRIBUTE_NORMAL;
        return record_bytes(record, name);
    };
    auto folder_record = [](std::uint64_t count, std::string name) {
        pak_record record;
        record.size = count;
        record.attributes = FILE_ATTRIBUTE_DIRECTORY;
        return record_bytes(record, name);
    };
    auto join = [](std::vector<std::vector<std::uint8_t>> parts) {
        std::vector<std::uint8_t> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    auto good = sample();

    struct Case {
        const char* what;
        std::vector<std::uint8_t> archive;
        const char* message;
    };
    std::vector<Case> cases;
    cases.push_back({"bad magic", good, "not an archive"});
    cases.back().archive[3] = 'X';
    cases.push_back({"directory past the end", {good.begin(), good.begin() + pak_header_size + pak_descriptor_size + 5},
                     "directory lies outside the file"});
    cases.push_back({"header cut off", {good.begin(), good.begin() + 10}, "header cut off"});
    cases.push_back({"header size past the end", good, "descriptor lies outside the file"});
    store_le<std::uint16_t>(cases.back().archive.data() + 4, 60000);
    cases.push_back({"directory that does not inflate", good, "directory does not inflate to its size"});
    cases.back().archive[pak_header_size + pak_descriptor_size] ^= 0xFF;
    cases.push_back({"directory size too large", good, "directory does not inflate to its size"});
    store_le<std::uint32_t>(cases.back().archive.data() + pak_header_size + 12,
                            load_le<std::uint32_t>(good.data() + pak_header_size + 12) + 1);
    cases.push_back({"absurd directory size", good, "directory size does not fit its packed size"});
    store_le<std::uint32_t>(cases.back().archive.data() + pak_header_size + 12, 0xFFFFFFFFu);
    cases.push_back({"more root entries than records", assemble_pak(file(0, 1, 3, "a"), 2, data),
                     "directory announces more entries than it holds"});
    cases.push_back({"folder with too many entries", assemble_pak(join({folder_record(1000, "f"), file(0, 1, 3, "a")}), 1, data),
                     "folder announces more entries than the directory holds"});
    auto unterminated = file(0, 1, 3, "abc");
    unterminated.pop_back();
    cases.push_back({"name without its end", assemble_pak(unterminated, 1, data), "entry name runs past the directory"});
    for (const char* name : {"", "a\\b", "a/b", "..", "x*y", "\x82"})
        cases.push_back({"invalid name", assemble_pak(file(0, 1, 3, name), 1, data), "invalid entry name"});
    cases.push_back({"entry past the data area", assemble_pak(file(90, 20, 20, "a"), 1, data),
                     "entry lies outside the data area"});
    cases.push_back({"entry offset overflowing", assemble_pak(file(~0ull - 5, 20, 20, "a"), 1, data),
                     "entry lies outside the data area"});
    cases.push_back({"overlapping entries", assemble_pak(join({file(0, 10, 10, "a"), file(5, 10, 10, "b")}), 2, data),
                     "entries overlap in the data area"});
    cases.push_back({"entry of 5 GB", assemble_pak(file(0, 5ull << 30, 10, "a"), 1, data), "entry larger than 4 GB"});
    cases.push_back({"entry size no stream reaches", assemble_pak(file(0, 1 << 30, 10, "a"), 1, data),
                     "entry size does not fit its packed size"});

    for (const auto& c : cases) {
        log_start();
        auto path = write_pak("bad.pak", c.archive);
        EXPECT_FALSE(mount_now(path)) << c.what;
        EXPECT_EQ(log_text(), path.string() + ": error: " + c.message + "\r\n") << c.what;
    }
    pak_find_record record;
    EXPECT_FALSE(pak_find_first(record, u"a"));
}

// Deflated entries read whole, in part, and refused when the stream and the size disagree.
TEST_F(PakArchive, DeflatedStreamsReadToTheirSizeOrFail)
{
    const std::string text = std::string(300, 'a') + "xyz" + std::string(300, 'b');
    const auto stream = deflate_raw(bytes_of(text), 6);
    expect_reads({
        {"whole", stream, text.size(), 1024, text},
        {"part read", stream, text.size(), 302, text.substr(0, 302)},
        {"stream longer than the size", stream, 400, 1024, "<failed>"},
        {"part read of a stream longer than the size", stream, 400, 100, text.substr(0, 100)},
        {"stream shorter than the size", stream, text.size() + 1, 1024, "<failed>"},
        {"stream cut off", cut(stream, 2), text.size(), 1024, "<failed>"},
    });
}
