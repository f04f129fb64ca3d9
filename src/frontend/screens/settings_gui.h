#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/renewal.h"
#include "frontend/popup/popup_core.h"
#include "frontend/social/social_mark_v2.h"
#include "frontend/util/helper.h"

class Image;

/// A button with one face for each of its two states.
class btn_switch : public Component {
public:
    Ref<Object> btn_on, btn_off;

    void on() { set(true); }
    void off() { set(false); }
    void set(bool is_on);
};

/// The music and sound switches, help, and four links that each ask before they open. No link pays the
/// reward that it announces.
class settings_GUI : public popup_core {
public:
    static inline Ref<settings_GUI> Instance;
    /// Until its mark is set, a badge asks for a rating.
    static inline social_mark_v2 rate_sm{"rate & reviews", "rate", 0};
    static inline const bool renewed_ = renew_with_each_engine(Instance, rate_sm);

    Ref<Image> soundImage, musicImage;
    Sprite soundOn, soundOff, musicOn, musicOff;
    Ref<btn_switch> sound_switch, music_switch;

    static void load();
    void show_full();
    void init() { LoadMusicAndSound(); }
    /// Shows the stored switches, and turns on one that was never stored.
    void LoadMusicAndSound();

    void ToggleMusic();
    void ToggleSound();
    void help();
    void more_game();
    void rate();
    void fb();
    void youtube();

    void show_ask_popup(const social_mark_v2& record, std::string_view title, std::string_view question,
                        std::string_view reward_text, vask_event accept);

private:
    void on_create() override { Instance = *this; }

    void show_music(bool is_on);
    void show_sound(bool is_on);
    /// `show_ask_popup`, with a line in the development log as it asks and one once it is accepted.
    void invite(const char* log_name, const social_mark_v2& record, std::string_view title,
                std::string_view question, std::string_view reward_text, vask_event accept);
};
