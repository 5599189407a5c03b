// The account controls of the launcher's network group, the stored account and the login test.
#include "front/launcher/account_controls.h"

#include "app/online/login_params.h"
#include "app/online/online_fixture.h"
#include "app/frame/scripted_frame.h"
#include "foundation/pak/zf_block.h"
#include "foundation/settings/registry.h"
#include "front/system_menu/about_box.h"
#include "front/launcher/account_record.h"
#include "front/log_text.h"
#include "front/launcher/network_options.h"
#include "platform/registry/registry.h"
#include "platform/text/cp932.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

using namespace orvane;
using platform::text::utf8_to_cp932;

namespace {

TEST(AccountRecord, PacksBothTextsEncodedAndCutAtEightyCharacters)
{
    const std::string name = "ann & bob=1";
    const std::string password = "p%ss word/" + std::string(90, 'x');
    const std::string record = front::pack_account_record({name, password});
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(read_zf_header(record.data()).magic, zf_magic);
    std::uint32_t size = 0;
    const zf_buffer raw = zf_decompress(record.data(), record.size(), &size);
    ASSERT_TRUE(raw);
    const std::string text(reinterpret_cast<const char*>(raw.get()), size);
    EXPECT_EQ(text, "username=ann%20%26%20bob%3D1&password=p%25ss%20word%2F" + std::string(70, 'x') + std::string(1, '\0'));

    const auto fields = front::unpack_account_record(record);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->name, name);
    EXPECT_EQ(fields->password, password.substr(0, front::account_text_limit));
}

TEST(AccountRecord, BytesThatAreNoZfBlockAreNoAccount)
{
    for (const std::string& bytes : {std::string(), std::string("username=a&password=b"), std::string(40, '\x01')})
        EXPECT_FALSE(front::unpack_account_record(bytes)) << bytes.size();
}

TEST(LoginReply, IsReadWithinItsLengthWhateverItsBytes)
{
    const struct {
        std::string reply;
        int code;
        std::string message;
        app::login_params_t params;
    } cases[] = {
        {"100 welcome\r\nnickname=rin\r\nlevel=3\r\n", 100, "welcome", {{"nickname", "rin"}, {"level", "3"}}},
        {"201 bad password\r\n", 201, "bad password", {}},
        {"100ok\r\nnickname=rin\r\n", -1, "Error", {}},
        {"", -1, "Error", {}},
        {"100 no line end", 100, "no line end", {}},
        {"100 a\nflag\nempty=\n=v\nx=a=b", 100, "a", {{"flag", ""}, {"empty", ""}, {"", "v"}, {"x", "a=b"}}},
        {"abc x\r\n", -1, "x", {}},
        {std::string("100 z\r\nn=\0v\r\n", 13), 100, "z", {{"n", std::string(1, '\0') + "v"}}},
    };
    for (const auto& c : cases) {
        const auto parsed = front::parse_login_reply(c.reply);
        EXPECT_EQ(parsed.code, c.code) << c.reply;
        EXPECT_EQ(parsed.message, c.message) << c.reply;
        EXPECT_EQ(parsed.params, c.params) << c.reply;
    }
}

TEST(LoginReply, KeepsAtMost128PairsAndReadsAFullAnswerWithoutLineEnds)
{
    std::string reply = "100 ok\r\n";
    for (int i = 0; i < 200; ++i)
        reply += "k" + std::to_string(i) + "=v\r\n";
    const auto parsed = front::parse_login_reply(reply);
    ASSERT_EQ(parsed.params.size(), front::login_param_limit);
    EXPECT_EQ(parsed.params.back().first, "k127");

    const auto unbroken = front::parse_login_reply("100 " + std::string(4092, 'm'));
    EXPECT_EQ(unbroken.message.size(), 4092u);
    EXPECT_TRUE(unbroken.params.empty());
}

