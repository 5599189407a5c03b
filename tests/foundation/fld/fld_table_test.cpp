#include "foundation/data_folder_file.h"
#include "foundation/fld/fld_format.h"
#include "foundation/fld/fld_table.h"
#include "foundation/log/log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace orvane;
using orvane::test::data_folder_file;

namespace {

struct row_t {
    std::int32_t id;
    std::int32_t value;
    std::int32_t order;
};

struct row_less {
    bool operator()(const row_t& a, const row_t& b) const { return a.id < b.id; }
    bool operator()(const row_t& a, std::int32_t id) const { return a.id < id; }
    bool operator()(std::int32_t id, const row_t& b) const { return id < b.id; }
};

struct record_order {
    void operator()(std::span<row_t> rows) const
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].order = std::int32_t(i);
    }
};

std::string table_file(const std::vector<row_t>& rows)
{
    std::vector<std::uint8_t> bytes(rows.size() * sizeof(row_t));
    if (!rows.empty())
        std::memcpy(bytes.data(), rows.data(), bytes.size());
    auto file = write_fld_table(sizeof(row_t), bytes);
    return std::string(file.begin(), file.end());
}

using sorted_table = fld_t<row_t, row_less, record_order>;

// Orders that name their key, as the game's do: a signed key, and a 64-bit one of two fields.
struct row_by_id : row_less {
    static std::int32_t key_of(const row_t& row) { return row.id; }
};
struct row_by_id_and_value {
    static std::uint64_t key_of(const row_t& row) { return std::uint64_t(std::uint32_t(row.id)) << 32 | std::uint32_t(row.value); }
    bool operator()(const row_t& a, const row_t& b) const { return key_of(a) < key_of(b); }
};

static_assert(fld_detail::keyed_order<row_by_id, row_t> && fld_detail::keyed_order<row_by_id_and_value, row_t>);
static_assert(!fld_detail::keyed_order<row_less, row_t>);

template <typename Less>
void expect_stable_order_by(const char* name, const std::vector<row_t>& file_rows)
{
    std::vector<row_t> expected = file_rows;
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i].order = std::int32_t(i);
    std::stable_sort(expected.begin(), expected.end(), Less{});
    data_folder_file file(name, table_file(file_rows));
    fld_t<row_t, Less, record_order> table(file.name().c_str());
    auto rows = table.rows();
    ASSERT_EQ(rows.size(), expected.size()) << name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, expected[i].id) << name << " row " << i;
        EXPECT_EQ(rows[i].value, expected[i].value) << name << " row " << i;
        EXPECT_EQ(rows[i].order, expected[i].order) << name << " row " << i;
    }
}

} // namespace

TEST(FldTable, SortsStablyAndFindsByKey)
{
    data_folder_file file("fld_sorts", table_file({{5, 50, 0}, {2, 20, 0}, {5, 51, 0}, {9, 90, 0}, {5, 52, 0}}));
    sorted_table table(file.name().c_str());
    auto rows = table.rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(rows[4].id, 9);

    auto [first, last] = table.equal_range(5);
    ASSERT_EQ(last - first, 3);
    const int file_positions[] = {0, 2, 4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first[i].value, 50 + i) << "rows with one key keep their file order";
        EXPECT_EQ(first[i].order, file_positions[i]);
    }
    ASSERT_NE(table.find(5), nullptr);
    EXPECT_EQ(table.find(5)->value, 50);
    for (int missing : {1, 3, 10}) {
        EXPECT_EQ(table.find(missing), nullptr) << missing;
        auto range = table.equal_range(missing);
        EXPECT_EQ(range.first, range.second);
    }
    EXPECT_EQ(table.lower_bound(3)->id, 5);
}

TEST(FldTable, OrdersThatNameTheirKeySortAsAStableSortWould)
{
    std::mt19937 random(5);
    std::vector<row_t> rows(3000);
    for (auto& row : rows) {
        // Few distinct keys, negative and positive, some far apart in every byte.
        row.id = std::int32_t(random() % 40) - 20 + (random() % 7 == 0 ? std::int32_t(random()) : 0);
        row.value = std::int32_t(random() % 5);
    }
    expect_stable_order_by<row_by_id>("fld_keyed_signed", rows);
    expect_stable_order_by<row_by_id_and_value>("fld_keyed_wide", rows);
    std::vector<row_t> same_key(50, row_t{7, 1, 0});
    same_key[10].id = 6;
    expect_stable_order_by<row_by_id>("fld_keyed_one_out_of_place", same_key);
}

