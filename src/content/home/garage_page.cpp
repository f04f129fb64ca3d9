/*
 * Builds the garage page: a sliding row of vehicle cards before a fixed stage, with the nitro box,
 * the unlock button and a hidden purchase dialog. `build_garage_page` makes the two components
 * that run the page, and the helpers hand them references to the objects they create. Cards follow
 * the catalog's order, with a spacer at each end of the row. The stage and the row share
 * `floor_line`, which keeps the vehicles on the podium when the screen's height changes.
 */
#include <fmt/core.h>

#include "content/catalog.h"
#include "content/home/pages.h"
#include "core/progress/vehicle_selector.h"
#include "engine/platform/unicode.h"
#include "frontend/screens/home_components.h"
#include "frontend/screens/home_gui.h"
#include "frontend/util/badge_sign.h"

namespace {

/// Where the wheels stand. It rises more slowly than the screen grows, to stay on the background's floor.
constexpr Placement floor_line = at({0.5f, 0.29f}, {0, 126}, {});

// The shade's stops mirror each other about 0.5 and are 0 from 0.38 to 0.62, which leaves the
// middle of the page clear.
Object& add_stage(Object& page) {
    gradient(page, "side_shade", whole_parent, Color::rgb(0x141A23),
             {{0, 0.66f}, {0.2f, 0.56f}, {0.38f, 0}, {0.62f, 0}, {0.8f, 0.56f}, {1, 0.66f}}, true);
    // The floor is 0.29 of the height plus 126: 387 up on a page 900 high, 416 on one 1000 high.
    Object& stage = page.add_child("stage", floor_line);
    auto& fit = stage.add<ScaleWithHeight>();
    fit.height_at_zero = 325;
    fit.height_at_one = 900;
    fit.max_scale = 1.16f;
    picture(stage, "spotlight", at({0, 270}, {760, 600}), "ui/pictures/spotlight");
    picture(stage, "podium", at({0, -15}, {700, 130}), "ui/pictures/podium");
    return stage;
}

// The tag is a child of the lock, so hiding the lock hides the price too. Its XP plate sits above
// its coin plate.
PriceTag& add_price_tag(Object& lock) {
    auto& tag = lock.add_child("priceTag", at({0, -104}, {})).add<PriceTag>();
    tag.xpObject = frame(tag.object(), "xpObject", at({0, -66}, {260, 72}), theme::info);
    tag.xpText = label(*tag.xpObject, "xpText", inset(16, 14, 16, 10), "", {.size = 42});
    tag.coinObject = frame(tag.object(), "coinObject", at({}, {320, 92}), theme::panel);
    picture(*tag.coinObject, "icon", at(anchor::left, {52, 4}, {62, 62}), theme::coin_icon);
    tag.coinText = label(*tag.coinObject, "coinText", inset(88, 16, 20, 8), "", {.size = 52});
    return tag;
}

/// The card's origin is where its vehicle stands. Its children are centred, as `StripPerspective` expects.
garage_selector_GUI::Item add_card(Object& card, const VehicleEntry& vehicle) {
    picture(card, "dark_bg_img", at({0, -2}, {720, 80}), "ui/pictures/glow", theme::night.with_alpha(0.8f))
        .fit = Image::Fit::stretch;
    constexpr Placement place = at({0, 172}, {540, 360});
    vehicle_picture(card, "car", place, vehicle.look);
    // The same picture in the same place, tinted grey and hidden, so that swapping the two does
    // not move the vehicle.
    vehicle_picture(card, "car (1)", place, vehicle.look, Color::rgb(0x8690A4)).set_active(false);

    Object& plate = frame(card, "name_plate", at({0, -62}, {320, 56}), theme::panel);
    label(plate, "name_txt", inset(18, 10, 18, 4), to_upper(vehicle.name, "en"), {.size = 32});

    // Carries the rear wheel's sprite without being seen, as it has no size and is inactive.
    // `front()` needs a wheel, which `VehicleLook` promises with its minimum of two.
    Image& tyre = picture(card, "tired", at({}, {}), "");
    tyre.sprite = vehicle.look.wheels.front().sprite;
    tyre.object().set_active(false);

    garage_selector_GUI::Item item;
    item.lockMask = picture(card, "lockMask", at({0, 256}, {110, 110}), "ui/icons/lock");
    item.priceTag = add_price_tag(item.lockMask->object());
    item.tired = tyre;
    item.coinPrice = vehicle.price.coins;
    item.barPrice = vehicle.price.bars;
    item.levelRequired = vehicle.price.level;
    return item;
}

// Two of the positions are spacers: 5 vehicles give a count of 7, cards at positions 1 to 5 and
// scroll limits at `row_x(1)` and `row_x(5)`.
void add_cards(garage_selector_GUI& list, vehicle_selector& strip) {
    const auto& vehicles = catalog().vehicles;
    const int count = static_cast<int>(vehicles.size()) + 2;
    const auto row_x = [count](int position) { return vehicle_selector::row_x(count, position); };

    Object& stage = add_stage(list.object());
    Object& row = add_card_row(list.object(), floor_line, row_x(1), row_x(count - 2));
    auto& perspective = row.add<StripPerspective>();
    perspective.pitch = vehicle_selector::pitch;
    perspective.side_scale = 0.54f;
    perspective.side_pull = 264;
    perspective.stage = stage;

    // The count of children is read before the new one is added, so the first spacer gets position
    // 0 and the first vehicle 1. An extra child in the row would shift the slots after it.
    const auto add_slot = [&](std::string name) -> Object& {
        return row.add_child(std::move(name), at({-row_x(row.child_count()), 0}, {}));
    };
    add_slot("spacer");
    for (const VehicleEntry& vehicle : vehicles) {
        list._item.push_back(add_card(add_slot(fmt::format("vehicle_{}", list.CarCount())), vehicle));
    }
    add_slot("spacer");
    // The row's origin is the floor, not the middle of the cards, hence the rise of 80.
    add_strip_arrows(strip, row, 80);
}

// The box lies on this page and is hidden with it, but `home_GUI` keeps the references and handles
// the purchase.
void add_nitro_box(Object& page, home_GUI& home) {
    Object& box =
        frame(page, "NO2_container", at(anchor::bottom_right, {-214, 216}, {380, 112}), theme::panel);
    home.NO2_container = box;
    picture(box, "nitro_icon", at(anchor::left, {52, 4}, {72, 72}), "ui/icons/nitro");
    home.NO2_amount_txt =
        label(box, "NO2_amount_txt", at(anchor::left, {124, 4}, {80, 56}), "", {.size = 40});
    const PriceButton buy = price_button(box, "buy_NO2", at(anchor::right, {-112, 3}, {196, 80}),
                                         theme::coin_icon, theme::go, bind(home, &home_GUI::buy_NO2));
    buy.button.object().add<badge_sign>(badge_sign::TYPE::NO2);
    buy.price.object().set_name("NO2_price_txt");
    buy.icon.object().set_name("NO2_gold_icon");
    home.NO2_price_txt = buy.price;
    home.NO2_gold_icon = buy.icon.object();
}

Object& add_unlock_button(Object& page) {
    Button& unlock = button(page, "unlock_btn", at(anchor::bottom, {0, 140}, {480, 140}), "ui/icons/lock",
                            "UNLOCK", theme::go);
    unlock.keys = {Key::Return};
    unlock.object().add<badge_sign>(badge_sign::TYPE::GARAGE_UNLOCK);
    unlock.object().set_active(false);
    return unlock.object();
}

CarBuyConfirm& add_confirm_panel(Object& page) {
    const OfferDialog offer = offer_dialog(page, "confirmPanel", "NEW VEHICLE", "messageText");
    auto& confirm = offer.root.add<CarBuyConfirm>();
    confirm.messageText = offer.message;
    offer.close.on_click.set(bind(confirm, &CarBuyConfirm::Close));

    picture(offer.showcase, "glow", inset(8), "ui/pictures/glow", theme::blue.with_alpha(0.6f)).fit =
        Image::Fit::stretch;
    Object& preview = offer.showcase.add_child("preview");
    preview.add<car_preview>();
    // The pictures all lie on one spot, named by vehicle id, so just one should be visible at a
    // time.
    for (const VehicleEntry& vehicle : catalog().vehicles) {
        vehicle_picture(preview, vehicle.id, at({}, {420, 208}), vehicle.look);
    }

    // Makes one way to pay and writes its price text to `price`, a field of `confirm`. Both
    // buttons take the same place, and the name "coinButton" gives the text "coinButtonText".
    const auto add_offer = [&](const std::string& name, std::string_view icon, auto buy,
                               Ref<Text>& price) -> Object& {
        const PriceButton made =
            price_button(offer.panel, name, OfferDialog::button_place, icon, theme::go, bind(confirm, buy));
        made.price.object().set_name(name + "Text");
        made.button.keys = {Key::Return};  // One of the two shows at a time.
        price = made.price;
        return made.button.object();
    };
    confirm.coinButton =
        add_offer("coinButton", theme::coin_icon, &CarBuyConfirm::BuyForCoins, confirm.coinButtonText);
    confirm.barButton =
        add_offer("barButton", theme::bar_icon, &CarBuyConfirm::BuyForBars, confirm.barButtonText);
    return confirm;
}

}  // namespace

// The cards need both components, so these come first. The dialog is built last to lie above the
// rest of the page.
Object& build_garage_page(Object& pages, home_GUI& home) {
    Object& page = add_page(pages, "VehicleSelector");
    auto& list = page.add<garage_selector_GUI>();
    auto& strip = page.add<vehicle_selector>();
    add_cards(list, strip);
    add_nitro_box(page, home);
    strip.unlock_btn = add_unlock_button(page);
    strip.confirmPanel = add_confirm_panel(page);
    return page;
}