class AccountControls : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        log_start();
        app::set_user_account({});
        app::set_login_state({}, false);
        reg_delete_value(settings_key::product, "main", "UserAccount");
        page.body = front::draw_network_options;
    }
    void TearDown() override
    {
        front::account_controls().end_page();
        app::set_login_state({}, false);
        for (const char* name : {"UserAccount", "ConnectNetwork", "AutoUpdate"})
            reg_delete_value(settings_key::product, "main", name);
        online_test::TearDown();
    }

    // The login page answers what `login_reply` holds at the time.
    void serve_login(std::string reply)
    {
        login_reply = std::move(reply);
        server.get("/info/login.html", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(login_reply, "text/plain");
        });
        server.start();
    }

    // Presses the login test and turns the page until its outcome has been shown.
    void run_login_test(test::scripted_frame_t& frame)
    {
        const std::size_t shown = platform::win::shown_dialogs().size();
        frame.turn(front::login_test_button);
        wait_for_outcome(frame, shown);
    }
    void wait_for_outcome(test::scripted_frame_t& frame, std::size_t shown_before)
    {
        for (int turn = 0; turn < 500 && platform::win::shown_dialogs().size() == shown_before; ++turn) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame.turn();
        }
        ASSERT_EQ(platform::win::shown_dialogs().size(), shown_before + 1) << "the outcome was shown";
        EXPECT_FALSE(front::account_controls().login_running());
    }

    std::string login_reply;

    std::string stored_account() const
    {
        std::string bytes(user_account_capacity, '\0');
        std::uint32_t size = 0;
        if (!reg_read_value(settings_key::product, "main", "UserAccount", bytes.data(), user_account_capacity, &size))
            return "";
        bytes.resize(size);
        return bytes;
    }

    platform::win::dialog_t page;
};

} // namespace

TEST_F(AccountControls, LeavingAnEditStoresThePrivateRecordThatTheNextStartReadsBack)
{
    const std::string name = "rin_tanaka";
    test::scripted_frame_t frame(page);
    frame.turn();
    frame.type(name, front::user_name_edit);
    frame.turn();
    frame.type("s3cret word", front::password_edit);
    frame.turn();
    const std::string record = stored_account();
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(app::user_account(), record);
    const auto fields = front::unpack_account_record(record);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->name, name);
    EXPECT_EQ(fields->password, "s3cret word");

    const auto file = platform::registry::key_file(reg_key_path(settings_key::product, "main"));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(test::log_text().find(name), std::string::npos);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::registry::root())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(test::read_file_bytes(entry.path()).find(name), std::string::npos) << entry.path();
        }
    }

    // The next start: the stored bytes fill the edits of a fresh page.
    front::account_controls().end_page();
    EXPECT_TRUE(front::account_controls().user_name().empty()) << "zeroed with the page";
    read_startup_settings();
    frame.turn();
    EXPECT_EQ(front::account_controls().user_name(), name);
}

TEST_F(AccountControls, ChangingTheAccountClearsTheLoggedInFlag)
{
    app::set_login_state({{"nickname", "rin"}}, true);
    test::scripted_frame_t frame(page);
    frame.type("other", front::user_name_edit);
    frame.turn();
    EXPECT_FALSE(app::is_logged_in());
}

TEST_F(AccountControls, ClearAsksAndOnYesForgetsEverything)
{
    test::scripted_frame_t frame(page);
    frame.type("rin", front::user_name_edit);
    frame.turn();
    app::set_login_state({{"nickname", "rin"}}, true);

    platform::win::queue_dialog_answer(IDNO);
    frame.turn(front::clear_account_button);
    EXPECT_FALSE(stored_account().empty()) << "No keeps it";
    EXPECT_EQ(front::account_controls().user_name(), "rin");

    platform::win::queue_dialog_answer(IDYES);
    frame.turn(front::clear_account_button);
    EXPECT_EQ(platform::win::shown_dialogs().back().title, utf8_to_cp932("確認"));
    EXPECT_FALSE(reg_value_exists("main", "UserAccount"));
    EXPECT_TRUE(app::user_account().empty());
    EXPECT_FALSE(app::is_logged_in());
    EXPECT_EQ(app::get_login_param("nickname"), nullptr);
    EXPECT_TRUE(front::account_controls().user_name().empty());
}

TEST_F(AccountControls, AStoredValueThatIsNoRecordCountsAsNoneWithoutBeingLogged)
{
    app::set_user_account("garbage-account-bytes");
    test::scripted_frame_t frame(page);
    frame.turn();
    EXPECT_TRUE(app::user_account().empty());
    EXPECT_TRUE(front::account_controls().user_name().empty());
    const std::string log = test::log_text();
    EXPECT_NE(log.find("UserAccount: the stored account is unreadable"), std::string::npos);
    EXPECT_EQ(log.find("garbage"), std::string::npos);
}

