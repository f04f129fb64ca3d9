#pragma once

#include <optional>
#include <string>

#include "engine/platform/wall_clock.h"
#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Button;
class Text;

/// For a component that exists once: takes the slot if it is free, and otherwise destroys its own object.
template <class T>
void keep_first(Ref<T>& instance, T& candidate) {
    if (instance) {
        destroy(candidate.object());
    } else {
        instance = candidate;
    }
}

/// Gives the text on its object the house colour, outline and shadow.
class text_helper : public Component {
public:
    bool is_custom = false;
    Color color_text_custom;
    bool is_custome_outline_shadow = false;
    Color color_custom_outline_shadow{0, 0, 0, 1};
    bool is_half_effect = false;
    Color color_text, color_outline, color_shadow;  ///< Worked out when the object wakes.

private:
    void on_create() override;
};

/// Gives the image on its object the house outline and shadow.
class image_helper : public Component {
public:
    bool is_half_effect = false;
    Color color_outline, color_shadow;  ///< Worked out when the object wakes.

private:
    void on_create() override;
};

/// Counts down to local midnight in the text on its object.
class tomorrow_wait : public Component {
public:
    /// "5h 7m 9s"
    static std::string tomorrow_wait_str();

private:
    void on_frame() override;
};

/// Shows the version and the interstitial count in the text on its object.
class version_obj : public Component {
    void on_start() override;
};

/// Shows the version alone.
class version_txt_obj : public Component {
public:
    void set_version();

private:
    void on_enable() override { set_version(); }
    void on_start() override { set_version(); }
};

/// Makes the button on its object click and shrink while it is held.
class button_helper : public Component {
public:
    bool is_sound_click = true;
    float zoom_rate = 0.94f;

private:
    void on_start() override;
    void press();
    void release();
};

class destroy_after_seconds : public Component {
public:
    float seconds_wait = 1;  ///< Game time, read when the component starts.

private:
    void on_start() override;
};

class destroy_when_inactive : public Component {
    void on_disable() override;
};

class dont_destroy : public Component {
    void on_start() override;
};

/// Fixes the mass of the body on its object at twice what its colliders give it.
class double_auto_mass : public Component {
    void on_start() override;
};

/// Its object's first three children are the lit stars.
class stars_3 : public Component {
public:
    void set_stars(int stars);
};

/// Drives the scroll bar on its object, and never lets it look empty.
class progress_bar : public Component {
public:
    float percent = 0;  ///< From 0 to 1.

private:
    void on_frame() override;
};

/// The first one stays; a later one destroys its own object.
class GUI_manager : public Component {
public:
    static inline Ref<GUI_manager> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

private:
    void on_create() override { keep_first(Instance, *this); }
};

/// Remarks for whoever reads a scene.
class notes : public Component {
public:
    std::string note, note1, note2;
};

struct date {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // Empty when the fields make no date.
    std::optional<LocalTime> UTC() const;
    /// The fields taken as universal time, on the device's clock.
    std::optional<LocalTime> local() const;
};

struct api_result {
    bool is_success;
    std::string data;
};

struct result {
    bool is_success;
    std::string message;
};

struct shop_item {
    Ref<Text> amount_txt;
    Ref<Button> buy_btn;
    Ref<Text> price_tag, second_amount_txt, exp_amount_txt;
};
