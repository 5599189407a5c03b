// The field's lit materials: the device lights in object space, per vertex for the plain
// materials as the fixed pipeline lights them, per pixel with a normal map and in the parallax,
// reflection, cube map and water variants. Texture stages: the base texture on 0, the
// normal map on 1, the reflection target or cube map on 2 (the under-water view on 2, or on 0
// when a reflection takes 2).
float4x4 mWV;
float4x4 mP;
float4 vEyePos = {0, 0, 0, 1};
float4 AmbientColor;
int LightObj[208];
float Material[17];
float4 LightSpecular;
float Power;
float4 vFog;
float4 FogColor;
float4x4 mTex0;
float4x4 mTex1;
texture DecaleTex;
texture NormalMap;
float WaterWave = 0.06;
texture ReflectMap;
float Aspect = 1;
bool ReflectEnable = false;
textureCUBE CubeMap;
bool CubeEnable = false;
texture UnderMap;
float UnderWave = 0.02;
float HeightScale = 0.03;

common {
    float light_word(int at) { return intBitsToFloat(LightObj[at]); }
    vec3 light_vector(int at) { return vec3(light_word(at), light_word(at + 1), light_word(at + 2)); }

    // The material lit at an object-space point with a unit normal, as the fixed pipeline lights
    // it: the vertex colour, when the vertex has one, in place of the material's diffuse colour.
    // The specular term goes to `specular`.
    vec4 lit_colour(vec3 position, vec3 normal, vec4 vertex_colour, out vec3 specular)
    {
        vec3 ambient_sum = vec3(0.0), diffuse_sum = vec3(0.0);
        specular = vec3(0.0);
        vec3 to_eye = normalize(vEyePos.xyz - position);
        // Up to the last light that is on only: a software rasterizer runs the body of every
        // iteration it enters, skipped or not.
        int count = 0;
        for (int i = 0; i < 8; ++i) {
            int type = LightObj[i * 26];
            if (type >= 1 && type <= 3)
                count = i + 1;
        }
        for (int i = 0; i < count; ++i) {
            int at = i * 26;
            int type = LightObj[at];
            if (type < 1 || type > 3)
                continue;
            vec3 to_light;
            float attenuation = 1.0;
            if (type == 3) {
                to_light = -light_vector(at + 16);
            } else {
                vec3 offset = light_vector(at + 13) - position;
                float distance = length(offset);
                to_light = distance > 0.0 ? offset / distance : vec3(0.0, 0.0, -1.0);
                float a0 = light_word(at + 21), a1 = light_word(at + 22), a2 = light_word(at + 23);
                attenuation = 1.0 / max(a0 + a1 * distance + a2 * distance * distance, 1e-6);
            }
            float lambert = max(dot(normal, to_light), 0.0);
            // A directional record lit by the device weighs the slope; one drawn unlit does not.
            if (type == 3)
                lambert = lambert * light_word(at + 24) + light_word(at + 25);
            ambient_sum += light_vector(at + 9) * attenuation;
            diffuse_sum += light_vector(at + 1) * lambert * attenuation;
            if (lambert > 0.0 && Power > 0.0)
                specular += LightSpecular.rgb * light_vector(at + 5) *
                            pow(max(dot(normal, normalize(to_light + to_eye)), 0.0), Power) * attenuation;
        }
        vec4 diffuse = vertex_colour.a >= 0.0 ? vertex_colour : vec4(Material[0], Material[1], Material[2], Material[3]);
        vec3 ambient = vec3(Material[4], Material[5], Material[6]);
        vec3 emissive = vec3(Material[12], Material[13], Material[14]);
        vec3 colour = emissive + ambient * (AmbientColor.rgb + ambient_sum) + diffuse.rgb * diffuse_sum;
        return clamp(vec4(colour, diffuse.a), 0.0, 1.0);
    }

    vec2 stage_coordinate(vec2 uv, mat4 transform) { return (vec4(uv, 1.0, 0.0) * transform).xy; }

    // Fog toward the fog colour by the view depth, as the device's linear fog.
    vec4 fogged(vec4 colour, float view_z)
    {
        if (vFog.x == 0.0 && vFog.y == 0.0)
            return colour;
        float f = clamp(vFog.x + view_z * vFog.y, 0.0, 1.0);
        return vec4(mix(FogColor.rgb, colour.rgb, f), colour.a);
    }

    // A screen position as a coordinate into a target drawn from the same view.
    vec2 screen_coordinate(vec4 clip) { return vec2(clip.x / clip.w * 0.5 + 0.5, 0.5 - clip.y / clip.w * 0.5); }

    vec3 unpacked_normal(vec4 texel) { return normalize(texel.xyz * 2.0 - 1.0); }
}

