// For a program that draws (fonts, Cairo, Pango, SDL2) built with AddressSanitizer (the client
// with --window or --screenshot, every test program): the caches fontconfig, Pango, GLib and the X
// libraries keep until the process ends read as leaks to LeakSanitizer. Include this in exactly
// one source of such a program.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libpango-1.0.so\n"
           "leak:libpangoft2-1.0.so\n"
           "leak:libpangocairo-1.0.so\n"
           "leak:libcairo.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libgobject-2.0.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libX11.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n";
}
#endif
