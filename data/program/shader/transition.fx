// The rule transition of scenario layers: a layer shows where its rule image is at least its
// alpha, with an edge "Smooth" wide (in rule units) over which it fades in. As the alpha falls
// from 1 to 0 the layer appears in the order the rule image gives.
float Smooth = 0.1;
float4 Viewport = {0, 0, 1280, 720};   // left, top, width, height of the target in pixels
texture Picture;
texture Rule;

vertex_shader ScreenVS {
    out vec4 diffuse;
    out vec2 picture_uv;
    out vec2 rule_uv;
    void main()
    {
        // Screen pixels as Direct3D gives them, pixel centres on whole coordinates.
        vec2 screen = in_position.xy + vec2(0.5);
        vec2 ndc = vec2((screen.x - Viewport.x) / Viewport.z * 2.0 - 1.0,
                        1.0 - (screen.y - Viewport.y) / Viewport.w * 2.0);
        gl_Position = to_gl_clip(vec4(ndc, in_position.z, 1.0));
        diffuse = in_diffuse;
        picture_uv = in_texcoord0;
        rule_uv = in_texcoord1;
    }
}

pixel_shader UniversalPS {
    in vec4 diffuse;
    in vec2 picture_uv;
    in vec2 rule_uv;
    void main()
    {
        vec4 colour = texture(Picture, picture_uv) * vec4(diffuse.rgb, 1.0);
        float rule = texture(Rule, rule_uv).a;
        float edge = max(Smooth, 1.0 / 255.0);
        float shown = clamp((rule - diffuse.a) / edge + 1.0, 0.0, 1.0);
        out_colour = vec4(colour.rgb, colour.a * shown);
    }
}

technique universal {
    pass P0 {
        VertexShader = ScreenVS;
        PixelShader = UniversalPS;
        Texture[0] = Picture;
        Texture[1] = Rule;
        AlphaBlendEnable = true;
        SrcBlend = SrcAlpha;
        DestBlend = InvSrcAlpha;
        ZEnable = false;
        ZWriteEnable = false;
        CullMode = None;
    }
}
