/*
 * Builds the map page: a strip of map cards led by the game's logo, a hidden dialog for unlocking
 * a map, and a banner. Each catalog entry becomes a slot in the row and a record in `list_data`
 * that joins the map's prices to the `map_item_GUI` of its card. Texts that vary are created here
 * and handed to the components to fill.
 */
#include <fmt/core.h>

#include "content/ads.h"
#include "content/catalog.h"
#include "content/home/pages.h"
#include "core/progress/map_data.h"
#include "frontend/util/small_components.h"

namespace {

constexpr Vec2 card_size{520, 460};

Image& add_thumbnail(Object& parent, const Placement& place) {
    Image& thumbnail = picture(parent, "thumbnail_img", place, "");
    thumbnail.fit = Image::Fit::cover;
    return thumbnail;
}

// The picture, the shade and the border share one centre. The border adds 16 to both dimensions,
// so 472 by 290 becomes 488 by 306, which is 8 more on each side. The lock and the texts come
// after the shade so that it does not dim them.
void add_picture(map_item_GUI& view, int index) {
    Object& card = view.object();
    const Placement place = at({0, 12}, {472, 290});
    view.thumbnail_img = add_thumbnail(card, place);
    view.dark_img = fill(card, "dark_img", place, theme::night.with_alpha(0.58f)).object();
    frame(card, "border", at(place.offset, place.size + Vec2{16, 16}), theme::picture_border);
    view.lock_icon = picture(card, "lock_icon", at({0, 40}, {124, 124}), "ui/icons/lock").object();
    view.cost_txt = label(card, "cost_txt", at({0, -60}, {400, 56}), "", {.size = 44, .color = theme::gold});
    view.new_txt = label(card, "new_txt", at({-122, -108}, {200, 36}), fmt::format("TRACK {}", index + 1),
                         {.size = 26, .align = Text::Align::left});
}

/// The stars and the best distance, or else the price. Each text carries its own icon, to be hidden with it.
void add_footer(map_item_GUI& view) {
    // The footer is 62 high and spans -208 to -146, which fits between the picture border's lower
    // edge at -141 and the card's at -230.
    constexpr float y = -177;
    Object& card = view.object();
    frame(card, "footer", at({0, y}, {480, 62}), theme::well);
    view.stars = three_stars(card, "stars", at({-140, y}, {168, 52}));
    view.best_score_txt = label(card, "best_score_txt", at({132, y}, {180, 52}), "");
    picture(view.best_score_txt->object(), "icon", at(anchor::left, {-24, 0}, {46, 46}), "ui/icons/flag");
    view.coin_cost_txt = label(card, "coin_cost_txt", at({26, y}, {190, 52}), "", {.size = 40});
    picture(view.coin_cost_txt->object(), "icon", at(anchor::left, {-26, 0}, {50, 50}), theme::coin_icon);
}

map_item_GUI& add_card(Object& slot, int index) {
    Object& card = frame(slot, "map_item", at({}, card_size), theme::card);
    make_button(card);
    auto& view = card.add<map_item_GUI>();
    view.title_txt = label(card, "title_txt", at({0, 193}, {460, 52}), "", {.size = 40});
    add_picture(view, index);
    add_footer(view);
    return view;
}

// The spacer counts as a slot but has index -1, so map 0 is the row's second child. With 4 maps
// there are 5 slots, and the row scrolls between `row_x(0)` and `row_x(3)`.
void add_cards(map_data& list, map_selector& strip) {
    const auto& maps = catalog().maps;
    const int slots = static_cast<int>(maps.size()) + 1;
    const auto row_x = [slots](int index) { return map_selector::row_x(slots, index); };

    Object& row = add_card_row(list.object(), at({0, -22}, {}), row_x(0), row_x(slots - 2));
    auto& perspective = row.add<StripPerspective>();
    perspective.pitch = map_selector::pitch;
    perspective.side_scale = 0.8f;
    perspective.side_pull = 116;

    // Each slot lies where the row's position for it brings it to the middle of the screen.
    Object& spacer = row.add_child("spacer", at({-row_x(-1), 0}, card_size));
    picture(spacer, "logo", at({}, {530, 177}), "ui/pictures/logo");
    for (int index = 0; const MapEntry& map : maps) {
        Object& slot = row.add_child(fmt::format("map_{}", index), at({-row_x(index), 0}, card_size));
        // `level_index` is the map's place in the catalog, by which saves know it. Designated
        // initializers must follow the order in which the fields are declared.
        list.list_data.push_back({.level_index = index,
                                  .name = map.name,
                                  .barPrice = map.price.bars,
                                  .coinPrice = map.price.coins,
                                  .minLevelToPlay = map.price.level,
                                  .thumbnail = map.thumbnail,
                                  .view = add_card(slot, index)});
        // Last in the body, because the slot's name and position, the record and the track number
        // must agree.
        ++index;
    }
    add_strip_arrows(strip, row, 0);
}

// The dialog has two states, each with a panel of its own: coins in one, bars or a plain OK in the
// other. Both panels fill the dialog, so `button_place` means the same spot in each.
LevelUnlockPanel& add_unlock_panel(Object& page) {
    const OfferDialog offer = offer_dialog(page, "levelUnlockPanel", "", "message");
    auto& unlock = offer.root.add<LevelUnlockPanel>();
    unlock.title_txt = title_of(offer.panel);
    unlock.title_txt->object().set_name("title_txt");
    unlock.message = offer.message;
    unlock.thumbnail_img = add_thumbnail(offer.showcase, inset(8));
    frame(offer.showcase, "border", whole_parent, theme::picture_border);
    offer.close.on_click.set(bind(unlock, &LevelUnlockPanel::Close));

    constexpr Placement place = OfferDialog::button_place;
    unlock.unlockedPanel = offer.panel.add_child("unlockedPanel", whole_parent);
    const PriceButton coins = price_button(*unlock.unlockedPanel, "Buy", place, theme::coin_icon, theme::go,
                                           bind(unlock, &LevelUnlockPanel::Buy));
    unlock.buyCoinButtonText = coins.price;
    coins.price.object().set_name("buyCoinButtonText");

    unlock.lockedPanel = offer.panel.add_child("lockedPanel", whole_parent);
    const PriceButton bars = price_button(*unlock.lockedPanel, "barButton", place, theme::bar_icon, theme::go,
                                          bind(unlock, &LevelUnlockPanel::BuyBar));
    unlock.barButton = bars.button.object();
    unlock.buyBarButtonText = bars.price;
    bars.price.object().set_name("buyBarButtonText");
    Button& ok = button(*unlock.lockedPanel, "okButton", place, "OK", theme::info,
                        bind(unlock, &LevelUnlockPanel::Close));
    unlock.okButton = ok.object();
    // Of the three, only one shows at a time.
    for (Button* offer : {&coins.button, &bars.button, &ok}) offer->keys = {Key::Return};
    return unlock;
}

}  // namespace

// The dialog is added after the cards so that it lies above them.
Object& build_map_page(Object& pages) {
    Object& page = add_page(pages, "MAP");
    auto& list = page.add<map_data>();
    add_cards(list, page.add<map_selector>());
    list.levelUnlockPanel = add_unlock_panel(page);
    add_banner(page);
    return page;
}