TEST_F(AccountControls, ASuccessfulLoginSetsTheFlagAndTheAboutBoxNamesTheNickname)
{
    serve_login("100 welcome back\r\nnickname=rin\r\nrank=3\r\n");
    test::scripted_frame_t frame(page);
    frame.type("rin", front::user_name_edit);
    frame.turn();
    run_login_test(frame);
    EXPECT_EQ(platform::win::shown_dialogs().back().title, utf8_to_cp932("ログインに成功しました"));
    EXPECT_EQ(platform::win::shown_dialogs().back().text, "welcome back");
    EXPECT_TRUE(app::is_logged_in());
    ASSERT_NE(app::get_login_param("RANK"), nullptr);
    EXPECT_STREQ(app::get_login_param("RANK"), "3");

    const auto about = front::about_dialog();
    test::scripted_frame_t about_frame(about);
    about_frame.turn();
    bool named = false;
    for (const auto& text : about_frame.texts)
        named = named || text.find(utf8_to_cp932("'rin' でログインしています。")) != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(AccountControls, FailedLoginsShowTheirBoxAndLeaveTheFlagClear)
{
    const struct {
        const char* reply;
        const char* text;
    } cases[] = {
        {"100welcome\r\nnickname=rin\r\n", "Error"},
        {"301 unknown user\r\n", "unknown user"},
    };
    serve_login("");
    app::set_user_account(front::pack_account_record({"rin", "pw"}));
    test::scripted_frame_t frame(page);
    for (const auto& c : cases) {
        login_reply = c.reply;
        app::set_login_state({{"nickname", "rin"}}, true);
        run_login_test(frame);
        EXPECT_EQ(platform::win::shown_dialogs().back().title, utf8_to_cp932("エラー")) << c.reply;
        EXPECT_EQ(platform::win::shown_dialogs().back().text, c.text);
        EXPECT_FALSE(app::is_logged_in()) << "an answer other than 100 is no login";
        EXPECT_EQ(app::get_login_param("nickname"), nullptr) << "the parameters are refilled";
    }
}

TEST_F(AccountControls, ALoginAnswerOfTooManyPairsKeeps128)
{
    std::string reply = "100 ok\r\n";
    for (int i = 0; i < 300; ++i)
        reply += "p" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    serve_login(reply);
    app::set_user_account(front::pack_account_record({"rin", "pw"}));
    test::scripted_frame_t frame(page);
    run_login_test(frame);
    EXPECT_TRUE(app::is_logged_in());
    EXPECT_STREQ(app::get_login_param("p127"), "127");
    EXPECT_EQ(app::get_login_param("p128"), nullptr);
}

TEST_F(AccountControls, AServerThatIsDownIsReportedAndNothingChanges)
{
    server.start();
    app::info_server_url = "http://127.0.0.1:1/info/";
    app::set_user_account(front::pack_account_record({"rin", "pw"}));
    app::set_login_state({{"nickname", "rin"}}, false);
    test::scripted_frame_t frame(page);
    run_login_test(frame);
    EXPECT_EQ(platform::win::shown_dialogs().back().title, utf8_to_cp932("エラー"));
    EXPECT_NE(platform::win::shown_dialogs().back().text.find(utf8_to_cp932("サーバーとの接続に失敗しました。")),
              std::string::npos);
    EXPECT_FALSE(app::is_logged_in());
    EXPECT_STREQ(app::get_login_param("nickname"), "rin");
}

TEST_F(AccountControls, WithTheNetworkOffTheTestCannotBePressedAndNothingIsSent)
{
    serve_login("100 ok\r\n");
    settings.connect_network = 0;
    app::set_user_account(front::pack_account_record({"rin", "pw"}));
    test::scripted_frame_t frame(page);
    frame.turn(front::login_test_button);
    frame.turn(front::clear_account_button);
    EXPECT_FALSE(front::account_controls().login_running());
    EXPECT_TRUE(platform::win::shown_dialogs().empty());
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(AccountControls, TheMainThreadReadsTheParametersWhileTheTestRefillsThem)
{
    std::string reply = "100 ok\r\n";
    for (int i = 0; i < 100; ++i)
        reply += "nickname=n" + std::to_string(i) + "\r\n";
    serve_login(reply);
    app::set_user_account(front::pack_account_record({"rin", "pw"}));
    app::set_login_state({{"nickname", "first"}}, false);
    test::scripted_frame_t frame(page);
    const std::size_t shown = platform::win::shown_dialogs().size();
    frame.turn(front::login_test_button);
    int reads = 0;
    while (front::account_controls().login_running() || reads < 1000) {
        const char* value = app::get_login_param("nickname");
        while (value) {
            EXPECT_TRUE(value[0] == 'n' || value[0] == 'f') << value;
            value = app::get_login_param(nullptr);
        }
        app::is_logged_in();
        ++reads;
    }
    wait_for_outcome(frame, shown);
    EXPECT_TRUE(app::is_logged_in());
}
