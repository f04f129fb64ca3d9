// The floor that the game is measured against: a bare window, cleared and presented 60 times a second.
// Arguments: the `wall_ms` of its launch, and how many frames to run.

#include <SDL.h>

#include <chrono>
#include <thread>

#include "../meters.h"

int main(int argc, char** argv) {
    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    const auto draw = [renderer] {
        for (SDL_Event event; SDL_PollEvent(&event);) continue;
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    draw();
    report("start", wall_ms() - std::atof(argv[1]));

    FrameMeter meter;
    auto next_frame = std::chrono::steady_clock::now();
    const int frames = std::atoi(argv[2]);
    for (int i = 0; i < frames; ++i) {
        meter.measure([&] {
            std::this_thread::sleep_until(next_frame += std::chrono::nanoseconds(1'000'000'000 / 60));
            draw();
        });
    }
    if (frames > 1) {
        report("main_thread", meter.main_thread_cpu());
        report("process", meter.process_cpu());
        report("interval", meter.slow_interval());
        report("memory", peak_megabytes());
    }
    SDL_Quit();
}
