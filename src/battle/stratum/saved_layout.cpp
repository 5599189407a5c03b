#include "battle/stratum/stratum.h"
#include "device/d3d/app/d3d_app.h"

#include "foundation/log/logstream.h"


namespace orvane::stratum {

namespace saved_layout_detail {

// Reads the image front to back; every read is checked against the bytes left.
class image_reader_t {
public:
    explicit image_reader_t(std::span<const std::uint8_t> image) : image_(image) {}

    bool u32(std::uint32_t& value)
    {
        if (image_.size() - at_ < 4)
            return false;
        value = take_u32();
        return true;
    }
    bool i32(std::int32_t& value)
    {
        std::uint32_t word;
        if (!u32(word))
            return false;
        value = std::int32_t(word);
        return true;
    }
    // Within records a checked count has already found room for.
    std::uint32_t take_u32()
    {
        const std::uint32_t value = std::uint32_t(image_[at_]) | std::uint32_t(image_[at_ + 1]) << 8
            | std::uint32_t(image_[at_ + 2]) << 16 | std::uint32_t(image_[at_ + 3]) << 24;
        at_ += 4;
        return value;
    }
    std::int32_t take_i32() { return std::int32_t(take_u32()); }
    // A count of records of `record_size` bytes that the rest of the image can hold.
    bool count(std::uint32_t& value, std::size_t record_size)
    {
        return u32(value) && value <= (image_.size() - at_) / record_size;
    }
    bool rects(std::vector<ROGUE::Rect>& out)
    {
        std::uint32_t n;
        if (!count(n, 16))
            return false;
        out.resize(n);
        for (ROGUE::Rect& rect : out)
            if (!i32(rect.x) || !i32(rect.y) || !i32(rect.width) || !i32(rect.height))
                return false;
        return true;
    }
    // A counted cell record: its first 17 bytes; the spare words come back as 0.
    ROGUE::SCell take_cell()
    {
        const std::int32_t block = take_i32(), kind = take_i32(), room = take_i32();
        const std::uint8_t walkable = image_[at_++];
        const std::uint32_t flags = take_u32();
        at_ += 8;
        return ROGUE::SCell(block, kind, room, walkable, flags);
    }
    bool at_end() const { return at_ == image_.size(); }
    std::size_t offset() const { return at_; }

private:
    std::span<const std::uint8_t> image_;
    std::size_t at_ = 0;
};

struct image_t {
    std::int32_t columns = 0, rows = 0;
    std::vector<ROGUE::Block> blocks;
    std::vector<ROGUE::Rect> rooms;
    std::int32_t width = 0, height = 0;
    std::vector<ROGUE::SCell> cells;
    std::vector<ROGUE::Rect> areas;
};

// Empty when the image is whole; else what is wrong with it.
const char* read_image(image_reader_t& in, image_t& image)
{
    std::uint32_t version, n;
    if (!in.u32(version) || version != 1)
        return "unknown version";
    if (!in.i32(image.columns) || !in.i32(image.rows) || !in.count(n, 60))
        return "truncated block grid";
    if (std::int64_t(image.columns) * image.rows != std::int64_t(n) || image.columns < 0)
        return "block count does not match the grid";
    image.blocks.resize(n);
    for (ROGUE::Block& block : image.blocks) {
        block.kind = in.take_i32();
        block.room = in.take_i32();
        block.mark = in.take_i32();
        for (std::int32_t& side : block.side)
            side = in.take_i32();
        for (auto& point : block.point)
            for (std::int32_t& coordinate : point)
                coordinate = in.take_i32();
    }
    if (!in.rects(image.rooms))
        return "truncated rooms";
    if (!in.i32(image.width) || !in.i32(image.height) || !in.count(n, 25))
        return "truncated cells";
    if (std::int64_t(image.width) * image.height != std::int64_t(n) || image.width < 0)
        return "cell count does not match the floor";
    image.cells.resize(n);
    for (ROGUE::SCell& cell : image.cells)
        cell = in.take_cell();
    if (!in.rects(image.areas))
        return "truncated areas";
    if (!in.at_end())
        return "bytes past the end";
    return "";
}

} // namespace saved_layout_detail

bool stratum_t::restore_layout(std::span<const std::uint8_t> image_bytes)
{
    using namespace saved_layout_detail;
    image_reader_t in(image_bytes);
    image_t image;
    std::string fault = read_image(in, image);
    if (fault.empty() && (image.columns != map->width || image.rows != map->height || image.width != map->floor_width
                          || image.height != map->floor_height || image.rooms.size() != map->rooms.size()))
        fault = "the image is of another floor";
    if (!fault.empty()) {
        logstream::instance() << "radar(" << in.offset() << "): error: saved floor layout refused: " << fault
                              << log_endl;
        return false;
    }
    map->blocks = std::move(image.blocks);
    map->rooms = std::move(image.rooms);
    map->cells = std::move(image.cells);
    map->cell_rooms = std::move(image.areas);
    take_map_size();
    if (D3D_GetDevice())
        map->build_radar_map(0, true);
    map->update_radar_map();
    return true;
}

} // namespace orvane::stratum
