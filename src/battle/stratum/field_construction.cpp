#include "battle/stratum/cell.h"
#include "battle/stratum/field_loader.h"
#include "battle/stratum/field_shapes.h"
#include "battle/stratum/stratum.h"
#include "foundation/files/file_find.h"
#include "foundation/files/path_table.h"
#include "foundation/log/logstream.h"

#include <cstdio>

namespace orvane::stratum {

namespace {

constexpr int map_mesh_category = 22;
constexpr std::int32_t tile_shape_count = 15;
constexpr std::int32_t max_variants = 26;
constexpr std::int32_t water_cells = 6;
constexpr float lowered_by = 0.05f;

// The folder and base parts of a field name; a bare name is both.
struct field_name_t {
    std::string folder;
    std::string base;
    std::string key() const { return folder + "\\" + base; }
};

field_name_t split_field_name(std::string_view name)
{
    const std::size_t slash = name.rfind('\\');
    if (slash == std::string_view::npos)
        return {std::string(name), std::string(name)};
    return {std::string(name.substr(0, slash)), std::string(name.substr(slash + 1))};
}

// Left, top, right and bottom margins of the rock border.
struct margins_t {
    std::int32_t left, top, right, bottom;
};

class field_builder_t {
public:
    field_builder_t(stratum_t& floor, core::field_work_t& work, const Xorshift::xorshift128_t& seeds,
                    std::int32_t variant_mode, field_name_t name)
        : floor_(floor), work_(work), random_(seeds), variant_mode_(variant_mode), name_(std::move(name))
    {
    }

    bool build()
    {
        load_environment();
        count_variants();
        if (!any_tile_model()) {
            logstream::instance() << "stratum(field): warning: no tile model for the field " << name_.key()
                                  << "; nothing is placed" << log_endl;
            return false;
        }
        place_inner_cells();
        place_rock_border();
        if (water_on_)
            place_water();
        return ok_;
    }

private:
    // The file name of a model in the field's folder, e.g. "grotto\grotto_05a".
    std::string model_name(const char* kind, std::int32_t number, char letter) const
    {
        char text[64];
        std::snprintf(text, sizeof text, "_%s%02d%c", kind, int(number), letter);
        return name_.key() + text;
    }
    static std::string resolved(const std::string& name)
    {
        const char* path = resolve_resource_path(data_path_table, map_mesh_category, name);
        return path ? path : std::string();
    }
    static bool exists(const std::string& path)
    {
        return !path.empty() && find_first_file_any(std::string_view(path), nullptr, nullptr);
    }
    bool model_exists(const char* kind, std::int32_t number, char letter) const
    {
        return exists(resolved(model_name(kind, number, letter)));
    }

    void load_environment()
    {
        const std::string path = resolved(name_.key() + "_env.txt");
        if (field_loader_port().load_environment(work_.setting, path))
            return;
        work_.setting = core::SFieldSetting{};
        work_.setting.camera[graphic::raw_camera_t::pitch] = 0.87266463f;
        work_.setting.camera[graphic::raw_camera_t::distance] = 70.0f;
        work_.setting.perspective[graphic::_FLDPERS::fov] = 0.43633232f;
        ok_ = false;
    }

    void count_variants()
    {
        for (std::int32_t shape = 0; shape < tile_shape_count; ++shape) {
            std::int32_t& count = variants_[std::size_t(shape)];
            while (count < max_variants && model_exists("", shape, char('a' + count)))
                ++count;
        }
        passage_style_ = model_exists("bg", plain_passage_piece.number, plain_passage_piece.letter);
        shaped_passages_ = model_exists("bg", 1, 'a');
        water_on_ = model_exists("water", 1, 'a');
    }

    bool any_tile_model() const
    {
        for (std::int32_t count : variants_)
            if (count > 0)
                return true;
        return false;
    }

    const ROGUE::SCell& cell(std::int32_t x, std::int32_t y) const
    {
        if (x < 0 || y < 0 || std::uint32_t(x) >= floor_.width || std::uint32_t(y) >= floor_.height)
            return default_cell;
        return floor_.map->cells[std::size_t(y) * floor_.width + std::size_t(x)];
    }
    static bool is_passage(const ROGUE::SCell& c) { return !c.is_rock() && c.room() <= 0; }

    neighbourhood_t neighbourhood(std::int32_t x, std::int32_t y) const
    {
        static constexpr std::int32_t steps[9][2] = {{0, -1}, {1, -1}, {1, 0},  {1, 1}, {0, 1},
                                                     {-1, 1}, {-1, 0}, {-1, -1}, {0, 0}};
        neighbourhood_t around;
        for (std::size_t i = 0; i < 9; ++i) {
            const ROGUE::SCell& c = cell(x + steps[i][0], y + steps[i][1]);
            around.walkable[i] = c.walkable() != 0;
            around.passage[i] = is_passage(c);
        }
        return around;
    }

    void place_inner_cells()
    {
        for (std::int32_t y = 1; y + 1 < std::int32_t(floor_.height); ++y) {
            for (std::int32_t x = 1; x + 1 < std::int32_t(floor_.width); ++x) {
                const neighbourhood_t around = neighbourhood(x, y);
                if (!around.walkable[self])
                    place_tile(x, y, rock_tile_shape(around, passage_style_));
                else if (passage_style_ && around.passage[self])
                    place_passage(x, y, passage_piece(around, shaped_passages_));
                else
                    place_tile(x, y, open_ground_shape);
            }
        }
    }

