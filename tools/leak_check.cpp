// Linked into every program of the sanitizer build, however it is started.

/// Libraries stay loaded. What a graphics or sound driver keeps in its globals would otherwise look leaked
/// once it is unloaded, and the report could not even name the driver.
extern "C" int dlclose(void* /*library*/) { return 0; }
