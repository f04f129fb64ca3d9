/*
 * Builds the "Policy" scene: the shared objects, then a canvas with a landscape, the logo and a
 * panel that asks for consent. The panel's buttons call a Policy component on the canvas, which
 * therefore has to exist before the panel. Its address, next scene and panel are filled in here.
 */
#include "content/catalog.h"
#include "content/popups/parts.h"
#include "content/shared_objects.h"
#include "engine/storage/settings.h"
#include "engine/ui/canvas.h"
#include "frontend/screens/first_launch.h"
#include "frontend/screens/home_components.h"

namespace {

/// A picture standing on `foot`.
void prop(Object& parent, std::string_view sprite, Vec2 foot, float scale = 1) {
    // The offset is the picture's middle, so it goes up by half the scaled height. A sprite 200
    // high at scale 0.9 with its foot at -76 is centred at -76 + 90 = 14.
    const Vec2 size = Sprite::load(sprite).size() * scale;
    picture(parent, "scenery", at(foot + Vec2{0, size.y / 2}, size), sprite);
}

/// The first vehicle leaps through the first map's landscape, with a trail of coins ahead.
void add_landscape(Object& screen) {
    picture(screen, "sky", whole_parent, "ui/backgrounds/sky").fit = Image::Fit::stretch;

    // It has no size and serves as a common origin, so the whole landscape keeps together when the
    // screen's shape changes.
    Object& land = screen.add_child("land", at({0.5f, 0.3f}, {0, -40}, {}));
    prop(land, "maps/meadow/clouds", {0, 170});
    prop(land, "maps/meadow/mountains", {0, 40});
    prop(land, "maps/meadow/farmland", {0, -30});
    prop(land, "maps/meadow/pasture", {0, -230});
    prop(land, "maps/meadow/oak", {-720, -76}, 0.9f);
    prop(land, "ui/backgrounds/title_hill", {0, -400});
    prop(land, "maps/meadow/daisies", {-60, -80});

    // The catalogue must hold at least one vehicle, as front() has no meaning on an empty list.
    vehicle_picture(land, "vehicle", at({-350, 140}, {400, 270}), catalog().vehicles.front().look)
        .set_local_angle(14);
    for (const Vec2 foot : {Vec2{-96, 150}, {-14, 156}, {66, 138}}) prop(land, theme::coin_icon, foot, 0.66f);
}

/// On the widest screens it shrinks, to stay clear of the vehicle.
void add_logo(Object& screen) {
    const Placement place = at({0.5f, 0.7f}, {-316, 92}, {810, 270});
    auto& fit = picture(screen, "logo", place, "ui/pictures/logo").object().add<ScaleWithHeight>();
    fit.height_at_one = 900;
    fit.max_scale = 1.08f;
}

Object& add_consent_panel(Object& screen, Policy& policy) {
    Object& panel = frame(screen, "panel", at({462, -20}, {600, 610}), theme::panel);
    ribbon(panel, "ribbon", at(anchor::top, {0, -8}, {460, 96}), "WELCOME!");

    Object& facts = frame(panel, "facts", at({0, 84}, {544, 306}), theme::well);
    const std::pair<const char*, const char*> lines[] = {
        {"ui/icons/home", "Your progress is saved on this device. You need no account."},
        {"ui/icons/video", "The game may show ads and send us play statistics."},
        {"ui/icons/shield", "Nothing is fetched or sent before you accept the privacy policy."},
    };
    // The 3 has to follow the number of lines above. The minus sign makes the list run downwards,
    // and 2 * 94 + 76 = 264 fits into the well's height of 306.
    for (int i = 0; const auto& [icon, text] : lines) {
        tip(facts, at({0, -spread(i++, 3, 94)}, {508, 76}), icon, text);
    }

    button(panel, "OpenURL", at({0, -120}, {544, 80}), "Read the privacy policy", theme::plain,
           bind(policy, &Policy::OpenURL));
    // Return accepts, while the link above has no key and has to be pressed itself.
    button(panel, "Close", at({0, -222}, {544, 108}), "ACCEPT AND PLAY", theme::go,
           bind(policy, &Policy::Close))
        .keys = {Key::Return};
    return panel;
}

}  // namespace

void build_consent_scene(Object& scene) {
    build_shared_objects(scene);

    Object& screen = scene.add_child("TitleScreen");
    screen.add<Canvas>();
    add_landscape(screen);
    add_logo(screen);

    auto& policy = screen.add<Policy>();
    policy.url = Settings::of("Policy")["url"].text();
    policy.nextScene = "Home";
    policy.panel = add_consent_panel(screen, policy);
}