vertex_shader FieldVS {
    out vec3 position_os;
    out vec3 normal_os;
    out vec3 tangent_os;
    out vec3 binormal_os;
    out vec2 uv0;
    out vec2 uv1;
    out vec4 clip;
    out float view_z;
    out vec4 vertex_colour;
    void main()
    {
        vec4 view = vec4(in_position, 1.0) * mWV;
        clip = view * mP;
        gl_Position = to_gl_clip(clip);
        view_z = view.z;
        position_os = in_position;
        normal_os = in_normal;
        tangent_os = in_tangent;
        binormal_os = in_binormal;
        uv0 = stage_coordinate(in_texcoord0, mTex0);
        uv1 = stage_coordinate(in_texcoord0, mTex1);
        vertex_colour = in_diffuse;
    }
}

// The plain techniques stand in for the fixed pipeline, which lights per vertex: so do they.
vertex_shader LitVS {
    out vec2 uv0;
    out vec2 uv1;
    out float view_z;
    out vec4 lit;
    out vec3 lit_specular;
    void main()
    {
        vec4 view = vec4(in_position, 1.0) * mWV;
        gl_Position = to_gl_clip(view * mP);
        view_z = view.z;
        uv0 = stage_coordinate(in_texcoord0, mTex0);
        uv1 = stage_coordinate(in_texcoord0, mTex1);
        lit = lit_colour(in_position, normalize(in_normal), in_diffuse, lit_specular);
    }
}

pixel_shader DefaultPS {
    in vec2 uv0;
    in float view_z;
    in vec4 lit;
    in vec3 lit_specular;
    void main()
    {
        vec4 colour = lit * texture(DecaleTex, uv0);
        out_colour = fogged(vec4(min(colour.rgb + lit_specular, 1.0), colour.a), view_z);
    }
}

pixel_shader Default2PS {
    in vec2 uv0;
    in vec2 uv1;
    in float view_z;
    in vec4 lit;
    in vec3 lit_specular;
    void main()
    {
        vec4 first = texture(DecaleTex, uv0), second = texture(DecaleTex, uv1);
        float alpha = clamp(2.0 * clamp(2.0 * lit.a * first.a, 0.0, 1.0) * second.a, 0.0, 1.0);
        out_colour = fogged(vec4(min(lit.rgb * first.rgb * second.rgb + lit_specular, 1.0), alpha), view_z);
    }
}

pixel_shader NormalPS {
    in vec3 position_os;
    in vec3 normal_os;
    in vec3 tangent_os;
    in vec3 binormal_os;
    in vec2 uv0;
    in float view_z;
    in vec4 vertex_colour;
    void main()
    {
        mat3 to_object = mat3(normalize(tangent_os), normalize(binormal_os), normalize(normal_os));
        vec3 to_eye = normalize(transpose(to_object) * (vEyePos.xyz - position_os));
        // Parallax: the height in the normal map's alpha shifts the coordinate toward the eye.
        vec2 uv = uv0 + (texture(NormalMap, uv0).a - 0.5) * HeightScale * to_eye.xy;
        vec3 normal = normalize(to_object * unpacked_normal(texture(NormalMap, uv)));
        vec3 specular;
        vec4 colour = lit_colour(position_os, normal, vertex_colour, specular) * texture(DecaleTex, uv);
        out_colour = fogged(vec4(min(colour.rgb + specular, 1.0), colour.a), view_z);
    }
}

pixel_shader ReflectPS {
    in vec3 position_os;
    in vec3 normal_os;
    in vec3 tangent_os;
    in vec3 binormal_os;
    in vec2 uv0;
    in vec4 clip;
    in float view_z;
    in vec4 vertex_colour;
    void main()
    {
        mat3 to_object = mat3(normalize(tangent_os), normalize(binormal_os), normalize(normal_os));
        vec3 bump = unpacked_normal(texture(NormalMap, uv0));
        vec3 normal = normalize(to_object * bump);
        vec3 specular;
        vec4 colour = lit_colour(position_os, normal, vertex_colour, specular) * texture(DecaleTex, uv0);
        vec3 mirrored = colour.rgb;
        if (ReflectEnable != 0)
            mirrored = texture(ReflectMap, screen_coordinate(clip) + bump.xy * WaterWave * vec2(1.0, Aspect)).rgb;
        else if (CubeEnable != 0)
            mirrored = texture(CubeMap, reflect(normalize(position_os - vEyePos.xyz), normal)).rgb;
        colour.rgb = mix(colour.rgb, mirrored, 0.5);
        out_colour = fogged(vec4(min(colour.rgb + specular, 1.0), colour.a), view_z);
    }
}

