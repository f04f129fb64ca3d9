/*
 * Supplies reward pieces and "+N" texts from a pool under one container on the canvas. There is no
 * explicit release: an inactive object counts as free, so whatever deactivates it hands it back.
 * Pieces do that on arrival, texts when their fade ends. New objects are made when no free one is
 * found, and the pool does not shrink.
 */
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "frontend/effects/effect_earning.h"
#include "frontend/effects/effect_fade_v1.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/util/helper.h"

void effect_coins_text::renew() {
    object().set_active(true);
    start(fade_out_after(second_wait_fade_out));
}

Routine effect_coins_text::fade_out_after(float seconds) {
    // A second fader would remember the colours that the last fade left behind.
    Ref<effect_fade_v1> fader = object().get<effect_fade_v1>();
    if (!fader) fader = effect_fade_v1::init(object());
    // Brings back the colours that the previous fade took away, since a reused text keeps its
    // fader.
    fader->renew();
    co_await game_seconds(seconds);
    fader->time_duration_custom = 0.5f;
    // The end of this fade deactivates the object, which frees the text for `get_effect_text`.
    fader->hide_fade_out();
}

// Height comes from the climb alone, while x is taken anew from the anchor, so the text follows it
// sideways and keeps rising.
void effect_coins_text::on_frame() {
    Vec2 point = object().position() + Vec2{0, speed};
    const Camera* camera = Camera::main();
    if (anchor_sprite && camera) point.x = camera->world_to_screen(anchor_sprite->position()).x;
    object().set_position(point);
}

effect_earning_controller& effect_earning_controller::init_or_refresh() {
    auto& controller = helper::GUI().get_or_add<effect_earning_controller>();
    controller.refresh_position();
    return controller;
}

void effect_earning_controller::refresh_position() {
    if (effect_earning_container) effect_earning_container->move_to_front();
}

Object& effect_earning_controller::container() {
    if (!effect_earning_container) {
        effect_earning_container =
            resources_controller_v1::load_prefab_CLONE("effect/effect_earning_container", object(), true);
    }
    return *effect_earning_container;
}

effect_earning& effect_earning_controller::add_piece(effect_earning::TYPE type, std::string_view path) {
    // A reference into the map: null on the first request for a path, then filled in place, so the
    // template is looked up once.
    const Template*& recipe = templates_[std::string(path)];
    if (!recipe) recipe = &resources_controller_v1::load_prefab(path);

    // Deactivated while being built, so a new piece enters the pool as free and does not show
    // before it is launched.
    auto& piece = instantiate(*recipe, container(), [](Object& root) {
                      root.set_active(false);
                  }).require<effect_earning>();
    piece.type = type;
    piece.refresh_name();
    effectCache[type].push_back(piece);
    return piece;
}

void effect_earning_controller::CacheItems(effect_earning::TYPE type, int amount, std::string_view path) {
    while (std::ssize(effectCache[type]) < amount) add_piece(type, path);
}

// `pool` refers to the very list that `add_piece` extends, so the index runs on into new pieces.
// With three pieces, the second of them busy, a request for four takes the first and third and
// adds two.
std::vector<Object*> effect_earning_controller::GetItems(effect_earning::TYPE type, int amount,
                                                         std::string_view path) {
    std::vector<Object*> items;
    const auto& pool = effectCache[type];
    for (std::size_t i = 0; std::ssize(items) < amount; ++i) {
        const effect_earning& piece = i < pool.size() ? *pool[i] : add_piece(type, path);
        if (piece.is_active()) continue;
        // Activated right away, so that the next request cannot hand out the same piece.
        piece.object().set_active(true);
        items.push_back(&piece.object());
    }
    return items;
}

Object& effect_earning_controller::get_effect_text() {
    Object& parent = container();
    effect_coins_text* text = nullptr;
    for (int i = 0; i < parent.child_count() && !text; ++i) {
        // Pieces share this container. A free piece yields null here and the search goes on.
        if (!parent.child(i).is_active()) text = parent.child(i).get<effect_coins_text>();
    }
    if (!text) {
        text = &resources_controller_v1::load_prefab_CLONE("effect/coins/effect_coins_text", parent, true)
                    .require<effect_coins_text>();
    }
    text->object().set_name(fmt::format("text({0})", ++text->count_use));
    return text->object();
}

void effect_earning_controller::update_container_statistics() {
    container().set_name(fmt::format("effect_container({0})", container().child_count()));
}
