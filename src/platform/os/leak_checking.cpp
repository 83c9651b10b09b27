// The graphics driver keeps some memory in its globals for good. If it were unloaded, LeakSanitizer would find that
// memory with nothing pointing at it and no module to blame, so a sanitized program unloads nothing.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) noexcept { return 0; }

// SDL talks to the desktop through this library, which never frees its tables.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
