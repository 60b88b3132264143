/*
 * Builds the object tree of a model file in two passes. The first walks the nodes and gathers
 * shapes, style, material and animation in one draft per object, because pieces, the nodes that
 * use them and later mentions of the same path can all add to it. The second, Finish, turns the
 * drafts into renderers and animators once the whole tree stands. Format errors are rethrown with
 * the node they came from, or with just the file if they arose outside a node.
 */
#include "engine/graphics/reading/NodeReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/graphics/reading/ComponentReader.h"
#include "engine/graphics/reading/ShapeReader.h"
#include "engine/graphics/shapes/Geometry.h"
#include "engine/graphics/shapes/Pose.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

constexpr auto FileKeys = std::to_array<std::string_view>({"import", "palette", "pieces", "materials"});
// ReadChildren rejects a key that is neither listed here nor the name of a node, so a key newly
// read in ReadNode has to be added here too.
constexpr auto NodeKeys = std::to_array<std::string_view>(
    {"at",         "rot",      "scale",      "joint",    "active", "shapes",    "use",      "with",       "params",
     "color",      "bone",     "outline",    "unlit",    "detail", "material",  "frames",   "squeeze",    "camera",
     "realCamera", "animator", "parameters", "timeline", "clip",   "particles", "collider", "background", "figure"});

// What is gathered for a node, which pieces and their users may add to, before its components are made.
struct Draft {
    Style style;
    std::vector<Shape> shapes;
    MaterialRef material;
    std::optional<Squeeze> squeeze;
    std::vector<std::pair<std::string, int>> frames;
    nlohmann::ordered_json controller;
    std::vector<std::pair<std::string, float>> parameters;
    // Measured in a space shared along the chain of parents, not from the parent; it stays 0 for a
    // node without "joint".
    Vec3 joint{0};
};

// A leading slash or capital marks a child node, so "Arm" and "/arm/hand" are nodes and "at" is a
// key.
bool NamesNode(std::string_view key) {
    return !key.empty() && (key[0] == '/' || (key[0] >= 'A' && key[0] <= 'Z'));
}

// Plain and textured shapes keep their own look. A material colour with an alpha of 0 leaves the
// shape's colour alone, and the mapping stays unless the material has a front or a tile of 0.
void Wear(Shape& shape, const Material& material) {
    Style& style = shape.style;
    if (style.plain || style.texture) return;
    shape.wearsMaterial = true;
    if (material.color.a > 0) style.color = material.color;  // which the outline follows
    if (material.front)
        style.mapping = Mapping::Face;
    else if (material.tile == Vec2(0))
        style.mapping = Mapping::Fit;
}

Squeeze ReadSqueeze(const Value& value) {
    value.AllowKeys({"centre", "size", "above"});
    return {value["centre"].Triple(), glm::max(value["size"].Triple(Vec3(1)), Vec3(1e-3f)), value["above"].Number()};
}

class NodeReader {
public:
    explicit NodeReader(std::string_view path) : _path(path), _definitions(path) {}

    Model Read() {
        // Materials come first, since ReadLook finds them by name while the nodes are read.
        _model = {Object::Detached(""), _definitions.ReadMaterials()};
        ReadChildren(_definitions.Document(), FileKeys, *_model.top);
        for (Object* node : _model.top->Children()) Finish(*node);
        return std::move(_model);
    }

private:
    std::string Source(const Object& object) const {
        return fmt::format("{}, node {}", _path, object.Path().substr(1));
    }

    void ReadChildren(const Value& table, Value::Keys otherKeys, Object& parent) {
        for (const auto& [key, value] : table.Members()) {
            if (!NamesNode(key)) {
                if (std::ranges::count(otherKeys, key) == 0) throw FormatError(fmt::format("unknown key \"{}\"", key));
                continue;
            }
            // The keys skipped above are read elsewhere; what gets here is a name or a path, which
            // may lead to an object that exists already.
            Object& child = Reach(parent, key);
            try {
                ReadNode(value, child);
            } catch (const FormatError& error) {
                throw AssetError(Source(child), error.what());
            }
        }
    }

    // Walks down the path and makes the objects that are missing. Empty parts are skipped, so
    // "/Body/Arm" leads to Arm in Body. A new object copies its parent's style as it is at that
    // moment, which is why ReadNode reads a node's style before its children.
    Object& Reach(Object& parent, std::string_view path) {
        Object* object = &parent;
        for (std::string& name : Split(path, '/')) {
            if (name.empty()) continue;
            Object* child = object->Child(name);
            if (!child) {
                child = &object->AddChild(std::move(name));
                _drafts[child].style = _drafts[object].style;
            }
            object = child;
        }
        return *object;
    }

