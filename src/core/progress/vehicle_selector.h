#pragma once

#include "core/progress/card_strip.h"
#include "core/progress/garage_selector_gui.h"

#include "engine/scene/renewal.h"

class CarBuyConfirm;

/// The garage's strip, which snaps to one card. That vehicle is the selected one, owned or not.
///
/// The row is a spacer, the vehicles and another spacer, so the card at position p shows vehicle p - 1.
class vehicle_selector : public CardStrip {
public:
    struct visible_item {
        Ref<Object> item;
        int index = 0;              ///< Its position in the row.
        float percent_visible = 0;  ///< The share of its width that is on screen.
    };

    static constexpr float pitch = 800;
    static constexpr float PERCENT_SHOW_ITEM = 0.8f;

    static inline Ref<vehicle_selector> Instance;
    static inline bool hasUnlockedAllByCheat = false;
    static inline const bool renewed_ = renew_with_each_engine(Instance, hasUnlockedAllByCheat);

    Ref<Object> upgrade_panel;
    Ref<Image> tired;
    Ref<Object> unlock_btn;
    Ref<CarBuyConfirm> confirmPanel;

    /// 0 when the stored one does not exist.
    static int selected_vehicle();
    static void set_selected_vehicle(int index);
    /// Always the position of a vehicle.
    static int last_show_index();
    static void set_last_show_index(int position);
    static bool is_lock(int index);

    /// The row's local x that centres this position, in a row of that many cards.
    static constexpr float row_x(int card_count, int position) {
        return static_cast<float>(card_count) * pitch / 2 - static_cast<float>(position) * pitch - pitch / 2;
    }
    void show_item_work(int position);
    void show_item(int position);
    bool has_neighbour(int side) const override;
    void show_neighbour(int side) override;
    /// The upgrade panel for an owned vehicle, the unlock button for a locked one.
    void show_top_modules(int index);
    garage_selector_GUI::Item& select_vehicle(int index) const;

    void OpenBuyConfirmPanel(int index);
    // Neither asks for the XP level: the confirmation panel decides which one is on offer.
    void buy_vehicle_action(int index);
    void buy_vehicle_action_bars(int index);
    void UnlockAllVehicles();

    /// The left, middle and right card on screen; empty at the ends of the row.
    std::vector<visible_item> get_list_visible() const;
    /// The position of the leftmost child whose centre is right of the screen's left edge, or 0.
    static int get_min_index(const Object& container);

private:
    void on_enable() override;
    void on_start() override;
    void on_drag_begin() override;
    void on_drag_end() override;

    static int nearest_vehicle_position(int position);
    int dragged_to_position() const;
    void buy(int index, int bars, int coins);
};

/// Offers a locked vehicle: for coins once the XP level is reached, and for gold bars before that.
class CarBuyConfirm : public Component {
public:
    static constexpr std::string_view unlockedText = "Unlock this car for coins now!";
    static constexpr std::string_view lockedText =
        "Unlock this car for gold bars\nnow or wait until you reach\nXP Level {0}!";

    Ref<Object> coinButton, barButton;
    Ref<Text> coinButtonText, barButtonText, messageText;
    garage_selector_GUI::Item car;

    void Initialize(const garage_selector_GUI::Item& offered);
    void BuyForCoins();
    void BuyForBars();
    void Close() { object().set_active(false); }
};