common {
    // Two normal-map samples scrolled apart make the water's ripple.
    vec3 ripple(vec2 uv0, vec2 uv1) { return normalize(unpacked_normal(texture(NormalMap, uv0)) + unpacked_normal(texture(NormalMap, uv1))); }
}

pixel_shader WaterPS {
    in vec3 position_os;
    in vec3 normal_os;
    in vec2 uv0;
    in vec2 uv1;
    in vec4 clip;
    in float view_z;
    in vec4 vertex_colour;
    void main()
    {
        vec3 bump = ripple(uv0, uv1);
        vec3 specular;
        vec4 colour = lit_colour(position_os, normalize(normal_os), vertex_colour, specular) * texture(DecaleTex, uv0);
        if (ReflectEnable != 0)
            colour.rgb = mix(colour.rgb, texture(ReflectMap, screen_coordinate(clip) + bump.xy * WaterWave).rgb, 0.6);
        else if (CubeEnable != 0)
            colour.rgb = mix(colour.rgb, texture(CubeMap, reflect(normalize(position_os - vEyePos.xyz), bump)).rgb, 0.6);
        out_colour = fogged(vec4(min(colour.rgb + specular, 1.0), colour.a), view_z);
    }
}

pixel_shader UnderPS {
    in vec3 position_os;
    in vec3 normal_os;
    in vec2 uv0;
    in vec2 uv1;
    in vec4 clip;
    in float view_z;
    in vec4 vertex_colour;
    void main()
    {
        vec3 bump = ripple(uv0, uv1);
        vec3 specular;
        vec4 surface = lit_colour(position_os, normalize(normal_os), vertex_colour, specular) * texture(DecaleTex, uv0);
        vec3 below = texture(UnderMap, screen_coordinate(clip) + bump.xy * UnderWave).rgb;
        out_colour = fogged(vec4(min(mix(below, surface.rgb, surface.a * 0.5) + specular, 1.0), 1.0), view_z);
    }
}

pixel_shader WaterUnderPS {
    in vec3 position_os;
    in vec3 normal_os;
    in vec2 uv0;
    in vec2 uv1;
    in vec4 clip;
    in float view_z;
    void main()
    {
        vec3 bump = ripple(uv0, uv1);
        vec2 screen = screen_coordinate(clip);
        vec3 below = texture(UnderMap, screen + bump.xy * UnderWave).rgb;
        vec3 mirrored = below;
        if (ReflectEnable != 0)
            mirrored = texture(ReflectMap, screen + bump.xy * WaterWave).rgb;
        else if (CubeEnable != 0)
            mirrored = texture(CubeMap, reflect(normalize(position_os - vEyePos.xyz), bump)).rgb;
        // Steep views look into the water, shallow ones see the reflection.
        float facing = abs(dot(normalize(vEyePos.xyz - position_os), normalize(normal_os)));
        out_colour = fogged(vec4(mix(mirrored, below, facing), 1.0), view_z);
    }
}

technique DefaultMap {
    pass P0 { VertexShader = LitVS; PixelShader = DefaultPS; Texture[0] = DecaleTex; }
}

technique DefaultMap2 {
    pass P0 { VertexShader = LitVS; PixelShader = Default2PS; Texture[0] = DecaleTex; }
}

technique NormalMap {
    pass P0 { VertexShader = FieldVS; PixelShader = NormalPS; Texture[0] = DecaleTex; Texture[1] = NormalMap; }
}

technique ParallaxMap {
    pass P0 { VertexShader = FieldVS; PixelShader = NormalPS; Texture[0] = DecaleTex; Texture[1] = NormalMap; }
}

technique ReflectMap {
    pass P0 {
        VertexShader = FieldVS; PixelShader = ReflectPS;
        Texture[0] = DecaleTex; Texture[1] = NormalMap; Texture[2] = ReflectMap; Texture[2] = CubeMap;
    }
}

technique WaterMap {
    pass P0 {
        VertexShader = FieldVS; PixelShader = WaterPS;
        Texture[0] = DecaleTex; Texture[1] = NormalMap; Texture[2] = ReflectMap; Texture[2] = CubeMap;
    }
}

technique UnderMap {
    pass P0 {
        VertexShader = FieldVS; PixelShader = UnderPS;
        Texture[0] = DecaleTex; Texture[1] = NormalMap; Texture[2] = UnderMap;
    }
}

technique WaterUnderMap {
    pass P0 {
        VertexShader = FieldVS; PixelShader = WaterUnderPS;
        Texture[0] = UnderMap; Texture[1] = NormalMap; Texture[2] = ReflectMap; Texture[2] = CubeMap;
    }
}
