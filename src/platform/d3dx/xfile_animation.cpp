#include "platform/d3dx/xfile_animation.h"

#include "platform/d3dx/d3dx_quaternion.h"
#include "platform/d3dx/xfile_errors.h"

#include <algorithm>

namespace orvane::platform::d3dx::xfile {
namespace {

constexpr double default_ticks_per_second = 4800;

enum key_type : std::uint32_t { key_rotation = 0, key_scale = 1, key_position = 2, key_matrix = 4 };

template <typename Key>
void sort_by_time(std::vector<Key>& keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
}

// One AnimationKey object into the animation's key lists.
const char* read_keys(const data_object_t& object, animation_keys_t& keys)
{
    data_reader_t reader(object.data);
    std::uint32_t type, count;
    if (!reader.u32(type) || !reader.u32(count))
        return "animation key is truncated";
    const std::uint32_t expected = type == key_rotation ? 4 : type == key_matrix ? 16 : 3;
    if (type != key_rotation && type != key_scale && type != key_position && type != key_matrix)
        return "animation key has an unknown type";
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t time, values;
        float v[16];
        if (!reader.u32(time) || !reader.u32(values) || values != expected || !reader.floats(v, values))
            return "animation key has the wrong number of values";
        const float at = static_cast<float>(time);
        switch (type) {
        case key_rotation:
            // Stored as w, x, y, z.
            keys.rotation.push_back({at, D3DXQUATERNION(v[1], v[2], v[3], v[0])});
            break;
        case key_scale: keys.scale.push_back({at, D3DXVECTOR3(v[0], v[1], v[2])}); break;
        case key_position: keys.translation.push_back({at, D3DXVECTOR3(v[0], v[1], v[2])}); break;
        default: {
            D3DXMATRIX matrix;
            std::copy(v, v + 16, &matrix._11);
            D3DXVECTOR3 scale, translation;
            D3DXQUATERNION rotation;
            if (FAILED(D3DXMatrixDecompose(&scale, &rotation, &translation, &matrix)))
                return "animation matrix key has no scale";
            keys.scale.push_back({at, scale});
            keys.rotation.push_back({at, rotation});
            keys.translation.push_back({at, translation});
            break;
        }
        }
    }
    return nullptr;
}

const char* read_animation(const data_object_t& object, animation_keys_t& keys)
{
    for (const data_object_t& child : object.children) {
        if (child.reference && keys.name.empty())
            keys.name = child.name;
        else if (child.is("AnimationKey"))
            if (const char* failure = read_keys(child, keys))
                return failure;
    }
    sort_by_time(keys.scale);
    sort_by_time(keys.rotation);
    sort_by_time(keys.translation);
    return nullptr;
}

} // namespace

HRESULT build_animation_sets(const document_t& document, std::vector<ID3DXKeyframedAnimationSet*>& out,
                             const char*& reason)
{
    double ticks_per_second = default_ticks_per_second;
    for (const data_object_t& object : document.objects)
        if (object.is("AnimTicksPerSecond")) {
            data_reader_t reader(object.data);
            std::uint32_t ticks;
            if (reader.u32(ticks) && ticks > 0)
                ticks_per_second = ticks;
        }
    for (const data_object_t& object : document.objects) {
        if (!object.is("AnimationSet"))
            continue;
        std::vector<animation_keys_t> animations;
        for (const data_object_t& child : object.children) {
            if (!child.is("Animation"))
                continue;
            animation_keys_t keys;
            if (const char* failure = read_animation(child, keys)) {
                for (ID3DXKeyframedAnimationSet* made : out)
                    made->Release();
                out.clear();
                reason = failure;
                return D3DXFERR_BADVALUE;
            }
            if (!keys.name.empty())
                animations.push_back(std::move(keys));
        }
        out.push_back(new ID3DXKeyframedAnimationSet(object.name, ticks_per_second, D3DXPLAY_LOOP,
                                                     std::move(animations), {}));
    }
    return S_OK;
}

} // namespace orvane::platform::d3dx::xfile
