/*
 * Reads catalogue files of pictures and tasks into sprites. ReadCatalogue runs a CatalogueReader
 * over one file: an entry becomes a Picture by applying its presets and then its own values, and
 * is wrapped in a Sprite under its path. A task yields one sprite per option, then a cover, and
 * the cover again under a second path when it names an icon. A format error in an entry leaves as
 * an AssetError that names the file and the entry.
 */
#include "engine/graphics/pictures/Catalogue.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/Strings.h"
#include "engine/device/AssetFiles.h"
#include "engine/graphics/pictures/Picture.h"
#include "engine/graphics/reading/Value.h"
#include "engine/scene/Assets.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int DeepestPreset = 16;
constexpr auto PictureKeys = std::to_array<std::string_view>(
    {"model",      "like", "only", "live",  "outfit", "hide",   "show", "choose", "textures", "materials", "frames",
     "parameters", "time", "view", "focus", "zoom",   "centre", "span", "camera", "aspect",   "background"});
constexpr auto TaskKeys = std::to_array<std::string_view>({"icon", "node", "set", "options", "cover", "emoji"});

std::vector<std::string> Names(const Value& list) {
    std::vector<std::string> names;
    for (const Value& name : list.Items()) names.push_back(name.Text());
    return names;
}

// Lays one value over what the picture already holds. Single values, "only" and "live" replace the
// earlier ones, while choices, materials, textures, frames and parameters are appended, so a
// preset's come before the entry's own.
void ReadSubject(const Value& value, Picture& picture) {
    picture.model = value["model"].Text(picture.model);
    if (value["only"]) picture.only = Names(value["only"]);
    if (value["live"]) picture.live = Names(value["live"]);
    picture.outfit = value["outfit"].Text(picture.outfit);
    // Hiding a node also takes it off the shown list, so an entry can undo what its preset shows.
    // Show is read afterwards, so a node that one value names in both ends up on both lists.
    for (const auto& node : Names(value["hide"])) {
        std::erase(picture.show, node);
        picture.hide.push_back(node);
    }
    for (const auto& node : Names(value["show"])) picture.show.push_back(node);
    for (const auto& [node, option] : value["choose"].Members()) picture.look.choices.emplace_back(node, option.Int());
    for (const auto& [node, name] : value["materials"].Members())
        picture.look.materials.emplace_back(node, name.Text());
    for (const auto& [node, layers] : value["textures"].Members())
        for (const auto& [name, texture] : layers.Members())
            picture.look.textures.push_back({node, name, texture.TextureText()});
    for (const auto& [node, frames] : value["frames"].Members())
        for (const auto& [name, frame] : frames.Members()) picture.frames.push_back({node, name, frame.Int()});
    for (const auto& [name, number] : value["parameters"].Members())
        picture.parameters.emplace_back(name, number.Number());
    picture.time = value["time"].Number(picture.time);
}

void ReadFraming(const Value& value, Picture& picture) {
    // A new focus or centre discards the inherited camera, focus and centre together, so that no
    // part of an older framing is left. The camera is read further down, so the same value can
    // still name one.
    if (value["focus"] || value["centre"]) {
        picture.camera.clear();
        picture.focus = Names(value["focus"]);
        picture.centre = value["centre"] ? std::optional(value["centre"].Triple()) : std::nullopt;
    }
    picture.view = value["view"].Pair(picture.view);
    picture.zoom = std::max(0.01f, value["zoom"].Number(picture.zoom));
    picture.span = value["span"].Number(picture.span);
    picture.camera = value["camera"].Text(picture.camera);
    picture.aspect = glm::clamp(value["aspect"].Number(picture.aspect), 0.1f, 10.0f);
    if (value["background"]) picture.background = value["background"].GetColor();
}

std::string PropertyOfList(const std::string& list) {
    if (list == "mainTex") return "_MainTexture";
    if (list == "dustTex") return "_DustTexture";
    if (list == "lipsTex") return "_Lips";
    if (list == "makeupTex") return "_Makeup";
    throw FormatError(fmt::format("a material set has no list \"{}\"", list));
}

class CatalogueReader {
public:
    explicit CatalogueReader(const std::string& file)
        : _file(file), _json(ReadJsonAsset(file)), _catalogue(_json.Raw(), nullptr) {}

    std::vector<SpriteRef> Read() {
        std::string entry = "the catalogue";
        try {
            _catalogue.AllowKeys({"customer", "model", "presets", "pictures", "tasks"});
            // The assignment in the argument notes which entry is being read, for the message in
            // the catch below.
            for (const auto& [path, value] : _catalogue["pictures"].Members()) ReadEntry(entry = path, value);
            for (const auto& [name, value] : _catalogue["tasks"].Members()) ReadTask(entry = name, value);
        } catch (const FormatError& error) {
            throw AssetError(_file, fmt::format("{}: {}", entry, error.what()));
        }
        return std::move(_sprites);
    }

private:
    void Add(std::string path, Sprite sprite) {
        sprite.path = std::move(path);
        _sprites.push_back(std::make_shared<Sprite>(std::move(sprite)));
    }

    static Sprite SpriteOf(Picture picture) { return {.picture = std::make_shared<Picture>(std::move(picture))}; }

