#pragma once

/// The world's `Drawable::order`s, from the back to the front.
namespace draw_order {

enum : int {
    backdrop,
    large_scenery,
    small_scenery,
    markers,
    hand_ropes,
    bridge_posts,
    ghost_struts,
    ghost_body,
    ghost_wheels,
    pickups,
    puffs,
    struts,
    body,
    wheels,
    planks,
    terrain,
};

}  // namespace draw_order
