/*
 * Turns one line of text into one action or query on a running game, and whatever comes of it into
 * one line of JSON. `run_command` splits off the first word, `answer` offers it to `act`, and a
 * command that `act` doesn't know is tried as a query. `Arguments` reads the rest of the line
 * either as numbers, one after another, or as a whole text. Errors thrown on the way down become
 * an answer with `ok` false, so a mistyped command doesn't end the session.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/physics/physics.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/data_node.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "l10n/string_localized.h"
#include "playtest/pilot.h"
#include "playtest/playtest.h"

namespace {

using Json = nlohmann::json;

/// What follows a command's name.
class Arguments {
public:
    // `text_` must be declared before `stream_`: members are initialised in that order, and the
    // stream copies the text that was moved into place.
    explicit Arguments(std::string text) : text_(std::move(text)), stream_(text_) {}

    /// All of it, since names may hold spaces.
    const std::string& rest() const { return text_; }

    // Each call takes the next word, so the order of the calls is the order of the words.
    float number() {
        float value = 0;
        if (!(stream_ >> value)) throw std::runtime_error("expected a number");
        return value;
    }

    // Only a missing number gives the fallback. A word that is there but is no number still
    // throws.
    float number_or(float fallback) { return (stream_ >> std::ws).eof() ? fallback : number(); }

    // Braces evaluate from left to right, so x is read before y.
    Vec2 point() { return {number(), number()}; }

    /// True when the last word is `yes` and false when it is `no`. It is taken off `rest`.
    bool last_word(const std::string& yes, const std::string& no) {
        // "Gas down" gives the word "down" and leaves "Gas". Without a space, `npos + 1` wraps
        // round to 0 and the whole text is the word.
        const std::size_t space = text_.rfind(' ');
        const std::string word = text_.substr(space + 1);
        if (word != yes && word != no) throw std::runtime_error("expected " + yes + " or " + no);
        text_.resize(space == std::string::npos ? 0 : space);
        return word == yes;
    }

private:
    std::string text_;
    std::istringstream stream_;
};

// Keys are set one by one. When a value is neither a number nor a string, `get` throws, and the
// keys before it stay set.
void set_prefs(const std::string& text) {
    const Json values = Json::parse(text);
    if (!values.is_object()) throw std::runtime_error("expected a JSON record");
    for (const auto& [key, value] : values.items()) {
        // Asked before `is_number`, which holds for integers too and would store them as doubles.
        if (value.is_number_integer()) {
            Prefs::set(key, value.get<std::int64_t>());
        } else if (value.is_number()) {
            Prefs::set(key, value.get<double>());
        } else {
            Prefs::set(key, value.get<std::string>());
        }
    }
}

Json prefs() {
    Json all = Json::object();
    for (const auto& entry : Prefs::all())
        std::visit([&](const auto& value) { all[entry.first] = value; }, entry.second);
    return {{"prefs", all}};
}

// Null outside a run, so `state` has its `run` key either way. The ghost is null in the same
// manner.
Json run_state() {
    const std::optional<RunState> run = current_run();
    if (!run) return nullptr;
    return {{"x", run->position.x},
            {"y", run->position.y},
            {"angle", run->angle},
            {"vx", run->velocity.x},
            {"vy", run->velocity.y},
            {"spin", run->spin},
            {"fuel", run->fuel},
            {"grounded", run->grounded},
            {"ended", run->ended},
            {"won", run->won},
            {"flags", run->flags},
            {"ghost", run->ghost ? Json{{"x", run->ghost->x}, {"y", run->ghost->y}} : Json()}};
}

Json state() {
    return {{"scene", Scenes::active_name()},
            {"game_time", Time::now()},
            {"time_scale", Time::scale()},
            {"objects", Scenes::object_count()},
            {"components", Scenes::component_count()},
            {"run", run_state()}};
}

// An object with both an active button and an active text gives two entries with the same path.
Json ui() {
    Json entries = Json::array();
    for (const Object* object : visible_ui_objects()) {
        const auto add = [&](Vec2 size, const char* field, const Json& value) {
            const Bounds rect = object->to_world().bounds(size);
            entries.push_back({{"path", object->path()},
                               {"rect", {rect.min.x, rect.min.y, rect.size().x, rect.size().y}},
                               {field, value}});
        };
        if (const Button* button = object->get<Button>(); button && button->is_active()) {
            add(button->touch_size(), "tappable", Playtest::can_tap(*object));
        }
        if (const Text* text = object->get<Text>(); text && text->is_active()) {
            add(object->size(), "text", text->text());
            // Shrunk as far as it goes, and still larger than its room.
            const Vec2 room = object->size() + Vec2{0.5f, 0.5f}, extent = text->extent();
            // Belongs to the text entry just added. The half unit of slack forgives rounding: an
            // extent of 100.4 fits a width of 100, one of 100.6 doesn't.
            entries.back()["fits"] = extent.x <= room.x && extent.y <= room.y;
        }
    }
    return {{"ui", entries}};
}

Json events() {
    using enum Journal::Topic;
    // Taken without being put in the answer, which has the other topics only.
    Journal::take(log);
    return {{"analytics", Journal::take(analytics)},
            {"sounds", Journal::take(sounds)},
            {"urls", Journal::take(urls)},
            {"ads", Journal::take(ads)},
            {"errors", Journal::take(errors)}};
}

Json ground(float x) {
    // The ray starts at height 60 and points down, so ground higher than that isn't found.
    const RayHit hit = Physics::raycast({x, 60}, {0, -1}, 1000);
    if (!hit) throw std::runtime_error("there is no ground there");
    return {{"y", hit.point.y}, {"tag", hit.collider->object().tag()}};
}

Json phrases() {
    Json all = Json::object();
    for (const auto& phrase : string_localized::all_phrases()) all[std::string(phrase.key)] = phrase.text();
    return {{"phrases", all}};
}

/// "start MAP VEHICLE [X]" skips the menus, and with X also the track up to there.
void start_run(Playtest& game, Arguments& arguments) {
    // Initialisers in braces run in the order written, which lets all three read from the same
    // stream: "2 1 300" is map 2, vehicle 1 and a start at 300.
    begin_run(game, {.map = round_to_int(arguments.number()),
                     .vehicle = round_to_int(arguments.number()),
                     .start_x = arguments.number_or(0)});
}

/// Commands that only do something. False for any other.
bool act(Playtest& game, const std::string& command, Arguments& arguments) {
    if (command == "wait") {
        game.wait(arguments.number());
    } else if (command == "tap") {
        game.tap(arguments.rest());
    } else if (command == "press") {
        game.press(arguments.rest());
    } else if (command == "release") {
        game.release(arguments.rest());
    } else if (command == "drag") {
        // Five numbers: x and y of the start, x and y of the end, and the one that `drag` takes
        // last.
        const Vec2 from = arguments.point(), to = arguments.point();
        game.drag(from, to, arguments.number());
    } else if (command == "key") {
        // Must come before `rest`, which still ends in "down" or "up" until the word is taken off.
        // As arguments of one call, the two would run in no fixed order.
        const bool is_down = arguments.last_word("down", "up");
        game.key(arguments.rest(), is_down);
    } else if (command == "focus") {
        game.set_focus(arguments.last_word("on", "off"));
    } else if (command == "date") {
        game.set_date(arguments.rest());
    } else if (command == "set") {
        set_prefs(arguments.rest());
    } else if (command == "start") {
        start_run(game, arguments);
    } else if (command == "shot") {
        game.shot(arguments.rest());
    } else {
        return false;
    }
    return true;
}

// `act` reads arguments only once it has recognised the command, so the queries below find them
// untouched.
Json answer(Playtest& game, const std::string& command, Arguments arguments) {
    if (act(game, command, arguments)) return Json::object();
    if (command == "prefs") return prefs();
    // Answers with the state in which the drive ended, by way of the next line.
    if (command == "pilot") Pilot(game).drive(arguments.number());
    if (command == "pilot" || command == "state") return state();
    if (command == "ui") return ui();
    if (command == "events") return events();
    if (command == "ground") return ground(arguments.number());
    if (command == "phrases") return phrases();
    throw std::runtime_error("unknown command \"" + command + "\"");
}

}  // namespace

std::string run_command(Playtest& game, const std::string& line) {
    std::istringstream words(line);
    std::string command, rest;
    // Skips the blanks after the command, so that the rest begins with its first real character.
    // Blanks inside it are kept.
    std::getline(words >> command >> std::ws, rest);
    // Takes off the carriage return of a Windows line too, which would otherwise become part of a
    // name. If nothing else is left, `npos + 1` is 0 and all of it goes.
    rest.erase(rest.find_last_not_of(" \t\r") + 1);

    Json result;
    try {
        result = answer(game, command, Arguments(rest));
        result["ok"] = true;
    } catch (const DataError&) {
        // Handlers are tried in order, so this one stands before the general one, which could turn
        // the error into an answer.
        throw;
    } catch (const std::exception& error) {
        result = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 is replaced, since `dump` would otherwise throw here, outside the `try`. An
    // indent of -1 keeps the answer on one line.
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}
