// Mixes the digit a glyph position leaves with the digit it shows next. Both
// textures are premultiplied, so a transparent texel adds no colour to the mix.

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) tex_coords: vec2<f32>,
};

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
};

struct Fade {
    // x, y, width, height in window pixels.
    from_rect: vec4<f32>,
    to_rect: vec4<f32>,
    progress: f32,
};

@group(0) @binding(0) var from_texture: texture_2d<f32>;
@group(0) @binding(1) var to_texture: texture_2d<f32>;
@group(0) @binding(2) var glyph_sampler: sampler;
@group(1) @binding(0) var<uniform> fade: Fade;

@vertex
fn vs_main(in: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    out.clip_position = vec4<f32>(in.position, 1.0);
    return out;
}

fn texel_at(texture: texture_2d<f32>, rect: vec4<f32>, pixel: vec2<f32>) -> vec4<f32> {
    let uv = (pixel - rect.xy) / rect.zw;
    let color = textureSampleLevel(texture, glyph_sampler, uv, 0.0);
    let inside = all(uv >= vec2<f32>(0.0)) && all(uv <= vec2<f32>(1.0));
    return select(vec4<f32>(0.0), color, inside);
}

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    let pixel = in.clip_position.xy;
    let old_texel = texel_at(from_texture, fade.from_rect, pixel);
    let new_texel = texel_at(to_texture, fade.to_rect, pixel);
    return old_texel * (1.0 - fade.progress) + new_texel * fade.progress;
}
