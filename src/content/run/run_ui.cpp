/*
 * Registers the templates of a run with the resource controller and builds the pause popup, the
 * goal banner and the star counter. Each builder receives a root, fills it with widgets and hands
 * the pieces that change later to a component on that root. add_run_content only stores the
 * builders under their paths, so it has to run before one of those paths is asked for.
 */
#include "content/run/run_ui.h"

#include "core/run/goals.h"
#include "core/run/pause_gui.h"
#include "engine/ui/canvas.h"
#include "frontend/popup/resources_controller_v1.h"

namespace {

void build_pause_popup(Object& root) {
    auto& popup = root.add<pause_GUI>();
    // popup_root returns the shade, not the root, so this button covers everything around the
    // panel. It passes true to Resume and the RESUME button passes false, which lets pause_GUI
    // tell them apart.
    Button& outside = popup_root(root).add<Button>();
    // Over the reward pieces too, which stand still in mid-air while the clock does.
    root.require<UiLayer>().level = UiLayer::reward;
    outside.has_transition = false;
    outside.on_click.add(bind(popup, &pause_GUI::Resume, true));

    Object& panel = dialog(root, "PAUSED", {520, 500}, theme::blue_ribbon);
    popup.panel = panel;
    // The spread is subtracted because heights grow upwards and slot 0 belongs at the top. Slots
    // 124 apart and 104 high leave gaps of 20.
    const auto slot = [](int index) { return at({0, -16 - spread(index, 3, 124)}, {400, 104}); };
    button(panel, "Resume", slot(0), "ui/icons/play", "RESUME", theme::go,
           bind(popup, &pause_GUI::Resume, false))
        .keys = {Key::Escape};
    button(panel, "Retry", slot(1), "ui/icons/retry", "RETRY", theme::info, bind(popup, &pause_GUI::Retry));
    button(panel, "Exit", slot(2), "ui/icons/home", "EXIT", theme::stop, bind(popup, &pause_GUI::Exit));
}

void build_goal_banner(Object& root) {
    root.place(at(anchor::top, {0, -235}, {600, 96}));
    root.add<UiLayer>(UiLayer::hud);
    Text& title = ribbon(root, "ribbon", whole_parent, "GOAL", theme::blue_ribbon);
    // Replaces the full-width place that ribbon gave the title, to free the right side for the
    // stars.
    title.object().place(at({-160, 7}, {170, 64}));

    constexpr Placement beside_title = at({85, 12}, {});
    Object& sockets = root.add_child("sockets", beside_title);
    Object& stars = root.add_child("stars_container", beside_title);
    for (int i = 0; i < 3; ++i) {
        // The banner keeps its last stars, so they run from right to left.
        const Placement place = at({-spread(i, 3, 100), 0}, {104, 104});
        // Sockets and stars share their places but not their parent: when a star goes, the empty
        // socket behind it shows.
        picture(sockets, "socket", place, "ui/pictures/star_big_empty");
        picture(stars, "star", place, "ui/pictures/star_big");
    }
    root.add<goals_obj>().stars_container = stars;
}

void build_goal_counter(Object& root) {
    // Spans 104 to 164 below the top edge. The goal banner begins at 187, so both fit on the
    // screen at once.
    root.place(at(anchor::top, {0, -134}, {210, 60}));
    root.add<UiLayer>(UiLayer::hud);
    const Counter pill = counter(root, "parent", whole_parent, "ui/icons/star", "star", "distance_txt");

    auto& remaining = root.add<goal_remaining_obj>();
    remaining.parent = pill.root;
    remaining.distance_txt = pill.amount;
    remaining.stars_count_txt =
        label(pill.icon, "stars_count_txt", at({-1, -3}, {40, 36}), "1", {.size = 26});
}

}  // namespace

RunCounters run_counters(Object& screen, std::string coin_icon_name, std::string coin_text_name,
                         std::string exp_icon_name) {
    // Both pills start 28 from the left edge: 144 - 116 for the coins and 120 - 92 for the
    // experience.
    return {counter(screen, "coins", at(anchor::top_left, {144, -56}, {232, 62}), theme::coin_icon,
                    std::move(coin_icon_name), std::move(coin_text_name)),
            counter(screen, "experience", at(anchor::top_left, {120, -124}, {184, 62}), theme::xp_icon,
                    std::move(exp_icon_name), "exp_txt")};
}

void add_run_content() {
    resources_controller_v1::define_prefab("racing/play_GUI", build_hud);
    resources_controller_v1::define_prefab("popup/pause_GUI", build_pause_popup);
    resources_controller_v1::define_prefab("popup/game_over_GUI_popup", build_results);
    resources_controller_v1::define_prefab("effect/goals_effect", build_goal_banner);
    resources_controller_v1::define_prefab("effect/goals_remaining_effect", build_goal_counter);
}
