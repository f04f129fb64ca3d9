/*
 * Builds the driving lesson and the help popup. The lesson's scenery, pedals and PLAY button
 * belong to the panel and serve every step, while what differs is in three groups laid over the
 * same area. The groups are stored in tutorial_GUI, whose methods are bound to the buttons that
 * lead from step to step, and only one group can sensibly show at a time. The steps are added
 * after the common parts, which also settles which button gets the Return key.
 */
#include <fmt/core.h>

#include "content/catalog.h"
#include "content/popups/parts.h"
#include "frontend/screens/first_launch.h"
#include "frontend/screens/home_components.h"

namespace {

// This is used only for the "1/3" in the corner. Another step also needs its own group, its own
// field in tutorial_GUI and a way to reach it.
constexpr int step_count = 3;
// The window reaches 360 to each side of the middle. A pedal is 216 wide and centred at 504, so it
// begins at 504 - 108 = 396 and leaves a gap of 36.
constexpr Vec2 window_size{720, 350}, window_center{0, 10};
constexpr float pedal_x = 504, footer_y = -232;
// Shared by all the steps, so the button does not move as the lesson goes on. PLAY mirrors it at
// 186, and with a width of 348 each of them ends 12 from the middle.
constexpr Placement step_button_place = at({-186, footer_y}, {348, 96});

// What a pedal looks like and answers to. The player reads key_names while the button listens to
// keys, and nothing connects the two, so they have to be changed together.
struct Pedal {
    const char *name, *caption, *icon, *key_names;
    theme::Look look;
    float x;
    std::vector<Key> keys;
};

void add_pedal(Object& panel, const Pedal& pedal, Action action) {
    Button& key =
        blank_button(panel, pedal.name, at({pedal.x, -70}, {216, 190}), pedal.look, std::move(action));
    key.keys = pedal.keys;
    picture(face_of(key), "icon", at({0, 28}, {88, 88}), pedal.icon);
    label(face_of(key), "caption", at({0, -42}, {190, 56}), pedal.caption, {.size = 46});
    label(panel, "keys", at({pedal.x, footer_y + 20}, {230, 76}), pedal.key_names,
          {.size = theme::small_font, .color = theme::muted});
}

/// What the pedal at `x` does in this step.
void add_effect(Object& step, float x, std::string_view text, Color color) {
    label(step, "effect", at({x, 92}, {230, 110}), text, {.size = 40, .color = color});
}

Object& add_step(Object& panel, std::string name, int number, std::string_view text) {
    // A step covers the whole panel, so its offsets start from the same middle as those of the
    // pedals and the window. That is why pedal_x can be used inside a step to put a text above a
    // pedal.
    Object& step = panel.add_child(std::move(name), whole_parent);
    label(step, "step_txt", at({0, 220}, {1120, 52}), text);
    label(step, "number_txt", at({-584, 266}, {90, 40}), fmt::format("{}/{}", number, step_count),
          {.size = theme::small_font, .color = theme::muted});
    return step;
}

// The vehicle's middle is at `rise`: -6 on the ground and 38 in both air steps, which is 44
// higher.
Object& add_vehicle(Object& step, std::string name, float rise) {
    return vehicle_picture(step, std::move(name), at({0, rise}, {280, 190}), catalog().vehicles.front().look);
}

/// `side` is 1 for the vehicle's front and -1 for its rear: the end that rises.
void add_turn_arrow(Object& step, float side) {
    // One picture serves both ends. With side = -1 it goes to x = -220 and is mirrored from left
    // to right, while the vertical scale stays 1, so it is not turned upside down.
    picture(step, "turn_arrow", at({side * 220, 70}, {120, 120}), "ui/pictures/turn_arrow")
        .object()
        .set_scale({side, 1});
}

void add_ground_step(Object& panel, tutorial_GUI& tutorial) {
    Object& step = add_step(panel, "group_gas_brake", 1, "On the ground, hold a pedal to drive or to stop.");
    tutorial.group_gas_brake = step;
    // This vehicle is not kept in a field, unlike those of the two air steps, which tutorial_GUI
    // has to be able to reach.
    add_vehicle(step, "car", -6);
    picture(step, "forward", at({230, -20}, {100, 100}), "ui/icons/gas_arrows", theme::green);
    picture(step, "backward", at({-230, -20}, {100, 100}), "ui/icons/brake_arrows", theme::red);
    add_effect(step, pedal_x, "Drive\nforward", theme::green);
    add_effect(step, -pedal_x, "Stop and\nreverse", theme::red);
    button(step, "show_step_2", step_button_place, "NEXT", theme::info,
           bind(tutorial, &tutorial_GUI::show_step_2))
        .keys = {Key::Return};
}

void add_gas_step(Object& panel, tutorial_GUI& tutorial) {
    Object& step = add_step(panel, "group_gas_air", 2, "In the air, GAS lifts the nose.");
    tutorial.group_gas_air = step;
    tutorial.car_for_gas_air = add_vehicle(step, "car_for_gas_air", 38);
    add_turn_arrow(step, 1);
    add_effect(step, pedal_x, "Lean\nback", theme::green);
    button(step, "show_step_3", step_button_place, "NEXT", theme::info,
           bind(tutorial, &tutorial_GUI::show_step_3))
        .keys = {Key::Return};
}

void add_brake_step(Object& panel, tutorial_GUI& tutorial) {
    Object& step = add_step(panel, "group_brake_air", 3, "In the air, BRAKE dips it. Land on your wheels!");
    tutorial.group_brake_air = step;
    tutorial.car_for_brake_air = add_vehicle(step, "car_for_brake_air", 38);
    add_turn_arrow(step, -1);
    add_effect(step, -pedal_x, "Lean\nforward", theme::red);
    // AGAIN gets no key, so on the last step Return is left to PLAY.
    button(step, "refresh", step_button_place, "ui/icons/retry", "AGAIN", theme::plain,
           bind(tutorial, &tutorial_GUI::refresh));
}

void add_window(Object& panel) {
    Object& window = panel.add_child("window", at(window_center, window_size));
    picture(window, "sky", inset(8), "ui/backgrounds/sky").fit = Image::Fit::stretch;
    // The pictures are 704 wide in a window of 720, which leaves 8 at each side, as inset(8) does
    // for the sky. The ground ends at -136 - 31 = -167, also 8 above the window's lower edge at
    // -175. The border goes on last, over their edges.
    picture(window, "mountains", at({0, -46}, {704, 149}), "maps/meadow/mountains");
    picture(window, "farmland", at({0, -113}, {704, 107}), "maps/meadow/farmland");
    picture(window, "ground", at({0, -136}, {704, 62}), "ui/pictures/tutorial_ground").fit =
        Image::Fit::stretch;
    frame(window, "border", whole_parent, theme::picture_border);
}

}  // namespace

