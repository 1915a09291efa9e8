/*
 * Turns a JSON conversation template into live objects. The keyed path asks the catalogue for the
 * template, loads its text asset and hands the text on; the text path checks it, makes a root
 * object with the ConversationManager and its settings, then makes an object for each node entry,
 * recursively. A failure on either path is logged and gives null before an object is made, so a
 * failed read leaves nothing under the parent.
 */
#include "story/engine/StoryTemplates.h"

#include "data/ReadDataManager.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/TemplateCheck.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "story/engine/StoryFlow.h"

namespace Story::StoryTemplates {

namespace {

// Works depth first: an entry's object and node component are made before its children are read,
// which gives the tree order. A missing or non-array list ends the recursion, so a leaf needs no
// "children" member.
void ReadNodes(const SocketJSONObject::Ptr& list, engine::Transform* parent) {
    if (!list || list->type() != SocketJSONObject::Type::ARRAY) return;
    int32_t index = 0;
    for (const auto& entry : list->list()) {
        // Counted before the type check, so a skipped entry still uses up its number: after a null
        // first entry, the second one's default name is Node_2.
        ++index;
        if (!entry || entry->type() != SocketJSONObject::Type::OBJECT) continue;
        std::string name = "Node_" + std::to_string(index);
        entry->GetField(name, "name");
        std::string kind;
        entry->GetField(kind, "kind");
        engine::GameObject* go = engine::GameObject::Create(name, parent);
        AddNodeOfKind(*go, kind, *entry);
        ReadNodes(entry->GetField("children"), go->transform());
    }
}

}  // namespace

ConversationManager* Build(std::string_view templateText, const std::string& name, engine::Transform* parent) {
    std::string why;
    auto tree = TemplateCheck::Read(templateText, "nodes", &why);
    if (!tree) {
        Debug::LogError("[Story] the conversation template " + name + " " + why + "; it is not used");
        return nullptr;
    }
    engine::GameObject* root = engine::GameObject::Create(name, parent);
    auto* c = root->AddComponent<ConversationManager>();
    c->endConversationAction = static_cast<EndConversationAction>(tree->GetFieldInt("endConversationAction", 1));
    c->dialougeSource = static_cast<Dialogue_Source>(tree->GetFieldInt("dialougeSource", 1));
    tree->GetField(c->skipDialouge, "skipDialouge");
    tree->GetField(c->start_conversation_when_done, "start_conversation_when_done");
    tree->GetField(c->destroy_when_finished, "destroy_when_finished");
    tree->GetField(c->BgCamera, "BgCamera");
    tree->GetField(c->DarkBG, "DarkBG");
    ReadNodes(tree->GetField("nodes"), root->transform());
    return c;
}

ConversationManager* Instantiate(const std::string& key, engine::Transform* parent) {
    // The catalogue is asked first, so that a key without a template is one warning, not a loader error.
    const bool listed = ReadDataManager::isFirstTutorial ||
                        (ResourceDataBase::HasInstance() && ResourceDataBase::I().GetStoryPrefabR(key + ".prefab"));
    // An empty key is never loaded. While the first tutorial runs, listed is true without the
    // catalogue being asked.
    GameAssetPtr asset = key.empty() || !listed ? nullptr : ResourceLoader::Load("storyprefab", key);
    if (!asset || asset->kind != GameAsset::Kind::Text) {
        Debug::LogWarning("[Story] no conversation template for \"" + key + "\"; its end action runs");
        return nullptr;
    }
    return Build(asset->text, key, parent);
}

}  // namespace Story::StoryTemplates
