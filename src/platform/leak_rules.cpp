// Linked only under the sanitizers, so that they report the game's leaks and not the system's.

// Fontconfig links its records by offsets, which the leak sanitizer cannot follow. D-Bus, which the window
// system opens for the screensaver, keeps a buffer for the life of the process.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
  return "print_suppressions=0";
}

// The graphics driver stays loaded, since all that its globals point to would look leaked once it had gone.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
  return 0;
}
