/*
 * Gathers the palette, pieces and materials of a model file and its imports into tables, and reads
 * them for the model's nodes when asked. A file's imports are entered before its own sections, so
 * its own entry replaces an imported one of the same name. The tables point into the JSON kept in
 * `_files`, a map whose elements stay in place as more files are added. ForEachPiece hands each
 * used piece to a visitor with a chain of scopes that holds its parameters.
 */
#include "engine/graphics/reading/Definitions.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/scene/Assets.h"

namespace engine {
namespace {

constexpr int DeepestPiece = 32;

// Gives the value unresolved, so that the caller can choose the scope it is read in; null means
// that the key is absent.
const nlohmann::ordered_json* RawMember(const Value& table, const std::string& key) {
    return table.IsTable() && table.Raw().contains(key) ? &table.Raw()[key] : nullptr;
}

}  // namespace

Definitions::Definitions(std::string_view path) {
    Import(std::string(path));
    // Import has already read this file, so File returns the kept one without reading it again.
    _document = File(std::string(path));
}

const Json& Definitions::File(const std::string& path) {
    const auto known = _files.find(path);
    return known != _files.end() ? known->second : _files.emplace(path, ReadJsonAsset(path)).first->second;
}

void Definitions::Import(const std::string& path) {
    // File enters a path before its imports are followed, so two files that import each other end
    // here, and a file reached by two ways is entered once.
    if (_files.contains(path)) return;
    const Value file(File(path).Raw(), nullptr);
    if (!file.IsTable()) throw AssetError(path, "a model is a table");
    for (const Value& import : file["import"].Items()) Import(import.Text());
    for (const auto& [key, table] :
         {std::pair("palette", &_palette), {"pieces", &_pieces}, {"materials", &_materials}}) {
        const Value section = file[key];
        if (!section) continue;
        if (!section.IsTable()) throw AssetError(path, fmt::format("\"{}\" must be a table", key));
        // An entry named "note" is not a definition and stays out of the table.
        for (const auto& entry : section.Raw().items())
            if (entry.key() != "note") (*table)[entry.key()] = &entry.value();
    }
}

Value Definitions::ReadFile(const Value& value) {
    // The file's content keeps the scope of the value that named it, so it sees the same
    // parameters as if written in place.
    return value.IsText() ? Value(File(value.Text()).Raw(), value.GetScope()) : value;
}

TextureRef Definitions::ReadTexture(const Value& value) {
    const std::string text = value.TextureText();
    TextureRef& texture = _textures[text];
    try {
        // A failed load leaves the entry empty, so the next request for that text tries again.
        if (!texture) texture = LoadTexture(text);
    } catch (const AssetError& error) {
        // Changed into a FormatError so that ReadMaterials can catch it and put the material's
        // name in front.
        throw FormatError(error.what());
    }
    return texture;
}

std::vector<MaterialRef> Definitions::ReadMaterials() {
    std::vector<MaterialRef> materials;
    for (const auto& [name, json] : _materials) {
        try {
            // Materials are read in the outermost scope: they see the palette, but no parameters
            // of a piece.
            materials.push_back(ReadMaterial(name, Value(*json, &_outermost)));
        } catch (const FormatError& error) {
            throw FormatError(fmt::format("material {}: {}", name, error.what()));
        }
    }
    return materials;
}

MaterialRef Definitions::ReadMaterial(const std::string& name, const Value& value) {
    value.AllowKeys({"color", "tile", "front", "layers"});
    auto material = std::make_shared<Material>(Material{.name = name, .tile = value["tile"].Pair()});
    if (value["color"]) material->color = value["color"].GetColor();
    if (const Value front = value["front"]) {
        material->front = {{front.At(0).Number(), front.At(1).Number()}, {front.At(2).Number(), front.At(3).Number()}};
        // Also catches swapped edges: [2, 0, 0, 1] has a width of -2.
        const Vec2 size = material->front->Size();
        if (front.Size() != 4 || size.x <= 0 || size.y <= 0) front.Fail("[left, bottom, right, top]");
    }
    for (const auto& [property, texture] : value["layers"].Members())
        material->SetTexture(property, ReadTexture(texture));
    return material;
}

void Definitions::ForEachPiece(const Value& user, const std::function<void(const Value&)>& visit) {
    const Value with = user["with"];
    // Shared by all the pieces under "use": a given name is accepted if at least one of them has
    // such a parameter, and what is left at the end is an error.
    std::set<std::string> unused;
    for (const auto& given : with.Members()) unused.insert(given.first);

    for (const Value& use : user["use"].Items()) {
        const std::string name = use.Text();
        const auto piece = _pieces.find(name);
        if (piece == _pieces.end()) throw FormatError(fmt::format("unknown piece \"{}\"", name));
        // The visitor may call this method again for the piece's own nodes, so the depth counts
        // pieces within pieces. One that uses itself would never end; the 33rd level throws.
        if (++_pieceDepth > DeepestPiece) throw FormatError(fmt::format("the piece \"{}\" uses itself", name));

        // A given value sees the user's names; a default sees those and the parameters before it.
        std::deque<Scope> scopes;
        // The scopes point at one another, and a deque leaves its elements in place as it grows.
        const Scope* scope = user.GetScope();
        if (const Value params = Value(*piece->second, scope)["params"]) {
            if (!params.IsTable()) params.Fail("a table of parameters");
            // Goes through the parameters in the order of the file, which decides what a default
            // can see.
            for (const auto& [param, fallback] : params.Raw().get_ref<const nlohmann::ordered_json::object_t&>()) {
                const auto* given = RawMember(with, param);
                // With parameters a and b of which just b is given, a's scope holds its default,
                // read with the user's names. The scope of b lies inside it, but its value is read
                // in the scope of "with" and so does not see a.
                scope = &scopes.emplace_back(
                    Scope{scope, param, given ? given : &fallback, given ? with.GetScope() : scope});
                unused.erase(param);
            }
        }
        // The scopes end with this turn of the loop, so the visitor must not keep the value it is
        // given.
        visit(Value(*piece->second, scope));
        --_pieceDepth;
    }
    if (!unused.empty()) throw FormatError(fmt::format("unknown parameter \"{}\"", *unused.begin()));
}

}  // namespace engine
