#include "documents/document_commands.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace orvane;
using namespace orvane::tools;

TEST(DocumentCommands, CompileThenDump)
{
    test::temp_folder folder;
    test::write_file_bytes(folder / "doc.json", R"({"hp": 5, "tags": ["a"]})");
    std::string source = (folder / "doc.json").string(), target = (folder / "doc.dat").string();
    std::ostringstream errors, out;
    std::vector<std::string_view> compile{source, target};
    ASSERT_EQ(compile_document_command(compile, errors), 0) << errors.str();
    EXPECT_EQ(test::read_file_bytes(folder / "doc.dat"), std::string("\x09\x17\x02hp\x14\x05\x17\x04tags\x08\x17\x01" "a\x80\x80", 19));
    std::vector<std::string_view> dump{target};
    ASSERT_EQ(dump_document_command(dump, out, errors), 0);
    EXPECT_EQ(out.str(), "{\"hp\":5,\"tags\":[\"a\"]}\n");
}

TEST(DocumentCommands, FailuresAndUsage)
{
    std::ostringstream errors, out;
    std::vector<std::string_view> missing{"/nonexistent/doc.json", "/nonexistent/doc.dat"};
    EXPECT_EQ(compile_document_command(missing, errors), 1);
    EXPECT_EQ(errors.str(), "/nonexistent/doc.json: error: cannot be opened\n");
    EXPECT_EQ(dump_document_command({}, out, errors), 2);
    std::vector<std::string_view> unknown_table{"btNothing", "rows.tsv", "out.dat"};
    errors.str("");
    EXPECT_EQ(write_fld_command(unknown_table, errors), 1);
    EXPECT_EQ(errors.str(), "rows.tsv: error: no row layout for the table btNothing\n");
}
