/*
 * Builds the shop page: a coin panel that sells three packs for bars, and a bar panel that
 * explains where bars come from. Both fill the page, so one is meant to show at a time, and each
 * repeats the switches and the video offer. One `StoreMenu` on the page receives the clicks and
 * holds references to the panels, the labels and the offline message.
 */
#include <fmt/core.h>

#include "content/home/pages.h"
#include "core/economy/store_menu.h"

namespace {

// The switches, with the video button to their right, stand above the panel.
constexpr float switch_y = 190;
// The panel's top edge is at -104 + 235 = 131 and the switches end at 190 - 44 = 146, which leaves
// a gap of 15.
constexpr Placement panel_place = at({0, -104}, {1240, 470});

/// Each panel has its own pair, in which its own switch is the lit one.
void add_switches(Object& panel, StoreMenu& store, bool is_coin_panel) {
    const auto look = [](bool is_current) { return is_current ? theme::prime : theme::plain; };
    button(panel, "SwitchToCoinPanel", at({-162, switch_y}, {312, 88}), theme::coin_icon, "COINS",
           look(is_coin_panel), bind(store, &StoreMenu::SwitchToCoinPanel));
    button(panel, "SwitchToBarPanel", at({162, switch_y}, {312, 88}), theme::bar_icon, "GOLD BARS",
           look(!is_coin_panel), bind(store, &StoreMenu::SwitchToBarPanel));
}

// Fills `labels` in place, and returns the offer's object for the caller to keep in `store`.
Object& add_video_offer(Object& panel, std::string name, StoreMenu& store, StoreMenu::VideoItem& labels) {
    Object& offer = video_button(panel, std::move(name), anchor::center, {475, switch_y}, store).object();
    // What a video pays is known only once it has been watched, so these stay empty.
    labels.rewardText = label(offer, "rewardText", whole_parent, "");
    labels.expText = label(offer, "expText", whole_parent, "");
    return offer;
}

// `index` sets the card's place, its name and the id passed to `PurchaseCoins`: 1 gives "item1"
// and "Coin_1". The caller must store the result in the field of the same number.
StoreMenu::IngameItem add_pack(Object& shelf, StoreMenu& store, int index, std::string_view sprite) {
    Object& card =
        frame(shelf, fmt::format("item{}", index), at({spread(index, 3, 396), 2}, {376, 414}), theme::card);
    sunburst(card, at({0, 20}, {290, 290}));
    picture(card, "coins", at({0, 16}, {260, 200}), sprite);
    Text& reward = label(card, "rewardText", at(anchor::top, {0, -50}, {320, 64}), "",
                         {.size = 54, .color = theme::gold});
    const PriceButton buy =
        price_button(card, "PurchaseCoins", at(anchor::bottom, {0, 70}, {300, 92}), theme::bar_icon,
                     theme::go, bind(store, &StoreMenu::PurchaseCoins, fmt::format("Coin_{}", index)));
    buy.price.object().set_name("priceText");
    return {reward, buy.price};
}

void add_coin_panel(StoreMenu& store) {
    Object& panel = store.object().add_child("coinPanel", whole_parent);
    store.coinPanel = panel;
    add_switches(panel, store, true);
    store.videoButtonCoin = add_video_offer(panel, "videoButtonCoin", store, store.videoItemCoin);
    Object& shelf = frame(panel, "shelf", panel_place, theme::panel);
    store.item0 = add_pack(shelf, store, 0, "ui/pictures/coins_small");
    store.item1 = add_pack(shelf, store, 1, "ui/pictures/coins_medium");
    store.item2 = add_pack(shelf, store, 2, "ui/pictures/coins_large");
}

void add_bar_notes(Object& shelf) {
    struct Note {
        std::string_view icon, text;
    };
    constexpr std::array notes{
        Note{"ui/icons/gift", "Gold bars come with your welcome gift\nand with the daily reward."},
        Note{"ui/icons/lock", "They unlock maps and vehicles\nbefore you reach their XP level."},
        Note{theme::coin_icon, "Short of coins? Trade bars\nfor a coin pack under COINS."},
    };
    for (int index = 0; const Note& note : notes) {
        // Subtracting the spread puts the first note at the top, as y grows upwards. The 3 must
        // match the number of notes, and a pitch of 138 leaves 12 between wells that are 126 high.
        Object& well = frame(shelf, "note", at({226, 4 - spread(index++, 3, 138)}, {720, 126}), theme::well);
        picture(well, "icon", at(anchor::left, {68, 0}, {84, 84}), note.icon);
        label(well, "text", inset(132, 12, 20, 12), note.text, {.size = 31, .align = Text::Align::left});
    }
}

void add_bar_panel(StoreMenu& store) {
    Object& panel = store.object().add_child("barPanel", whole_parent);
    store.barPanel = panel;
    add_switches(panel, store, false);
    store.videoButtonBar = add_video_offer(panel, "videoButtonBar", store, store.videoItemBar);
    Object& shelf = frame(panel, "shelf", panel_place, theme::panel);
    sunburst(shelf, at({-376, 14}, {420, 420}));
    picture(shelf, "bars", at({-376, 20}, {364, 280}), "ui/pictures/bars_large");
    add_bar_notes(shelf);

    Object& offline = label(shelf, "noInternetMessage", at({-352, -184}, {320, 40}), "No internet connection",
                            {.size = theme::small_font, .color = theme::muted})
                          .object();
    // The icon is the label's child, so the two show and hide together.
    picture(offline, "icon", at(anchor::left, {-24, 0}, {44, 44}), "ui/icons/no_network");
    store.noInternetMessage = offline;
}

}  // namespace

// `StoreMenu` has to be on the page first, since both panels are added below its object.
Object& build_shop_page(Object& pages) {
    Object& page = add_page(pages, "IAPPanel");
    auto& store = page.add<StoreMenu>();
    add_coin_panel(store);
    add_bar_panel(store);
    return page;
}
