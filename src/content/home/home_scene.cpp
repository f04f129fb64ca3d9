#include "content/home/home_scene.h"

#include "content/ads.h"
#include "content/home/pages.h"
#include "content/popups/popups.h"
#include "core/economy/store_menu.h"
#include "engine/ui/canvas.h"
#include "frontend/debug/cheat_controller.h"
#include "frontend/popup/resources_controller_v1.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/video_buttons.h"
#include "frontend/util/badge_sign.h"

namespace {

void add_background(ui_helper& ui) {
    ui.bg_normal = Sprite::load("ui/backgrounds/home");
    ui.bg_garage = Sprite::load("ui/backgrounds/garage");
    ui.background = picture(ui.object(), "background", whole_parent, "ui/backgrounds/home");
    ui.background->fit = Image::Fit::cover;
}

void add_pages(HomeManager& manager, home_GUI& home) {
    // The share popup finds the cards by the names "Panel", "MAP", "VehicleSelector" and "LevelRoot".
    Object& pages = manager.object().add_child("Panel", whole_parent);
    manager.mapPanel = build_map_page(pages);
    manager.vehiclePanel = build_garage_page(pages, home);
    manager.upgradeCarPanel = build_upgrade_page(pages, *manager.vehiclePanel);
    manager.rank_panel = build_rank_page(pages);
    manager.IAPPanel = build_shop_page(pages);

    auto& video = pages.add<GarageVideo>();
    video.referenceScreen = manager.vehiclePanel;
    video.videoButton = video_button(pages, "videoButton", anchor::top_right, {-261, -top_bar_height - 52},
                                     manager.IAPPanel->require<StoreMenu>())
                            .object();
}

void build_home(Object& scene) {
    scene.add_child("CheatController").add<CheatController>();
    add_ad_services(scene);

    Object& screen = scene.add_child("HomeScreen");
    screen.add<Canvas>();
    // They start in this order. The first page must open before `home_GUI` makes the XP page silently, which
    // would end its routed form, and before the first-launch popups, which belong above it.
    auto& ui = screen.add<ui_helper>();
    auto& manager = screen.add<HomeManager>();
    auto& home = screen.add<home_GUI>();

    add_background(ui);
    add_pages(manager, home);
    build_top_bar(screen);
    build_level_up_prompt(screen);
    add_daily_reward(screen);
}

void build_badge(Object& root) {
    root.place(at(anchor::top_right, {-12, -14}, {42, 42}));
    root.add<Image>().sprite = Sprite::load("ui/icons/badge");
    root.add<badge_sign_UI>();
}

}  // namespace

void add_home_content() {
    Scenes::add("Home", build_home);
    resources_controller_v1::define_prefab("racing/badge_sign", build_badge);
}
