/*
 * Wraps a parsed document in handles that share its ownership. Parse and ParseStrict build the
 * root, and lookups go through Inner, which points into the same document. Raw stands in a null
 * node for an empty handle, so the kind tests work on any handle; the readers test the kind first
 * and only then use _node directly.
 */
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace engine {
namespace {

using Node = nlohmann::ordered_json;

// The library copies and writes recursively, so a deeply nested document from outside could overflow the stack.
bool IsTooDeep(std::string_view text) {
    // A depth of 128 still passes; the loop stops as soon as 129 is reached.
    constexpr int maxDepth = 128;
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"') inText = !inText;
        if (inText) {
            // Skips the escaped character, so that an escaped quote does not end the text and
            // expose the brackets after it.
            if (c == '\\') ++i;
            continue;
        }
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
    }
    return depth > maxDepth;
}

}  // namespace

Json::Json(Node value) : _node(std::make_shared<const Node>(std::move(value))) {}

Json Json::OfText(std::string_view text) {
    return Json(Node(text));
}

Json Json::Parse(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos || IsTooDeep(text)) return {};
    // With exceptions turned off, a failure comes back as a discarded value.
    Node node = Node::parse(text, nullptr, false);
    if (!node.is_discarded()) return Json(std::move(node));
    // The first visible character tells a broken document from a bare word: {"a": gives nothing,
    // while hello gives the text hello.
    return text[first] == '{' || text[first] == '[' ? Json() : OfText(text);
}

std::optional<Json> Json::ParseStrict(std::string_view text, std::string* error) {
    std::string problem = "nested too deeply";
    try {
        // Text that is too deep throws nothing and falls through with the message set above.
        if (!IsTooDeep(text)) return Json(Node::parse(text));
    } catch (const Node::exception& failure) {
        problem = failure.what();
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here.
        problem.erase(0, problem.find("] ") + 2);
    }
    if (error) *error = problem;
    return std::nullopt;
}

const Node& Json::Raw() const {
    // Static, because callers receive a reference that must outlive the call.
    static const Node nothing;
    return _node ? *_node : nothing;
}

Json Json::Inner(const Node& node) const {
    Json inner;
    // The aliasing form of shared_ptr: it points at the inner node but co-owns the whole document,
    // so a child stays valid after its parent handle is gone, and nothing is copied.
    inner._node = {_node, &node};
    return inner;
}

bool Json::IsNothing() const {
    return Raw().is_null();
}

bool Json::IsObject() const {
    return Raw().is_object();
}

bool Json::IsArray() const {
    return Raw().is_array();
}

bool Json::IsText() const {
    return Raw().is_string();
}

bool Json::IsNumber() const {
    return Raw().is_number();
}

bool Json::IsBool() const {
    return Raw().is_boolean();
}

bool Json::Has(std::string_view key) const {
    // A key holding null still has a node, so Has is true for it although IsNothing is true as
    // well.
    return (*this)[key]._node != nullptr;
}

Json Json::operator[](std::string_view key) const {
    if (!IsObject()) return {};
    // A linear search, as the ordered object keeps its members in a list; get_ref avoids copying
    // it.
    for (const auto& [name, value] : _node->get_ref<const Node::object_t&>())
        if (name == key) return Inner(value);
    return {};
}

Json Json::At(size_t index) const {
    return IsArray() && index < _node->size() ? Inner((*_node)[index]) : Json();
}

size_t Json::Size() const {
    return Raw().is_structured() ? _node->size() : 0;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    items.reserve(Size());
    for (const Node& item : *_node) items.push_back(Inner(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    std::vector<std::pair<std::string, Json>> members;
    if (!IsObject()) return members;
    members.reserve(Size());
    for (const auto& [name, value] : _node->get_ref<const Node::object_t&>()) members.emplace_back(name, Inner(value));
    return members;
}

std::string Json::Text(std::string_view fallback) const {
    if (IsText()) return _node->get<std::string>();
    return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

double Json::Number(double fallback) const {
    // A node built in code can hold infinity or NaN, which reads as the fallback.
    if (IsNumber()) return std::isfinite(_node->get<double>()) ? _node->get<double>() : fallback;
    if (IsBool()) return _node->get<bool>() ? 1 : 0;
    return IsText() ? ParseNumber(Text()).value_or(fallback) : fallback;
}

float Json::Float(float fallback) const {
    constexpr double largest = std::numeric_limits<float>::max();
    // Clamped before narrowing, so 1e300 becomes the largest float and not infinity.
    return static_cast<float>(std::clamp(Number(fallback), -largest, largest));
}

int Json::Int(int fallback) const {
    return TruncateToInt(Number(fallback));
}

bool Json::Bool(bool fallback) const {
    if (IsText()) {
        const std::string word = ToLower(Text());
        if (word == "true" || word == "false") return word == "true";
    }
    // Other texts go through Number: "0" is false, "2" is true, and a word that is no number gives
    // the fallback.
    return Number(fallback ? 1 : 0) != 0;
}

std::string Json::Dump() const {
    return WriteJson(Raw());
}

std::string WriteJson(const Node& document, bool pretty) {
    return document.dump(pretty ? 4 : -1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace engine
