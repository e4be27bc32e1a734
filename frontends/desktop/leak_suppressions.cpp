// Under LeakSanitizer only: libdbus, which SDL opens for desktop services,
// keeps a buffer until the process ends and SDL 2.26 cannot shut it down.
// That is not ours to free, so it is not reported as a leak of the game.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
