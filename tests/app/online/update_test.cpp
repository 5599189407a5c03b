#include "app/online/update_check.h"
#include "app/online/update_download.h"
#include "app/online/update_reply.h"

#include "foundation/log/version.h"
#include "app/online/online_fixture.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "app/frame/scripted_frame.h"
#include "support/temp_folder.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace orvane::app {
namespace {

using platform::text::cp932_to_utf8;

TEST(UpdateReply, StatusAndFields)
{
    const std::string reply = "101\nname=Game\nMAJOR=1\nminor=5\nrevision=2\nfile=http://u.test/a/setup.exe\n"
                              "junk line\nname=Other\nfile=http://u.test/a/data.bin\nminor=6\nexec=bin/setup.exe\r\n"
                              "exec=second\nfilex=ignored\n";
    EXPECT_EQ(update_reply_status(reply), 101);
    const auto info = parse_update_reply(reply);
    EXPECT_EQ(info.name, "Game");
    EXPECT_EQ(info.major, 1);
    EXPECT_EQ(info.minor, 6); // the last line of a version key counts
    EXPECT_EQ(info.revision, 2);
    EXPECT_EQ(info.files, (std::vector<std::string>{"http://u.test/a/setup.exe", "http://u.test/a/data.bin"}));
    EXPECT_EQ(info.exec, "bin/setup.exe\r"); // a CR before the LF stays in the value

    const struct {
        const char* reply;
        int status;
    } statuses[] = {{"", 0}, {"  \r\n", 0}, {"100", 100}, {"abc\n101", 0}, {" 101 name=x", 101}, {"101\r\nname=x", 101}};
    for (const auto& c : statuses)
        EXPECT_EQ(update_reply_status(c.reply), c.status) << c.reply;
}

TEST(UpdateReply, VersionTextNamesTheRevisionByLetter)
{
    update_info_t info;
    info.name = "Game";
    info.major = 1;
    info.minor = 5;
    info.revision = 2;
    EXPECT_EQ(update_version_text(info), "Game ver.1.05b");
    info.revision = 0;
    EXPECT_EQ(update_version_text(info), "Game ver.1.05 ");
}

TEST(UpdateDownload, FileNamesComeOnlyFromTheLastPartOfTheAddress)
{
    EXPECT_EQ(download_file_name("http://u.test/a/setup.exe"), "setup.exe");
    EXPECT_EQ(download_file_name("http://u.test/../../x.bin"), "x.bin");
    for (const char* bad : {"http://u.test/a/", "http://u.test/a/..", "http://u.test/.", "http://u.test/a\\..\\b"})
        EXPECT_EQ(download_file_name(bad), "") << bad;
}

// The online fixture with the download folder in a temporary folder of the test's own.
class Update : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        const char* old = std::getenv("TMPDIR");
        old_tmpdir_ = old ? old : "";
        setenv("TMPDIR", temp_.path().c_str(), 1);
    }
    void TearDown() override
    {
        if (old_tmpdir_.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", old_tmpdir_.c_str(), 1);
        online_test::TearDown();
    }

    std::filesystem::path folder() const { return temp_.path() / "lorvik_1"; }

    static update_download_t::state_t run_to_end(update_download_t& download)
    {
        download.start();
        for (int i = 0; i < 1000; ++i) {
            if (download.state().ended)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return download.state();
    }

    void serve_update_reply(const std::string& reply)
    {
        server.get("/update/", [reply](const httplib::Request&, httplib::Response& response) {
            response.set_content(reply, "text/plain");
        });
    }

    // "/files/big.bin": 1 MB in 4 KB pieces, 20 ms apart, so that a cancel comes mid-way.
    void serve_slow_big_file()
    {
        server.get("/files/big.bin", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(1 << 20, "application/octet-stream", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                sink.write(std::string(4096, 'b').data(), offset + 4096 <= (1u << 20) ? 4096 : (1u << 20) - offset);
                return true;
            });
        });
    }

    test::temp_folder temp_;
    std::string old_tmpdir_;
};

TEST_F(Update, QuerySendsTheVersionAndSeesOnly101AsAnUpdate)
{
    std::string answer = "101\nname=Game\n";
    server.get("/update/", [&answer](const httplib::Request&, httplib::Response& response) {
        response.set_content(answer, "text/plain");
    });
    server.start();

    auto connection = open_http_connection();
    std::string reply;
    EXPECT_TRUE(query_update_version(*connection, reply));
    EXPECT_EQ(reply, "101\nname=Game\n");
    const auto* version = module_version();
    EXPECT_EQ(server.requests().at(0).target,
              "/update/?product=lorvik_1&type=trial&major=" + std::to_string(version->product_version_ms >> 16) +
                  "&minor=" + std::to_string(version->product_version_ms & 0xFFFF) +
                  "&revision=" + std::to_string(version->product_version_ls >> 16));
    for (const char* other : {"100\n", "", "<html>error</html>", "1010\nname=x"}) {
        answer = other;
        EXPECT_FALSE(query_update_version(*connection, reply)) << other;
    }
}

