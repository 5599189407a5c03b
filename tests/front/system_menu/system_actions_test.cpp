// Saving and loading through the game's message boxes: when they ask, what they say, the
// sounds, the results handed on and the caller marked forced after a load.
#include "front/system_menu/system_action_fixture.h"

#include "app/window/window_commands.h"
#include "app/window/window_services.h"
#include "front/system_menu/shell_services.h"
#include "front/system_menu/system_actions.h"

#include <functional>

namespace orvane::test {
namespace {

using SystemActions = system_action_test;

constexpr int yes = IDYES;
constexpr int no = IDNO;

const char* const save_failed = "ゲームデータの保存に失敗しました。/ /"
                                "セーブが出来ない原因としてセキュリティソフトの影響が考えられます。/"
                                "お手数ですが、一時的に機能を停止するか除外指定してみてください。/"
                                "詳しくはお使いのセキュリティソフトのマニュアルをご覧ください。";

struct action_case {
    const char* name;
    std::function<void(SystemActions&)> prepare; // slots, results, script hooks
    std::function<void(const front::saveload_done_t&)> act;
    std::vector<int> answers;
    std::vector<const char*> boxes; // UTF-8, as `describe` gives them
    std::vector<int> saved;
    std::vector<int> loaded;
    std::vector<int> done; // results handed on
    std::vector<std::string> sounds;
    bool forced = false;
};

auto exec(int command, int ask, int notice)
{
    return [=](const front::saveload_done_t&) { front::exec_saveload_command(command, ask, notice); };
}
auto save(int slot, int ask, int notice)
{
    return [=](const front::saveload_done_t& done) { front::SaveAndNotify(slot, 0, false, ask, notice, done); };
}
auto load(int slot, int ask, int notice)
{
    return [=](const front::saveload_done_t& done) { front::LoadAndNotify(slot, 0, false, ask, notice, done); };
}
void used_slot_0(SystemActions&) { SystemActions::use_slot(0, "前の章"); }
void used_slot_3(SystemActions&) { SystemActions::use_slot(3, "古い章"); }

TEST_F(SystemActions, SavesAndLoadsAskTellAndHandOnTheirResults)
{
    const std::vector<action_case> cases = {
        {"quick save, empty slot", {}, exec(40400, -1, -1), {}, {}, {40400}, {}, {}, {"se001"}},
        {"quick save, used slot", used_slot_0, exec(40400, -1, -1), {}, {}, {40400}, {}, {}, {"se001"}},
        {"menu save, empty slot", {}, exec(40403, 0, 0), {}, {"ゲームデータを保存しました。"}, {40403}, {}, {}, {"se001"}},
        {"menu save, used slot, yes", used_slot_3, exec(40403, 0, 0), {yes},
         {"   『今の章』を/004『古い章』に/上書き保存します。よろしいですか？ [2]", "ゲームデータを保存しました。"},
         {40403}, {}, {}, {"se001", "se001"}},
        {"menu save, used slot, no", used_slot_3, save(3, 0, 0), {no},
         {"   『今の章』を/004『古い章』に/上書き保存します。よろしいですか？ [2]"}, {}, {}, {-1}, {"se001", "se002"}},
        {"save without asking over a used slot", used_slot_3, exec(40403, -1, 0), {}, {"ゲームデータを保存しました。"},
         {40403}, {}, {}, {"se001"}},
        {"automatic slot never asks",
         [](SystemActions&) { SystemActions::use_slot(100, "自動"); }, save(100, 0, 0), {},
         {"ゲームデータを保存しました。"}, {40500}, {}, {0}, {"se001"}},
        {"failing save", [](SystemActions& t) { t.save_result = 1; }, save(4, 0, -1), {}, {save_failed}, {40404}, {},
         {1}, {"se003"}},
        {"post_save voice replaces the sound", [](SystemActions&) { run_lua("system_voice = {post_save = function() return true end}"); },
         save(4, 0, -1), {}, {}, {40404}, {}, {0}, {}},
        {"failing post_save voice falls back",
         [](SystemActions&) { run_lua("system_voice = {post_save = function() error('no voice') end}"); }, save(4, 0, -1),
         {}, {}, {40404}, {}, {0}, {"se001"}},
        {"menu load, empty slot asks with no title", {}, exec(40205, 0, 0), {yes},
         {"『』を/ロードします。よろしいですか？ [2]"}, {}, {40205}, {}, {"se001"}, true},
        {"menu load, used slot, no", used_slot_3, load(3, 0, 0), {no}, {"『古い章』を/ロードします。よろしいですか？ [2]"},
         {}, {}, {-1}, {"se001", "se002"}},
        {"quick load tells", {}, exec(40200, -1, 1), {}, {"ゲームデータをロードしました。"}, {}, {40200}, {}, {}, true},
        {"interrupt slot never asks", {}, load(110, 0, 0), {}, {}, {}, {40310}, {0}, {}, true},
        {"load that gave up the game", [](SystemActions& t) { t.load_result = 3; }, load(7, -1, 0), {},
         {"ゲームデータのロードに失敗しました。"}, {}, {40207}, {3}, {"se003"}, true},
        {"load refused", [](SystemActions& t) { t.load_result = 2; }, load(7, -1, 0), {},
         {"ゲームデータのロードに失敗しました。"}, {}, {40207}, {2}, {"se003"}},
        {"other command", {}, exec(41000, 0, 0), {}, {}, {}, {}, {}, {"se003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A menu below keeps the caller object alive, as a waiting mode would.
        auto below = open(false);
        if (c.prepare)
            c.prepare(*this);
        std::vector<int> done;
        c.act([&done](int result) { done.push_back(result); });
        std::vector<std::string> expected;
        for (const char* text : c.boxes)
            expected.push_back(cp(text));
        EXPECT_EQ(answer_boxes(c.answers), expected);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(done, c.done);
        EXPECT_EQ(sounds.sounds, c.sounds);
        EXPECT_EQ(front::live_toplevel_caller()->forced, c.forced);

        below->close(false);
        below.reset();
        saved.clear();
        loaded.clear();
        sounds.sounds.clear();
        save_result = load_result = 0;
        data::slot_header_table().fill(data::slot_header_t{});
        run_lua("system_voice = nil");
    }
}

TEST_F(SystemActions, TheQuestionStartsOnNoAndItsBoxJoinsTheGroup)
{
    use_slot(3, "古い章");
    front::SaveAndNotify(3, 0, true, 0, 0, {});
    auto& box = dynamic_cast<front::messagebox_t&>(*front::open_toplevel_menus().front());
    EXPECT_TRUE(box.grouped());
    EXPECT_EQ(box.menu().GetCursorItem()->id, IDNO);
    decide(box, IDYES);
    EXPECT_TRUE(front::open_toplevel_menus().front()->grouped()); // the notice
}

TEST_F(SystemActions, TheWindowMenuCommandsAskAsTheirCodeSays)
{
    front::install_shell_services();
    HWND window = platform::win::early_window();
    use_slot(3, "古い章");
    use_slot(0, "前の章");
    struct command_case {
        WPARAM wparam;
        std::size_t boxes; // the question and the notice, or only the notice, or none
    };
    const command_case cases[] = {
        {40403, 2},                          // a slot item asks over a used slot and tells
        {(WPARAM{0x7F01} << 16) | 40403, 1}, // told not to ask
        {(WPARAM{0x7F00} << 16) | 40403, 2}, // told to ask
        {app::command_quick_save, 0},        // never asks, tells only of a failure
        {app::command_quick_load, 1},        // asks, tells nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wparam);
        app::run_window_command(window, c.wparam, 0);
        EXPECT_EQ(answer_boxes({yes}).size(), c.boxes);
    }
    EXPECT_EQ(saved, (std::vector<int>{40403, 40403, 40403, 40400}));
    EXPECT_EQ(loaded, std::vector<int>{40200});
    app::reset_window_services();
}

} // namespace
} // namespace orvane::test
