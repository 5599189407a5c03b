#include "adv/scenario/scenario_tables.h"
#include "app/cursor/cursor_table.h"
#include "datatool/commands.h"
#include "foundation/files/file_read.h"
#include "foundation/pak/pak_archive.h"
#include "platform/audio_codecs/wav.h"
#include "platform/text/cp932.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;

namespace {

int build_game(const std::filesystem::path& data, const std::filesystem::path& output, std::string* errors = nullptr)
{
    for (const auto& command : tools::commands())
        if (command.name == "build-game") {
            const std::string args[] = {data.string(), output.string()};
            const std::vector<std::string_view> views{args[0], args[1]};
            std::ostringstream out, error_stream;
            const int status = command.run(views, out, error_stream);
            if (errors)
                *errors = error_stream.str();
            return status;
        }
    return -1;
}

std::string archived(std::u16string_view path)
{
    std::uint32_t size = 0;
    pak_find_record record;
    if (!pak_find_first(record, path))
        return "<missing>";
    auto bytes = read_whole_file(path, &size);
    return bytes ? std::string(bytes.get(), size) : "<unreadable>";
}

void mount(const std::filesystem::path& archive)
{
    ASSERT_TRUE(open_pak_archive(platform::text::utf8_to_utf16(archive.string()), nullptr)) << archive;
}

TEST(BuildGame, ArchiveFoldersArePackedAndProgramFilesWrittenLooseWithSourcesConverted)
{
    test::temp_folder folder;
    const auto data = folder / "data";
    test::write_file_bytes(data / "game00" / "script" / "start.lua", "label \"top\" (function() end)\n");
    test::write_file_bytes(data / "game00" / "doc" / "notes.txt", "as it is");
    test::write_file_bytes(data / "game03" / "sound" / "beep.tone", "tone 0 10 sine 440 440 0.5\n");
    test::write_file_bytes(data / "program" / "bmp" / "dot.image", "size 1 1\nfill 0 0 1 1 #ffffff\n");
    test::write_file_bytes(data / "program" / "doc" / "index.html", "<p>news</p>");
    test::write_file_bytes(data / "README.md", "not part of the game");
    test::write_file_bytes(data / "scratch" / "a.txt", "not part of the game either");
    const auto output = folder / "out";
    ASSERT_EQ(build_game(data, output), 0);

    EXPECT_EQ(test::read_file_bytes(output / "doc" / "index.html"), "<p>news</p>");
    EXPECT_EQ(test::read_file_bytes(output / "bmp" / "dot.png").substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(output / "README.md"));
    EXPECT_FALSE(std::filesystem::exists(output / "scratch.pak"));
    EXPECT_FALSE(std::filesystem::exists(output / "game01.pak"));

    unmount_pak_archives();
    mount(output / "game00.pak");
    mount(output / "game03.pak");
    EXPECT_NE(archived(u"script\\start.scb").find("function _start_loop_"), std::string::npos);
    EXPECT_EQ(archived(u"script\\start.lua"), "<missing>");
    EXPECT_EQ(archived(u"doc\\notes.txt"), "as it is");
    const std::string wav = archived(u"sound\\beep.wav");
    const auto header = platform::audio_codecs::read_wav_header(std::span(reinterpret_cast<const std::uint8_t*>(wav.data()), wav.size()));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->rate, 22050u);
    unmount_pak_archives();
}

TEST(BuildGame, TextDocumentsBecomeCodePage932WithWindowsLineEnds)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "data" / "program" / "doc" / "note.txt", "一行目\n二行目\r\n");
    ASSERT_EQ(build_game(folder / "data", folder / "out"), 0);
    EXPECT_EQ(test::read_file_bytes(folder / "out" / "doc" / "note.txt"),
              platform::text::utf8_to_cp932("一行目\r\n二行目\r\n"));

    test::write_file_bytes(folder / "data" / "program" / "doc" / "note.txt", "smile \U0001F600\n");
    std::string errors;
    EXPECT_EQ(build_game(folder / "data", folder / "out", &errors), 1);
    EXPECT_NE(errors.find("note.txt: error: text that code page 932 cannot hold"), std::string::npos) << errors;
}

TEST(BuildGame, FaultNamesTheSourceAndWritesNoArchive)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "data" / "game00" / "bmp" / "broken.image", "size 2 2\nfill 0 0 1 1 red\n");
    std::string errors;
    EXPECT_EQ(build_game(folder / "data", folder / "out", &errors), 1);
    EXPECT_NE(errors.find("broken.image(2): error: \"red\" is not a colour"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / "game00.pak"));
    EXPECT_EQ(build_game(folder / "none", folder / "out", &errors), 1);
    EXPECT_NE(errors.find("error: not a folder"), std::string::npos) << errors;
}

