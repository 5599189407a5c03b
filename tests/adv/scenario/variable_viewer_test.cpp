#include "adv/scenario/variable_viewer.h"

#include "app/frame/scripted_frame.h"
#include "app/window/window_placement.h"
#include "core/ports.h"
#include "platform/text/cp932.h"
#include "platform/win/modeless_dialog.h"
#include "platform/win/window.h"
#include "script/script_variables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

std::string sjis(const char* utf8)
{
    return platform::text::utf8_to_cp932(utf8);
}

std::vector<std::string> names(const std::vector<adv::listed_variable_t>& variables)
{
    std::vector<std::string> out;
    for (const adv::listed_variable_t& v : variables)
        out.push_back(v.name + "|" + v.comment);
    return out;
}

TEST(VariableViewer, TheListStartsAfterItsHeaderLineAndEndsAtEnd)
{
    const std::string header = sjis("グローバル変数インデックス");
    struct case_t {
        const char* what;
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<case_t> cases = {
        {"no header line", "Alpha / first\r\nBeta\r\n", {}},
        {"names before the header do not count", "Alpha\r\n" + header + "\r\nBeta\r\n", {"Beta|"}},
        {"comments after slashes and blanks", header + "\nRoad / the road\nDay// day  count\nPlain\n",
         {"Road|the road", "Day|day  count", "Plain|"}},
        {"comment lines, blanks and text without a name are passed over",
         header + "\n/ a heading\n\n" + sjis("日本語の行") + "\n  Indented\n_Under_1\n", {"Indented|", "_Under_1|"}},
        {"a tab ends the line", header + "\nTabbed\t/ not its comment\nNext\n", {"Tabbed|", "Next|"}},
        {"end ends the list", header + "\r\nFirst\r\nend\r\nLater\r\n", {"First|"}},
        {"a last line without a line end", header + "\nLast", {"Last|"}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(names(adv::ReadVariableList(c.text)), c.expected) << c.what;
}

TEST(VariableViewer, EveryDrawShowsTheVariablesValuesAsTheyAreNow)
{
    script::script_variables.clear();
    script::SetScriptVar("RoadTaken", 2);
    script::SetScriptVar("Debt", -1);
    const platform::win::dialog_t dialog =
        adv::VariableViewerDialog({{"RoadTaken", "the road"}, {"Debt", ""}, {"Unset", "never set"}});
    EXPECT_EQ(dialog.title, "Value List");
    test::scripted_frame_t frame(dialog);
    frame.turn();
    std::vector<std::string> labels;
    for (const auto& column : frame.table_columns)
        labels.push_back(column.label + "/" + std::to_string(int(column.width)));
    EXPECT_EQ(labels, (std::vector<std::string>{"No./0", "Name/120", "Dec/40", "Hex/80", "Comment/200"}));
    using row_t = std::vector<std::string>;
    EXPECT_EQ(frame.table_rows, (std::vector<row_t>{{"0", "RoadTaken", "2", "00000002", "the road"},
                                                     {"1", "Debt", "-1", "ffffffff", ""},
                                                     {"2", "Unset", "0", "00000000", "never set"}}));
    script::SetScriptVar("RoadTaken", 300);
    frame.turn();
    EXPECT_EQ(frame.table_rows[0][2], "300");
    EXPECT_EQ(frame.table_rows[0][3], "0000012c");
    script::script_variables.clear();
}

// The characters typed into the main window.
class typed_shell_t : public core::shell_port_t {
public:
    typed_shell_t() { core::install_shell_port(this); }
    ~typed_shell_t() override { core::install_shell_port(nullptr); }
    std::string_view typed_chars() const override { return typed; }
    void clear_typed_chars() override { typed.clear(); }
    std::string typed;
};

TEST(VariableViewer, TheTypedCommandOpensItInWindowedModeOnly)
{
    platform::win::use_headless_video();
    typed_shell_t shell;
    const std::uint8_t windowed = app::windowed_now;
    app::windowed_now = 0;
    shell.typed = "xyCheckVar";
    adv::OpenVariableViewerOnCommand();
    EXPECT_FALSE(platform::win::modeless_dialog_open("Value List")) << "full screen";
    app::windowed_now = 1;
    shell.typed = "checkva";
    adv::OpenVariableViewerOnCommand();
    EXPECT_FALSE(platform::win::modeless_dialog_open("Value List"));
    shell.typed = "xyCheckVar";
    adv::OpenVariableViewerOnCommand();
    EXPECT_TRUE(platform::win::modeless_dialog_open("Value List"));
    EXPECT_TRUE(shell.typed.empty());
    platform::win::close_modeless_dialog("Value List");
    platform::win::draw_modeless_dialogs();
    app::windowed_now = windowed;
}

} // namespace
