// White over the whole target, one triangle: (-1, -1), (3, -1), (-1, 3). The
// pipeline's blend decides what it does: the fill keeps the blend constant alone,
// the dim multiplies what lies under it by the constant.

@vertex
fn vs_main(@builtin(vertex_index) i: u32) -> @builtin(position) vec4<f32> {
    let x = f32(i32((i << 1u) & 2u) * 2 - 1);
    let y = f32(i32(i & 2u) * 2 - 1);
    return vec4<f32>(x, y, 0.0, 1.0);
}

@fragment
fn fs_main() -> @location(0) vec4<f32> {
    return vec4<f32>(1.0, 1.0, 1.0, 1.0);
}
