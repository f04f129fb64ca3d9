#pragma once

#include <algorithm>

#include "ad_management/ad_manager.h"
#include "content/ads.h"
#include "engine/scene/scenes.h"
#include "playtest/sample_ads.h"
#include "support/test_game.h"

using Velmora::AdManagement::AdManager;
using Velmora::AdManagement::LoggingMode;

/// The ad services alone, in a scene "Ads" beside a scene "Bare", with a server of their own.
class AdsTest : public testing::Test {
protected:
    static AdManager& manager() { return *AdManager::Instance; }

    /// Brings the manager up, which sends its first request.
    void start() {
        game.frame();
        manager().OnRewardEarnedEvent.add([this](int amount) { paid.push_back(amount); });
    }

    /// Has the manager fetch this answer, and lets the networks load.
    void serve(const std::string& body, int status = 200) {
        server.answer(status, body);
        AdManager::Instance ? manager().GetMediationInfo() : start();
        game.wait(0.2);
    }

    void close_ad() {
        game.tap("close_ad");
        game.wait(0.1);
    }

    void load_scene(std::string_view name) {
        Scenes::load(name);
        game.wait(0.2);
    }

    /// Both logs since the last call.
    Texts log() {
        Texts lines = game.events(Journal::Topic::log);
        for (std::string& line : game.errors()) {
            if (std::ranges::count(lines, line) == 0) lines.push_back(std::move(line));
        }
        return lines;
    }

    Texts shown() { return game.events(Journal::Topic::ads); }

    LoopbackServer server;
    std::vector<int> paid;
    TestGame game{{.settings_json = ads_on(server), .content = [] {
                       Scenes::add("Ads", add_ad_services);
                       Scenes::add("Bare", [](Object&) {});
                       Scenes::load("Ads");
                   }}};
};
