/*
 * Builds what the player sees and presses during a run: counters, distance, pedals, nitro, gauges
 * and the notices in mid-screen. build_hud puts a play_GUI on the root and passes it to the
 * helpers, which store their widgets in its fields and bind the input to its methods, so it has to
 * be added before them. The gauges and the height label carry components of their own. Here
 * everything is only created and connected.
 */
#include "content/run/run_ui.h"
#include "core/run/play_gui.h"
#include "engine/platform/unicode.h"
#include "engine/ui/canvas.h"
#include "frontend/util/small_components.h"

namespace {

/// Clear of the vehicle and below the distance. Clearing a notice makes every colour in it opaque, so
/// whatever should be translucent there has to be so in its picture.
constexpr Placement notice_place = at({0.5f, 0.66f}, {90, 0}, {});

Button& pedal(Object& root, std::string name, const Placement& place, theme::Look look,
              std::string_view icon) {
    // The caption has to be made first, because the next line moves the name away. "Brake" becomes
    // "BRAKE", with the language fixed so that the player's own cannot change the letters.
    const std::string caption = to_upper(name, "en");
    Button& pedal = blank_button(root, std::move(name), place, look);
    pedal.is_pedal = true;
    // A pedal is held and let go over and over, so it goes without the click sound of other
    // buttons. The button_helper must already be there, put on by blank_button.
    pedal.object().require<button_helper>().is_sound_click = false;
    picture(face_of(pedal), "icon", at({0, 30}, {92, 92}), icon);
    label(face_of(pedal), "caption", at({0, -40}, {200, 60}), caption, {.size = 48});
    return pedal;
}

void add_pedals(Object& root, play_GUI& hud) {
    constexpr Vec2 size{240, 184};
    Button& brake =
        pedal(root, "Brake", at(anchor::bottom_left, {156, 120}, size), theme::stop, "ui/icons/brake_arrows");
    brake.keys = {Key::Left, Key::A};
    // Pressing and releasing are bound apart, because a pedal works for as long as it is held.
    // Without the second binding nothing here would tell play_GUI that the brake was let go.
    brake.on_press.add(bind(hud, &play_GUI::Brake));
    brake.on_release.add(bind(hud, &play_GUI::ReleaseBrake));

    Button& gas =
        pedal(root, "Gas", at(anchor::bottom_right, {-156, 120}, size), theme::go, "ui/icons/gas_arrows");
    gas.keys = {Key::Right, Key::D};
    gas.on_press.add(bind(hud, &play_GUI::Gas));
    gas.on_release.add(bind(hud, &play_GUI::ReleaseGas));
}

void add_nitro_button(Object& root, play_GUI& hud) {
    Object& key =
        picture(root, "NO2_btn", at(anchor::bottom_right, {-372, 98}, {140, 140}), "ui/hud/nitro_button")
            .object();
    // A bare button: one that swells back on release would undo its own hiding.
    hud.NO2_btn = key.add<Button>();
    // No action is bound here, so whatever the button does has to be attached through NO2_btn.
    hud.NO2_btn->keys = {Key::Space};
    label(key, "caption", at({0, 4}, {104, 52}), "NO2", {.size = 42});
    // The badge is a child of the button, so the number left disappears along with it.
    Object& badge = picture(key, "badge", at({50, 54}, {60, 60}), "ui/pictures/disc").object();
    hud.NO2_amount_txt = label(badge, "NO2_amount_txt", at({}, {50, 40}), "x0", {.size = 28});
}

// Nothing hands the needle to the gauge, so look at how gauge finds it before renaming or moving
// that child. The caller gets the gauge and reaches the dial through its object.
gauge& dial(Object& root, std::string name, float x, std::string_view face, std::string_view caption) {
    Object& dial = picture(root, std::move(name), at(anchor::bottom, {x, 98}, {220, 160}), face).object();
    label(dial, "caption", at({0, -55}, {140, 26}), caption, {.size = 20});
    picture(dial, "needle", at({0, -32}, {180, 28}), "ui/hud/needle");
    return dial.add<gauge>();
}

void add_gauges(Object& root, play_GUI& hud) {
    hud.gauge_speed = dial(root, "gauge_speed", -120, "ui/hud/gauge_speed", "SPEED");
    hud.gauge_fuel = dial(root, "gauge_fuel", 120, "ui/hud/gauge_fuel", "FUEL");
    // The icon is a child of the fuel dial and moves with it, so gauge_fuel has to be set first.
    hud.fuel_icon =
        picture(hud.gauge_fuel->object(), "fuel_icon", at({96, -50}, {60, 60}), "ui/icons/fuel").object();
}

/// A wing to each side, `reach` from the middle.
void add_wings(Object& praise, float reach, float size) {
    for (const float side : {-1.0f, 1.0f}) {
        Object& wing =
            picture(praise, "wing", at({side * reach, 10}, {size, size}), "ui/icons/wing").object();
        // The picture is a left wing. For side = -1 the scale is 1 and it stays as drawn, and for
        // side = 1 it is -1 and the wing is mirrored.
        wing.set_scale({-side, 1});
    }
}

void add_air_time_praise(Object& root, play_GUI& hud) {
    Object& container = root.add_child("wing_container", notice_place);
    hud.wing_container = container;

    // The two levels are centred on the same point and overlap, so they are kept in separate
    // fields to be shown one at a time.
    hud.wing_level_1 = container.add_child("wing_level_1");
    add_wings(*hud.wing_level_1, 205, 120);
    label(*hud.wing_level_1, "caption", at({}, {290, 90}), "AIR TIME", {.size = 64});

    hud.wing_level_2 = container.add_child("wing_level_2");
    picture(*hud.wing_level_2, "rays", at({}, {460, 460}), "ui/pictures/rays", theme::gold);
    add_wings(*hud.wing_level_2, 285, 160);
    hud.cheer_txt =
        label(*hud.wing_level_2, "cheer_txt", at({}, {420, 120}), "", {.size = 92, .color = theme::gold});

    // It hangs on the container and not on a level, so it is there whichever of the two is shown.
    hud.earning_effect_port = container.add_child("earning_effect_port", at({0, -150}, {}));
}

void add_fuel_notices(Object& root, play_GUI& hud) {
    Object& container = root.add_child("fuel_container", notice_place);
    hud.fuel_container = container;

    constexpr Vec2 can{-170, 0};
    hud.ray_img =
        picture(container, "ray_img", at(can, {380, 380}), "ui/pictures/rays", theme::gold).object();
    hud.fuel_img = picture(container, "fuel_img", at(can, {140, 140}), "ui/icons/fuel").object();

    // Both texts take the same place and share the can and its rays, so only one should show at a
    // time. Being left-aligned, they begin at 110 - 200 = -90, just past the can's edge at -170 +
    // 70 = -100.
    const auto notice = [&](std::string name, std::string_view text, Color color) -> Object& {
        const TextStyle style{.size = 72, .color = color, .align = Text::Align::left};
        return label(container, std::move(name), at({110, 0}, {400, 100}), text, style).object();
    };
    hud.low_txt = notice("low_txt", "LOW FUEL!", theme::red);
    hud.full_txt = notice("full_txt", "TANK FULL!", theme::green);
}

/// Below the vehicle, which the camera holds at this point of the screen.
void add_height_label(Object& root) {
    const TextStyle style{.size = 44, .align = Text::Align::left};
    // play_GUI gets no reference to this label: the fly_txt component on it has to look after it.
    // The arrow is a child, so it moves and hides with the number.
    Object& height = label(root, "fly_txt", at({0.3f, 0.5f}, {40, -150}, {170, 56}), "", style).object();
    picture(height, "arrow", at(anchor::left, {-30, 0}, {50, 50}), "ui/icons/arrow_up");
    height.add<fly_txt>();
}

}  // namespace

void build_hud(Object& root) {
    // The root has to fill its parent, because the corners and edges that the widgets are anchored
    // to are its own.
    root.place(whole_parent);
    root.add<UiLayer>(UiLayer::hud);
    auto& hud = root.add<play_GUI>();

    const auto [coins, experience] = run_counters(root, "icon_coin", "coin_txt", "icon_exp");
    hud.icon_coin = coins.icon;
    hud.coin_txt = coins.amount;
    hud.icon_exp = experience.icon;
    hud.exp_txt = experience.amount;

    hud.distance_txt = label(root, "distance_txt", at(anchor::top, {0, -60}, {420, 92}), "", {.size = 74});
    // Escape pauses the run, just as the button does.
    icon_button(root, "pause", at(anchor::top_right, {-78, -76}, {100, 100}), "ui/icons/pause", theme::plain,
                bind(hud, &play_GUI::pause))
        .keys = {Key::Escape};

    add_pedals(root, hud);
    add_nitro_button(root, hud);
    add_gauges(root, hud);
    add_height_label(root);
    add_air_time_praise(root, hud);
    add_fuel_notices(root, hud);
}