TEST_F(Update, NoUpdateAsksNothing)
{
    std::string reply;
    server.get("/update/", [&reply](const httplib::Request&, httplib::Response& response) {
        response.set_content(reply, "text/plain");
    });
    server.start();
    for (const char* answer : {"100\nname=Game\n", "", "garbage"}) {
        reply = answer;
        EXPECT_EQ(check_for_update(nullptr), 0) << answer;
    }
    EXPECT_TRUE(platform::win::shown_dialogs().empty());

    // An unreachable server is no update either.
    update_server_url = "http://127.0.0.1:1/update/";
    EXPECT_EQ(check_for_update(nullptr), 0);
    EXPECT_TRUE(platform::win::shown_dialogs().empty());
}

TEST_F(Update, StartUpChecksOnlyWithTheNetworkAndAutomaticUpdatesBothAllowed)
{
    serve_update_reply("100\nname=Game\n");
    server.start();
    struct case_t {
        std::uint32_t connect_network, auto_update;
        std::size_t requests;
    };
    std::size_t expected = 0;
    for (const case_t c : {case_t{0, 1, 0}, case_t{1, 0, 0}, case_t{0, 0, 0}, case_t{1, 1, 1}}) {
        settings.connect_network = c.connect_network;
        settings.auto_update = c.auto_update;
        EXPECT_FALSE(update_ends_start());
        expected += c.requests;
        EXPECT_EQ(server.requests().size(), expected) << c.connect_network << c.auto_update;
    }
}

TEST_F(Update, DecliningTellsHowToStopTheChecksAndClearsOldDownloads)
{
    serve_update_reply("101\nname=Game\nmajor=1\nminor=5\nrevision=2\nfile=" + server.url("/files/setup.exe") + "\n");
    server.start();
    std::filesystem::create_directories(folder());
    test::write_file_bytes(folder() / "old.exe", "old");

    platform::win::queue_dialog_answer(IDNO);
    platform::win::queue_dialog_answer(IDOK);
    EXPECT_EQ(check_for_update(nullptr), 0);
    const auto& shown = platform::win::shown_dialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(cp932_to_utf8(shown[0].title), "確認");
    EXPECT_EQ(cp932_to_utf8(shown[0].text), "Game ver.1.05b が見つかりました。\nアップデートを行いますか？");
    EXPECT_EQ(cp932_to_utf8(shown[1].text), "環境設定でアップデートのチェックを行わないようにすることが出来ます。");
    EXPECT_FALSE(std::filesystem::exists(folder() / "old.exe"));
}

TEST_F(Update, AnUnattendedDownloadDialogCancelsAndNothingIsKept)
{
    // The file comes a byte at a time and its last byte only once the test is over, so the
    // download cannot finish before the dialog's first turn, however slow the machine.
    auto test_over = std::make_shared<std::atomic<bool>>(false);
    server.get("/files/setup.exe", [test_over](const httplib::Request&, httplib::Response& response) {
        constexpr std::size_t size = 1000;
        response.set_content_provider(size, "application/octet-stream",
                                      [test_over](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                          while (offset + 1 == size && !*test_over && sink.is_writable())
                                              std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                          std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                          return sink.write("x", 1);
                                      });
    });
    serve_update_reply("101\nname=Game\nmajor=1\nminor=5\nfile=" + server.url("/files/setup.exe") + "\nexec=setup.exe\n");
    server.start();

    platform::win::queue_dialog_answer(IDYES);
    EXPECT_EQ(check_for_update(nullptr), 0);
    *test_over = true;
    const auto& shown = platform::win::shown_dialogs();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(cp932_to_utf8(shown.back().title), "Game ver.1.05  をダウンロードしています...");
    EXPECT_EQ(shown.back().result, IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(folder() / "setup.exe"));
}

TEST_F(Update, DownloadFetchesEveryFileInOrderWithProgressOverTheirSum)
{
    server.get("/files/setup.exe", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(300000, 's'), "application/octet-stream");
    });
    server.get("/files/data.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(1000, 'd'), "application/octet-stream");
    });
    server.start();

    update_download_t download({server.url("/files/setup.exe"), server.url("/files/data.bin")}, 0);
    const auto state = run_to_end(download);
    ASSERT_EQ(state.ended, update_download_t::completed) << state.error;
    EXPECT_EQ(test::read_file_bytes(folder() / "setup.exe"), std::string(300000, 's'));
    EXPECT_EQ(test::read_file_bytes(folder() / "data.bin"), std::string(1000, 'd'));
    EXPECT_EQ(state.permille, 1000);
    // The status line is refreshed at most every 100 ms: it shows the last file, at its start
    // (99.6% of the sum) or, on a slow machine, later.
    const std::string status = cp932_to_utf8(state.status);
    EXPECT_TRUE(status == "data.bin をダウンロードしています(0byte/1000byte)\n99.6% 完了しました。" ||
                status == "data.bin をダウンロードしています(1000byte/1000byte)\n100.0% 完了しました。")
        << status;
    // Size pass, then the downloads, in reply order.
    std::vector<std::string> order;
    for (const auto& request : server.requests())
        order.push_back(request.target);
    EXPECT_EQ(order, (std::vector<std::string>{"/files/setup.exe", "/files/data.bin", "/files/setup.exe", "/files/data.bin"}));
}

