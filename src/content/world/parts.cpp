/*
 * Adds a drawable component to an existing object, fills in its fields and returns it, so that a
 * caller can go on to set others.
 */
#include "content/world/parts.h"

SpriteRenderer& add_sprite(Object& object, Sprite sprite, int order, Vec2 pivot) {
    auto& renderer = object.add<SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.order = order;
    renderer.pivot = pivot;
    return renderer;
}

// The component sits on `from`, though it refers to both ends.
SpriteLink& add_link(Object& from, Object& to, Sprite sprite, float width, int order) {
    auto& link = from.add<SpriteLink>();
    link.from = from;
    link.to = to;
    link.sprite = sprite;
    link.width = width;
    link.order = order;
    return link;
}
