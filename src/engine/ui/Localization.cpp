/*
 * Keeps one dictionary for the whole process behind D() and refreshes labels from it. Texts sit in
 * one table per language, and the current language is read from PlayerPrefs on first use, then
 * cached. set_language stores the new name and calls the listeners, through which an enabled
 * UILocalize looks its key up again and writes the text to the label beside it. Set and Load call
 * no listener, so a label already filled keeps its old text until Apply runs again.
 */
#include "engine/ui/Localization.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

namespace {

struct Dictionary {
    std::vector<std::string> order;  // languages in the order first given
    std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>> texts;
    std::optional<std::string> language;
    std::vector<std::pair<int32_t, std::function<void()>>> listeners;
    int32_t nextListener = 0;

    // Finds or makes a language's table. Making one also lists the language in order, which is why
    // the lookups in Get and Exists use texts.find: asking about an unknown language must not add
    // it.
    std::unordered_map<std::string, std::string>& Table(std::string_view lang) {
        auto it = texts.find(lang);
        if (it == texts.end()) {
            order.emplace_back(lang);
            it = texts.emplace(std::string(lang), std::unordered_map<std::string, std::string>{}).first;
        }
        return it->second;
    }
};

Dictionary& D() {
    static Dictionary d;
    return d;
}

}  // namespace

const std::string& Localization::language() {
    Dictionary& d = D();
    if (!d.language) d.language = PlayerPrefs::GetString(kLanguageKey, kDefaultLanguage);
    return *d.language;
}

void Localization::set_language(std::string_view name) {
    Dictionary& d = D();
    d.language = std::string(name);
    PlayerPrefs::SetString(kLanguageKey, name);
    auto listeners = d.listeners;  // a listener may add or remove listeners
    // A listener removed by an earlier one in this loop is still called this once, from the copy.
    for (const auto& [id, fn] : listeners) {
        if (fn) fn();
    }
}

void Localization::Set(std::string_view languageName,
                       std::vector<std::pair<std::string, std::string>> entries) {
    auto& table = D().Table(languageName);
    table.clear();
    for (auto& [k, v] : entries) table[std::move(k)] = std::move(v);
}

void Localization::Set(std::string_view key, std::string_view value) {
    D().Table(language())[std::string(key)] = std::string(value);
}

void Localization::Load(const std::vector<std::vector<std::string>>& rows) {
    if (rows.empty()) return;
    const auto& header = rows.front();
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto& row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        // Cells are merged into what is there. With the header KEY, English, French and the row
        // ok, OK, the loop ends after c = 1 and French keeps its old text for ok, if it had one.
        for (size_t c = 1; c < header.size() && c < row.size(); ++c) D().Table(header[c])[row[0]] = row[c];
    }
}

std::string Localization::Get(std::string_view key) {
    Dictionary& d = D();
    auto it = d.texts.find(language());
    if (it != d.texts.end()) {
        auto found = it->second.find(std::string(key));
        if (found != it->second.end()) return found->second;
    }
    return std::string(key);
}

bool Localization::Exists(std::string_view key) {
    Dictionary& d = D();
    auto it = d.texts.find(language());
    return it != d.texts.end() && it->second.count(std::string(key)) != 0;
}

std::vector<std::string> Localization::knownLanguages() {
    return D().order;
}

int32_t Localization::AddListener(std::function<void()> listener) {
    Dictionary& d = D();
    int32_t id = ++d.nextListener;
    d.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveListener(int32_t handle) {
    auto& l = D().listeners;
    l.erase(std::remove_if(l.begin(), l.end(), [handle](const auto& p) { return p.first == handle; }),
            l.end());
}

void Localization::ResetForTests() {
    D() = Dictionary{};
}

// ---- UILocalize -----------------------------------------------------------------------------------

UILocalize::UILocalize(const UILocalize& other) : Behaviour(other), key(other.key) {}

// The copy constructor carries over the key alone, so the clone begins unstarted and registers a
// listener of its own.
Component* UILocalize::CloneTo(GameObject& target) const {
    return target.AddComponent<UILocalize>(*this);
}

void UILocalize::Apply() {
    UILabel* label = GetComponent<UILabel>();
    if (!label) return;
    // An empty key is taken from the label's text and kept, because the next line overwrites the
    // text it came from.
    if (key.empty()) key = label->text();
    if (!key.empty()) label->set_text(Localization::Get(key));
}

void UILocalize::Start() {
    started_ = true;
    Apply();
}

void UILocalize::OnEnable() {
    // Handles start at 1, so 0 means not registered. The listener holds a Ref because set_language
    // runs a copy of the list and may reach it after this component is destroyed.
    if (listener_ == 0) {
        Ref<UILocalize> self(this);
        listener_ = Localization::AddListener([self] {
            if (self) self->Apply();
        });
    }
    // Catches up with a language change missed while disabled; before Start has run, Start does
    // the first Apply.
    if (started_) Apply();
}

void UILocalize::OnDisable() {
    if (listener_ != 0) Localization::RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace engine::ui
