#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A lenient, read-only JSON node that is cheap to copy. A missing key reads as nothing, 0 or false; numbers and texts
// convert into each other; key order is kept. Nothing here throws. (To write JSON, use nlohmann::ordered_json.)
class Json {
public:
    Json() = default;  // nothing
    explicit Json(nlohmann::ordered_json value);
    static Json OfText(std::string_view text);

    static Json Parse(std::string_view text);  // a bare word reads as that text; a broken document as nothing
    static std::optional<Json> ParseStrict(std::string_view text, std::string* error = nullptr);

    bool IsNothing() const;  // missing or null
    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsNumber() const;
    bool IsBool() const;

    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json At(size_t index) const;
    size_t Size() const;                                        // of an array or object, else 0
    std::vector<Json> Items() const;                            // of an array, else none
    std::vector<std::pair<std::string, Json>> Members() const;  // of an object, else none

    // The fallback is answered by whatever cannot be read as the type: nothing, an array, an object, a wrong word.
    std::string Text(std::string_view fallback = {}) const;
    double Number(double fallback = 0) const;  // always finite
    float Float(float fallback = 0) const;     // always finite
    int Int(int fallback = 0) const;           // truncated toward zero, saturating
    bool Bool(bool fallback = false) const;

    std::string Dump() const;  // compact
    const nlohmann::ordered_json& Raw() const;

private:
    Json Inner(const nlohmann::ordered_json& node) const;

    std::shared_ptr<const nlohmann::ordered_json> _node;  // keeps the whole document alive
};

// The text of a document. Bytes that are not UTF-8 are replaced, where the library would throw.
std::string WriteJson(const nlohmann::ordered_json& document, bool pretty = false);

}  // namespace engine
