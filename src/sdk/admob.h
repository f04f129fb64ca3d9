#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

/// AdMob: an object for each ad, which answers through its own listener on the main thread. Destroying the
/// object cancels its load; an ad that is already on screen still reports its reward and its close.
namespace Sdk::Admob {

void initialize(const std::string& app_id);

/// Targeting and extras, of which the game sends none.
struct AdRequest {};

/// Each load ends in `loaded` or `failed`, and each show of a full-screen ad in `closed`.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failed;
    std::function<void()> closed;
    std::function<void(double amount)> earned;
};

class FullScreenAd {
public:
    enum class Format { interstitial, rewarded };

    FullScreenAd(Format format, const std::string& unit_id, AdListener listener);
    ~FullScreenAd();

    void load(const AdRequest& request);
    bool is_loaded() const;
    void show();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

enum class AdSize { standard, smart };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView {
public:
    /// Without a size, the SDK chooses one.
    BannerView(const std::string& unit_id, std::optional<AdSize> size, AdPosition position,
               AdListener listener);
    ~BannerView();

    void load(const AdRequest& request);
    void show();
    void hide();

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace Sdk::Admob
