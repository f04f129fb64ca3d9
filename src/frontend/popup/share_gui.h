#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

/// The host canvas: the parent of most popups, kept for the whole process.
class share_GUI : public Component {
public:
    static inline Ref<share_GUI> Instance;  ///< The first to wake; a later one destroys its own object.
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Object> anti_click;  ///< An overlay that swallows taps. Its children are a visible border.

    /// The one cached copy of that template, under the host canvas and active.
    static Object& load_cached(std::string_view path);
    /// The same, made hidden if need be, or left as it is: for reading its pictures ahead.
    static Object& prepare_cached(std::string_view path);

    void show_anti_click(bool is_border, const std::string& analytics_refer);
    void hide_anti_click(float time_delay);

private:
    void on_create() override;
    void on_start() override;
};
