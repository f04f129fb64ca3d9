#pragma once

class Object;

/// Builds what outlives every scene: the application root, the sound player and the host canvas with the
/// resource loader. The first scene calls it with its root, before it adds anything of its own.
void build_shared_objects(Object& scene);
