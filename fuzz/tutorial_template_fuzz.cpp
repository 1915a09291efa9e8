// The tutorial group templates of the "storyprefab" bundles: any text is read into a group of
// steps or refused with a reason, never a crash; what is made is taken down again.
// Input: the template text.
#include "FuzzWorld.h"
#include "engine/GameObject.h"
#include "tutorial/TutorialGroup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    Tutorial::TutorialGroup* g = Tutorial::Templates::Build(fuzz::Bytes(data, size), "Fuzz_Tuto", nullptr);
    if (g != nullptr) engine::Object::DestroyImmediate(g->gameObject());
    return 0;
}
