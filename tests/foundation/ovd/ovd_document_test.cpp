#include "foundation/data_folder_file.h"
#include "foundation/log/log.h"
#include "foundation/ovd/ovd_document.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane::ovd;
using orvane::test::data_folder_file;

namespace {

class OvdDocument : public testing::Test {
protected:
    void SetUp() override { orvane::log_start(); }
    std::string log() const { return orvane::test::read_file_bytes(orvane::log_file_path()); }
};

std::string error_of(const load_request_t& request)
{
    try {
        load_document(request);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

} // namespace

TEST_F(OvdDocument, LoadsAndDecodesFromTheDataFolder)
{
    data_folder_file file("ovd_document_loads", std::string("\x09\x17\x02Hp\x14\x07\x80", 7));
    document_t document = load_document({file.name(), true, true});
    EXPECT_EQ(document.root["hp"].view().as_int().value, 7);
}

TEST_F(OvdDocument, MissingOrUndecodableDocumentsThrowOnlyWhenAsked)
{
    EXPECT_EQ(error_of({"ovd_document_missing", false, true}), "can't load. ovd_document_missing");
    EXPECT_TRUE(load_document({"ovd_document_missing", false, false}).root.is_empty());

    data_folder_file empty("ovd_document_empty", "");
    EXPECT_EQ(error_of({empty.name(), false, true}), "can't load. ovd_document_empty");

    data_folder_file scalar("ovd_document_scalar", "\x14\x05");
    EXPECT_EQ(error_of({scalar.name(), false, true}), "can't deserialize. ovd_document_scalar");
    EXPECT_TRUE(load_document({scalar.name(), false, false}).root.is_empty());
}

TEST_F(OvdDocument, ADamagedDocumentLogsOneWarningAndKeepsWhatDecoded)
{
    struct case_t {
        std::string bytes;
        std::size_t kept;
        const char* line;
    };
    const case_t cases[] = {
        {std::string("\x08\x14\x07\x17\xC8", 5), 1,
         "ovd_document_damaged(3): warning: deserialize. value runs past the end\r\n"},
        // A save cut where a nested container had just opened.
        {std::string("\x08\x14\x07\x09", 4), 2,
         "ovd_document_damaged(4): warning: deserialize. document ends inside a container\r\n"},
    };
    for (const auto& c : cases) {
        orvane::log_start();
        data_folder_file file("ovd_document_damaged", c.bytes);
        document_t document = load_document({file.name(), false, true});
        EXPECT_EQ(document.root.size(), c.kept);
        EXPECT_EQ(log(), c.line);
    }
}

TEST_F(OvdDocument, ErrorReports)
{
    try {
        throw_formatted(12, std::runtime_error("bad entry"));
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "12:bad entry");
    }
    log_deserialize_error(std::runtime_error("oops"), "data");
    EXPECT_EQ(log(), "olib\\ovdDeserialize(81): error: deserialize. oops \"data\"\r\n");
}