TEST(FldTable, FileOrderTablesAreNotSorted)
{
    data_folder_file file("fld_file_order", table_file({{3, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    fld_t<row_t> table(file.name().c_str());
    auto rows = table.rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].id, 3);
    EXPECT_EQ(rows[2].id, 2);
}

TEST(FldTable, AMissingFileIsNotRetriedUntilUnload)
{
    sorted_table table("fld_missing_then_present");
    EXPECT_EQ(table.find(1), nullptr);
    data_folder_file file("fld_missing_then_present", table_file({{1, 10, 0}}));
    EXPECT_EQ(table.find(1), nullptr);
    table.unload();
    ASSERT_NE(table.find(1), nullptr);
    EXPECT_EQ(table.find(1)->value, 10);
    EXPECT_EQ(table.find(2), nullptr);
}

TEST(FldTable, UnloadReadsTheFileAgain)
{
    auto file = std::make_unique<data_folder_file>("fld_reload", table_file({{1, 10, 0}}));
    sorted_table table("fld_reload");
    table.unload(); // never loaded: nothing happens
    ASSERT_NE(table.find(1), nullptr);
    EXPECT_EQ(table.find(1)->value, 10);
    file.reset();
    file = std::make_unique<data_folder_file>("fld_reload", table_file({{1, 11, 0}}));
    EXPECT_EQ(table.find(1)->value, 10);
    table.unload();
    table.unload();
    ASSERT_NE(table.find(1), nullptr);
    EXPECT_EQ(table.find(1)->value, 11);
}

TEST(FldTable, ABadHeaderLeavesTheTableEmpty)
{
    log_start();
    std::string bytes = table_file({{1, 10, 0}});
    bytes[12] = 7; // recorded count 7, one row present: the count warning, one row used
    data_folder_file counted("fld_count_warning", bytes);
    sorted_table table(counted.name().c_str());
    EXPECT_EQ(table.rows().size(), 1u);

    data_folder_file wrong_size("fld_wrong_row_size", table_file({{1, 10, 0}, {2, 20, 0}}));
    fld_t<std::int32_t> narrow(wrong_size.name().c_str());
    EXPECT_TRUE(narrow.rows().empty());
    std::string log = test::read_file_bytes(log_file_path());
    EXPECT_NE(log.find("(173): warning: element count. read count:1 recorded count:7 fld_count_warning\r\n"), std::string::npos);
    EXPECT_NE(log.find("(168): error: element size. request size:4 recorded size:12 fld_wrong_row_size\r\n"), std::string::npos);
}

TEST(FldTable, ThreadsAccessingFirstTogetherAllSeeTheRows)
{
    std::vector<row_t> rows;
    for (int i = 0; i < 20000; ++i)
        rows.push_back({20000 - i, i, 0});
    data_folder_file file("fld_threads", table_file(rows));
    sorted_table table(file.name().c_str());
    std::vector<std::thread> threads;
    std::atomic<int> found{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] { found += table.find(7) != nullptr; });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(found, 8);
}

namespace {

// A table whose step looks itself up while it loads.
struct reentrant_operate;
fld_t<row_t, row_less, reentrant_operate>* reentrant_table = nullptr;
bool saw_rows_during_load = true;

struct reentrant_operate {
    void operator()(std::span<row_t>) const { saw_rows_during_load = reentrant_table->find(1) != nullptr; }
};

} // namespace

TEST(FldTable, ALookupFromInsideItsOwnLoadSeesNoRowsAndDoesNotBlock)
{
    data_folder_file file("fld_reentrant", table_file({{1, 10, 0}}));
    fld_t<row_t, row_less, reentrant_operate> table(file.name().c_str());
    reentrant_table = &table;
    EXPECT_NE(table.find(1), nullptr);
    EXPECT_FALSE(saw_rows_during_load);
}
