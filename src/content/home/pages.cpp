/*
 * Holds the pieces that the home pages share: hidden pages, scrolling card rows with their arrows,
 * purchase dialogs and video buttons. The functions build objects and bind clicks, and leave
 * showing the hidden ones to other code.
 */
#include "content/home/pages.h"

#include "core/economy/store_menu.h"
#include "core/progress/card_strip.h"

Object& add_page(Object& pages, std::string name) {
    Object& page = pages.add_child(std::move(name), whole_parent);
    page.set_active(false);
    return page;
}

Object& add_card_row(Object& page, const Placement& place, float first_x, float last_x) {
    Object& row = page.add_child("LevelRoot", place);
    auto& scroll = page.add<ScrollView>();
    scroll.content = row;
    // A later card lies further right and the row moves left to show it, so the last position is
    // the smallest x.
    scroll.min_x = last_x;
    scroll.max_x = first_x;
    return row;
}

void add_strip_arrows(CardStrip& strip, const Object& row, float rise) {
    const auto arrow = [&](const char* name, const char* icon, int side, Key key) -> Object& {
        // `side` is -1 or 1 and sets both the offset of 746 from the anchor and the direction of
        // the step. The row's own anchor keeps the arrows level with it when the screen's height
        // changes.
        const Vec2 offset{static_cast<float>(side) * 746, row.local_position().y + rise};
        Button& button = icon_button(strip.object(), name, at(row.placement().anchor_min, offset, {84, 112}),
                                     icon, theme::info, bind(strip, &CardStrip::show_neighbour, side));
        button.keys = {key};
        return button.object();
    };
    auto& arrows = strip.object().add<StripArrows>();
    arrows.strip = strip;
    arrows.previous_btn = arrow("previous_btn", "ui/icons/back", -1, Key::Left);
    arrows.following_btn = arrow("following_btn", "ui/icons/next", 1, Key::Right);
}

// The result holds references to objects in the tree below `page`. Switching the root alone shows
// or hides them all.
OfferDialog offer_dialog(Object& page, std::string name, std::string_view title, std::string message_name) {
    Object& root = page.add_child(std::move(name), whole_parent);
    root.set_active(false);
    Object& panel = dialog(root, title, {760, 620});
    Object& showcase = frame(panel, "showcase", at(anchor::top, {0, -190}, {680, 236}), theme::well);
    Text& message =
        label(panel, std::move(message_name), at(anchor::bottom, {0, 226}, {680, 140}), "", {.size = 48});
    Button& close = close_button(panel, "Close");
    close.keys = {Key::Escape};
    return {root, panel, showcase, message, close};
}

Button& video_button(Object& parent, std::string name, Vec2 anchor_point, Vec2 offset, StoreMenu& store) {
    Button& offer = button(parent, std::move(name), at(anchor_point, offset, {290, 88}), "ui/icons/video",
                           "FREE COINS", theme::info, bind(store, &StoreMenu::WatchVideo));
    offer.object().set_active(false);
    return offer;
}
