#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/input.h"
#include "engine/platform/journal.h"
#include "engine/scene/object.h"
#include "engine/storage/prefs.h"
#include "playtest/scratch_directory.h"

struct PlaytestOptions {
    std::string data_dir;  ///< Empty for a fresh one that is removed afterwards.
    std::string settings_file;
    std::string settings_json;  ///< The same overrides given as text, in place of a file.
    bool development = false;
    int width = 1600, height = 900;
    int fps = 60;
    std::uint64_t seed = 1;
    std::string date = "2026-01-01 12:00:00";
    /// Adds scenes and templates and asks for the first scene. The game's own, unless a test brings others.
    std::function<void()> content;
    bool has_window = false;  ///< And a sound device, for the benchmark.
};

/// The real game with a simulated clock and no window, played the way a player would. The playtest tool,
/// the other tools and the tests all use it. The game keeps state in statics, so there is one for each
/// process. What cannot be done throws std::runtime_error.
///
/// Objects are meant by name or by the end of their path; of several, the topmost visible one.
class Playtest {
public:
    explicit Playtest(PlaytestOptions options = {});

    /// The first scene loads with the first frame, so a save can be prepared before it.
    void frame();
    /// When set, `frame` calls this in place of running one simulated frame.
    std::function<void()> run_frame;
    /// At least one frame.
    void wait(double real_seconds);
    /// Runs frames until the condition holds. False when the time ran out first.
    bool wait_until(const std::function<bool()>& condition, double max_real_seconds = 10);
    /// Until that object can be tapped; throws when the time runs out first.
    void wait_for(const std::string& name, double max_real_seconds = 10);

    /// Down for a frame and up for a frame. Throws when the object is absent, hidden, off screen or covered.
    void tap(const std::string& name);
    // One finger for each name. No frame runs.
    void press(const std::string& name);
    void release(const std::string& name);
    bool is_pressed(const std::string& name) const { return fingers_.contains(name); }
    void drag(Vec2 from, Vec2 to, double seconds);
    void key(const std::string& name, bool is_down);
    void set_focus(bool has_focus);
    /// "YYYY-MM-DD HH:MM:SS"
    void set_date(const std::string& date);
    void resize(int width, int height);

    void set(std::string_view key, Prefs::Value value);
    int pref(std::string_view key) const;

    /// Null when no such object is visible.
    Object* find(const std::string& name) const;
    bool is_visible(const std::string& name) const { return find(name) != nullptr; }
    bool can_tap(const std::string& name) const;
    /// Whether a finger on this object's centre would reach it, or the button that it is part of.
    static bool can_tap(const Object& object);
    /// Of the object, or of the first text below it.
    std::string text(const std::string& name) const;
    const std::string& scene() const;
    /// Since the last call.
    std::vector<std::string> events(Journal::Topic topic);
    void shot(const std::string& file);

    const std::string& data_dir() const { return options_.data_dir; }
    Engine& engine() { return *engine_; }

private:
    struct Finger {
        Input::PointerId id;
        Vec2 point;
    };

    Vec2 reachable_point(const std::string& name) const;

    PlaytestOptions options_;
    std::optional<ScratchDirectory> scratch_;
    std::unique_ptr<Engine> engine_;
    std::map<std::string, Finger> fingers_;
    Input::PointerId next_finger_ = 1;
};