TEST_F(Update, AnswersWithoutLengthShowWorkOfUnknownLength)
{
    server.get("/files/setup.exe", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider("application/octet-stream", [](std::size_t offset, httplib::DataSink& sink) {
            if (offset < 2000)
                sink.write(std::string(1000, 'u').data(), 1000);
            else
                sink.done();
            return true;
        });
    });
    server.start();

    update_download_t download({server.url("/files/setup.exe")}, 0);
    const auto state = run_to_end(download);
    ASSERT_EQ(state.ended, update_download_t::completed) << state.error;
    EXPECT_EQ(state.permille, -1);
    EXPECT_EQ(test::read_file_bytes(folder() / "setup.exe"), std::string(2000, 'u'));
    EXPECT_EQ(cp932_to_utf8(state.status).rfind("setup.exe をダウンロードしています(", 0), 0u) << cp932_to_utf8(state.status);
}

TEST_F(Update, FailuresStopTheDownloadWithTheirMessage)
{
    server.get("/files/cut.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(5000, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("part", 4);
            return false;
        });
    });
    server.get("/files/..", [](const httplib::Request&, httplib::Response& response) { response.set_content("x", "text/plain"); });
    server.start();

    {
        update_download_t download({server.url("/files/cut.bin")}, 0);
        const auto state = run_to_end(download);
        EXPECT_EQ(state.ended, update_download_t::stopped);
        EXPECT_EQ(cp932_to_utf8(state.error), server.url("/files/cut.bin") + " のダウンロードでエラーが発生しました。\nアップデートを中断します。");
    }
    {
        update_download_t download({"http://127.0.0.1:1/files/a.bin"}, 0);
        const auto state = run_to_end(download);
        EXPECT_EQ(state.ended, update_download_t::stopped); // the size pass cannot connect
        EXPECT_TRUE(state.error.empty());
    }
    {
        update_download_t download({}, 0);
        EXPECT_EQ(run_to_end(download).ended, update_download_t::stopped);
    }
}

TEST_F(Update, CancellingEmptiesTheDownloadFolder)
{
    serve_slow_big_file();
    server.start();

    update_download_t download({server.url("/files/big.bin")}, 0);
    download.start();
    while (!std::filesystem::exists(folder() / "big.bin"))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    download.cancel();
    for (int i = 0; i < 500 && !download.state().ended; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(download.state().ended, update_download_t::stopped);
    EXPECT_TRUE(std::filesystem::is_empty(folder()));
}

TEST_F(Update, DownloadDialogShowsProgressAndReportsFailures)
{
    server.get("/files/cut.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(5000, "application/octet-stream", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("part", 4);
            return false;
        });
    });
    server.start();

    update_download_t download({server.url("/files/cut.bin")}, 0);
    const auto dialog = update_download_dialog("title", download);
    EXPECT_EQ(dialog.default_command, IDCANCEL) << "nobody there cancels";
    test::scripted_frame_t frame(dialog);
    run_to_end(download);
    // Declining the cancel question keeps the dialog; the failure then ends it with its message.
    platform::win::queue_dialog_answer(IDNO);
    frame.turn(IDCANCEL);
    ASSERT_EQ(frame.result, update_download_t::stopped);
    const auto& shown = platform::win::shown_dialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(cp932_to_utf8(shown[0].text), "アップデートを中断しますか？");
    EXPECT_EQ(shown[0].result, IDNO);
    EXPECT_EQ(cp932_to_utf8(shown[1].title), "エラー");
    EXPECT_EQ(cp932_to_utf8(shown[1].text), server.url("/files/cut.bin") + " のダウンロードでエラーが発生しました。\nアップデートを中断します。");
    ASSERT_TRUE(frame.last_progress);
    EXPECT_GE(*frame.last_progress, 0.0f);
}

TEST_F(Update, ConfirmedCancelInTheDialogStopsTheDownload)
{
    serve_slow_big_file();
    server.start();

    update_download_t download({server.url("/files/big.bin")}, 0);
    const auto dialog = update_download_dialog("title", download);
    test::scripted_frame_t frame(dialog);
    download.start();
    platform::win::queue_dialog_answer(IDYES);
    platform::win::queue_dialog_answer(IDOK);
    frame.turn(IDCANCEL);
    EXPECT_EQ(cp932_to_utf8(platform::win::shown_dialogs().back().text), "環境設定でアップデートのチェックを行わないようにすることが出来ます。");
    for (int i = 0; i < 500 && !frame.result; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frame.turn();
    }
    EXPECT_EQ(frame.result, update_download_t::stopped);
    EXPECT_TRUE(!std::filesystem::exists(folder()) || std::filesystem::is_empty(folder()));
}

} // namespace
} // namespace orvane::app
