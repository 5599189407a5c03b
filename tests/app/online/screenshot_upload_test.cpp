#include "app/online/screenshot_upload.h"

#include "app/online/online_fixture.h"
#include "platform/text/cp932.h"
#include "platform/win/message_box.h"
#include "app/frame/scripted_frame.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using platform::text::utf8_to_cp932;

const char connection_failure[] = "サーバーとの接続に失敗しました。\nネットワーク接続に異常がなければ\nしばらく間を空けてから試してみてください。";

TEST(UploadReport, StatusDecidesMessageAndTitle)
{
    const struct {
        const char* answer;
        const char* text;
        const char* title;
    } cases[] = {
        {"100 Thank you\r\nignored", "Thank you", "お知らせ"},
        {"403 Posting closed\n", "Posting closed", "エラー"},
        {"0 whatever", connection_failure, "エラー"},
        {"abc def", connection_failure, "エラー"},
        {"  100 ok", "ok", "お知らせ"},
        {"100", "", "お知らせ"},
        {"", "Error", "エラー"},
        {"   ", "Error", "エラー"},
    };
    for (const auto& c : cases) {
        const auto report = upload_report(c.answer);
        EXPECT_EQ(platform::text::cp932_to_utf8(report.text), c.text) << c.answer;
        EXPECT_EQ(platform::text::cp932_to_utf8(report.title), c.title) << c.answer;
    }
}

class ScreenshotUpload : public test::online_test {
protected:
    void SetUp() override
    {
        online_test::SetUp();
        shot_ = folder_ / "shot.png";
        test::write_file_bytes(shot_, "PNGDATA");
    }

    void serve_rules(const std::string& rules)
    {
        server.get("/info/ss_regulation.php", [rules](const httplib::Request&, httplib::Response& response) {
            response.set_content(rules, "text/plain");
        });
    }

    // The form as the dialog opens it once the rules allowed posting.
    upload_form_state_t ready_form() const
    {
        upload_form_state_t state;
        state.file = shot_;
        state.rules = "*rules";
        return state;
    }

    test::temp_folder folder_;
    std::filesystem::path shot_;
};

TEST_F(ScreenshotUpload, NoRulesNoDialog)
{
    serve_rules(utf8_to_cp932("投稿は終了しました。"));
    server.start();

    EXPECT_EQ(upload_screenshot(nullptr, shot_), -1);
    settings.connect_network = 0;
    EXPECT_EQ(upload_screenshot(nullptr, shot_), -1);

    const auto& shown = platform::win::shown_dialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(platform::text::cp932_to_utf8(shown[0].text), "投稿は終了しました。");
    EXPECT_EQ(platform::text::cp932_to_utf8(shown[0].title), "エラー");
    EXPECT_EQ(platform::text::cp932_to_utf8(shown[1].text), connection_failure);
}

TEST_F(ScreenshotUpload, AnEmptyTitleNeverReachesTheServer)
{
    server.start();
    upload_form_state_t state = ready_form();
    const auto dialog = upload_dialog(state);
    test::scripted_frame_t frame(dialog);

    platform::win::queue_dialog_answer(IDOK);
    frame.turn(IDOK);
    EXPECT_FALSE(frame.result);
    EXPECT_FALSE(state.sending);
    ASSERT_EQ(platform::win::shown_dialogs().size(), 1u);
    EXPECT_EQ(platform::text::cp932_to_utf8(platform::win::shown_dialogs()[0].text), "タイトルを入力してください。");

    frame.turn(2);
    EXPECT_EQ(frame.result, -1);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ScreenshotUpload, ConfirmedFormIsPostedWithTitleSpoilerAndFile)
{
    server.post("/info/ss_upload.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("100 Thanks", "text/plain");
    });
    server.start();
    upload_form_state_t state = ready_form();
    const auto dialog = upload_dialog(state);
    test::scripted_frame_t frame(dialog);

    // The title keeps 140 characters, a two-byte character counting as one.
    frame.type(utf8_to_cp932("タイトル") + std::string(200, 't'));
    frame.turn();
    EXPECT_EQ(state.title, utf8_to_cp932("タイトル") + std::string(136, 't'));
    frame.type("Cave");
    frame.turn(1306);
    EXPECT_TRUE(state.spoiler);

    platform::win::queue_dialog_answer(IDNO);
    frame.turn(IDOK);
    EXPECT_FALSE(state.sending);
    platform::win::queue_dialog_answer(IDYES);
    frame.turn(IDOK);
    EXPECT_TRUE(state.sending);
    EXPECT_EQ(platform::text::cp932_to_utf8(platform::win::shown_dialogs().back().text),
              "Cave\nネタバレ属性：あり\nこの内容でアップロードしてもよろしいですか？");
    EXPECT_TRUE(server.requests().empty());

    frame.turn();
    EXPECT_EQ(frame.texts.at(0), utf8_to_cp932("\nデータをアップロード中です..."));
    EXPECT_EQ(frame.result, 0);
    EXPECT_EQ(state.answer, "100 Thanks");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.target, "/info/ss_upload.php?" + build_info_query());
    ASSERT_EQ(request.parts.size(), 3u);
    EXPECT_EQ(request.parts.find("comment")->second.content, "Cave");
    EXPECT_EQ(request.parts.find("secret")->second.content, "1");
    EXPECT_EQ(request.parts.find("ss")->second.filename, "shot.png") << "the player's folders stay at home";
    EXPECT_EQ(request.parts.find("ss")->second.content, "PNGDATA");
}

TEST_F(ScreenshotUpload, UnattendedDialogSendsNothing)
{
    serve_rules("*You may post.");
    server.start();
    EXPECT_EQ(upload_screenshot(nullptr, shot_), -1);
    EXPECT_EQ(server.requests().size(), 1u); // the rules only
    EXPECT_EQ(platform::text::cp932_to_utf8(platform::win::shown_dialogs().back().title), "スクリーンショットの投稿");
}

} // namespace
} // namespace orvane::app
