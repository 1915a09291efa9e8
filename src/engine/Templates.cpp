/*
 * Keeps one process-wide map from template name to builder and turns an entry into an object tree.
 * Instantiate reports an unknown name, then opens a BuildScope around BuildTemplate, which makes
 * the root, runs the builder on it and gives the final name. References guard the root throughout,
 * since code run on the way may destroy it.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/Log.h"
#include "engine/RuntimeInternal.h"

namespace engine {

namespace {

// Built on first use, so registrations made by static initialisers elsewhere find it ready.
// std::less<> lets a string_view be looked up without making a string.
std::map<std::string, Templates::Builder, std::less<>>& TemplateBuilders() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
    TemplateBuilders()[std::move(name)] = std::move(builder);
}

bool Templates::Has(std::string_view name) {
    return TemplateBuilders().find(name) != TemplateBuilders().end();
}

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    if (!Has(name)) {
        EngineLog::Write(LogType::Error,
                         "Instantiate: there is no template named '" + std::string(name) + "'");
        return nullptr;
    }
    Ref<GameObject> result;
    {
        detail::BuildScope scope;
        result = detail::BuildTemplate(name, parent, nullptr);
    }
    // After the scope: the copy has woken, and a hook may have destroyed it.
    return result.get();
}

namespace detail {

GameObject* BuildTemplate(std::string_view name, Transform* parent, const std::string* rootName) {
    auto it = TemplateBuilders().find(name);
    if (it == TemplateBuilders().end()) return nullptr;
    Templates::Builder builder = it->second;  // a copy: the builder may register templates
    // "Mgr/Managers" gives "Managers"; a name without a slash is used whole.
    size_t slash = name.rfind('/');
    std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    GameObject* root = Lifecycle::NewObject(std::string(last), parent);
    Lifecycle::SetTemplateName(root, std::string(name));
    Ref<GameObject> ref(root);
    try {
        if (builder) builder(*root);
    } catch (...) {
        // A throwing builder is logged, and the root stays with whatever was added before the
        // throw.
        LogCurrentException(name);
    }
    if (!ref) return nullptr;
    // Read after the builder ran, so a name the builder set is the one that gets "(Clone)"; a
    // given rootName is used as it is.
    root->set_name(rootName ? *rootName : root->name() + "(Clone)");
    return root;
}

}  // namespace detail
}  // namespace engine
