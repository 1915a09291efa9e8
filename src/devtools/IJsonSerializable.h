// The development console's small JSON writer: values that append their own JSON text.
// JsonString escapes carriage returns (dropped), backslashes, quotes, backspace, form feed,
// line feed and tab; any other control character is written as \u00XX so the text stays valid
// JSON (the console page parses it). Object keys are written as given: they are fixed names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IJsonSerializable {
public:
    virtual ~IJsonSerializable() = default;
    virtual void AppendJson(std::string& builder) const = 0;
    std::string ToJson() const {
        std::string s;
        AppendJson(s);
        return s;
    }
};

class JsonString : public IJsonSerializable {
public:
    explicit JsonString(std::string value) : val(std::move(value)) {}
    std::string val;
    void AppendJson(std::string& builder) const override;
    static void Filter(std::string_view text, std::string& out);
};

class JsonInt : public IJsonSerializable {
public:
    explicit JsonInt(int32_t value) : val(value) {}
    int32_t val;
    void AppendJson(std::string& builder) const override;
};

class JsonArray : public IJsonSerializable {
public:
    std::vector<std::shared_ptr<const IJsonSerializable>> list;
    void Add(std::shared_ptr<const IJsonSerializable> value) { list.push_back(std::move(value)); }
    void Clear() { list.clear(); }
    void AppendJson(std::string& builder) const override;
};

class JsonObject : public IJsonSerializable {
public:
    using Pair = std::pair<std::string, std::shared_ptr<const IJsonSerializable>>;
    std::vector<Pair> pairs;
    // Always appends a pair, in call order; a key already there is not replaced.
    void Set(std::string key, std::shared_ptr<const IJsonSerializable> value) {
        pairs.emplace_back(std::move(key), std::move(value));
    }
    void Set(std::string key, std::string value) {
        Set(std::move(key), std::make_shared<JsonString>(std::move(value)));
    }
    void Set(std::string key, int32_t value) { Set(std::move(key), std::make_shared<JsonInt>(value)); }
    void Clear() { pairs.clear(); }
    void AppendJson(std::string& builder) const override;
};
