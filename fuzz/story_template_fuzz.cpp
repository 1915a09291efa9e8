// The conversation templates of the "storyprefab" bundles: any text is read into a conversation
// or refused with a reason, never a crash; what is made is taken down again.
// Input: the template text.
#include "FuzzWorld.h"
#include "engine/GameObject.h"
#include "story/engine/StoryFlow.h"
#include "story/engine/StoryTemplates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietWorld();
    Story::ConversationManager* c = Story::StoryTemplates::Build(fuzz::Bytes(data, size), "Fuzz_Talk", nullptr);
    if (c != nullptr) engine::Object::DestroyImmediate(c->gameObject());
    return 0;
}
