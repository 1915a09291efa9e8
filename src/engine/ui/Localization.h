// The toolkit's localization dictionary: texts by key for each language, and the name of
// the current language, which is kept in the settings store under "Language" (default
// "English"). A key the current language lacks reads as the key itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/CsFormat.h"
#include "engine/Component.h"

namespace engine::ui {

class Localization {
public:
    static constexpr std::string_view kLanguageKey = "Language";
    static constexpr std::string_view kDefaultLanguage = "English";

    // The current language's name (read from the settings store on first use).
    static const std::string& language();
    // Stores the name and tells the listeners (UILocalize labels refresh).
    static void set_language(std::string_view name);

    // Replaces the texts of one language.
    static void Set(std::string_view languageName, std::vector<std::pair<std::string, std::string>> entries);
    // Sets one text of the current language.
    static void Set(std::string_view key, std::string_view value);
    // Loads a table: the first row is "KEY" followed by language names, every other row a
    // key and its texts in those languages (a short row leaves the rest unset).
    static void Load(const std::vector<std::vector<std::string>>& rows);

    // The text of key in the current language, or key itself.
    static std::string Get(std::string_view key);
    static bool Exists(std::string_view key);
    // C#'s string.Format of the text of key.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return base::CsFormat::Format(Get(key), args...);
    }

    // Languages that have texts, in the order they were first given.
    static std::vector<std::string> knownLanguages();

    // Called after every change of language. Answers a handle for removal.
    static int32_t AddListener(std::function<void()> listener);
    static void RemoveListener(int32_t handle);

    // Drops every text and listener and forgets the cached language.
    static void ResetForTests();
};

// Keeps the label on its object showing the text of key in the current language.
class UILocalize : public Behaviour {
public:
    UILocalize() = default;
    UILocalize(const UILocalize& other);
    Component* CloneTo(GameObject& target) const override;

    std::string key;
    // Sets the text now (and on every language change while enabled).
    void Apply();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int32_t listener_ = 0;
    bool started_ = false;
};

}  // namespace engine::ui
