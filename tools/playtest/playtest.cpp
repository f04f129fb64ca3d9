/*
 * Runs the engine in fixed simulated steps and feeds it input as a player would give it. Actions
 * that take a name go through `find`, and pointer actions also through `reachable_point`, which
 * throws with the reason when a finger could not land there. `tap` and `drag` run frames between
 * the events they post, whereas `press`, `release` and `key` only post, so the caller must run a
 * frame before looking for an effect. Held fingers stay in `fingers_` by name until released or
 * until focus is lost.
 */
#include "playtest/playtest.h"

#include <fmt/core.h>

#include <cstdio>
#include <fstream>

#include "content/content.h"
#include "engine/net/http.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace {

[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

// A name with slashes must match whole path parts from the end, which is why both sides get a
// leading slash: "b/c" means the object at "a/b/c" but not the one at "a/xb/c". The first test on
// the last part spares most objects the path comparison.
bool is_meant_by(const Object& object, const std::string& name) {
    if (object.name() == name) return true;
    return name.ends_with("/" + object.name()) && ("/" + object.path()).ends_with("/" + name);
}

// Only the object's position counts, so one that is partly in view but has its position outside is
// off screen.
bool is_on_screen(const Object& object) { return Bounds{{}, Screen::size()}.contains(object.position()); }

// An object is within itself, and a null `inner` is within nothing.
bool is_within(const Object* inner, const Object& outer) {
    while (inner && inner != &outer) inner = inner->parent();
    return inner != nullptr;
}

}  // namespace

Playtest::Playtest(PlaytestOptions options) : options_(std::move(options)) {
    // `scratch_` is declared before `engine_`, so the engine is destroyed first and the directory
    // is removed only after that.
    if (options_.data_dir.empty()) options_.data_dir = scratch_.emplace().path();
    if (!options_.settings_json.empty()) {
        options_.settings_file = options_.data_dir + "/settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the engine is given its path.
        std::ofstream(options_.settings_file) << options_.settings_json;
    }
    Journal::set_enabled(true);
    engine_ = std::make_unique<Engine>(EngineOptions{.data_dir = options_.data_dir,
                                                     .settings_file = options_.settings_file,
                                                     .development = options_.development,
                                                     .width = options_.width,
                                                     .height = options_.height,
                                                     .headless = !options_.has_window,
                                                     .seed = options_.seed});
    // Before the content loads, so that any date it reads is already the simulated one.
    set_date(options_.date);
    options_.content ? options_.content() : load_content();
}

void Playtest::frame() {
    // The hook replaces the whole frame, so it has to step the engine itself, and it would recurse
    // without end if it called `frame`.
    if (run_frame) return run_frame();
    HttpRequest::finish_all();
    engine_->step(1.0 / options_.fps);
}

void Playtest::wait(double real_seconds) {
    // At 60 fps, 0.5 seconds makes 30 frames; zero or less still makes one.
    for (int frames = std::max(round_to_int(real_seconds * options_.fps), 1); frames > 0; --frames) frame();
}