    void ReadNode(const Value& node, Object& object) {
        // This reference is held while children add drafts of their own. An unordered_map keeps
        // references to its elements valid as it grows; a vector or a flat map would not.
        Draft& draft = _drafts[&object];
        // A bare list is short for a node with nothing but shapes.
        if (node.IsList()) return ReadShapes(node, draft.style, _definitions, draft.shapes);
        if (node["use"] || node["with"]) {
            // The style is read before the pieces, so that they start from it, and again after
            // them, so that the node's own values win. If the node is red and its piece blue, the
            // piece's shapes are blue, but the node's own shapes and its new children are red.
            ReadInheritedStyle(node, draft.style);
            _definitions.ForEachPiece(node, [&](const Value& piece) { ReadNode(piece, object); });
        }
        ReadInheritedStyle(node, draft.style);
        ReadPlace(node, object);
        ReadLook(node, draft);
        for (const Value& controller : node["animator"].Items())
            MergeController(draft.controller, _definitions.ReadFile(controller));
        for (const auto& [name, value] : node["parameters"].Members())
            draft.parameters.emplace_back(name, value.Number());
        ReadComponents(node, object, _definitions, Source(object));
        ReadChildren(node, NodeKeys, object);
    }

    void ReadPlace(const Value& node, Object& object) {
        // The fallback is the present value, which keeps what a piece or an earlier mention has
        // set.
        object.position = node["at"].Triple(object.position);
        object.scale = node["scale"].Triple(object.scale);
        if (const Value rot = node["rot"]) object.rotation = Rotation(rot.Triple());
        if (const Value active = node["active"]) object.SetActive(active.Flag());
        if (const Value joint = node["joint"]) {
            _drafts[&object].joint = joint.Triple();
            // Replaces "at". A parent's joint at (0, 1, 0) and a child's at (0, 1.5, 0) put the
            // child at (0, 0.5, 0). The parent's joint must be known by now, and it is, as nodes
            // are read before their children.
            object.position = joint.Triple() - _drafts[object.Parent()].joint;
        }
    }

    void ReadLook(const Value& node, Draft& draft) {
        ReadShapes(node["shapes"], draft.style, _definitions, draft.shapes);
        // A later material or squeeze replaces an earlier one, while frames add up and are set in
        // the order they were read.
        if (const std::string name = node["material"].Text(); !name.empty()) {
            draft.material = _model.FindMaterial(name);
            if (!draft.material) throw FormatError(fmt::format("unknown material \"{}\"", name));
        }
        if (const Value squeeze = node["squeeze"]) draft.squeeze = ReadSqueeze(squeeze);
        for (const auto& [name, frame] : node["frames"].Members()) draft.frames.emplace_back(name, frame.Int());
    }

    void Finish(Object& object) {
        Draft& draft = _drafts[&object];
        if (!draft.shapes.empty()) AddRenderer(object, draft);
        // The draft's controller stays null until one is merged into it. Parameters are set in
        // reading order, so a node's value comes after that of its piece and wins.
        if (!draft.controller.is_null()) {
            auto& animator = object.Add<Animator>(ReadController(Json(std::move(draft.controller)), Source(object)));
            for (const auto& [name, value] : draft.parameters) animator.SetFloat(name, value);
        }
        for (Object* child : object.Children()) Finish(*child);
    }

    void AddRenderer(Object& object, Draft& draft) const {
        if (draft.material)
            for (Shape& shape : draft.shapes) Wear(shape, *draft.material);
        auto& renderer = object.Add<MeshRenderer>(std::make_shared<Geometry>(std::move(draft.shapes), draft.squeeze));
        renderer.SetMaterial(draft.material);
        for (const auto& [name, frame] : draft.frames) renderer.SetFrame(name, frame);
        // Bones are looked for now that the tree is complete, so a shape may name a node that
        // comes later in the file.
        if (const std::string missing = BindBones(renderer); !missing.empty())
            throw AssetError(Source(object), fmt::format("unknown bone \"{}\"", missing));
    }

    std::string_view _path;
    Definitions _definitions;
    Model _model;
    std::unordered_map<const Object*, Draft> _drafts;
};

}  // namespace

Model ReadModelFile(std::string_view path) {
    try {
        return NodeReader(path).Read();
    } catch (const FormatError& error) {
        throw AssetError(path, error.what());
    }
}

}  // namespace engine
