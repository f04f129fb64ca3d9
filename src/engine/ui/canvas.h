#pragma once

#include "engine/scene/object.h"

/// Lifts its subtree out of its parent's drawing order. Higher layers are drawn later and take taps first.
/// Within a layer, the subtree that was activated or moved to the front last is on top, whichever canvas
/// holds it.
class UiLayer : public Component {
public:
    enum Level { page, hud, popup, reward, advert };

    explicit UiLayer(Level layer_level) : level(layer_level) {}

    Level level;

    /// The active ones, back to front.
    static std::vector<UiLayer*> in_order();
    /// Whether an active layer is on this object.
    static bool is_on(const Object& object);

protected:
    void on_enable() override;
    void on_disable() override;
};

/// The active layers, in the order of their enabling. One for each engine.
struct UiLayers {
    std::vector<UiLayer*> active;
};

/// The root of a user interface, on a top-level object. It covers the screen and is `width` units wide at
/// every window size, which makes it 720 to 1200 units high. Children are drawn over their parent, later
/// ones over earlier ones.
class Canvas : public UiLayer {
public:
    static constexpr float width = 1600;

    explicit Canvas(Level layer_level = page) : UiLayer(layer_level) {}

    /// For the engine's loop, after the screen changed size.
    static void fit_all();

private:
    void on_create() override;
    void fit();
};
