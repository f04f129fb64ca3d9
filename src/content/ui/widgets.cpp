/*
 * Turns places, sprites and colours into the objects that the screens are built from. Small
 * helpers carry the larger ones: picture makes a child with an image, frame slices it,
 * blank_button adds a face and a click, and the button variants fill that face. Most helpers
 * return the component or object that a caller goes on to change, and the new child belongs to its
 * parent. Some parts are found again by name, "face" and "ribbon" among them, so these names are
 * fixed.
 */
#include "content/ui/widgets.h"

#include "content/catalog.h"
#include "engine/ui/canvas.h"
#include "frontend/effects/small_effects.h"
#include "frontend/util/small_components.h"

namespace {

constexpr float caption_share = 0.44f;  ///< A caption's font size, as a share of its button's height.

constexpr Vec2 square(float side) { return {side, side}; }

/// How much a picture of that size is scaled to fit into the object.
float fit_scale(const Object& object, Vec2 size) {
    // The smaller ratio wins, so nothing sticks out: a size of 4 by 2 in an object of 400 by 300
    // gives min(100, 150) = 100. Neither side of the size may be 0.
    return std::min(object.size().x / size.x, object.size().y / size.y);
}

Text& add_caption(const Button& button, std::string_view caption, float left_margin) {
    // The font follows the height of the whole button, not of its face: 104 gives about 46.
    return label(face_of(button), "caption", inset(left_margin, 0, 8, 0), caption,
                 {.size = button.object().size().y * caption_share});
}

PriceButton add_icon_and_caption(Button& button, std::string_view icon, std::string_view caption) {
    // On a button 104 high the face is 84, so the icon is about 64 wide, starts 8 from the left
    // and ends near 72. The caption starts at side + 14, about 78, which leaves 6 between them.
    const float side = face_of(button).size().y * 0.76f;
    Image& image = picture(face_of(button), "icon", at(anchor::left, {8 + side / 2, 0}, square(side)), icon);
    return {button, image, add_caption(button, caption, side + 14)};
}

}  // namespace

Text& label(Object& parent, std::string name, const Placement& place, std::string_view text,
            const TextStyle& style) {
    return add_text(parent.add_child(std::move(name), place), text, style);
}

Text& add_text(Object& object, std::string_view text, const TextStyle& style) {
    auto& graphic = object.add<Text>();
    graphic.set_text(text);
    graphic.font_size = style.size;
    graphic.align = style.align;
    graphic.wraps = style.wraps;

    auto& styling = object.add<text_helper>();
    // The default colour counts as not custom. Text below 32, such as theme::small_font, gets the
    // half effect.
    styling.is_custom = style.color != theme::paper;
    styling.color_text_custom = style.color;
    styling.is_half_effect = style.size < 32;
    // On a live object the helper has woken already, too early to see its fields.
    graphic.color = style.color;
    return graphic;
}

Image& picture(Object& parent, std::string name, const Placement& place, std::string_view sprite,
               Color tint) {
    auto& image = parent.add_child(std::move(name), place).add<Image>();
    // Without a sprite the image is a plain area of its colour, which is what fill relies on.
    if (!sprite.empty()) image.sprite = Sprite::load(sprite);
    image.color = tint;
    return image;
}

Image& fill(Object& parent, std::string name, const Placement& place, Color color) {
    return picture(parent, std::move(name), place, {}, color);
}

Gradient& gradient(Object& parent, std::string name, const Placement& place, Color color,
                   std::vector<Gradient::Stop> stops, bool across) {
    auto& shade = parent.add_child(std::move(name), place).add<Gradient>();
    shade.color = color;
    shade.stops = std::move(stops);
    shade.is_across = across;
    return shade;
}

Object& frame(Object& parent, std::string name, const Placement& place, theme::Look look) {
    Image& image = picture(parent, std::move(name), place, look.sprite);
    // Sliced, so that corners keep their shape at any size of the frame.
    image.fit = Image::Fit::sliced;
    return image.object();
}

Object& sunburst(Object& parent, const Placement& place, Color color) {
    Object& rays = picture(parent, "rays", place, "ui/pictures/rays", color).object();
    auto& spin = rays.add<rotation>();
    spin.time_beat = 0.01f;
    // A thirty-second of the loading spinner's step at the same beat, so the rays only drift.
    spin.rotation_step = 0.25f;
    return rays;
}

