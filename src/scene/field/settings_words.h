#pragma once
// The one keyword table of the settings texts (material texts and field settings texts share
// it): directives begin with "@", value words stand after them. Matched without letter case.
namespace orvane::scene {

enum class word_t {
    none = -1,
    // Material texts.
    texture, material, blend, layer, zenable, zwrite, cull, poket, clip, trans, water, reflect,
    reflect_caster, bump, bumpmap, cubemap, normalmap, multi, scroll, anime, caster, receiver,
    zbias, trace, effect_only, normal_light, fog_disable, light_disable,
    // Field settings texts.
    title, bg_image, bg_color, bg_form, sky, camera, camera_pos, camera_axis, camera_angle,
    camera_zoom, camera_speed, camera_offset, perspective, light, light_diffuse, light_specular,
    light_ambient, light_dir, ambient, specular, fog, glare, shadow, shadowmap,
    // Blend words, in blend-value order.
    blend_none, blend_copy, blend_copya, blend_copym, blend_mask, blend_step, blend_multi,
    blend_anti, blend_alpha0, blend_alpha, blend_alpha2, blend_alpha3, blend_add0, blend_add,
    blend_sub,
    // Depth, culling and background-form words.
    word_true, word_false, usew, only, cw, ccw, cw_ccw, ccw_cw, flat, pipe, sphere, landscape,
    count
};

// The word of a token, or none.
word_t find_word(const char* token);

// The error texts of the directives, in code page 932; each but `no_name` takes the token.
enum class settings_error_t {
    wrong_directive, no_name, blend, layer, zenable, zwrite, cull, trans, water, reflect_caster,
    bump, cubemap, normalmap, multi, scroll, anime, caster, receiver, zbias, trace, title,
    bg_image, bg_color, bg_form, sky, camera, camera_pos, camera_axis, camera_angle, camera_zoom,
    camera_speed, camera_offset, perspective, light, light_diffuse, light_specular, light_ambient,
    light_dir, ambient, fog, glare, shadow, count
};
const char* settings_error_text(settings_error_t error);

} // namespace orvane::scene
