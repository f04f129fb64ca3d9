#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct EngineOptions {
    std::string data_dir;  ///< Empty for the user's usual place.
    std::string settings_file;
    bool development = false;
    int width = 1280, height = 720;
    bool fullscreen = false;
    /// No window, sound device or URL opener. Pictures are drawn off screen when one is asked for.
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string window_icon;  ///< A sprite's name.
};

/// Brings the engine up, runs its frames and, when it goes, ends the scenes and saves. There is one at a
/// time. The constructor throws, with a message for the player, when the game cannot start.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Plays in the window until it is closed or the process is told to stop.
    void run();
    /// One paced frame of `run`. False when it is time to stop.
    bool run_frame();
    /// One frame that takes this much real time, without waiting for it to pass.
    void step(double seconds);

    /// How long the last `run_frame` worked, not counting its wait for the frame to fall due.
    double busy_seconds() const;
    /// How long the render thread took over the last frame that it finished drawing.
    double render_seconds() const;
    int texture_count() const;
    int voice_count() const;
    /// For tools that count memory: waits for what is decoded beside the frame, and for the workers to end.
    void finish_decoding() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
