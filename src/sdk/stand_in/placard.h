#pragma once

#include <string_view>

#include "engine/scene/object.h"

class Slider;
class Text;

// What the sample ads look like. Each is a canvas of its own that is kept across scene loads.
namespace Sdk::StandIn {

/// A full-screen ad, above everything. Its button `close_ad` destroys it.
class Placard : public Component {
public:
    static Placard& open(std::string_view network, bool is_video);

    /// For a video. It has earned its reward once `watched` reaches `length`.
    void show_progress(double watched, double length);

private:
    void build(std::string_view network, bool is_video);
    void close() { destroy(object()); }

    Ref<Slider> progress_;
    Ref<Text> status_;
};

/// A strip against that point of the screen's edge. It lies over the pages and under the popups.
Object& open_banner_strip(std::string_view network, Vec2 anchor_point, bool is_full_width);

}  // namespace Sdk::StandIn
