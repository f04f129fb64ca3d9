#pragma once

#include <string>

#include "engine/scene/object.h"

class Text;

/// The shop page: coin packs paid with gold bars, and videos that pay coins.
class StoreMenu : public Component {
public:
    struct IngameItem {
        Ref<Text> rewardText, priceText;
    };

    struct VideoItem {
        Ref<Text> rewardText, expText;
    };

    Ref<Object> coinPanel, barPanel;
    Ref<Object> noInternetMessage;
    Ref<Object> videoButtonCoin;
    VideoItem videoItemCoin;
    Ref<Object> videoButtonBar;
    VideoItem videoItemBar;
    IngameItem item0, item1, item2;

    /// A pack is a row of the reward table, whose bars are its price.
    void PurchaseCoins(const std::string& effectName);
    /// Works while the page is hidden too, which is how the garage's video button uses it.
    void WatchVideo();
    void EarnVideoReward(int coins);

    void SwitchToCoinPanel();
    void SwitchToBarPanel();

private:
    void on_create() override;
    void on_frame() override;
};
