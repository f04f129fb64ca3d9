/*
 * Finds prefabs, sprites and sounds by path and records each in a list for its kind. A load first
 * asks the matching check, which counts a use when it finds the key; otherwise it fetches the
 * asset and adds a record. Prefab records refer to live objects that can vanish with their scene,
 * so dead ones are pruned or skipped. The static methods that use the lists go through Instance,
 * which must be set by then.
 */
#include "frontend/popup/resources_controller_v1.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

std::string prefab_key(std::string_view path) { return fmt::format("vask/prefab/{}", path); }
std::string sprite_key(std::string_view path) { return fmt::format("vask/sprite/{}", path); }
std::string sound_key(std::string_view path) { return fmt::format("vask/sound/{}", path); }

template <class Record>
auto find_record(std::vector<Record>& records, std::string_view key) {
    return std::find_if(records.begin(), records.end(), [key](const Record& r) { return r.name == key; });
}

/// The first record of that key with one more use counted, or null.
template <class Record>
Record* use_record(std::vector<Record>& records, std::string_view key) {
    const auto found = find_record(records, key);
    if (found == records.end()) return nullptr;
    found->count();
    // Points into the vector, so it is good only until a record is added or removed; the callers
    // read it at once.
    return &*found;
}

template <class Record>
bool remove_record(std::vector<Record>& records, std::string_view key) {
    const auto found = find_record(records, key);
    if (found == records.end()) return false;
    records.erase(found);
    return true;
}

}  // namespace

// "vask/prefab/popup/loading_GUI" gives "loading_GUI". Without a slash, rfind returns npos, and
// npos + 1 wraps to 0, so the whole name is kept.
std::string resource_item_prefab::name_short() const { return name.substr(name.rfind('/') + 1); }

std::string resource_item_prefab::ToString() const {
    return fmt::format("[{0}]{1}", count_use, name_short());
}

void resource_item_prefab::count() {
    ++count_use;
    go->set_name(ToString());
}

void resources_controller_v1::on_create() {
    Instance = *this;
    list_prefabs.clear();
}

void resources_controller_v1::define_prefab(std::string_view path, Builder build) {
    Templates::add(prefab_key(path), std::move(build));
}

const Template& resources_controller_v1::load_prefab(std::string_view path) {
    return Templates::get(prefab_key(path));
}

Object& resources_controller_v1::load_prefab_CLONE(std::string_view path, Object& parent, bool is_clone_new) {
    // A new clone is neither looked up nor recorded, so later calls never get it from the cache.
    Object* copy = is_clone_new ? nullptr : Instance->check_prefab(prefab_key(path));
    if (!copy) {
        copy = &instantiate(load_prefab(path), parent);
        // add_prefab counts the first use: the first load names the copy "[1]loading_GUI", the
        // second "[2]loading_GUI".
        if (!is_clone_new) Instance->add_prefab(prefab_key(path), *copy);
    }
    // A cached copy may be hidden, either closed since its last use or made that way by
    // prepare_prefab.
    copy->set_active(true);
    return *copy;
}

Object& resources_controller_v1::prepare_prefab(std::string_view path, Object& parent) {
    // Making a copy ready is no use of it, so it counts none.
    std::string key = prefab_key(path);
    std::vector<resource_item_prefab>& records = Instance->list_prefabs;
    const auto found = std::ranges::find_if(
        records, [&](const resource_item_prefab& record) { return record.name == key && record.go; });
    if (found != records.end()) return *found->go.get();
    Object& copy = instantiate(load_prefab(path), parent, [](Object& made) { made.set_active(false); });
    // The record starts with a count of 0, and the copy is not renamed until load_prefab_CLONE
    // finds it and counts 1.
    records.push_back({std::move(key), copy});
    return copy;
}

Object* resources_controller_v1::check_prefab(std::string_view path) {
    // The loader outlives every scene, so the records of copies that went with theirs would pile up.
    std::erase_if(list_prefabs, [](const resource_item_prefab& record) { return !record.go; });
    // Relies on the pruning above: count() renames the copy through go, so a dead record must not
    // be found.
    const resource_item_prefab* record = use_record(list_prefabs, path);
    return record ? record->go.get() : nullptr;
}

void resources_controller_v1::add_prefab(std::string path, Object& go) {
    list_prefabs.push_back({std::move(path), go});
    list_prefabs.back().count();
}

Sprite resources_controller_v1::load_sprite(std::string_view path) {
    if (const Sprite cached = Instance->check_sprite(sprite_key(path))) return cached;
    const Sprite sprite = Sprite::find(path);
    // A failed search is not recorded, so the next load of that path searches again.
    if (sprite) Instance->add_sprite(sprite_key(path), sprite);
    return sprite;
}

void resources_controller_v1::unload_sprite(std::string_view path) {
    // Forgets the record whatever its count: after five loads one unload is enough, and the next
    // load starts again at 1.
    Instance->remove_sprite(sprite_key(path));
}

Sprite resources_controller_v1::check_sprite(std::string_view path) {
    const resource_item_sprite* record = use_record(list_sprites, path);
    return record ? record->sprite : Sprite();
}

void resources_controller_v1::add_sprite(std::string path, Sprite sprite) {
    list_sprites.push_back({std::move(path), sprite, 1});
}

bool resources_controller_v1::remove_sprite(std::string_view path) {
    return remove_record(list_sprites, path);
}

AudioClip resources_controller_v1::load_sound(std::string_view path) {
    if (const AudioClip cached = Instance->check_sound(sound_key(path))) return cached;
    const AudioClip sound = AudioClip::find(path);
    if (sound) Instance->add_sound(sound_key(path), sound);
    return sound;
}

void resources_controller_v1::unload_sound(std::string_view path) { Instance->remove_sound(sound_key(path)); }

// Gives an empty clip for an unknown key, which load_sound takes as a miss.
AudioClip resources_controller_v1::check_sound(std::string_view path) {
    const resource_item_sound* record = use_record(list_sound, path);
    return record ? record->sound : AudioClip();
}

void resources_controller_v1::add_sound(std::string path, AudioClip sound) {
    list_sound.push_back({std::move(path), sound, 1});
}

bool resources_controller_v1::remove_sound(std::string_view path) { return remove_record(list_sound, path); }
