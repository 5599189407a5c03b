// The field's shadow map. Pass 0 draws the casters' depth as the light sees them into the
// shadow target; pass 1 draws the receivers again, giving the factor the scene is multiplied by:
// LightAmbient where the target holds a nearer caster, 1 elsewhere.
float4x4 mWVP;
float4x4 mWV;
float4x4 mP;
float4x4 mLVP;
float4x4 mTex0;
float TexSize = 512;
float Bias = 0.002;
float LightAmbient = 0.5;
texture SceneTex;
texture ShadowTex;

vertex_shader CasterVS {
    out vec2 uv;
    out vec2 depth;
    void main()
    {
        vec4 clip = vec4(in_position, 1.0) * mWVP;
        gl_Position = to_gl_clip(clip);
        depth = clip.zw;
        uv = (vec4(in_texcoord0, 1.0, 0.0) * mTex0).xy;
    }
}

pixel_shader CasterPS {
    in vec2 uv;
    in vec2 depth;
    void main()
    {
        // Fully clear texels of the caster's texture cast nothing.
        if (texture(SceneTex, uv).a < 0.004)
            discard;
        float z = depth.x / depth.y;
        out_colour = vec4(z, z, z, 1.0);
    }
}

vertex_shader ReceiverVS {
    out vec4 light_clip;
    void main()
    {
        // The receivers were drawn once by the fixed pipeline, whose rounding may differ: a step
        // toward the eye keeps them from failing the depth test against themselves.
        vec4 clip = to_gl_clip(vec4(in_position, 1.0) * mWV * mP);
        clip.z -= 1.0e-5 * clip.w;
        gl_Position = clip;
        light_clip = vec4(in_position, 1.0) * mLVP;
    }
}

pixel_shader ReceiverPS {
    in vec4 light_clip;
    void main()
    {
        vec3 at = light_clip.xyz / light_clip.w;
        vec2 uv = vec2(at.x * 0.5 + 0.5, 0.5 - at.y * 0.5);
        float factor = 1.0;
        if (light_clip.w > 0.0 && all(greaterThanEqual(uv, vec2(0.0))) && all(lessThanEqual(uv, vec2(1.0)))) {
            // Four taps a texel apart soften the edge by one texel.
            float lit = 0.0;
            float step = 0.5 / TexSize;
            for (int i = 0; i < 4; ++i) {
                vec2 offset = vec2((i & 1) != 0 ? step : -step, (i & 2) != 0 ? step : -step);
                lit += at.z - Bias > texture(ShadowTex, uv + offset).r ? 0.0 : 1.0;
            }
            factor = mix(LightAmbient, 1.0, lit / 4.0);
        }
        out_colour = vec4(factor, factor, factor, 1.0);
    }
}

technique RenderShadowScene {
    pass Casters { VertexShader = CasterVS; PixelShader = CasterPS; Texture[0] = SceneTex; }
    pass Receivers { VertexShader = ReceiverVS; PixelShader = ReceiverPS; Texture[0] = SceneTex; Texture[1] = ShadowTex; }
}
