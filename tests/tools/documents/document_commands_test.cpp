#include "documents/document_commands.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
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

TEST(DocumentCommands, WriteDataBuildsTablesAndDocumentsOfAFolder)
{
    test::temp_folder folder;
    std::filesystem::create_directories(folder / "src");
    test::write_file_bytes(folder / "src" / "btExpansion.tsv", "price\n100\n250\n");
    test::write_file_bytes(folder / "src" / "btConfig.json", "[null, 5]");
    test::write_file_bytes(folder / "src" / "notes.txt", "not a source");
    std::string source = (folder / "src").string(), target = (folder / "data").string();
    std::ostringstream errors, out;
    std::vector<std::string_view> args{source, target};
    ASSERT_EQ(write_data_command(args, out, errors), 0) << errors.str();
    EXPECT_EQ(out.str(), target + "/btConfig.dat\n" + target + "/btExpansion.dat\n");
    EXPECT_EQ(test::read_file_bytes(folder / "data" / "btExpansion.dat").size(), 16u + 8u);

    test::write_file_bytes(folder / "src" / "btNothing.tsv", "id\n1\n");
    EXPECT_EQ(write_data_command(args, out, errors), 1);
    EXPECT_NE(errors.str().find("no row layout for the table btNothing"), std::string::npos) << errors.str();
}