int build_archive(const std::vector<std::string>& args, std::string* errors = nullptr)
{
    for (const auto& command : tools::commands())
        if (command.name == "build-archive") {
            const std::vector<std::string_view> views(args.begin(), args.end());
            std::ostringstream out, error_stream;
            const int status = command.run(views, out, error_stream);
            if (errors)
                *errors = error_stream.str();
            return status;
        }
    return -1;
}

TEST(BuildArchive, StampedArchiveReplacesTheGamesFilesWhateverTheSourceTimes)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "test" / "script" / "start.lua", "label \"top\" (function() print('test') end)\n");
    test::write_file_bytes(folder / "test" / "data" / "extra.txt", "extra");
    // The game's sources are written after the test's, so their own times are the later ones.
    test::write_file_bytes(folder / "data" / "game00" / "script" / "start.lua", "label \"top\" (function() end)\n");
    test::write_file_bytes(folder / "data" / "game00" / "data" / "kept.txt", "kept");
    ASSERT_EQ(build_game(folder / "data", folder / "program"), 0);
    std::string errors;
    const auto archive = (folder / "program" / "game90.pak").string();
    ASSERT_EQ(build_archive({(folder / "test").string(), archive, "--time", "4102444800"}, &errors), 0) << errors;

    unmount_pak_archives();
    mount(folder / "program" / "game00.pak");
    mount(archive);
    EXPECT_NE(archived(u"script\\start.scb").find("print('test')"), std::string::npos);
    EXPECT_EQ(archived(u"data\\extra.txt"), "extra");
    EXPECT_EQ(archived(u"data\\kept.txt"), "kept");
    pak_find_record record;
    ASSERT_TRUE(pak_find_first(record, u"script\\start.scb"));
    EXPECT_EQ(record.last_write_time, 116444736000000000ull + 4102444800ull * 10000000ull);
    unmount_pak_archives();

    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } faults[] = {
        {{(folder / "test").string()}, 2, "usage: build-archive"},
        {{(folder / "test").string(), archive, "--time", "-1"}, 2, "usage: build-archive"},
        {{(folder / "test").string(), archive, "--time", "soon"}, 2, "usage: build-archive"},
        {{(folder / "none").string(), archive}, 1, "error: not a folder"},
    };
    for (const auto& fault : faults) {
        EXPECT_EQ(build_archive(fault.args, &errors), fault.status);
        EXPECT_NE(errors.find(fault.message), std::string::npos) << errors;
    }
}

TEST(BuildGame, SampleGameHoldsWhatStartUpReads)
{
    test::temp_folder folder;
    std::string errors;
    ASSERT_EQ(build_game(ORVANE_SAMPLE_DATA, folder.path(), &errors), 0) << errors;
    EXPECT_TRUE(std::filesystem::exists(folder / "doc" / "index.html"));
    // The crash-guard notice shows its text as the program's own narrow text.
    const std::string notice = test::read_file_bytes(folder / "doc" / "emergency.txt");
    EXPECT_NE(notice.find("\r\n"), std::string::npos);
    EXPECT_NE(platform::text::cp932_to_utf8(notice).find("ゲームを起動する"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "doc" / "support.txt"));
    unmount_pak_archives();
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().extension() == ".pak")
            mount(entry.path());
    for (const char16_t* path : {u"script\\_global.scb", u"script\\start.scb", u"bmp\\frame0.png", u"bmp\\frame1.png",
                                 u"bmp\\frame2.png", u"bmp\\frame3.png", u"bmp\\frame4.png", u"bmp\\cursor.png",
                                 u"bmp\\MsgBack.png", u"sound\\se001.wav", u"sound\\se002.wav", u"sound\\se003.wav", u"sound\\se005.wav",
                                 u"sound\\sb036.wav"})
        EXPECT_NE(archived(path), "<missing>") << platform::text::utf16_to_utf8(path);
    // The scenario engine's tables: whole name records, and a frame layout of exactly 64 bytes.
    const std::string names = archived(u"data\\mainName.dat");
    EXPECT_EQ(names.size() % sizeof(adv::NAME_RECORD), 0u);
    EXPECT_GE(names.size() / sizeof(adv::NAME_RECORD), 2u);
    EXPECT_EQ(names.substr(0, 2), std::string("*\0", 2));
    EXPECT_EQ(archived(u"data\\mainFrame.dat").size(), sizeof(adv::frame_layout_t));
    EXPECT_NE(archived(u"data\\btConfig.dat"), "<missing>");
    const std::string cursors = archived(u"data\\mainCursor.dat");
    ASSERT_EQ(cursors.size() % app::cursor_record_size, 0u);
    EXPECT_GE(cursors.size() / app::cursor_record_size, 1u);
    unmount_pak_archives();
}

} // namespace
