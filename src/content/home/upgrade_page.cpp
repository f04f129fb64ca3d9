/*
 * Builds the garage's upgrade page: a row of four cards, one for each entry of a constant table,
 * and a START button. Each card stores its widgets in the page's UpgradeCar component, some of
 * them through member pointers held in the table. The component is added first, because the cards
 * fill it and the buttons' actions are bound to it. Last, the garage page's vehicle_selector is
 * given the finished page and the wheel icon, so it must already be on that page.
 */
#include <fmt/core.h>

#include "content/catalog.h"
#include "content/home/pages.h"
#include "core/progress/upgrade_car.h"
#include "core/progress/vehicle_selector.h"
#include "frontend/effects/small_effects.h"

namespace {

// Ties a card's title and picture to the two UpgradeCar members that its widgets go into, so that
// one loop can fill the numbered members. A row's position in the table is also its place in
// _item, its TYPE_UPGRADE value and the argument of choose_and_upgrade, so the rows cannot be
// reordered on their own.
struct Row {
    std::string_view title, icon;
    Ref<Text> UpgradeCar::*price;
    Ref<Object> UpgradeCar::*check;
};

// The wheels' picture is the tyre of whichever vehicle is shown.
constexpr std::array rows{
    Row{"ENGINE", "ui/icons/engine", &UpgradeCar::price_txt_1, &UpgradeCar::check_img_1},
    Row{"WHEELS", "", &UpgradeCar::price_txt_2, &UpgradeCar::check_img_2},
    Row{"SUSPENSION", "ui/icons/suspension", &UpgradeCar::price_txt_3, &UpgradeCar::check_img_3},
    Row{"CONTROL", "ui/icons/control", &UpgradeCar::price_txt_4, &UpgradeCar::check_img_4},
};

UpgradeCar::UpgradeItem add_gauge(Object& card, const Row& row, int index) {
    label(card, "title", at(anchor::top, {0, -32}, {240, 38}), row.title, {.size = 29});
    constexpr Vec2 center{-62, 23};
    picture(card, "disc", at(center, {96, 96}), "ui/pictures/disc");

    UpgradeCar::UpgradeItem item;
    item._border = picture(card, "_border", at(center, {102, 102}), "ui/pictures/upgrade_ring");
    item._border->object().add<rotation>();
    item.icon = picture(card, "icon", at(center, {84, 84}), row.icon);
    item.levelInfo = label(card, "levelInfo", at({58, center.y}, {124, 52}), "", {.size = 40});
    item.type_upgrade = static_cast<UpgradeCar::UpgradeItem::TYPE_UPGRADE>(index);
    item._content = row.title;
    return item;
}

void add_row(UpgradeCar& upgrades, Object& holder, int index) {
    const auto slot = static_cast<std::size_t>(index);
    const Row& row = rows.at(slot);
    // The cards exactly fill the holder: a step of 288 less a width of 276 leaves gaps of 12, and
    // 4 * 276 + 3 * 12 = 1140.
    Object& card = frame(holder, fmt::format("upgrade_{}", index),
                         at({spread(index, std::ssize(rows), 288), 0}, {276, 258}), theme::panel);
    upgrades._item.at(slot) = add_gauge(card, row, index);

    // The price lies over the button and not in it, because it reads "Completed" once the button has gone.
    constexpr Placement key = at(anchor::bottom, {0, 59}, {244, 78});
    constexpr Placement symbol = at(anchor::left, {38, 5}, {46, 46});
    Object& footer = card.add_child("footer", key);
    frame(footer, "well", inset(2, 12, 2, 2), theme::well);
    // Check and price names count from 1, like the members they go into, while the button's name
    // and action count from 0. Index 2 gives upgrade_btn_2, check_img_3 and price_txt_3.
    upgrades.*row.check =
        picture(footer, fmt::format("check_img_{}", index + 1), symbol, "ui/icons/check").object();
    Object& buy = blank_button(footer, fmt::format("upgrade_btn_{}", index), whole_parent, theme::go,
                               bind(upgrades, &UpgradeCar::choose_and_upgrade, index))
                      .object();
    picture(buy, "icon", symbol, theme::coin_icon);
    upgrades.upgrade_btn.emplace_back(buy);
    upgrades.*row.price = label(footer, fmt::format("price_txt_{}", index + 1), inset(66, 20, 18, 10), "");
}

}  // namespace

Object& build_upgrade_page(Object& pages, Object& garage_page) {
    Object& page = add_page(pages, "upgradeCarPanel");
    auto& upgrades = page.add<UpgradeCar>();
    upgrades.upgradePrices = catalog().upgrade_prices;

    // The first child is the one that pops in.
    Object& holder = page.add_child("upgrade_panel", at(anchor::bottom_left, {594, 143}, {1140, 258}));
    holder.add<Blocker>();
    for (int index = 0; index < std::ssize(rows); ++index) add_row(upgrades, holder, index);

    Button& start = button(page, "StartGame", at(anchor::bottom_right, {-214, 82}, {380, 136}), "START",
                           theme::prime, bind(upgrades, &UpgradeCar::StartGame));
    caption_of(start).font_size = 72;
    start.keys = {Key::Return};

    auto& strip = garage_page.require<vehicle_selector>();
    strip.upgrade_panel = page;
    // Kind::wheel has to match the position of the WHEELS row. The cards must be built by now,
    // since add_gauge is what sets the icon.
    strip.tired = upgrades._item[static_cast<std::size_t>(UpgradeCar::Kind::wheel)].icon;
    return page;
}
