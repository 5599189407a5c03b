#include "front/title/title_items.h"

#include "core/view_rect.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/files/data_file.h"
#include "foundation/files/path_table.h"
#include "foundation/log/log.h"
#include "front/title/title_curves.h"
#include "front/title/title_flags.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <numbers>

namespace orvane::front {

namespace {

constexpr int picture_category = 18; // "bmp\<name>", .png then .jpg

template <typename Record>
std::vector<Record> whole_records(std::span<const std::uint8_t> bytes, std::string_view file)
{
    std::vector<Record> records(bytes.size() / sizeof(Record));
    if (!records.empty())
        std::memcpy(records.data(), bytes.data(), records.size() * sizeof(Record));
    if (bytes.size() % sizeof(Record) != 0)
        log_printf("Title: %.*s: %d bytes after the last whole record ignored.", int(file.size()), file.data(),
                   int(bytes.size() % sizeof(Record)));
    return records;
}

// A name field up to its NUL or its end; "*" stands for none.
template <std::size_t Size>
std::string field_name(const char (&field)[Size])
{
    std::string name(field, strnlen(field, Size));
    return name == "*" ? std::string() : name;
}

long long walked_cells(const title_item_def_t& record)
{
    const long long grid = (long long)std::max(record.columns, 0) * std::max(record.rows, 0);
    return std::min<long long>(grid, std::max(record.cell_limit, 0));
}

bool fits_32_bits(long long value) { return INT32_MIN <= value && value <= INT32_MAX; }

// Whether every walked cell's layout rectangle, picture rectangles and ids fit in 32 bits; the
// values come from the file and are worked out per cell.
bool cells_fit_32_bits(const title_item_def_t& record)
{
    const long long walked = walked_cells(record);
    const long long inner = record.order == 1 ? record.columns : record.rows;
    if (walked == 0 || inner <= 0)
        return true;
    const long long last_inner = std::min(inner, walked) - 1, last_outer = (walked - 1) / inner;
    long long last_column = 0, last_row = 0;
    switch (record.order) {
    case 1: last_column = last_inner, last_row = last_outer; break;
    case 2: last_column = last_outer, last_row = last_inner; break;
    case 3: last_column = last_row = std::max(last_inner, last_outer); break;
    default: break;
    }
    // Each value is linear in the cell index, so the first and the last cell bound it.
    const auto span_fits = [](long long start, long long step, long long last, long long size) {
        for (const long long at : {start, start + last * step})
            if (!fits_32_bits(at) || !fits_32_bits(at + size))
                return false;
        return true;
    };
    bool fits = span_fits(record.x, record.step_x, last_column, record.width) &&
                span_fits(record.y, record.step_y, last_row, record.height);
    for (const auto& source : record.sources)
        fits = fits && span_fits(source[0], record.width, last_column, record.width) &&
               span_fits(source[1], record.height, last_row, record.height);
    // Ids and entries count up from the result id, one per walked cell.
    for (const long long first : {record.result_id, record.right_result_id})
        fits = fits && fits_32_bits(first + walked - 1);
    return fits;
}

// Seen 2, unseen 1, no such entry 0: the low byte of a condition names the state it shows in.
int entry_state(long long entry)
{
    const title_flags_t& flags = title_flags();
    if (entry < 0 || std::size_t(entry) >= std::min(flags.names.size(), flags.bits.size()))
        return 0;
    if (!flags.names[std::size_t(entry)].empty() && flags.names[std::size_t(entry)].front() == '*')
        return 0;
    return flags.bits[std::size_t(entry)] != 0 ? 2 : 1;
}

// The current title mode's page; -1 without a mode or a page for it.
int current_page()
{
    const title_pages_t& pages = title_pages();
    if (pages.mode < 0 || std::size_t(pages.mode) >= pages.pages.size())
        return -1;
    return pages.pages[std::size_t(pages.mode)];
}

// A screen coordinate: far-off layout values stop far beyond any screen but well inside 32 bits,
// so the sums and differences of two coordinates (centres, distances, the cursor's wrap-around)
// stay in range.
LONG screen_coordinate(double value)
{
    return LONG(std::clamp(value, -double(title_screen_limit), double(title_screen_limit)));
}

// The layout rectangle on the screen: scaled by the view and moved to the letterbox.
RECT to_screen(long long x, long long y, long long width, long long height)
{
    const double s = core::view_scale();
    const core::view_rect_t& view = core::view_rect();
    const double left = std::trunc(double(x) * s) + view.left, top = std::trunc(double(y) * s) + view.top;
    return {screen_coordinate(left), screen_coordinate(top), screen_coordinate(left + std::trunc(double(width) * s)),
            screen_coordinate(top + std::trunc(double(height) * s))};
}

D3DTexture* load_title_picture(const std::string& name)
{
    const std::string path = "title\\" + name;
    const char* file = resolve_resource_path(data_path_table, picture_category, path.c_str());
    D3DTexture* texture = nullptr;
    if (file == nullptr || FAILED(D3D_LoadTexture(file, &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED)))
        return nullptr;
    return texture;
}

// A grid running past the picture's edge goes on from its other edge.
void wrap_into(RECT& rect, const D3DTexture& texture)
{
    const LONG width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (texture.image_width > 0)
        rect.left %= LONG(texture.image_width);
    if (texture.image_height > 0)
        rect.top %= LONG(texture.image_height);
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
}

std::unique_ptr<title_item_t> make_item(const title_item_def_t& record, const title_cell_t& cell)
{
    auto item = std::make_unique<title_item_t>();
    item->id = record.id;
    item->layer = record.layer;
    item->flags = record.flags;
    // The reader refused records whose cells do not fit in 32 bits; work in 64 all the same.
    item->rect = to_screen(record.x + (long long)cell.column * record.step_x, record.y + (long long)cell.row * record.step_y,
                           record.width, record.height);
    for (std::size_t k = 0; k < 3; ++k) {
        item->pictures[k] = field_name(record.pictures[k]);
        const long long left = record.sources[k][0] + (long long)cell.column * record.width;
        const long long top = record.sources[k][1] + (long long)cell.row * record.height;
        item->texture_rects[k] = {LONG(left), LONG(top), LONG(left + record.width), LONG(top + record.height)};
    }
    const std::string script = field_name(record.script);
    item->script = script.empty() ? "title" : script;
    item->label = field_name(record.label);
    item->result_id = cell.result_id;
    item->right_result_id = cell.right_result_id;
    item->entry = cell.entry;
    return item;
}

bool load_pictures(title_item_t& item)
{
    for (std::size_t k = 0; k < 3; ++k) {
        if (item.pictures[k].empty())
            continue;
        item.textures[k] = load_title_picture(item.pictures[k]);
        if (item.textures[k] == nullptr) {
            log_printf("Title: picture \"title\\%s\" not loaded.", item.pictures[k].c_str());
            return false;
        }
        wrap_into(item.texture_rects[k], *item.textures[k]);
    }
    return true;
}

} // namespace

title_item_t::~title_item_t()
{
    for (D3DTexture* texture : textures)
        if (texture)
            texture->Release();
}

std::vector<title_item_def_t> read_title_item_defs(std::span<const std::uint8_t> bytes, std::string_view file)
{
    std::vector<title_item_def_t> records = whole_records<title_item_def_t>(bytes, file);
    int index = 0;
    std::erase_if(records, [&](const title_item_def_t& record) {
        const int at = index++;
        const bool damaged = record.layer < 0 || record.layer >= title_layer_count || record.columns < 0 || record.rows < 0 ||
                             walked_cells(record) > title_cells_per_record;
        if (damaged) {
            log_printf("Title: %.*s: item record %d refused: layer %d, grid %d x %d, limit %d.", int(file.size()),
                       file.data(), at, record.layer, record.columns, record.rows, record.cell_limit);
            return true;
        }
        if (!cells_fit_32_bits(record)) {
            log_printf("Title: %.*s: item record %d refused: cell positions or ids beyond 32 bits.", int(file.size()),
                       file.data(), at);
            return true;
        }
        return false;
    });
    return records;
}

std::vector<title_anim_t> read_title_anims(std::span<const std::uint8_t> bytes, std::string_view file)
{
    std::vector<title_anim_t> records = whole_records<title_anim_t>(bytes, file);
    int index = 0;
    std::erase_if(records, [&](const title_anim_t& record) {
        const int at = index++;
        const bool damaged = record.curve < 0 || record.curve >= title_curve_count;
        if (damaged)
            log_printf("Title: %.*s: animation record %d refused: curve %d.", int(file.size()), file.data(), at,
                       record.curve);
        return damaged;
    });
    return records;
}

bool title_page_shows(int record_page, int page)
{
    return record_page == 0 || record_page == page || (record_page < 0 && record_page != -page);
}

std::vector<title_cell_t> title_cells(const title_item_def_t& record, int page)
{
    std::vector<title_cell_t> cells;
    const int outer = record.order == 1 ? record.rows : record.columns;
    const int inner = record.order == 1 ? record.columns : record.rows;
    if (inner <= 0)
        return cells; // an empty row or column: nothing to walk however long the other side
    int walked = 0;
    // Counted in 64 bits: they grow once more after the last cell.
    long long result = record.result_id, right = record.right_result_id;
    long long entry = page == 0 ? -1 : record.result_id;
    for (int o = 0; o < outer; ++o) {
        for (int i = 0; i < inner; ++i) {
            if (walked >= record.cell_limit)
                return cells;
            ++walked;
            bool shown = true;
            long long cell_entry = -1;
            if (record.condition != -1) {
                const int state = entry_state(entry);
                cell_entry = entry++;
                shown = state != 0 && (record.condition & 0xFF) == state;
            }
            if (shown) {
                title_cell_t cell;
                switch (record.order) {
                case 1: cell.column = i, cell.row = o; break;
                case 2: cell.column = o, cell.row = i; break;
                case 3: cell.column = cell.row = std::max(o, i); break;
                default: break;
                }
                cell.result_id = record.condition == 1 ? -1 : int(result);
                cell.right_result_id = int(right);
                cell.entry = int(cell_entry);
                cells.push_back(cell);
            }
            if (result != -1)
                ++result;
            if (right != -1)
                ++right;
        }
    }
    return cells;
}

bool add_title_items_from(title_items_t& items, std::span<const std::uint8_t> definitions,
                          std::span<const std::uint8_t> animations, std::string_view file)
{
    const std::vector<title_anim_t> anims = read_title_anims(animations, file);
    const int page = current_page();
    for (const title_item_def_t& record : read_title_item_defs(definitions, file)) {
        if (!title_page_shows(record.page, page))
            continue;
        for (const title_cell_t& cell : title_cells(record, page)) {
            std::unique_ptr<title_item_t> item = make_item(record, cell);
            if (!load_pictures(*item))
                return false;
            for (const title_anim_t& anim : anims)
                if (anim.id == record.id)
                    item->animations.push_back(anim);
            items.push_back(std::move(item));
        }
    }
    return true;
}

bool add_title_items(title_items_t& items, const char* definitions, const char* animations)
{
    const std::optional<file_bytes_t> defs = read_data_file(definitions != nullptr ? definitions : "");
    if (!defs || defs->empty())
        return false;
    std::optional<file_bytes_t> anims;
    if (animations != nullptr && *animations != '\0') {
        anims = read_data_file(animations);
        if (anims && anims->empty())
            return false;
    }
    return add_title_items_from(items, *defs, anims ? std::span<const std::uint8_t>(*anims) : std::span<const std::uint8_t>(),
                                definitions);
}

title_pose_t title_item_pose(const title_item_t& item, int state)
{
    title_pose_t pose;
    const std::vector<title_anim_t>& anims = item.animations;
    const int state_bit = state == item_pressed ? 2 : 1;
    for (std::size_t i = 0; i < anims.size();) {
        const title_anim_t& a = anims[i];
        if (a.duration == 0 || (a.states & state_bit) == 0) {
            ++i;
            continue;
        }
        const float x = std::clamp(a.time - a.start, 0.0f, 1.0f) / a.duration;
        const float v = title_curve(a.curve, a.reverse ? 1 - x : x);
        switch (a.type) {
        case anim_move:
            pose.dx += a.params[0] * v;
            pose.dy += a.params[1] * v;
            break;
        case anim_scale:
            pose.sx = 1 + (a.params[0] - 1) * v;
            pose.sy = 1 + (a.params[1] - 1) * v;
            break;
        case anim_rotate:
            pose.angle = (title_curve(a.curve, a.reverse ? -x : x) * a.params[0] + 1) * 2 * std::numbers::pi_v<float>;
            break;
        case anim_colour:
            for (std::size_t k = 0; k < 4; ++k)
                pose.colour[k] = 1 + (a.params[k] - 1) * v;
            break;
        default: break;
        }
        // The records of the same type right after it wait for it to finish.
        for (++i; i < anims.size() && anims[i].type == a.type;)
            ++i;
    }
    return pose;
}

void advance_title_animations(title_item_t& item, double seconds)
{
    for (title_anim_t& a : item.animations) {
        if (a.duration == 0)
            continue;
        a.time += float(seconds);
        if (a.start + a.duration <= a.time)
            a.duration = 0;
    }
}

} // namespace orvane::front
