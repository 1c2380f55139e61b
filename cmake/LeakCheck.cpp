// Linked into every program that is built with the address sanitizer, so that the leaks it reports are ours.

/// Keeps the GL driver loaded to the end. Once it is unloaded, all that its statics point at looks lost.
extern "C" int dlclose(void* /*library*/) {  // NOLINT(readability-identifier-naming)
    return 0;
}

/// Only system libraries belong here. Fontconfig keeps offsets in place of pointers, which the leak check cannot
/// follow, and D-Bus, which SDL connects to on a desktop, keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
