#pragma once

#include "engine/scene/object.h"
#include "engine/scene/renewal.h"

class Text;

/// Reminds a player who comes home of the level-up coins that wait on the XP level page.
class LevelUpGUI : public Component {
public:
    /// False until the home screen has started once, so the game never opens with the prompt.
    static inline bool shouldShowMessage = false;
    static inline const bool renewed_ = renew_with_each_engine(shouldShowMessage);

    Ref<Object> messagePanel;
    Ref<Text> barText;

    void GoToLevelUpScreen();

private:
    void on_start() override;
    void on_frame() override;
};
