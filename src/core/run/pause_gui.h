#pragma once

#include "frontend/popup/popup_core.h"

#include "engine/scene/renewal.h"

/// Holds the game's clock for as long as it is open.
class pause_GUI : public popup_core {
public:
    static inline Ref<pause_GUI> Instance;
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    static void load();
    static void Pausing();

    void Resume(bool is_out_side);
    void Retry();
    void Exit();

private:
    void on_create() override { Instance = *this; }
    void on_disable() override;
    Routine stay_over_the_reward_pieces();
};