Button& make_button(Object& object, Action action) {
    auto& button = object.add<Button>();
    object.add<button_helper>();
    // Without an action the button still works, and its owner can add one to on_click later.
    if (action) button.on_click.add(std::move(action));
    return button;
}

Button& blank_button(Object& parent, std::string name, const Placement& place, theme::Look look,
                     Action action) {
    Object& key = frame(parent, std::move(name), place, look);
    // Contents go on the face, which is 16 narrower and 20 lower than the button, so they keep off
    // its border.
    key.add_child("face", inset(8, 15, 8, 5));
    return make_button(key, std::move(action));
}

// Only for buttons that come from blank_button. One made by calling make_button on a picture has
// no face.
Object& face_of(const Button& button) { return *Ref(button.object().find_child("face")); }

// Needs a button with a caption; an icon_button has only a picture on its face.
Text& caption_of(const Button& button) { return *Ref(face_of(button).find_below<Text>()); }

Button& button(Object& parent, std::string name, const Placement& place, std::string_view caption,
               theme::Look look, Action action) {
    Button& key = blank_button(parent, std::move(name), place, look, std::move(action));
    add_caption(key, caption, 8);
    return key;
}

Button& button(Object& parent, std::string name, const Placement& place, std::string_view icon,
               std::string_view caption, theme::Look look, Action action) {
    Button& key = blank_button(parent, std::move(name), place, look, std::move(action));
    return add_icon_and_caption(key, icon, caption).button;
}

Button& icon_button(Object& parent, std::string name, const Placement& place, std::string_view icon,
                    theme::Look look, Action action) {
    Button& key = blank_button(parent, std::move(name), place, look, std::move(action));
    picture(face_of(key), "icon", inset(key.object().size().y * 0.06f), icon);
    return key;
}

PriceButton price_button(Object& parent, std::string name, const Placement& place,
                         std::string_view currency_icon, theme::Look look, Action action) {
    Button& key = blank_button(parent, std::move(name), place, look, std::move(action));
    return add_icon_and_caption(key, currency_icon, "0");
}

Counter counter(Object& parent, std::string name, const Placement& place, std::string_view icon,
                std::string icon_name, std::string amount_name) {
    Object& root = parent.add_child(std::move(name), place);
    // All measures follow the height. At 232 by 62 the icon is 62 wide, the pill starts at 18.6
    // behind it and is about 48 high, and the amount runs from 66 to 213.4 in a font of about 35.
    const float side = root.size().y, margin = side * 0.11f;
    frame(root, "pill", inset(side * 0.3f, margin, 0, margin), theme::pill);
    Image& image = picture(root, std::move(icon_name), at(anchor::left, {side / 2, 0}, square(side)), icon);
    Text& amount = label(root, std::move(amount_name), inset(side + 4, 0, side * 0.3f, 0), "0",
                         {.size = side * 0.56f, .align = Text::Align::right});
    return {root, image.object(), amount};
}

stars_3& three_stars(Object& parent, std::string name, const Placement& place, bool is_arched) {
    // Where the sockets lie in their picture, from its centre.
    struct Socket {
        Vec2 center;
        float side, angle;
    };
    static constexpr Socket level[] = {{{-100, 0}, 96, 0}, {{0, 0}, 96, 0}, {{100, 0}, 96, 0}};
    // Must have as many entries as level: the loop's conditional needs two arrays of one type.
    // Positive angles lean to the left, so the outer stars fan out.
    static constexpr Socket arch[] = {{{-176, -22}, 156, 12}, {{0, 4}, 200, 0}, {{176, -22}, 156, -12}};

    const Image& sockets =
        picture(parent, std::move(name), place, is_arched ? "ui/pictures/star_arch" : "ui/pictures/star_row");
    Object& root = sockets.object();
    // Socket measures are in pixels of the picture. If the object is half as large as the picture,
    // the scale is 0.5 and the middle star of the arch is 100 wide.
    const float scale = fit_scale(root, sockets.sprite.size());
    for (const Socket& socket : is_arched ? arch : level) {
        const Image& star = picture(root, "star_" + std::to_string(root.child_count()),
                                    at(socket.center * scale, square(socket.side * scale)),
                                    is_arched ? "ui/pictures/star_big" : "ui/icons/star");
        star.object().set_local_angle(socket.angle);
    }
    // Added last, because on a live object a component wakes at once, and by then the stars exist.
    return root.add<stars_3>();
}

