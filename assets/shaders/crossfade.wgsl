// Lays the old frame over the new one with the given opacity. The old frame is
// opaque, so old * opacity is a premultiplied colour, and the over blend gives
// opacity * old + (1 - opacity) * new.

@group(0) @binding(0) var old_frame: texture_2d<f32>;
@group(0) @binding(1) var<uniform> opacity: vec4<f32>;

// One triangle that covers the whole target: (-1, -1), (3, -1), (-1, 3).
@vertex
fn vs_main(@builtin(vertex_index) i: u32) -> @builtin(position) vec4<f32> {
    let x = f32(i32((i << 1u) & 2u) * 2 - 1);
    let y = f32(i32(i & 2u) * 2 - 1);
    return vec4<f32>(x, y, 0.0, 1.0);
}

@fragment
fn fs_main(@builtin(position) position: vec4<f32>) -> @location(0) vec4<f32> {
    // The old frame has the window's size: a window pixel is a texel.
    let texel = textureLoad(old_frame, vec2<i32>(position.xy), 0);
    return texel * opacity;
}
