// Linked into every test program: a test that draws a screen brings up fontconfig, Pango and
// Cairo, whose process-long caches read as leaks to LeakSanitizer.
#include "engine/render/DrawingLeakSuppressions.h"