    // A task's card keeps one look, where its options show her as she is.
    static Sprite WithFixedLook(const Sprite& sprite) {
        // A picture with nothing live can be shared as it is; otherwise a copy is cleared, because
        // the option's sprite holds the original.
        if (sprite.picture->live.empty()) return sprite;
        Picture fixed = *sprite.picture;
        fixed.live.clear();
        return SpriteOf(std::move(fixed));
    }

    // Presets go first, in the order listed and each after its own presets, so that the values
    // nearest the entry win.
    void Apply(const Value& value, Picture& picture, int depth = 0) const {
        for (const auto& name : Names(value["like"])) {
            const Value preset = _catalogue["presets"][name];
            // The depth limit ends presets that name each other in a circle, which would otherwise
            // recurse without end.
            if (!preset || depth > DeepestPreset) throw FormatError(fmt::format("cannot use the preset \"{}\"", name));
            preset.AllowKeys({Value::Keys(PictureKeys)});
            Apply(preset, picture, depth + 1);
        }
        ReadSubject(value, picture);
        ReadFraming(value, picture);
    }

    Picture ReadPicture(const Value& value) const {
        Picture picture{.model = _catalogue["model"].Text(), .customer = _catalogue["customer"].Text()};
        Apply(value, picture);
        return picture;
    }

    void ReadEntry(const std::string& path, const Value& value) {
        if (value.IsText()) return Add(path, {.emoji = value.Text()});
        value.AllowKeys({Value::Keys(PictureKeys)});
        Add(path, SpriteOf(ReadPicture(value)));
    }

    void ReadTask(const std::string& name, const Value& task) {
        task.AllowKeys({Value::Keys(PictureKeys), Value::Keys(TaskKeys)});
        const std::string stem = ReplaceAll(name, ":", "");
        const std::string node = task["node"].Text();
        Picture picture = ReadPicture(task);
        if (!node.empty()) picture.show.insert(picture.show.begin(), node);
        // The picture narrows to the task's node unless a preset or the task has its own "only".
        if (!node.empty() && picture.only.empty() && !task["only"]) picture.only = {node};

        Sprite cover = SpriteOf(picture);
        // Without a node there are no options. The cap of 99 keeps the number in the path to two
        // digits: option 3 ends in "_03".
        const int options = node.empty() ? 0 : std::min(task["options"].Int(4), 99);
        for (int option = 1; option <= options; ++option) {
            const Sprite sprite = SpriteOf(WithOption(picture, task, option));
            Add(fmt::format("Sprites/Options/{}/{}_{:02}", _catalogue["customer"].Text(), stem, option), sprite);
            // The cover is option 1 unless the task says otherwise; a number outside the range
            // leaves the picture with no option chosen.
            if (option == task["cover"].Int(1)) cover = WithFixedLook(sprite);
        }
        if (task["emoji"]) cover = {.emoji = task["emoji"].Text()};
        Add("Sprites/Tasks/" + stem, cover);
        if (task["icon"]) Add("Sprites/Tasks/_Mini/" + task["icon"].Text(), cover);
    }

    // Takes the picture by value, so each option starts from the task's picture and not from the
    // previous option.
    Picture WithOption(Picture picture, const Value& task, int option) {
        const std::string node = task["node"].Text();
        if (!task["set"]) {
            picture.option.choices.emplace_back(node, option);
            return picture;
        }
        const auto steps = Split(task["set"].Text(), '/');
        if (steps.size() != 3) task["set"].Fail("catalogue/set/list");
        // The option number is passed on unchanged, not lowered by one: option 1 asks for index 1
        // of the list.
        const Json entry = MaterialSets(picture.model)[steps[0]][steps[1]][steps[2]].At(static_cast<size_t>(option));
        if (entry.IsNothing()) throw FormatError(fmt::format("{} has no option {}", task["set"].Text(), option));
        if (steps[2] == "material")
            picture.option.materials.emplace_back(node, entry.Text());
        else
            picture.option.textures.push_back({node, PropertyOfList(steps[2]), entry.Text()});
        return picture;
    }

    // Reads a model's sets at the first request and keeps them under the model's path. The file
    // lies beside the model: "models/C1/scene.json" leads to "models/C1/material-sets.json".
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which leaves the folder empty.
    const Json& MaterialSets(const std::string& model) {
        Json& sets = _materialSets[model];
        if (sets.IsNothing()) sets = ReadJsonAsset(model.substr(0, model.rfind('/') + 1) + "material-sets.json");
        return sets;
    }

    std::string _file;
    // Must stay declared before _catalogue, which the constructor builds from it; fields are
    // initialised in the order of declaration.
    Json _json;
    Value _catalogue;
    std::map<std::string, Json> _materialSets;
    std::vector<SpriteRef> _sprites;
};

}  // namespace

std::vector<std::string> CatalogueFiles() {
    std::vector<std::string> files;
    for (const auto& name : TheDevice().assets.List("pictures"))
        if (name.ends_with(".json")) files.push_back("pictures/" + name);
    return files;
}

std::vector<SpriteRef> ReadCatalogue(const std::string& file) {
    return CatalogueReader(file).Read();
}

}  // namespace engine
