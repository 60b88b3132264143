/*
 * Turns the sections of a model node into components on its object, with a reader for each of the
 * larger sections. ReadComponents picks the sections that are present, and lets a timeline or clip
 * come from a file of its own. MergeController works apart from this, on raw JSON: it joins
 * several animation controllers into one, matching clips and layers by name.
 */
#include "engine/graphics/reading/ComponentReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Timeline.h"
#include "engine/graphics/Background.h"
#include "engine/graphics/BoxCollider.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraDirector.h"
#include "engine/graphics/ParticleRenderer.h"
#include "engine/graphics/pictures/Figure.h"

namespace engine {
namespace {

void ReadCamera(const Value& value, Object& object) {
    value.AllowKeys({"lookAt", "fieldOfView", "shift", "blend", "follow"});
    // The node may already have a camera. It is then changed in place: keys that are absent keep
    // its present values, since those are passed as the fallbacks below.
    if (!object.Get<VirtualCamera>()) {
        object.Add<VirtualCamera>();
        object.Add<Camera>().SetEnabled(false);  // for whoever wants to project through this view
    }
    auto& camera = *object.Get<VirtualCamera>();
    // Keeps the angle within usable limits: 0 becomes 1 and 200 becomes 170.
    camera.lens.fieldOfView = std::clamp(value["fieldOfView"].Number(camera.lens.fieldOfView), 1.0f, 170.0f);
    camera.lens.shift = value["shift"].Number(camera.lens.shift);
    camera.blendSeconds = value["blend"].Number(camera.blendSeconds);
    camera.follow = value["follow"].Text(camera.follow);
    if (value["lookAt"]) camera.lookAt = value["lookAt"].Triple();
}

void ReadTimeline(const Value& value, Object& object, std::string_view source) {
    value.AllowKeys({"length", "loop", "events", "tracks", "playOnActivation", "enabled"});
    // Works on a copy, as the two keys erased from it set up the component, not the clip. They are
    // still read from `value` further down.
    nlohmann::ordered_json clip = value.Expanded();
    clip.erase("playOnActivation");
    clip.erase("enabled");
    auto& timeline = object.Add<Timeline>(ReadClip(object.Name(), Json(std::move(clip)), source));
    timeline.playOnActivation = value["playOnActivation"].Flag(true);
    timeline.SetEnabled(value["enabled"].Flag(true));
}

void ReadClipPlayer(const Value& value, Object& object, std::string_view source) {
    value.AllowKeys({"length", "loop", "events", "tracks"});
    auto& player = object.Add<ClipPlayer>();
    player.AddClip(ReadClip(object.Name(), Json(value.Expanded()), source));
    // This section has no key for it, unlike a timeline: a clip player made here starts on
    // activation.
    player.playOnActivation = true;
}

void ReadParticles(const Value& value, Object& object) {
    value.AllowKeys({"sprites", "colors", "count", "emitSeconds", "loop", "life", "speed", "size", "area", "direction",
                     "spread", "gravity", "drag", "spin", "endScale", "playOnActivation"});
    nlohmann::ordered_json fields = value.Expanded();
    // Colours are left out of what ReadParticleSettings sees and read below through GetColor,
    // which works on a Value with its scope.
    fields.erase("colors");
    ParticleSettings settings = ReadParticleSettings(Json(std::move(fields)));
    // Given colours replace those already in the settings instead of joining them. A missing or
    // empty list leaves the settings as they are.
    if (value["colors"].Size() > 0) settings.colors.clear();
    for (const Value& color : value["colors"].Items()) settings.colors.push_back(color.GetColor());
    // Looked up here so that a wrong name fails while the file is read, at the entry that holds
    // it, and before the components are added.
    for (const Value& sprite : value["sprites"].Items())
        if (!ParticleRenderer::SpriteFor(sprite.Text())) sprite.Fail("a sprite that exists");
    object.Add<Particles>(std::move(settings));
    object.Add<ParticleRenderer>();
}

void ReadCollider(const Value& value, Object& object) {
    value.AllowKeys({"size", "centre", "layer"});
    auto& collider = object.Add<BoxCollider>();
    // Without a size the box measures 1 along each axis.
    collider.size = value["size"].Triple(Vec3(1));
    collider.centre = value["centre"].Triple();
    collider.layer = value["layer"].Int();
}

}  // namespace

void ReadComponents(const Value& node, Object& object, Definitions& definitions, std::string_view source) {
    // An absent section reads as false, so its component is not added.
    if (const Value camera = node["camera"]) ReadCamera(camera, object);
    if (node["realCamera"].Flag()) {
        object.Add<Camera>();
        object.Add<CameraDirector>();
    }
    if (const Value timeline = node["timeline"]) ReadTimeline(definitions.ReadFile(timeline), object, source);
    if (const Value clip = node["clip"]) ReadClipPlayer(definitions.ReadFile(clip), object, source);
    if (const Value particles = node["particles"]) ReadParticles(particles, object);
    if (const Value collider = node["collider"]) ReadCollider(collider, object);
    if (const Value background = node["background"]) object.Add<Background>(background.GetColor());
    if (const Value figure = node["figure"]) object.Add<Figure>(figure.Text());
}

void MergeController(nlohmann::ordered_json& merged, const Value& controller) {
    controller.AllowKeys({"clips", "layers"});
    // A clip of the same name is replaced whole; its fields are not mixed with the earlier one's.
    for (const auto& [name, clip] : controller["clips"].Members()) merged["clips"][name] = clip.Expanded();
    for (const Value& layer : controller["layers"].Items()) {
        layer.AllowKeys({"name", "weight", "additive", "fade", "states"});
        // Must hold before the merge below, which appends to this list.
        if (!layer["states"].IsList()) layer["states"].Fail("a list of states");
        nlohmann::ordered_json added = layer.Expanded();
        // Creates the member as null when there is none yet; the search then finds nothing and
        // push_back turns it into an array.
        auto& layers = merged["layers"];
        const auto earlier = std::find_if(layers.begin(), layers.end(), [&](const nlohmann::ordered_json& one) {
            // A layer without a name matches none and is added as a new one.
            return layer["name"] && one.value("name", nlohmann::ordered_json()) == added["name"];
        });
        if (earlier == layers.end()) {
            layers.push_back(std::move(added));
            continue;
        }
        // The later controller's states come first and the earlier ones follow; a state in both
        // stays twice. The update then overwrites the keys that the later layer has and keeps the
        // rest: weight 1 with states [a], merged with fade 0.2 and states [b], gives weight 1,
        // fade 0.2 and states [b, a].
        for (const auto& state : (*earlier)["states"]) added["states"].push_back(state);
        earlier->update(added);
    }
}

}  // namespace engine