bool Playtest::wait_until(const std::function<bool()>& condition, double max_real_seconds) {
    // The condition is tested before the first frame and again after the last. With 10 seconds at
    // 60 fps it gets up to 600 frames, and with a limit of 0 a single test and no frame.
    for (int frames = round_to_int(max_real_seconds * options_.fps); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

void Playtest::wait_for(const std::string& name, double max_real_seconds) {
    // Called for its exception alone: no frame has run since the last failed test, so it finds the
    // same obstacle and names it.
    if (!wait_until([&] { return can_tap(name); }, max_real_seconds)) reachable_point(name);
}

Object* Playtest::find(const std::string& name) const {
    Object* best = nullptr;
    for (Object* object : visible_ui_objects()) {
        // A later match replaces an earlier one, except that an off-screen object never displaces
        // one on screen.
        if (is_meant_by(*object, name) && (!best || is_on_screen(*object) || !is_on_screen(*best)))
            best = object;
    }
    return best;
}

bool Playtest::can_tap(const Object& object) {
    const Blocker* hit = is_on_screen(object) ? hit_test(object.position()) : nullptr;
    if (!hit) return false;
    // A label inside a button counts as tappable when the hit lands on that button. An object with
    // a `Button` of its own gets no such allowance, so an outer button that takes its hit makes it
    // covered.
    const bool is_part_of_hit = !object.get<Button>() && object.find_above<Button>() == hit;
    return is_part_of_hit || is_within(&hit->object(), object);
}

bool Playtest::can_tap(const std::string& name) const {
    const Object* object = find(name);
    return object && can_tap(*object);
}

Vec2 Playtest::reachable_point(const std::string& name) const {
    const Object* object = find(name);
    if (!object) fail(fmt::format("\"{}\" is absent or hidden", name));
    if (!is_on_screen(*object)) fail(fmt::format("\"{}\" is off screen", name));
    if (can_tap(*object)) return object->position();
    const Blocker* hit = hit_test(object->position());
    fail(hit ? fmt::format("\"{}\" is covered by {}", name, hit->object().path())
             : fmt::format("\"{}\" takes no taps", name));
}

void Playtest::tap(const std::string& name) {
    press(name);
    frame();
    release(name);
    frame();
}

void Playtest::press(const std::string& name) {
    if (is_pressed(name)) fail(fmt::format("\"{}\" is already pressed", name));
    // The id is used up even if `reachable_point` throws, but then no finger is recorded and
    // nothing is posted.
    const Finger finger{next_finger_++, reachable_point(name)};
    fingers_[name] = finger;
    Input::post_pointer_down(finger.id, finger.point);
}

void Playtest::release(const std::string& name) {
    const auto entry = fingers_.extract(name);
    if (entry.empty()) fail(fmt::format("\"{}\" is not pressed", name));
    // The finger lifts where it went down, without a new lookup, so the release works even if the
    // object has moved or gone since.
    Input::post_pointer_up(entry.mapped().id, entry.mapped().point);
}

void Playtest::drag(Vec2 from, Vec2 to, double seconds) {
    const Input::PointerId finger = next_finger_++;
    const int frames = std::max(round_to_int(seconds * options_.fps), 1);
    Input::post_pointer_down(finger, from);
    // Each frame runs before its move, so the press gets a frame of its own. The last move has a
    // fraction of 1 and lands on `to`, then shares the final frame with the release.
    for (int i = 1; i <= frames; ++i) {
        frame();
        Input::post_pointer_move(finger, blend(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    Input::post_pointer_up(finger, to);
    frame();
}

void Playtest::key(const std::string& name, bool is_down) {
    if (!Input::is_key_name(name)) fail(fmt::format("no key is named \"{}\"", name));
    if (const std::optional<Key> key = Input::key_named(name)) Input::post_key(*key, is_down);
}

void Playtest::set_focus(bool has_focus) {
    // No release is posted for these fingers. Their names can be pressed again, and a later
    // `release` without a new press throws.
    if (!has_focus) fingers_.clear();
    Input::post_focus(has_focus);
}

void Playtest::set_date(const std::string& date) {
    DateTime fields;
    // The widths are upper limits, so "2026-1-5 8:00:00" passes as well. A date without a time
    // fills three fields and is refused below.
    const int count = std::sscanf(date.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &fields.year, &fields.month,
                                  &fields.day, &fields.hour, &fields.minute, &fields.second);
    const std::optional<LocalTime> time = to_local_time(fields);
    if (count != 6 || !time) fail("a date is written YYYY-MM-DD HH:MM:SS");
    WallClock::simulate(*time);
}

void Playtest::resize(int width, int height) { Screen::set_window_size(width, height); }

void Playtest::set(std::string_view key, Prefs::Value value) { Prefs::set(key, std::move(value)); }

int Playtest::pref(std::string_view key) const { return Prefs::get_int(key); }

std::string Playtest::text(const std::string& name) const {
    const Object* object = find(name);
    const Text* text = object ? object->find_below<Text>() : nullptr;
    if (!text) fail(fmt::format("no text named \"{}\" is visible", name));
    return text->text();
}

const std::string& Playtest::scene() const { return Scenes::active_name(); }

std::vector<std::string> Playtest::events(Journal::Topic topic) { return Journal::take(topic); }

void Playtest::shot(const std::string& file) { Files::replace(file, Screen::capture().encode_png()); }
