#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/scene/renewal.h"
#include "engine/scene/scenes.h"

struct resource_item_prefab {
    std::string name;  ///< The full key.
    Ref<Object> go;
    int count_use = 0;

    std::string name_short() const;
    /// "[3]loading_GUI"
    std::string ToString() const;
    /// Counts one more use, and names the live copy after it.
    void count();
};

struct resource_item_sprite {
    std::string name;
    Sprite sprite;
    int count_use = 0;

    void count() { ++count_use; }
};

struct resource_item_sound {
    std::string name;
    AudioClip sound;
    int count_use = 0;

    void count() { ++count_use; }
};

/// Turns template paths into live objects, and keeps one copy of each popup. The static members take a path
/// below the resource root ("popup/loading_GUI"); the others take a full key ("vask/prefab/popup/...").
class resources_controller_v1 : public Component {
public:
    static inline Ref<resources_controller_v1> Instance;  ///< The one that woke last.
    static inline const bool renewed_ = renew_with_each_engine(Instance);

    std::vector<resource_item_prefab> list_prefabs;
    std::vector<resource_item_sprite> list_sprites;
    std::vector<resource_item_sound> list_sound;

    /// Adds a template to the engine, under the key that this path stands for.
    static void define_prefab(std::string_view path, Builder build);

    /// An active copy: a fresh one, or else the cached one, which stays under its first parent.
    static Object& load_prefab_CLONE(std::string_view path, Object& parent, bool is_clone_new);
    /// The cached copy as it is, or one made hidden if there is none yet: for reading its pictures ahead.
    static Object& prepare_prefab(std::string_view path, Object& parent);
    static const Template& load_prefab(std::string_view path);

    // Below assets/art and assets/sound. Empty when there is no such asset.
    static Sprite load_sprite(std::string_view path);
    static AudioClip load_sound(std::string_view path);
    static void unload_sprite(std::string_view path);
    static void unload_sound(std::string_view path);

    // A check that finds its key counts a use.
    Object* check_prefab(std::string_view path);
    void add_prefab(std::string path, Object& go);
    Sprite check_sprite(std::string_view path);
    void add_sprite(std::string path, Sprite sprite);
    bool remove_sprite(std::string_view path);
    AudioClip check_sound(std::string_view path);
    void add_sound(std::string path, AudioClip sound);
    bool remove_sound(std::string_view path);

private:
    void on_create() override;
};
