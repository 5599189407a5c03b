#include "scene/field/model.h"
#include "scene/objects/model_object.h"
#include "scene/objects/sprite_object.h"

namespace pellis {
namespace {

// A new object of the kind with a fresh parameter block, loaded; empty when the load fails.
template <class Object>
std::shared_ptr<Object> loaded_object(std::int32_t kind, const char* name)
{
    auto made = std::make_shared<Object>();
    made->param = SObjectParam{};
    made->param.kind = kind;
    if (!made->Load(name))
        return {};
    return made;
}

} // namespace

object_ptr CreateObject(std::int32_t kind, const char* name)
{
    object_ptr made;
    if (kind == object_sprite) {
        made = loaded_object<CSpriteObj>(kind, name);
    } else if (kind == object_model) {
        auto model_object = loaded_object<CModelObj>(kind, name);
        // The object's own clock moves it, not the model clock's lock.
        if (model_object)
            model_object->model()->flags &= ~orvane::scene::CModel::clock_locked;
        made = model_object;
    }
    if (made)
        scene_objects().push_back(made);
    return made;
}

} // namespace pellis
