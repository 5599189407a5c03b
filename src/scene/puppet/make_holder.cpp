#include "scene/puppet/make_holder.h"

#include "scene/puppet/articulated_holder.h"
#include "scene/puppet/model_holder.h"
#include "scene/puppet/sprite_holder.h"

namespace orvane::puppet {

namespace {

// Sprites of puppets ask for three mip levels.
constexpr unsigned sprite_mip_levels = 3;

std::unique_ptr<holder_t> make_sprite_holder(const basic_string_t<char>& name, std::int32_t label_scheme)
{
    std::unique_ptr<scene::ISprite> sprite = scene::ISprite::Create(std::string(name.view()), sprite_mip_levels);
    if (sprite)
        sprite->flags &= ~scene::ISprite::play_visible;
    return std::make_unique<sprite_t>(label_scheme, std::move(sprite));
}

std::unique_ptr<holder_t> make_articulated_holder(const basic_string_t<char>& name, std::int32_t label_scheme)
{
    std::shared_ptr<articulated::CArticulated> character = articulated::CArticulated::Create(name.chars());
    if (character && character->parts().visible)
        character->SetVisible(false);
    return std::make_unique<articulated_t>(label_scheme, std::move(character));
}

} // namespace

scene::model_draw_hook_t& node_model_draw_hook()
{
    static scene::model_draw_hook_t hook = nullptr;
    return hook;
}

std::unique_ptr<holder_t> make_holder(char kind, const basic_string_t<char>& name, bool fast_turn,
                                      std::int32_t unique_model, std::int32_t label_scheme, implement_t* node)
{
    if (kind == 'S')
        return make_sprite_holder(name, label_scheme);
    if (kind == 'A')
        return make_articulated_holder(name, label_scheme);
    if (kind == 'M') {
        scene::CModel* model = load_model(name, unique_model);
        if (model && node) {
            model->draw_hook = node_model_draw_hook();
            model->hook_value = node;
        }
        return std::make_unique<model_t>(model, fast_turn);
    }
    // Any other letter: a holder with no display object.
    return std::make_unique<sprite_t>(label_scheme, nullptr);
}

} // namespace orvane::puppet
