/*
 * Builds three separate objects below the scene: the application root, the sound player and the
 * host canvas. They are kept apart so that a second copy of one is destroyed without touching the
 * other two. The sound player gets one child with an audio source for each sound, and the canvas
 * carries the resource controller and a hidden overlay that catches clicks.
 */
#include "content/shared_objects.h"

#include "content/ui/widgets.h"
#include "content/world/world.h"
#include "core/game_controller.h"
#include "core/ghost/ghost_manager.h"
#include "core/progress/daily_reward.h"
#include "engine/storage/data_node.h"
#include "engine/ui/canvas.h"
#include "frontend/audio/sound_manager.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/popup/share_gui.h"
#include "frontend/social/fb.h"

// The component that exists once comes first on each of these objects. On a second copy it destroys the
// object before the others can wake and take their own `Instance`.

namespace {

void build_application_root(Object& root) {
    root.add<game_controller>();
    root.add<fb>();
    root.add<SavePlayerPrefs>();
    root.add<GhostManager>().ghosts = ghost_templates();
}

void build_sound_player(Object& root) {
    auto& sounds = root.add<SoundManager>();
    const DataNode volumes = DataNode::load_asset("sound/volumes.json");
    // The pairs hold references to the fields of SoundManager, so assigning to source in the loop
    // below fills the field itself. The reference stays writable although the array is const.
    const std::pair<Ref<AudioSource>&, const char*> sources[] = {
        {sounds.mainMusic, "mainMusic"},
        {sounds.level_music, "level_music"},
        {sounds.click, "click"},
        {sounds.swipe, "swipe"},
        {sounds.coin_play, "coin_play"},
        {sounds.coin_earning_one, "coin_earning_one"},
        {sounds.coin_earning_pack, "coin_earning_pack"},
        {sounds.gold_collect, "gold_collect"},
        {sounds.gold_shin_low, "gold_shin_low"},
        {sounds.gold_shin_high, "gold_shin_high"},
        {sounds.purchase, "purchase"},
        {sounds.upgrade, "upgrade"},
        {sounds.congratulations, "congratulations"},
        {sounds.car_start_1, "car_start_1"},
        {sounds.car_start_2, "car_start_2"},
        {sounds.beep, "beep"},
        {sounds.refuel, "refuel"},
        {sounds.no2, "no2"},
        {sounds.crash, "crash"},
        {sounds.crash1, "crash1"},
        {sounds.crash2, "crash2"},
        {sounds.crash3, "crash3"},
        {sounds.success, "success"},
        {sounds.win_male, "win_male"},
        {sounds.failure, "failure"},
        {sounds.woohoo, "woohoo"},
        {sounds.wow, "wow"},
        {sounds.awasome, "awasome"},
        {sounds.amazing, "amazing"},
        {sounds.great, "great"},
    };
    for (const auto& [source, name] : sources) {
        // One name serves as the name of the child, of the clip and of the entry in the volumes
        // file, so the three have to be renamed together.
        source = root.add_child(name).add<AudioSource>();
        source->clip = AudioClip::load(name);
        source->volume = volumes[name].number(0, 1);
    }
    // Has to follow the loop, which sets these two references and their clips. The other sounds
    // play once and are not prepared here.
    sounds.mainMusic->loop = sounds.level_music->loop = true;
    for (const Ref<AudioSource>& music : {sounds.mainMusic, sounds.level_music}) music->prepare();
}

Object& build_anti_click(Object& canvas) {
    Object& overlay = canvas.add_child("anti_click", whole_parent);
    overlay.add<UiLayer>(UiLayer::popup);
    // Has no action: it is there to take the presses.
    overlay.add<Button>();
    constexpr float bar = 60;
    // The two anchors stretch the bar across the screen, and its width of 0 adds nothing to that.
    // An offset of half its height puts it just inside the edge.
    fill(overlay, "border_top", {anchor::top_left, anchor::top_right, {0, -bar / 2}, {0, bar}}, theme::night);
    fill(overlay, "border_bottom", {anchor::bottom_left, anchor::bottom_right, {0, bar / 2}, {0, bar}},
         theme::night);
    // Starts hidden, or it would cover the canvas from the beginning. share_GUI gets the reference
    // to it.
    overlay.set_active(false);
    return overlay;
}

void build_host_canvas(Object& root) {
    auto& host = root.add<share_GUI>();
    root.add<Canvas>(UiLayer::hud);
    root.add<resources_controller_v1>();
    host.anti_click = build_anti_click(root);
}

}  // namespace

void build_shared_objects(Object& scene) {
    build_application_root(scene.add_child("game_controller"));
    build_sound_player(scene.add_child("SoundManager"));
    build_host_canvas(scene.add_child("share_GUI"));
}
