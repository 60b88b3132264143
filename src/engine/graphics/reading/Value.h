#pragma once

#include <initializer_list>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A mistake in a model or a catalogue. Whoever knows the file and the place turns it into an AssetError.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Scope;

// A node of a hand-written document, together with the names that it may use. Unlike Json it is strict: whatever
// cannot be read as asked throws FormatError. The document and the scope must outlive it.
class Value {
public:
    using Keys = std::span<const std::string_view>;

    Value() = default;                                                             // nothing
    Value(const nlohmann::ordered_json& json, const Scope* scope, int depth = 0);  // "$name" becomes what it names

    explicit operator bool() const { return _json != nullptr; }
    bool IsText() const;
    bool IsList() const;
    bool IsTable() const;

    Value operator[](std::string_view key) const;  // nothing when it is missing
    Value At(size_t index) const;
    size_t Size() const;               // of a list, else 0
    std::vector<Value> Items() const;  // a single value is a list of one, and nothing of none
    std::vector<std::pair<std::string, Value>> Members() const;
    void AllowKeys(std::initializer_list<Keys> known) const;  // and "note"
    void AllowKeys(std::initializer_list<std::string_view> known) const { AllowKeys({Keys(known)}); }
    const nlohmann::ordered_json& Raw() const { return *_json; }
    const Scope* GetScope() const { return _scope; }

    // Nothing reads as the fallback.
    std::string Text(std::string_view fallback = {}) const;
    float Number(float fallback = 0) const;  // a number, a sum or a truth value
    int Int(int fallback = 0) const;
    bool Flag(bool fallback = false) const { return Number(fallback ? 1 : 0) != 0; }
    Vec2 Pair(Vec2 fallback = Vec2(0)) const;  // one number stands for all
    Vec3 Triple(Vec3 fallback = Vec3(0)) const;
    Color GetColor(int turn = 0) const;       // a list of colours gives that one, round and round
    std::string TextureText() const;          // with its colours as #rrggbb
    nlohmann::ordered_json Expanded() const;  // a copy with all "$name" filled in

    Value Named(std::string_view name) const;  // in its scope
    bool Knows(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view expected) const;

private:
    std::string Fill(std::string_view text) const;
    Color ColorOf(std::string_view text, int turn) const;

    const nlohmann::ordered_json* _json = nullptr;
    const Scope* _scope = nullptr;
    int _depth = 0;  // how many names led here: a circle of them must end in an error
};

// One more name on top of those of `outer`. The outermost scope has the palette instead.
struct Scope {
    using Palette = std::map<std::string, const nlohmann::ordered_json*, std::less<>>;

    const Scope* outer = nullptr;
    std::string_view name;
    const nlohmann::ordered_json* json = nullptr;
    const Scope* scopeOfJson = nullptr;
    const Palette* palette = nullptr;
};

float EvaluateSum(std::string_view text, const Value& names);

}  // namespace engine
