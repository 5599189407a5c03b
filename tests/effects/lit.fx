// A directional light through a shader, for the effect tests: one diffuse term over the
// material colour and the base texture.
float4x4 WorldViewProj : WORLDVIEWPROJECTION;
float4x4 World : WORLD;
float4 LightDirection : LIGHTDIRECTION = {0, 0, 1, 0};
float4 MaterialDiffuse : DIFFUSE = {1, 1, 1, 1};
float Ambient = 0.25;
bool UseTexture = false;
texture BaseTexture;

vertex_shader LitVS {
    out vec3 normal_ws;
    out vec2 uv;
    void main()
    {
        gl_Position = to_gl_clip(vec4(in_position, 1.0) * WorldViewProj);
        normal_ws = (vec4(in_normal, 0.0) * World).xyz;
        uv = in_texcoord0;
    }
}

pixel_shader LitPS {
    in vec3 normal_ws;
    in vec2 uv;
    void main()
    {
        float light = max(dot(normalize(normal_ws), -LightDirection.xyz), 0.0);
        vec4 base = UseTexture != 0 ? texture(BaseTexture, uv) : vec4(1.0);
        out_colour = vec4(MaterialDiffuse.rgb * base.rgb * min(light + Ambient, 1.0), MaterialDiffuse.a);
    }
}

technique Lit {
    pass P0 {
        VertexShader = LitVS;
        PixelShader = LitPS;
        Texture[0] = BaseTexture;
        ZEnable = true;
        ZWriteEnable = true;
        CullMode = None;
        AlphaBlendEnable = false;
    }
}

technique Blended {
    pass P0 {
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZWriteEnable = false;
    }
}
