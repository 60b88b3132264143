#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/reading/Value.h"

namespace engine {

// What a model file and its imports define for its nodes to use: the palette, the pieces and the materials.
class Definitions {
public:
    explicit Definitions(std::string_view path);
    Definitions(const Definitions&) = delete;
    Definitions& operator=(const Definitions&) = delete;

    Value Document() const { return {_document.Raw(), &_outermost}; }
    std::vector<MaterialRef> ReadMaterials();
    TextureRef ReadTexture(const Value& value);  // the same text gives the same texture
    Value ReadFile(const Value& value);          // a text names a file; anything else stands for itself

    // Visits each piece that `user` names under "use", with the parameters given under "with".
    void ForEachPiece(const Value& user, const std::function<void(const Value&)>& visit);

private:
    using Table = std::map<std::string, const nlohmann::ordered_json*, std::less<>>;

    const Json& File(const std::string& path);
    void Import(const std::string& path);
    MaterialRef ReadMaterial(const std::string& name, const Value& value);

    std::map<std::string, Json> _files;
    Json _document;
    Table _palette;
    Table _pieces;
    Table _materials;
    Scope _outermost{.palette = &_palette};
    std::map<std::string, TextureRef> _textures;
    int _pieceDepth = 0;
};

}  // namespace engine
