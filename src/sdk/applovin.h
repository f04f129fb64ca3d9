#pragma once

#include <string>

#include "engine/scene/component.h"

/// AppLovin: one interstitial and one rewarded ad, of the default zone. Whatever happens to them comes back
/// as a text message to a scene object.
namespace Sdk::AppLovin {

/// The component that takes the messages, on the object named by `set_receiver`.
class Receiver : public Component {
public:
    virtual void onAppLovinEventReceived(const std::string& ev) = 0;
};

void set_sdk_key(const std::string& key);
void initialize();
void set_receiver(const std::string& object_name);

void preload_interstitial();
bool has_preloaded_interstitial();
void show_interstitial();

void load_rewarded_interstitial();
bool is_rewarded_interstitial_ready();
void show_rewarded_interstitial();

}  // namespace Sdk::AppLovin
