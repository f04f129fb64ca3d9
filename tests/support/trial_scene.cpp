/*
 * Builds the trial scene from small helpers, each of which adds objects under a parent and returns
 * the part its caller goes on to set up. The canvas comes first, because the vehicle hangs its
 * pedals on it. From then on events drive the scene: the pedals switch the wheels' motors, the
 * cards open the one popup, and `Driver` moves the camera and tunes the engine note every frame.
 */
#include "support/trial_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/terrain_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace {

/// Each pedal drives one wheel, so it takes both at once to climb well.
class Driver : public Component {
public:
    Ref<Object> camera;

private:
    // The camera keeps 6 units ahead of the body. The pitch rises with speed in either direction:
    // 1 at rest, 2 at a speed of 10.
    void on_late_frame() override {
        camera->set_position(object().position() + Vec2{6, 0});
        object().require<AudioSource>().pitch = 1 + object().require<Body>().velocity().length() / 10;
    }
};

Text& add_label(Object& parent, std::string_view words, const Placement& placement, float size) {
    Object& label = parent.add_child("label", placement);
    label.add<Outline>().color = label.add<Shadow>().color = Color::rgb(0x242522);
    auto& text = label.add<Text>();
    text.font_size = size;
    text.set_text(words);
    return text;
}

Object& add_frame(Object& parent, const std::string& name, const char* look, const Placement& placement) {
    Object& frame = parent.add_child(name, placement);
    auto& image = frame.add<Image>();
    image.sprite = Sprite::load(std::string("ui/frames/") + look);
    image.fit = Image::Fit::sliced;
    return frame;
}

// `name` is both the object's name and the words on the button, so a card is found by the same
// "card 3" that it shows.
Button& add_button(Object& parent, const std::string& name, const Placement& placement) {
    Object& frame = add_frame(parent, name, "button_green", placement);
    add_label(frame, name, inset(16), 44);
    return frame.add<Button>();
}

void add_hills(Object& scene) {
    auto& backdrop = scene.add_child("sky").add<Backdrop>();
    backdrop.sky = {Color::rgb(0x3d9be9), Color::rgb(0xfdeec9)};

    Object& hills = scene.add_child("hills");
    auto& look = hills.add<TerrainRenderer>();
    // In half-unit steps x runs from -30 to 399.5. The ground is level at 0 left of the origin and
    // then rolls between 0 and 2, with a crest about every 25 units. Both formulas give 0 at the
    // origin, so there is no step where they meet.
    for (int i = -60; i < 800; ++i) {
        const float x = static_cast<float>(i) / 2;
        look.points.push_back({x, x < 0 ? 0 : 1 - std::cos(x / 4)});
    }
    look.fill = Sprite::load("maps/meadow/ground");
    look.crust = Sprite::load("maps/meadow/crust");
    auto& ground = hills.add<TerrainCollider>();
    // The collider takes the very points that are drawn, so the wheels roll on the line that
    // shows.
    ground.points = look.points;
    ground.set_material({.friction = 1});
}

// The wheel is a sibling of the body and not its child, and the joint on the body ties the two
// together. Its place is reckoned from the body's, so the body must be positioned before this is
// called.
WheelJoint& add_wheel(Object& body, float x) {
    Object& wheel = body.parent()->add_child("wheel");
    wheel.set_position(body.position() + Vec2{x, -1});
    wheel.add<SpriteRenderer>().sprite = Sprite::load("vehicles/buggy/wheel");
    auto& tyre = wheel.add<CircleCollider>();
    tyre.layer = Layer::vehicle;
    tyre.radius = 0.8f;
    tyre.set_material({.friction = 1.5f});
    auto& joint = body.add<WheelJoint>();
    joint.connected_body = wheel.add<Body>();
    // Sets only how the motor would turn; the pedals decide through `use_motor` when it does.
    joint.motor = {.speed = -700, .max_torque = 50};
    return joint;
}

void add_vehicle(Object& scene, Object& canvas) {
    Object& body = scene.add_child("body");
    // Over the level stretch: the wheels come out at x -5.45 and -2.55 with their centres at
    // height 1, so with a radius of 0.8 they start 0.2 above the ground.
    body.set_position({-4, 2});
    body.add<SpriteRenderer>().sprite = Sprite::load("vehicles/buggy/body");
    body.add<ParticleEmitter>().sprite = Sprite::load("world/puff");
    body.add<Body>().set_mass(16);
    auto& hull = body.add<BoxCollider>();
    hull.layer = Layer::vehicle;
    hull.size = {3.6f, 0.8f};
    auto& note = body.add<AudioSource>();
    note.clip = AudioClip::load("engines/engine-roar");
    note.loop = note.plays_on_enable = true;
    body.add<Driver>().camera = scene.add_child("camera").add<Camera>().object();

    for (const float side : {-1.0f, 1.0f}) {
        WheelJoint& joint = add_wheel(body, 1.45f * side);
        Button& pedal = add_button(canvas, side < 0 ? "rear" : "front",
                                   at(anchor::bottom, {620 * side, 110}, {260, 160}));
        pedal.keys = {side < 0 ? Key::Left : Key::Right};
        pedal.is_pedal = true;
        // `joint` is a reference, so the capture reaches the component itself and stays good after
        // the loop has moved on.
        pedal.on_press.add(joint, [&joint] { joint.use_motor = true; });
        pedal.on_release.add(joint, [&joint] { joint.use_motor = false; });
    }
}

void add_strip_and_popup(Object& canvas) {
    Object& popup = canvas.add_child("popup", whole_parent);
    popup.add<UiLayer>(UiLayer::popup);
    popup.add<Blocker>();
    popup.set_active(false);
    Object& panel = add_frame(popup, "panel", "panel", at({0, 0}, {700, 420}));
    add_label(panel, "A long line that has to be wrapped, 改行しなければならない長い行",
              inset(40, 140, 40, 30), 48)
        .wraps = true;
    // Closing only hides the popup, so every card can open the same one again.
    add_button(panel, "close", at(anchor::bottom, {0, 80}, {240, 90}))
        .on_click.add(bind(popup, &Object::set_active, false));

    Object& strip = canvas.add_child("strip", at(anchor::top, {0, -170}, {Canvas::width, 120}));
    auto& view = strip.add<ScrollView>();
    view.content = strip.add_child("cards");
    view.min_x = -2000;
    for (int i = 0; i < 8; ++i) {
        const Placement place = at({static_cast<float>(i) * 300, 0}, {280, 100});
        add_button(*view.content, "card " + std::to_string(i), place).on_click.add([&popup, &panel] {
            popup.set_active(true);
            // Set back before each tween, since an earlier opening leaves the panel at full size
            // and there would be nothing to grow.
            panel.set_scale(0.6f);
            tween_scale(panel, 1, {0.5f, Ease::easeOutBack, true});
        });
    }
}

}  // namespace

void load_trial_scene() {
    Scenes::add("Trial", [](Object& scene) {
        Object& canvas = scene.add_child("canvas");
        canvas.add<Canvas>();
        add_label(canvas, "Gritwheel jg · Привет · Tiếng Việt · 日本語 · 한국어 · 繁體",
                  at(anchor::top, {0, -60}, {1500, 80}), 56);
        add_hills(scene);
        add_vehicle(scene, canvas);
        add_strip_and_popup(canvas);
    });
    Scenes::load("Trial");
}
