/*
 * Builds a separate copy of a picture's model, dresses it and works out a viewpoint that frames
 * it. Arrange copies the nodes, shows the subject, puts on a look and lays the picture's option
 * over it, so the option wins. A stage with its own top then advances the animators and sets the
 * frames, while one below a given object leaves both to later. Framing measures the meshes as they
 * are posed at the time of the call, so it belongs after those steps.
 */
#include "engine/graphics/pictures/Stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/VirtualCamera.h"
#include "engine/graphics/pictures/LiveLook.h"
#include "engine/graphics/shapes/Geometry.h"
#include "engine/graphics/shapes/Pose.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

constexpr float FieldOfView = 22;
// Framing divides the half extent by this, so a fitted subject fills at most 1 / 1.08, about 93%,
// of the view's width or height.
constexpr float Margin = 1.08f;

// The points of the renderers' meshes, turned so that the camera looks along -z.
std::vector<Vec3> PointsSeen(const std::vector<const MeshRenderer*>& renderers, Quat rotation) {
    std::vector<Vec3> points;
    Pose pose;
    for (const MeshRenderer* renderer : renderers) {
        pose.Take(*renderer);
        // The conjugate of a unit quaternion is its inverse: turning the world back by the
        // camera's rotation makes the view axis the z axis.
        const Mat4 toView = glm::mat4_cast(glm::conjugate(rotation)) * pose.toWorld;
        for (const Mesh::Point& point : pose.Points(renderer->GetGeometry()->GetMesh()))
            points.emplace_back(toView * Vec4(point.position, 1));
    }
    return points;
}

// The nearest place from which all the points lie within that half extent, and in its middle.
Vec3 PlaceToSee(const std::vector<Vec3>& points, Vec2 extent) {
    if (points.empty()) return Vec3(0);
    Bounds edges;  // where the four sides of the view, just touching the points, cross z = 0
    // Starts from a real point instead of 0, as the whole subject may lie at negative z.
    float nearest = points.front().z;
    for (const Vec3 point : points) {
        // `extent` is the half width and height seen at distance 1. From depth d a point at z fits
        // if x + extent * z is at most the camera's x + extent * d, and likewise on the other
        // side, so the outermost values settle the place.
        edges.min = glm::min(edges.min, Vec3(Vec2(point) - extent * point.z, 0));
        edges.max = glm::max(edges.max, Vec3(Vec2(point) + extent * point.z, 0));
        nearest = std::max(nearest, point.z);
    }
    // Points at x -1 and 1 with z 0 and an extent of 0.5 give edges -1 and 1, half width 1, and so
    // depth 1 / 0.5 = 2. A lone point at x 0, z 2 gives the same edges and would put the camera
    // right on it, hence the third limit, which keeps the nearest point beyond the near plane.
    const Vec2 depths = Vec2(edges.Extents()) / extent;
    return {Vec2(edges.Centre()), std::max({depths.x, depths.y, nearest + 1.5f * Viewpoint::NearPlane})};
}

}  // namespace

// `_top` refers into `_ownTop`, so `_ownTop` has to stay declared before it.
Stage::Stage(const Picture& picture) : _picture(picture), _ownTop(Object::Detached("")), _top(*_ownTop) {
    Arrange();
    // The parameters were set in Arrange, so this advance already runs with them. Frames follow
    // afterwards, so that they hold over what the animators did.
    for (Animator* animator : _top.GetAllBelow<Animator>(false)) animator->Advance(picture.time);
    SetFrames();
}

Stage::Stage(const Picture& picture, Object& top) : _picture(picture), _top(top) {
    Arrange();
}

Object& Stage::Node(const std::string& path) const {
    Object* node = _top.FindBelow(path);
    if (!node) throw AssetError(_picture.model, fmt::format("there is no node \"{}\"", path));
    return *node;
}

MeshRenderer& Stage::RendererOf(const std::string& path) const {
    auto* renderer = Node(path).GetBelow<MeshRenderer>();
    if (!renderer || !renderer->GetMaterial())
        throw AssetError(_picture.model, fmt::format("the first shapes in \"{}\" wear no material", path));
    return *renderer;
}

void Stage::Arrange() const {
    // The model's top node itself is not copied; its children come directly below `_top`, and the
    // picture's paths are looked up from there.
    for (const Object* node : ReadModel(_picture.model).top->Children()) node->Copy(_top);
    // Comes before any dressing, so that in the picture's own look `hide` can still switch off
    // something inside the subject.
    for (const auto& path : _picture.only) Show(Node(path));
    // Her look, not her place: a minigame may have her off stage in the scene, as it shows another copy of her.
    if (CopyCurrentLook(_picture, _top))
        for (const auto& path : _picture.only) Show(Node(path));
    else
        DressAsSaved();
    PutOn(_picture.option);
    for (Animator* animator : _top.GetAllBelow<Animator>())
        for (const auto& [name, value] : _picture.parameters) animator->SetFloat(name, value);
}

void Stage::Show(Object& object) const {
    // Stops short of `_top`, whose own active state is left alone.
    for (Object* above = &object; above && above != &_top; above = above->Parent()) above->SetActive(true);
}