void build_tutorial(Object& root) {
    auto& tutorial = root.add<tutorial_GUI>();
    // Not a key on the close button, which a new player does not get.
    root.add<back_android>();
    Object& panel = dialog(root, "HOW TO DRIVE", {1300, 626});
    tutorial.panel = panel;
    tutorial.close_btn = close_button(panel, "close_btn", bind(tutorial, &popup_core::close)).object();

    add_window(panel);
    // The pedals are on the panel and not in a step, so the same two call the same two methods all
    // through the lesson. Telling the steps apart is up to tutorial_GUI.
    add_pedal(panel,
              {"brake",
               "BRAKE",
               "ui/icons/brake_arrows",
               "Left arrow\nor A",
               theme::stop,
               -pedal_x,
               {Key::Left, Key::A}},
              bind(tutorial, &tutorial_GUI::brake));
    add_pedal(
        panel,
        {"gas", "GAS", "ui/icons/gas_arrows", "Right arrow\nor D", theme::go, pedal_x, {Key::Right, Key::D}},
        bind(tutorial, &tutorial_GUI::gas));

    // Before the steps, so that Return goes to a step's NEXT while there is one.
    button(panel, "close_and_start_game", at({186, footer_y}, step_button_place.size), "ui/icons/play",
           "PLAY", theme::prime, bind(tutorial, &tutorial_GUI::close_and_start_game))
        .keys = {Key::Return};
    add_ground_step(panel, tutorial);
    add_gas_step(panel, tutorial);
    add_brake_step(panel, tutorial);
}

void build_help(Object& root) {
    auto& help = root.add<help_GUI>();
    Object& panel = dialog(root, "HELP", {1300, 626}, theme::blue_ribbon);
    help.panel = panel;
    escape_button(panel, "close", bind(help, &popup_core::close));

    const std::pair<const char*, const char*> tips[] = {
        {"ui/icons/flag", "Reach the next flag to win a star. Every map has three."},
        {"ui/icons/coin", "Coins and long jumps pay for new maps and vehicles."},
        {"ui/icons/fuel", "The tank drains all the time. Pick up every can."},
        {"ui/icons/engine", "Stuck on a hill? Upgrade your vehicle in the garage."},
        {"ui/icons/control", "Keep the driver's head off the ground, or the run is over."},
        {"ui/icons/xp", "Each XP level brings coins, and opens more to buy."},
        {"ui/icons/nitro", "NO2, or the space bar, fires a burst of speed."},
        {"ui/icons/gift", "A new daily reward is ready every 12 hours."},
    };
    Object& sheet = frame(panel, "tips", at({0, 42}, {1230, 400}), theme::well);
    // The tips fill two columns row by row: i = 5 gives column 5 % 2 = 1 and row 5 / 2 = 2, the
    // third row on the right. The 4 is the number of rows, so a ninth tip would need 5 there. The
    // counter is raised on a line of its own because the line before reads it twice.
    for (int i = 0; const auto& [icon, text] : tips) {
        tip(sheet, at({spread(i % 2, 2, 600), -spread(i / 2, 4, 94)}, {560, 76}), icon, text);
        ++i;
    }
    button(panel, "tutorial_event", at({0, -230}, {520, 104}), "ui/icons/play", "HOW TO DRIVE", theme::go,
           bind(help, &help_GUI::tutorial_event));
}
