#pragma once

#include <string>

#include "frontend/screens/ui_helper.h"

#include "engine/scene/renewal.h"

/// Switches between the home screen's pages, and greets a new player with the tutorial and the gift.
///
/// Opening a page hides all the others first. Except for the XP level page and the shop, it ends with an
/// interstitial when one is due.
class HomeManager : public Component {
public:
    static inline Ref<HomeManager> _homeManager;
    static inline const bool renewed_ = renew_with_each_engine(_homeManager);

    Ref<Object> mapPanel, vehiclePanel, upgradeCarPanel, IAPPanel, rank_panel;

    /// Null outside the home scene.
    static HomeManager* Instance();

    void OpenMapPanel();
    void OpenVehiclePanel();
    void OpenUpgradeVehiclePanel();
    void OpenRank_panel();
    void OpenLevelPanel();
    /// The shop, with the back button leading to `place_refer`.
    void OpenIAP(const std::string& analytics_refer, ui_helper::PLACE place_refer, bool is_gold);
    /// Leaves no page open.
    void CloseIAP();
    void PlayReward() { CloseIAP(); }
    void SettingPanel();

    /// Takes the coins away.
    void ChangeCoin(int value);
    void AddCoin(int value);
    void sound_click();

private:
    void on_create() override;
    void on_start() override;

    /// Saves from before build 128 had half as many upgrade levels.
    void Update128();
};