// Option 3 stands for the child "Model_03", looked for below "Options" if the object has such a
// child, else directly below the object. The name is checked before any sibling is hidden, and
// showing the chosen child also shows the object and its ancestors.
void Stage::Choose(Object& object, int option) const {
    const Object& holder = object.Child("Options") ? *object.Child("Options") : object;
    const std::string name = fmt::format("Model_{:02}", option);
    if (!holder.Child(name)) throw AssetError(_picture.model, fmt::format("\"{}\" has no {}", object.Name(), name));
    for (Object* child : holder.Children())
        if (child->Name().starts_with("Model_") || child->Name().starts_with("Remove")) child->SetActive(false);
    Show(*holder.Child(name));
}

// With nothing saved this gives the picture's look alone, with a finished look that one and the
// choices over it, and with an unfinished look the choices on the bare model.
void Stage::DressAsSaved() const {
    const SavedLook* saved = SavedLookOf(_picture);
    if (!saved || saved->finished) Dress();
    if (saved) PutOn(saved->chosen);
}

// The order decides conflicts. Choosing an option shows its ancestors, so hiding comes after it;
// and showing comes last, so a path in `show` below a hidden node brings that node back too.
void Stage::Dress() const {
    for (const auto& [path, option] : _picture.look.choices) Choose(Node(path), option);
    for (const auto& path : _picture.hide) Node(path).SetActive(false);
    for (const auto& path : _picture.show) Show(Node(path));
    PutOnSurfaces(_picture.look);
}

void Stage::PutOn(const Picture::Wear& wear) const {
    for (const auto& [path, option] : wear.choices) Choose(Node(path), option);
    PutOnSurfaces(wear);
}

void Stage::PutOnSurfaces(const Picture::Wear& wear) const {
    // Materials go on before textures, because a texture setting changes whatever material is worn
    // by then.
    for (const auto& [path, name] : wear.materials) {
        const MaterialRef material = ReadModel(_picture.model).FindMaterial(name);
        if (!material) throw AssetError(_picture.model, fmt::format("there is no material \"{}\"", name));
        for (MeshRenderer* renderer : Node(path).GetAllBelow<MeshRenderer>()) renderer->SetMaterial(material);
    }
    for (const auto& setting : wear.textures) {
        const MaterialRef worn = RendererOf(setting.node).GetMaterial();
        // The worn material may be shared with the game's own objects, so the texture goes on a
        // copy. The copy replaces it on all renderers here that wore it, not just below the named
        // node, and a second setting for the node builds on the first one's copy.
        const auto changed = std::make_shared<Material>(*worn);
        changed->SetTexture(setting.name, LoadTexture(setting.value));
        for (MeshRenderer* renderer : _top.GetAllBelow<MeshRenderer>())
            if (renderer->GetMaterial() == worn) renderer->SetMaterial(changed);
    }
}

void Stage::SetFrames() const {
    for (const auto& setting : _picture.frames)
        for (MeshRenderer* renderer : Node(setting.node).GetAllBelow<MeshRenderer>())
            renderer->SetFrame(setting.name, setting.value);
}

std::vector<const MeshRenderer*> Stage::RenderersOf(const std::vector<std::string>& paths) const {
    std::vector<const MeshRenderer*> renderers;
    auto collect = [&](const Object& root) {
        // A named node that is itself switched off contributes nothing, even if it has active
        // children.
        if (!root.ActiveSelf()) return;
        for (const MeshRenderer* renderer : root.GetAllBelow<MeshRenderer>(false)) renderers.push_back(renderer);
    };
    if (paths.empty()) collect(_top);
    for (const auto& path : paths) collect(Node(path));
    return renderers;
}

std::vector<const MeshRenderer*> Stage::Subject() const {
    return RenderersOf(_picture.only);
}

Viewpoint Stage::Framing(const Picture& picture) const {
    // A camera in the model settles the whole viewpoint; the picture's view, zoom, centre and
    // focus then have no effect.
    if (!picture.camera.empty()) {
        const auto* camera = Node(picture.camera).GetBelow<VirtualCamera>();
        if (!camera) throw AssetError(picture.model, fmt::format("\"{}\" holds no camera", picture.camera));
        return camera->GetViewpoint();
    }
    Viewpoint view{.rotation = Rotation({-picture.view.y, picture.view.x, 0}), .lens = {FieldOfView}};
    // A larger zoom widens the extent that is fitted and so brings the camera nearer: a zoom of 2
    // halves the distance below.
    const Vec2 extent = view.HalfExtent(picture.aspect) * picture.zoom;
    if (picture.centre) {
        // At this distance a height of `span` fills the view: a span of 1 with extent.y 0.2 gives
        // 0.5 / 0.2 = 2.5.
        view.position = *picture.centre + view.rotation * Vec3(0, 0, picture.span / 2 / extent.y);
    } else {
        const auto points = PointsSeen(picture.focus.empty() ? Subject() : RenderersOf(picture.focus), view.rotation);
        // The points were turned into the camera's directions, so the place found among them is
        // turned back into the world's.
        view.position = view.rotation * PlaceToSee(points, extent / Margin);
    }
    return view;
}

}  // namespace engine