progress_bar& progress_track(Object& parent, std::string name, const Placement& place) {
    Object& track = frame(parent, std::move(name), place, {"ui/frames/bar_track"});
    auto& bar = track.add<ScrollBar>();
    bar.handle_object = frame(track, "fill", whole_parent, {"ui/frames/bar_fill"});
    // The fill is the handle of a scroll bar, so a size of 0 is an empty track.
    bar.set_handle_size(0);
    return track.add<progress_bar>();
}

Object& vehicle_picture(Object& parent, std::string name, const Placement& place, const VehicleLook& look,
                        Color tint) {
    Object& root = parent.add_child(std::move(name), place);
    const Bounds bounds = look.bounds();
    const float scale = fit_scale(root, bounds.size());
    // The bottom centre of the vehicle's bounds lands on the bottom centre of the object, so
    // vehicles of any height stand on the same line.
    const Vec2 ground{bounds.center().x, bounds.min.y};
    const auto add_part = [&](std::string part, Sprite sprite, Vec2 center, Vec2 size) -> Object& {
        Image& image =
            fill(root, std::move(part), at(anchor::bottom, (center - ground) * scale, size * scale), tint);
        image.sprite = sprite;
        image.fit = Image::Fit::stretch;
        return image.object();
    };

    for (const VehicleLook::Wheel& wheel : look.wheels) {
        // The strut is centred halfway between the wheel and its upper end and is as long as that
        // distance. Its picture is upright, hence the 90: a vector straight up needs no turn, and
        // one to {1, 1} gives 45 - 90 = -45.
        const Vec2 up = wheel.strut_top - wheel.position;
        add_part("strut", look.strut, wheel.position + up / 2, {VehicleLook::strut_width, up.length()})
            .set_local_angle(up.angle() - 90);
    }
    // Drawn over the struts and under the wheels, so the order of these three steps matters.
    // Sprite pixels are divided into the units of the bounds before scaling.
    add_part("body", look.body, {}, look.body.size() / VehicleLook::pixels_per_unit);
    for (const VehicleLook::Wheel& wheel : look.wheels) {
        add_part("wheel", wheel.sprite, wheel.position, wheel.sprite.size() / VehicleLook::pixels_per_unit);
    }
    return root;
}

Object& popup_root(Object& root, Color shade) {
    root.place(whole_parent);
    root.add<UiLayer>(UiLayer::popup);
    root.add<Blocker>();
    // Returns the shade and not the root. Call this before adding the panel, or the shade would
    // cover it.
    return fill(root, "shade", whole_parent, shade).object();
}

Text& ribbon(Object& parent, std::string name, const Placement& place, std::string_view title,
             theme::Look look) {
    Object& band = frame(parent, std::move(name), place, look);
    return label(band, "title", inset(56, 22, 56, 8), title, {.size = theme::title_font});
}

Object& dialog(Object& root, std::string_view title, Vec2 size, theme::Look ribbon_look) {
    // A root that already has a layer is taken as prepared, so a popup that needs the shade itself
    // can call popup_root first without getting a second one.
    if (!root.get<UiLayer>()) popup_root(root);
    // Lowered by half of what the ribbon stands out, so that the two are centred together.
    Object& panel = frame(root, "panel", at({0, -20}, size), theme::panel);
    // The shade behind can be a button, as in the pause popup, so presses between the panel's own
    // buttons have to stop here.
    panel.add<Blocker>();
    // A panel 520 wide gets a ribbon of 380; below 440 the ribbon stays at 300, and above 860 at
    // 720.
    const float ribbon_width = std::clamp(size.x - 140, 300.0f, 720.0f);
    ribbon(panel, "ribbon", at(anchor::top, {0, -8}, {ribbon_width, 96}), title, ribbon_look);
    return panel;
}

Text& title_of(const Object& dialog_panel) {
    return *Ref(Ref(dialog_panel.find_child("ribbon"))->find_below<Text>());
}

Button& close_button(Object& dialog_panel, std::string name, Action action) {
    // The centre lies 16 inside the corner, so a button of 84 stands out by 26 on both sides.
    return icon_button(dialog_panel, std::move(name), at(anchor::top_right, {-16, -16}, square(84)),
                       "ui/icons/close", theme::stop, std::move(action));
}
