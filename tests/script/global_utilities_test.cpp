#include "app/window/text_request.h"
#include "core/lua_glue.h"
#include "platform/fs/folders.h"
#include "platform/win/window.h"
#include "script/global_utilities.h"
#include "script_fixture.h"

#include <filesystem>

using namespace orvane;
using namespace orvane::script;
using orvane::test::ScriptFixture;

class GlobalUtilities : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        ASSERT_TRUE(bind_to_global_for_lua());
    }
    void TearDown() override
    {
        register_battle_globals = nullptr;
        ScriptFixture::TearDown();
    }
};

TEST_F(GlobalUtilities, ArgumentListFunctions)
{
    EXPECT_EQ(results("return _argc()"), "0");
    EXPECT_EQ(results("return _argc(nil, 1, nil)"), "3");
    EXPECT_EQ(results("return _argv(2, 'a', 'b', 'c')"), "b");
    EXPECT_EQ(results("return _argv(-1, 'a', 'b', 'c')"), "c");
    EXPECT_EQ(results("return _argv(4, 'a', 'b', 'c')"), "nil");
    EXPECT_EQ(results("return _argv(0, 'a', 'b', 'c')"), "nil");
    EXPECT_EQ(results("return _argv(-4, 'a', 'b', 'c')"), "nil");
    EXPECT_EQ(results("return _reduce(-1, 'a', 'b', 'c')"), "a,b");
    EXPECT_EQ(results("return _reduce(1, 'a', 'b', 'c')"), "b,c");
    EXPECT_EQ(results("return _reduce(0, 'a', 'b')"), "a,b");
    EXPECT_EQ(results("return _argc(_reduce(5, 'a', 'b', 'c'))"), "0");
    EXPECT_EQ(results("return _argc(_reduce(-5, 'a'))"), "0");
    EXPECT_EQ(results("return _reduce()"), "error: [string \"return _reduce()\"]:1: There is nothing in the arguments.");
    EXPECT_EQ(results("return _nil_coalescing(nil, false, 3)"), "false");
    EXPECT_EQ(results("return _nil_coalescing(nil, nil)"),
              "error: [string \"return _nil_coalescing(nil, nil)\"]:1: There is no non-nil arguments.");
}

TEST_F(GlobalUtilities, NumberTests)
{
    EXPECT_EQ(results("return IsFinite(1/0), IsInfinite(1/0), IsNaN(0/0), IsFinite('12'), IsFinite(2)"),
              "false,true,true,true,true");
    EXPECT_EQ(results("return IsNaN('x'), IsFinite(), IsInfinite('inf'), IsNaN({})"), "false,false,false,false");
}

TEST_F(GlobalUtilities, RemoveNoPrintChar)
{
    EXPECT_EQ(results("return _remove_no_print_char('*!Hello[b1]{x}', true)"), "Hello");
    EXPECT_EQ(results("return _remove_no_print_char('*!Hello[b1]{x}', false)"), "*!Hello");
    EXPECT_EQ(remove_no_print_char("&+a&b@text[ff0000]red[]", true), "textred");
    EXPECT_EQ(remove_no_print_char("[[a]]{-}", false), "[]{-}");
    // A trail byte equal to "[" does not open a tag: 0x83 0x5B is one katakana letter.
    EXPECT_EQ(remove_no_print_char("\x83\x5B" "1]", false), "\x83\x5B" "1]");
}

TEST_F(GlobalUtilities, ListsFilesAndFoldersBesideTheProgram)
{
    auto folder = platform::fs::module_path().parent_path() / "listing_test";
    std::filesystem::create_directories(folder / "Sub");
    std::filesystem::create_directories(folder / "other");
    for (const char* name : {"b.TXT", "a.txt", "c.dat", ".hidden.txt"})
        test::write_file_bytes(folder / name, "x");
    EXPECT_EQ(results("local t = _find_file('listing_test\\\\*.txt') return #t, t[1], t[2]"), "2,a.txt,b.TXT");
    EXPECT_EQ(results("local t = _find_dir('listing_test\\\\*') return #t, t[1], t[2]"), "2,other,Sub");
    EXPECT_EQ(results("return #_find_file('listing_test\\\\*.none')"), "0");
    EXPECT_EQ(results("local t = _find_file('x', 'listing_test\\\\c.*') return #t, t[1]"), "1,c.dat");
    std::filesystem::remove_all(folder);
    EXPECT_EQ(results("return pcall(_find_file, {})"),
              "false,bad argument #1 to '?' (string expected, got table)");
}

TEST_F(GlobalUtilities, TextInputRequest)
{
    platform::win::use_headless_video();
    EXPECT_EQ(results("return _inputed_text()"), "-2");
    run("_input_text('Name?', 'Alice')");
    auto request = app::current_text_request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->prompt, "Name?");
    EXPECT_EQ(request->text, "Alice");
    EXPECT_EQ(request->max_length, 0x7FFFFFFF);
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, app::WM_APP_INPUT_TEXT);

    run("_input_text('Again?', '')");
    EXPECT_EQ(request->state, app::INPUTTEXTINFO::replaced);
    auto second = app::current_text_request();
    second->text = "Bob";
    second->ok = 1;
    second->state = app::INPUTTEXTINFO::closed;
    EXPECT_EQ(results("return _inputed_text()"), "1,Bob");
    EXPECT_EQ(results("return _inputed_text()"), "-2");
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST_F(GlobalUtilities, DungeonGlobalsAreRegisteredOncePerState)
{
    int registrations = 0;
    register_battle_globals = [&](lua_State*) { ++registrations; };
    ASSERT_TRUE(bind_to_global_for_lua()); // the marker was set by the first call
    EXPECT_EQ(registrations, 0);
    ASSERT_TRUE(CreateLuaState());
    L = script_host()->state;
    bind_to_global_for_lua();
    bind_to_global_for_lua();
    EXPECT_EQ(registrations, 1);
    ShutdownScriptEngine();
    EXPECT_FALSE(bind_to_global_for_lua());
}
