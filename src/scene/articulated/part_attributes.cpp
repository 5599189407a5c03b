#include "scene/articulated/part_attributes.h"

#include "scene/articulated/project_files.h"

namespace orvane::articulated::detail {

namespace {

constexpr float degrees_to_radians = -0.017453292f;

std::optional<float> real_at(const key_span_t& span, float rate)
{
    if (!span.next || rate == 0)
        return ReadReal(span.key->value);
    return InterpolateReal(*span.key, *span.next, rate);
}

std::optional<bool> bool_at(const key_span_t& span, float rate)
{
    if (!span.next || rate == 0)
        return ReadBool(span.key->value);
    const std::optional<float> real = InterpolateReal(*span.key, *span.next, rate);
    if (!real)
        return std::nullopt;
    return *real > 0.5f;
}

template <typename T>
void set(float& out, const std::optional<T>& value, float factor = 1)
{
    if (value)
        out = *value * factor;
}

void set(bool& out, const std::optional<bool>& value)
{
    if (value)
        out = *value;
}

void set_size(SPartValues& values, std::size_t axis, const std::optional<float>& value)
{
    if (!value)
        return;
    if (!values.size)
        values.size = std::array<float, 2>{NAN, NAN};
    (*values.size)[axis] = *value;
}

// The key's cell: in the state's map when the map index matches, else in the map the key
// names, else in the first of the pack's maps holding the name; else the cell stays.
void select_cell(const SsKeyframe& key, const SsAnimePack& pack, SPartState& state)
{
    if (state.last_cell_key == &key)
        return;
    state.last_cell_key = &key;
    std::int32_t map_id = -1;
    std::string name;
    if (const any::CAny* id = key.value.find_member("mapId")) {
        const any::CAny integer = id->to_integer();
        if (integer.kind() == any::CAny::kind_int)
            map_id = std::int32_t(integer.integer());
    }
    if (const any::CAny* text = key.value.find_member("name"); text && text->kind() == any::CAny::kind_string)
        name = text->text();
    if (state.cell && state.map_index == map_id && state.cell->name == name)
        return;
    if (state.cell_map && state.map_index == map_id) {
        if (const SsCell* cell = shared::FindCell(state.cell_map, name))
            state.cell = cell;
        return;
    }
    if (map_id >= 0 && std::size_t(map_id) < pack.cell_maps.size())
        if (const SsCell* cell = shared::FindCell(pack.cell_maps[std::size_t(map_id)], name)) {
            state.map_index = map_id;
            state.cell_map = pack.cell_maps[std::size_t(map_id)];
            state.cell = cell;
            return;
        }
    for (std::size_t i = 0; i < pack.cell_maps.size(); ++i)
        if (const SsCell* cell = shared::FindCell(pack.cell_maps[i], name)) {
            state.map_index = std::int32_t(i);
            state.cell_map = pack.cell_maps[i];
            state.cell = cell;
            return;
        }
}

bool all_zero(const vertex_offsets_t& offsets)
{
    for (const auto& corner : offsets)
        if (corner[0] != 0 || corner[1] != 0)
            return false;
    return true;
}

} // namespace

void ApplyAttribute(const SsAttribute& attribute, std::int32_t frame, const SsAnimePack& pack, SPartState& state,
                    SPartValues& values)
{
    const key_span_t span = FindKeys(attribute, frame);
    if (!span.key)
        return;
    const float rate = Rate(span, frame);
    switch (attribute.kind) {
    case attr_cell: select_cell(*span.key, pack, state); break;
    case attr_posx: set(values.position.x, real_at(span, rate)); break;
    case attr_posy: set(values.position.y, real_at(span, rate), -1.0f); break;
    case attr_posz: set(values.position.z, real_at(span, rate)); break;
    case attr_rotx: set(values.rotation.x, real_at(span, rate), degrees_to_radians); break;
    case attr_roty: set(values.rotation.y, real_at(span, rate), degrees_to_radians); break;
    case attr_rotz: set(values.rotation.z, real_at(span, rate), degrees_to_radians); break;
    case attr_sclx: set(values.scale_x, real_at(span, rate)); break;
    case attr_scly: set(values.scale_y, real_at(span, rate)); break;
    case attr_alph: set(values.alpha, real_at(span, rate)); break;
    case attr_prio: set(values.priority, real_at(span, rate)); break;
    case attr_flph: set(values.flip_h, bool_at(span, rate)); break;
    case attr_flpv: set(values.flip_v, bool_at(span, rate)); break;
    case attr_hide:
        if (span.valid)
            set(values.hidden, bool_at(span, rate));
        break;
    case attr_vcol:
        values.color_blend.emplace(
            !span.next || rate == 0 ? ParseColorBlend(span.key->value)
                                    : InterpolateColorBlend(*span.key, *span.next, rate));
        break;
    case attr_vert:
        values.offsets = !span.next || rate == 0 ? ParseVertexOffsets(span.key->value)
                                                 : InterpolateVertexOffsets(*span.key, *span.next, rate);
        if (values.offsets && all_zero(*values.offsets))
            values.offsets.reset();
        break;
    case attr_pvtx: set(values.pivot_x, real_at(span, rate)); break;
    case attr_pvty: set(values.pivot_y, real_at(span, rate)); break;
    case attr_sizx: set_size(values, 0, real_at(span, rate)); break;
    case attr_sizy: set_size(values, 1, real_at(span, rate)); break;
    case attr_iflh: set(values.image_flip_h, bool_at(span, rate)); break;
    case attr_iflv: set(values.image_flip_v, bool_at(span, rate)); break;
    default: break; // anchors, UV moves, bounds and user data do not change the picture
    }
}

} // namespace orvane::articulated::detail
