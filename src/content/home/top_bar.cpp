/*
 * Builds the bar across the top of the home screen, and the level-up prompt below its left end.
 * The bar's controls are tied to components that must already be on `screen`: `ui_helper`,
 * `home_GUI` and `HomeManager`. The bar also gets a `tab_manager` and a `shop_GUI` of its own.
 * Tabs come before counters, because the counters borrow the icon of the level tab.
 */
#include "content/home/pages.h"
#include "core/economy/level_up_gui.h"
#include "core/economy/shop_gui.h"
#include "frontend/screens/home_gui.h"
#include "frontend/screens/home_manager.h"
#include "frontend/screens/tab_manager.h"
#include "frontend/util/badge_sign.h"

namespace {

constexpr float control_height = 88;

/// From the bar's left edge to the control's own.
constexpr Placement in_bar(float left, float width, float height = control_height) {
    // `in_bar(116, 180)` puts the centre at 206 and spans 116 to 296, so the next tab, which
    // starts at 304, leaves a gap of 8.
    return at(anchor::left, {left + width / 2, 0}, {width, height});
}

Object& tab(Object& bar, std::string name, const Placement& place, std::string_view icon,
            std::string_view caption) {
    Object& item = bar.add_child(std::move(name), place);
    make_button(item);
    frame(item, "bg", whole_parent, theme::plain);
    // The lit background lies over the plain one, so switching it alone changes the tab's look.
    frame(item, "bg_active", whole_parent, theme::prime).set_active(false);
    picture(item, "icon", at(anchor::left, {42, 5}, {50, 50}), icon);
    label(item, "caption", inset(70, 18, 16, 8), caption, {.size = 31});
    return item;
}

void add_tabs(Object& bar, home_GUI& home) {
    auto& tabs = bar.add<tab_manager>();
    tabs.item_map = tab(bar, "item_map", in_bar(116, 180), "ui/icons/map", "MAP");
    tabs.item_garage = tab(bar, "item_garage", in_bar(304, 224), "ui/icons/garage", "GARAGE");
    tabs.item_level = tab(bar, "item_level", in_bar(536, 268), theme::xp_icon, "");
    tabs.item_shop = tab(bar, "item_shop", in_bar(812, 190), "ui/icons/shop", "SHOP");
    // The bar hides this one as it starts, so it has no room of its own.
    tabs.item_rank = tab(bar, "item_rank", in_bar(812, 190), "ui/icons/trophy", "RANK");

    tabs.item_map->add<badge_sign>(badge_sign::TYPE::MAP);
    tabs.item_garage->add<badge_sign>(badge_sign::TYPE::GARAGE);
    tabs.item_level->add<badge_sign>(badge_sign::TYPE::EXP);
    // The level tab's caption doubles as the level text of `home_GUI`. It is found by type, so
    // another text added to the tab could be picked up instead.
    home.level_txt = tabs.item_level->find_below<Text>();
    home.level_txt->object().set_name("level_txt");
}

void add_counters(Object& bar) {
    const Counter coins =
        counter(bar, "coins", in_bar(1024, 244, 68), theme::coin_icon, "icon_coin", "coin_txt");
    const Counter bars =
        counter(bar, "bars", in_bar(1280, 200, 68), theme::bar_icon, "icon_gold", "gold_txt");
    auto& money = bar.add<shop_GUI>();
    money.icon_coin = coins.icon;
    money.coin_txt = coins.amount;
    money.icon_gold = bars.icon;
    money.gold_txt = bars.amount;
    // Needs `add_tabs` to have run. The lookup has to precede the renaming, after which the tab's
    // icon is no longer called "icon".
    money.icon_exp = bar.require<tab_manager>().item_level->find_child("icon");
    money.icon_exp->set_name("icon_exp");
}

}  // namespace

void build_top_bar(Object& screen) {
    // The anchors span the full width, so the size adds 0 to it. A centre 54 below the top and a
    // height of 108 set the bar flush with the screen's edge.
    const Placement across_top{
        anchor::top_left, anchor::top_right, {0, -top_bar_height / 2}, {0, top_bar_height}};
    Object& bar = fill(screen, "top_bar", across_top, theme::night).object();
    bar.add<Blocker>();
    fill(bar, "edge", {anchor::bottom_left, anchor::bottom_right, {0, -2}, {0, 4}}, Color::rgb(0x39465A));

    // The emblem keeps the corner from looking empty while the back button is hidden.
    picture(bar, "emblem", in_bar(22, 76, 76), "ui/pictures/app_icon");
    // It starts at 16 and is 88 wide, so its centre is at 60 like the emblem's, which it covers
    // when shown.
    Button& back = icon_button(bar, "back_btn", in_bar(16, control_height), "ui/icons/back", theme::plain);
    back.keys = {Key::Escape};
    screen.require<ui_helper>().back_btn = back.object();

    add_tabs(bar, screen.require<home_GUI>());
    add_counters(bar);

    Button& settings =
        icon_button(bar, "SettingPanel", in_bar(1496, control_height), "ui/icons/settings", theme::plain,
                    bind(screen.require<HomeManager>(), &HomeManager::SettingPanel));
    settings.object().add<badge_sign>(badge_sign::TYPE::SETTINGS);
}

void build_level_up_prompt(Object& screen) {
    // It keeps to a corner that no page uses, since after a run it shares the screen with the XP page.
    auto& prompt = screen.add<LevelUpGUI>();
    // The component sits on `screen`, so hiding this panel does not hide it as well. The panel
    // spans 16 to 260 across and starts 8 below the bar.
    prompt.messagePanel =
        screen.add_child("messagePanel", at(anchor::top_left, {138, -top_bar_height - 50}, {244, 84}));
    prompt.messagePanel->set_active(false);
    Object& face = face_of(blank_button(*prompt.messagePanel, "GoToLevelUpScreen", whole_parent, theme::go,
                                        bind(prompt, &LevelUpGUI::GoToLevelUpScreen)));
    picture(face, "icon", at(anchor::left, {30, 0}, {56, 56}), theme::coin_icon);
    label(face, "caption", at({30, 15}, {146, 30}), "LEVEL UP!", {.size = 25});
    prompt.barText = label(face, "barText", at({30, -14}, {146, 34}), "", {.size = 29, .color = theme::gold});
}