    void place_passage(std::int32_t x, std::int32_t y, passage_piece_t piece)
    {
        if (load(model_name("bg", piece.number, piece.letter), position_of(x, y)))
            return;
        if (piece != plain_passage_piece)
            load(model_name("bg", plain_passage_piece.number, plain_passage_piece.letter), position_of(x, y));
        ok_ = false;
    }

    void place_tile(std::int32_t x, std::int32_t y, std::int32_t shape)
    {
        if (variants_[std::size_t(shape)] == 0)
            shape = solid_rock_shape;
        const std::int32_t count = variants_[std::size_t(shape)];
        if (count == 0) {
            ok_ = false;
            return;
        }
        const std::int32_t variant = pick_variant(shape, count);
        if (!load(model_name("", shape, char('a' + variant)), position_of(x, y)))
            ok_ = false;
    }

    std::int32_t pick_variant(std::int32_t shape, std::int32_t n)
    {
        if (variant_mode_ >= 2) {
            if (n <= 1 || canonical_double(random_) < 0.5)
                return 0;
            return n == 2 ? 1 : 1 + std::int32_t(uniform_below(random_, std::uint32_t(n - 1)));
        }
        std::int32_t v = std::int32_t(uniform_below(random_, std::uint32_t(n)));
        if (variant_mode_ == 1 && n >= 2) {
            std::int32_t& last = last_variant_[std::size_t(shape)];
            for (int redraw = 0; redraw < 3 && v == last; ++redraw)
                v = std::int32_t(uniform_below(random_, std::uint32_t(n)));
            last = v;
        }
        return v;
    }

    D3DXVECTOR3 position_of(std::int32_t x, std::int32_t y) const
    {
        return {(float(x) - float(floor_.width) * 0.5f) * 5.0f, -lowered_by,
                (float(floor_.height) * 0.5f - 1.0f - float(y)) * 5.0f};
    }

    // The model with its material side file (the same path ending in "txt") when there is one.
    bool load(const std::string& name, const D3DXVECTOR3& translation)
    {
        const std::string path = resolved(name);
        std::string side_file = path.substr(0, path.rfind('.')) + ".txt";
        if (!exists(side_file))
            side_file.clear();
        core::field_model_ptr model = field_loader_port().load_model(work_, path, translation, side_file);
        if (!model)
            return false;
        work_.models.push_back(std::move(model));
        return true;
    }

    margins_t margins() const
    {
        return floor_.field_row.tall_border() ? margins_t{6, 7, 6, 1} : margins_t{6, 5, 6, 2};
    }

    void fill_rock(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1)
    {
        for (std::int32_t y = y0; y < y1; ++y)
            for (std::int32_t x = x0; x < x1; ++x)
                place_tile(x, y, solid_rock_shape);
    }

    void place_rock_border()
    {
        if (variants_[solid_rock_shape] == 0)
            return;
        const margins_t m = margins();
        const std::int32_t w = std::int32_t(floor_.width), h = std::int32_t(floor_.height);
        fill_rock(1 - m.left, w - 1 + m.right, 1 - m.top, 1);
        fill_rock(1 - m.left, w - 1 + m.right, h - 1, h - 1 + m.bottom);
        fill_rock(1 - m.left, 1, 2 - m.top, h + m.bottom - 2);
        fill_rock(w - 1, w - 1 + m.right, 2 - m.top, h + m.bottom - 2);
    }

    void place_water()
    {
        const margins_t m = margins();
        const std::int32_t wide = std::int32_t(floor_.width) + m.left + m.right;
        const std::int32_t high = std::int32_t(floor_.height) + m.top + m.bottom;
        const std::string name = model_name("water", 1, 'a');
        for (std::int32_t j = 0; j < (high + water_cells - 1) / water_cells; ++j)
            for (std::int32_t i = 0; i < (wide + water_cells - 1) / water_cells; ++i)
                if (!load(name, {(float(water_cells * i) - float(wide) * 0.5f) * 5.0f, 0.0f,
                                 ((float(high) * 0.5f - 1.0f) - float(water_cells * j)) * 5.0f}))
                    ok_ = false;
    }

    stratum_t& floor_;
    core::field_work_t& work_;
    Xorshift::xorshift128_t random_;
    std::int32_t variant_mode_;
    field_name_t name_;
    std::array<std::int32_t, tile_shape_count> variants_{};
    std::array<std::int32_t, tile_shape_count> last_variant_{};
    bool passage_style_ = false;
    bool shaped_passages_ = false;
    bool water_on_ = false;
    bool ok_ = true;
};

} // namespace

bool stratum_t::build_floor_field(core::field_work_t& work, const Xorshift::xorshift128_t& seeds,
                                  std::int32_t variant_mode, std::string_view field_name)
{
    field_name_t name = split_field_name(field_name);
    field_row = find_field_info(name.key());
    return field_builder_t(*this, work, seeds, variant_mode, std::move(name)).build();
}

} // namespace orvane::stratum
