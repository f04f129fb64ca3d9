/*
 * Builds the visible side of the sample ads: a placard with poster, status line and close button,
 * and a banner strip. Small helpers add a picture, frame or label under a parent and return it for
 * further changes. Both kinds of ad go through `open_canvas`, which gives them a canvas of their
 * own. A video placard also has a progress bar, which `show_progress` moves along with the status
 * text.
 */
#include "sdk/stand_in/placard.h"

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace Sdk::StandIn {
namespace {

constexpr Color ink = Color::rgb(0x242522), paper = Color::rgb(0xF2F3EE), steel = Color::rgb(0xC3CCD8);
constexpr Color gold = Color::rgb(0xFFD23F), green = Color::rgb(0x8FE04A), night = Color::rgb(0x161B24);
constexpr Vec2 banner_size{760, 88};

Image& picture(Object& parent, std::string name, std::string_view art, const Placement& placement,
               Image::Fit fit = Image::Fit::contain) {
    auto& image = parent.add_child(std::move(name), placement).add<Image>();
    image.sprite = Sprite::load(fmt::format("ui/{}", art));
    image.fit = fit;
    return image;
}

// Returns the object and not its image, so that callers can place children inside the frame.
Object& frame(Object& parent, std::string name, std::string_view art, const Placement& placement) {
    return picture(parent, std::move(name), fmt::format("frames/{}", art), placement, Image::Fit::sliced)
        .object();
}

Text& label(Object& parent, std::string name, std::string_view words, float font_size, Color color,
            const Placement& placement) {
    Object& object = parent.add_child(std::move(name), placement);
    auto& text = object.add<Text>();
    text.set_text(words);
    text.font_size = font_size;
    text.color = color;
    auto& outline = object.add<Outline>();
    auto& shadow = object.add<Shadow>();
    outline.color = shadow.color = ink;
    // The shadow grows with the letters: size 30 drops it by 2.5, size 92 by about 7.7.
    shadow.distance = {1, -font_size / 12};
    return text;
}

Object& open_canvas(std::string name, UiLayer::Level level, const Builder& fill) {
    // Captures `fill` by reference, as the builders passed in do with their own arguments, so the
    // builder must run before this call returns and must not be kept.
    const Builder build = [&](Object& root) {
        root.add<Canvas>(level);
        fill(root);
    };
    // The parent is the kept root and not an object of the caller, so the canvas does not go away
    // with the caller: it has to be destroyed itself.
    return instantiate({std::move(name), build}, Scenes::kept_root());
}

// Two columns share the 960 wide poster. The art reaches from -455 to -85 and the words from -70
// to 450, so a wider picture or label would make them overlap.
void add_poster(Object& panel, std::string_view network, bool is_video) {
    Object& poster = frame(panel, "poster", "inset", at({0, 36}, {960, 380}));
    picture(poster, "rays", "pictures/rays", at({-270, 0}, {370, 370})).color = gold.with_alpha(0.6f);
    picture(poster, "prize", is_video ? "pictures/coins_large" : "pictures/gift_box",
            at({-270, 0}, {270, 270}));
    label(poster, "kind", is_video ? "REWARDED VIDEO FROM" : "INTERSTITIAL FROM", 30, paper,
          at({190, 112}, {520, 44}));
    label(poster, "network", network, 92, gold, at({190, 34}, {520, 112}));
    label(poster, "note", "This is a sample.\nNo advertising service was contacted.", 27, steel,
          at({190, -88}, {520, 90}));
}

Slider& add_progress_bar(Object& panel) {
    Object& track = frame(panel, "progress", "bar_track", at({0, -246}, {720, 36}));
    // The inset leaves a rim of 3 on every side, so the fill moves in a space of 714 by 30 inside
    // the 720 by 36 track.
    Object& groove = track.add_child("groove", inset(3));
    auto& slider = groove.add<Slider>();
    // The slider only displays progress; the player must not be able to drag it towards the
    // reward.
    slider.is_interactive = false;
    slider.fill = frame(groove, "fill", "bar_fill", whole_parent);
    return slider;
}

Button& add_close_button(Object& panel) {
    Object& face = frame(panel, "close_ad", "button_red", at(anchor::top_right, {-26, -26}, {96, 96}));
    picture(face, "icon", "icons/close", at({0, 5}, {52, 52}));
    auto& button = face.add<Button>();
    button.keys = {Key::Escape};
    return button;
}

}  // namespace

Placard& Placard::open(std::string_view network, bool is_video) {
    const Builder fill = [&](Object& root) { root.add<Placard>().build(network, is_video); };
    // `fill` has added the `Placard` to the root by the time `open_canvas` returns, so `require`
    // finds it.
    return open_canvas("SampleAd", UiLayer::advert, fill).require<Placard>();
}

void Placard::build(std::string_view network, bool is_video) {
    Image& backdrop = picture(object(), "backdrop", "backgrounds/home", whole_parent, Image::Fit::cover);
    backdrop.color = Color::rgb(0x6F7C92);
    backdrop.object().add<Blocker>();

    Object& panel = frame(object(), "placard", "panel", at({0, -16}, {1040, 610}));
    Object& ribbon = frame(panel, "ribbon", "ribbon_blue", at(anchor::top, {0, -8}, {520, 96}));
    label(ribbon, "title", "SAMPLE AD", 44, paper, at({0, 7}, {420, 60}));
    add_poster(panel, network, is_video);
    status_ = label(panel, "status", "Close it whenever you like", 32, paper,
                    at({0, is_video ? -192.0f : -218.0f}, {900, 48}));
    // `progress_` is set for videos alone, and `show_progress` uses it unchecked, so that must not
    // be called on an interstitial's placard.
    if (is_video) progress_ = add_progress_bar(panel);
    add_close_button(panel).on_click.add(bind(*this, &Placard::close));
}

void Placard::show_progress(double watched, double length) {
    // Rounds up, so the reward is not announced early: 3.2 of 10 seconds shows "Reward in 7 s"
    // with the bar at 0.32, and 9.99 still shows 1. Past the end the count is zero or less and the
    // bar is clamped to full. `length` must be above zero, since it divides.
    const int seconds_left = static_cast<int>(std::ceil(length - watched));
    progress_->set_value(clamp01(static_cast<float>(watched / length)));
    status_->set_text(seconds_left > 0 ? fmt::format("Reward in {} s", seconds_left) : "Reward earned!");
    status_->color = seconds_left > 0 ? paper : green;
}

Object& open_banner_strip(std::string_view network, Vec2 anchor_point, bool is_full_width) {
    // The contents are placed around the middle and reach from -356 to 330, so they fit the fixed
    // width of 760 as well as the full one.
    const Vec2 size{is_full_width ? Canvas::width : banner_size.x, banner_size.y};
    // Shifts the strip inwards so that its edge, not its middle, meets the anchor. An anchor half
    // a unit below the centre raises it by 44, half its height of 88. At the centre the shift is
    // zero.
    const Placement placement = at(anchor_point, (anchor::center - anchor_point) * size, size);
    return open_canvas("SampleBanner", UiLayer::hud, [&](Object& root) {
        Object& strip = root.add_child("banner_ad", placement);
        strip.add<Image>().color = night;
        picture(strip, "prize", "pictures/gift_box", at({-320, 0}, {72, 72}));
        label(strip, "network", fmt::format("{} sample banner", network), 32, gold, at({-20, 15}, {500, 42}));
        label(strip, "note", "No advertising service was contacted.", 21, steel, at({-20, -21}, {500, 30}));
        Object& tag = frame(strip, "tag", "inset", at({290, 0}, {80, 52}));
        label(tag, "text", "AD", 26, steel, whole_parent);
    });
}

}  // namespace Sdk::StandIn
