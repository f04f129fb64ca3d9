#pragma once

#include "frontend/popup/popup_core.h"

#include "engine/scene/renewal.h"

class Text;

/// Covers a scene change. Whoever leaves a scene opens it, and the next scene closes it.
class loading_GUI_v1 : public popup_core {
public:
    static inline Ref<loading_GUI_v1> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    Ref<Text> empty_txt;  ///< Shown when there is no message.
    Ref<Text> long_txt;
    Ref<Object> close_btn;

    static void load(std::string_view message, bool is_close_btn);
    void show_full(std::string_view message, bool is_close_btn);

private:
    void on_create() override { Instance = *this; }
};
