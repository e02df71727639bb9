// Draws a premultiplied texture over the quad, turned about a pivot.

struct VertexInput {
    @location(0) position: vec3<f32>,
    @location(1) tex_coords: vec2<f32>,
};

struct VertexOutput {
    @builtin(position) clip_position: vec4<f32>,
    @location(0) tex_coords: vec2<f32>,
};

struct Transform {
    matrix: mat4x4<f32>,
    // x, y: the pivot in texture coordinates; z: the texture's width / height.
    pivot: vec4<f32>,
};

@group(1) @binding(0) var<uniform> transform: Transform;

@vertex
fn vs_main(in: VertexInput) -> VertexOutput {
    var out: VertexOutput;
    out.clip_position = vec4<f32>(in.position, 1.0);

    let m = transform.matrix;
    let pivot = transform.pivot.xy;
    let aspect = transform.pivot.z;
    // Turn in square units, so that a texture that is not square is not sheared.
    var d = in.tex_coords - pivot;
    d.x = d.x * aspect;
    var r = vec2<f32>(m[0][0] * d.x + m[0][1] * d.y, m[1][0] * d.x + m[1][1] * d.y);
    r.x = r.x / aspect;
    out.tex_coords = r + pivot;
    return out;
}

@group(0) @binding(0) var t_texture: texture_2d<f32>;
@group(0) @binding(1) var t_sampler: sampler;

@fragment
fn fs_main(in: VertexOutput) -> @location(0) vec4<f32> {
    // Sampled before the test, in uniform control flow.
    let color = textureSample(t_texture, t_sampler, in.tex_coords);
    let uv = in.tex_coords;
    let inside = all(uv >= vec2<f32>(0.0)) && all(uv <= vec2<f32>(1.0));
    // Outside the texture the picture is empty; clamping would smear its border.
    return select(vec4<f32>(0.0), color, inside);
}
