/*
 * Reads JSON values whose texts may hold names, sums and colours. A Value is a pointer to the JSON
 * and one to the Scope where its names are looked up, so both must outlive it. Missing values are
 * ordinary Values without JSON, which lets callers probe for keys and give fallbacks. Named is the
 * common way from a name to its value and counts the steps, while the typed readers below convert
 * the result or throw a FormatError.
 */
#include "engine/graphics/reading/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Strings.h"

namespace engine {
namespace {

constexpr int DeepestName = 64;
constexpr float LargestNumber = 1e6;

size_t NameLength(std::string_view text) {
    return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

// Searches from the innermost scope outwards, a scope's own name before its palette. It also
// returns the scope in which the found value is to be read: a parameter keeps the one recorded
// with it, and a palette entry gets the scope that holds the palette.
std::pair<const nlohmann::ordered_json*, const Scope*> LookUp(const Scope* scope, std::string_view name) {
    for (; scope; scope = scope->outer) {
        if (scope->json && scope->name == name) return {scope->json, scope->scopeOfJson};
        if (!scope->palette) continue;
        if (const auto entry = scope->palette->find(name); entry != scope->palette->end())
            return {entry->second, scope};
    }
    return {};
}

}  // namespace

// A JSON null counts as missing. A text that is nothing but "$name" is swapped at once for what it
// names, be it a list or a table; "$r*2" stays a text, to be worked out by the reader that wants
// it.
Value::Value(const nlohmann::ordered_json& json, const Scope* scope, int depth)
    : _json(json.is_null() ? nullptr : &json), _scope(scope), _depth(depth) {
    if (!json.is_string()) return;
    const std::string_view text = json.get_ref<const std::string&>();
    if (text.size() > 1 && text[0] == '$' && NameLength(text.substr(1)) == text.size() - 1)
        *this = Named(text.substr(1));
}

Value Value::Named(std::string_view name) const {
    const auto [json, scope] = LookUp(_scope, name);
    if (!json) throw FormatError(fmt::format("unknown name \"{}\"", name));
    // Each name followed adds one to the depth, through sums too, so a palette entry "a" of "a+1"
    // ends here instead of recursing without end.
    if (_depth > DeepestName) throw FormatError(fmt::format("\"{}\" is defined by itself", name));
    return {*json, scope, _depth + 1};
}

bool Value::Knows(std::string_view name) const {
    return LookUp(_scope, name).first != nullptr;
}

void Value::Fail(std::string_view expected) const {
    // Dumped as pure ASCII, so that the cut at 120 can't split a character.
    const std::string found = _json ? _json->dump(-1, ' ', true).substr(0, 120) : "nothing";
    throw FormatError(fmt::format("expected {} but found {}", expected, found));
}

bool Value::IsText() const {
    return _json && _json->is_string();
}

bool Value::IsList() const {
    return _json && _json->is_array();
}

bool Value::IsTable() const {
    return _json && _json->is_object();
}

// Gives a missing value for anything but a table, so a key can be asked for without testing first.
Value Value::operator[](std::string_view key) const {
    if (!IsTable()) return {};
    for (const auto& [name, member] : _json->get_ref<const nlohmann::ordered_json::object_t&>())
        if (name == key) return {member, _scope, _depth};
    return {};
}

Value Value::At(size_t index) const {
    return index < Size() ? Value((*_json)[index], _scope, _depth) : Value();
}

size_t Value::Size() const {
    return IsList() ? _json->size() : 0;
}

// A single value counts as a list of one and a missing one as an empty list, so "animator" can
// hold one entry or several.
std::vector<Value> Value::Items() const {
    std::vector<Value> items;
    if (_json && !IsList()) items.push_back(*this);
    for (size_t index = 0; index < Size(); ++index) items.push_back(At(index));
    return items;
}

// Names are filled in too: with a side of "L", the key "Arm_$side" becomes "Arm_L". "note" is left
// out, and AllowKeys lets it pass, so a table can carry a remark.
std::vector<std::pair<std::string, Value>> Value::Members() const {
    std::vector<std::pair<std::string, Value>> members;
    if (!_json) return members;
    if (!IsTable()) Fail("a table");
    for (const auto& [name, member] : _json->get_ref<const nlohmann::ordered_json::object_t&>())
        if (name != "note") members.emplace_back(Fill(name), Value(member, _scope, _depth));
    return members;
}

void Value::AllowKeys(std::initializer_list<Keys> known) const {
    if (!IsTable()) Fail("a table");
    for (const auto& member : _json->get_ref<const nlohmann::ordered_json::object_t&>()) {
        auto lists = [&](Keys keys) { return std::ranges::find(keys, member.first) != keys.end(); };
        if (member.first != "note" && std::ranges::none_of(known, lists))
            throw FormatError(fmt::format("unknown key \"{}\"", member.first));
    }
}

// Braces mark where a name ends: with a side of "L", "Arm_${side}2" gives "Arm_L2", whereas
// "$side2" would look for "side2".
std::string Value::Fill(std::string_view text) const {
    std::string filled;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        filled += text.substr(0, mark);
        const bool braced = text.substr(mark).starts_with("${");
        text.remove_prefix(mark + (braced ? 2 : 1));
        const size_t length = NameLength(text);
        const Value named = Named(text.substr(0, length));
        filled += named.IsText() ? named.Text() : fmt::format("{}", named.Number());
        text.remove_prefix(std::min(text.size(), length + (braced ? 1 : 0)));
    }
    return filled.append(text);
}

std::string Value::Text(std::string_view fallback) const {
    if (!_json) return std::string(fallback);
    if (!IsText()) Fail("a text");
    return Fill(_json->get_ref<const std::string&>());
}

float Value::Number(float fallback) const {
    if (!_json) return fallback;
    if (_json->is_boolean()) return _json->get<bool>() ? 1 : 0;
    if (!IsText() && !_json->is_number()) Fail("a number");
    const double number = IsText() ? EvaluateSum(_json->get_ref<const std::string&>(), *this) : _json->get<double>();
    // Written as a negated test so that NaN fails as well; with a plain "greater than" it would
    // slip through.
    if (!(std::abs(number) <= LargestNumber)) Fail("a number of a sensible size");
    return static_cast<float>(number);
}

int Value::Int(int fallback) const {
    // Rounds to the nearest, halves away from 0: 2.5 becomes 3.
    return static_cast<int>(std::lround(Number(static_cast<float>(fallback))));
}

Vec2 Value::Pair(Vec2 fallback) const {
    // A text that is a known name is followed before it is tried as a sum, so a bare name can
    // stand for a list. Otherwise a single number fills both places: 0.5 gives (0.5, 0.5). Triple
    // works the same way.
    if (IsText() && Knows(Text())) return Named(Text()).Pair(fallback);
    if (!IsList()) return _json ? Vec2(Number()) : fallback;
    if (Size() != 2) Fail("two numbers");
    return {At(0).Number(), At(1).Number()};
}

Vec3 Value::Triple(Vec3 fallback) const {
    if (IsText() && Knows(Text())) return Named(Text()).Triple(fallback);
    if (!IsList()) return _json ? Vec3(Number()) : fallback;
    if (Size() != 3) Fail("three numbers");
    return {At(0).Number(), At(1).Number(), At(2).Number()};
}

Color Value::GetColor(int turn) const {
    // A list of colours is gone through in turn: with three of them, copy 4 gets the one at index
    // 1. An empty list fails below.
    if (Size() > 0) return At(static_cast<size_t>(turn) % Size()).GetColor(turn);
    if (!IsText()) Fail("a colour");
    return ColorOf(_json->get_ref<const std::string&>(), turn);
}

Color Value::ColorOf(std::string_view text, int turn) const {
    if (const size_t mark = text.find_last_of("*+@"); mark != std::string_view::npos) {
        const Color base = ColorOf(text.substr(0, mark), turn);
        const float amount = EvaluateSum(text.substr(mark + 1), *this);
        if (text[mark] == '@') return {Vec3(base), amount};
        return {text[mark] == '*' ? Vec3(base) * amount : glm::mix(Vec3(base), Vec3(1), amount), base.a};
    }
    const std::string word = ReplaceAll(ReplaceAll(text, " ", ""), "$", "");
    if (const auto color = ParseColor(word)) return *color;
    // A palette can give "white" another meaning, which then wins.
    if (word == "white" && !Knows(word)) return Color(1);
    // The name may stand for a list of colours, so the turn is passed on.
    return Named(word).GetColor(turn);
}

std::string Value::TextureText() const {
    if (!IsText()) return Text();
    const auto pieces = Split(_json->get_ref<const std::string&>(), '|');
    std::string text = pieces.empty() ? "" : Fill(pieces.front());
    for (size_t index = 1; index < pieces.size(); ++index) {
        // Clamped first, because "*" can push a channel above 1, which would not fit two hex
        // digits. Adding 0.5 rounds: a channel of 0.5 becomes 128, written 80. The alpha is
        // dropped.
        const glm::ivec4 bytes = glm::clamp(ColorOf(pieces[index], 0), 0.0f, 1.0f) * 255.0f + 0.5f;
        text += fmt::format("|#{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b);
    }
    return text;
}

// Makes a deep copy with the names in its texts filled in, which can be used without the scope.
// Sums stay texts, and tables lose their "note".
nlohmann::ordered_json Value::Expanded() const {
    if (IsText()) return Text();
    if (!IsList() && !IsTable()) return _json ? *_json : nullptr;
    auto copy = IsList() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (size_t index = 0; index < Size(); ++index) copy.push_back(At(index).Expanded());
    if (IsTable())
        for (const auto& [name, member] : Members()) copy[name] = member.Expanded();
    return copy;
}

}  // namespace engine
