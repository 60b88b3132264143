/*
 * Builds one mesh from a list of shapes, when it is first asked for, and keeps it. For each shape
 * a ShapeWriter tessellates the form, appends its points and answers its triangles, which Build
 * collects by look. The index list is put together only afterwards, one batch after the other and
 * the outline last. Points, paints and outline depths run in parallel, as do skins and squeezed
 * points where there are any, so whatever adds a point must extend them all.
 */
#include "engine/graphics/shapes/Geometry.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/graphics/shapes/Patch.h"
#include "engine/graphics/shapes/Spline.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.0013f;  // metres: about half a pixel when the whole figure is in view
constexpr float FaceShading = 0.5f;   // the full shadow under a chin would look like a beard
constexpr Vec2 BehindFace{-1000, 1000};

glm::u8vec4 Bytes(Vec4 shares) {
    // Conversion to a byte cuts off the fraction, so the added half rounds: 0.5 becomes 128, and 1
    // stays 255.
    return glm::clamp(shares, 0.0f, 1.0f) * 255.0f + 0.5f;
}

// Puts one shape's triangles into a mesh.
class ShapeWriter {
public:
    // Keeps references to the shape and the names, which must outlive the writer. Bounds and
    // length are taken in the shape's own space, before its placement.
    ShapeWriter(const Shape& shape, const std::vector<std::string>& boneNames)
        : _shape(shape), _style(shape.style), _boneNames(boneNames), _linear(shape.placement) {
        // The patch is made before it is placed, so the largest stretch has to be taken out of the
        // tolerance: at scale 2 it is 0.00065, which placement brings back to 0.0013. The lower
        // limit prevents a division by zero.
        const float scale =
            std::max({glm::length(_linear[0]), glm::length(_linear[1]), glm::length(_linear[2]), 1e-4f});
        // Chords on a curve shrink with the root of the tolerance, so detail 2 asks for a quarter
        // of it to get about twice the segments.
        const float tolerance = Tolerance / (scale * _style.detail * _style.detail);
        _patch = std::visit([&](const auto& form) { return Tessellate(form, tolerance); }, shape.form);
        // A mirroring placement would turn the triangles inside out. Reversing the whole list
        // flips each of them.
        if (glm::determinant(_linear) < 0) std::ranges::reverse(_patch.indices);
        for (const Patch::Point& point : _patch.points) {
            _bounds.Include(point.position);
            _length = std::max(_length, point.along);
        }
    }

    // Answers the indices of its triangles.
    std::vector<unsigned> Write(Mesh& mesh) {
        // Works once per writer, for it moves the triangles out. The indices are shifted before
        // the two steps below, which look up mesh points with them, and BlankBack goes before
        // AddOutlineDepths, so that the points it adds get depths too.
        const auto first = static_cast<unsigned>(mesh.points.size());
        // The inverse transpose keeps normals upright on an unevenly scaled surface: stretching x
        // by 2 turns (1, 1, 0) into (0.5, 1, 0) before Unit.
        const glm::mat3 toNormal = glm::transpose(glm::inverse(_linear));

        for (const Patch::Point& point : _patch.points) {
            const Vec3 position = _shape.placement * Vec4(point.position, 1);
            mesh.points.push_back({position, Unit(toNormal * point.normal, Vec3(0, 0, 1))});
            mesh.paints.push_back({Uv(point, position), Bytes(ColorAt(point)), _style.outline});
            // The names cover all shapes of the geometry, so a shape without bones still writes
            // skins, which follow the node itself.
            if (!_boneNames.empty()) mesh.skins.push_back(SkinAt(_style.bonesAlongTube ? point.along : position.y));
        }
        for (unsigned& index : _patch.indices) index += first;
        if (_style.mapping == Mapping::Face) BlankBack(mesh);
        AddOutlineDepths(mesh);
        return std::move(_patch.indices);
    }

private:
    // The place within the shape's own bounds, from 0 to 1. An axis without extent gives 0 instead
    // of dividing by zero.
    Vec3 Fitted(const Patch::Point& point) const {
        return (point.position - _bounds.min) / glm::max(_bounds.Size(), Vec3(1e-6f));
    }

    Color ColorAt(const Patch::Point& point) const {
        const Color color = _style.color.value_or(Color(1));
        if (!_style.fade) return color;
        // Patches that set no `along` fade by height, from the bottom up. On a length of 2, a
        // point at 0.5 takes a quarter of the second colour.
        return glm::mix(color, *_style.fade, _length > 0 ? point.along / _length : Fitted(point).y);
    }

    Vec2 Uv(const Patch::Point& point, Vec3 position) const {
        const Vec2 tile = _style.texture ? _style.tile : Vec2(1);  // a material brings its own when it is drawn
        switch (_style.mapping) {
            // Scaled by the placement, so that a bigger copy shows more tiles and not larger ones.
            case Mapping::Wrap: return point.wrap * Vec2(glm::length(_linear[0]), glm::length(_linear[1])) / tile;
            case Mapping::Front: return Vec2(position) / tile;
            case Mapping::Top: return Vec2(position.x, -position.z) / tile;
            case Mapping::Face: return position;
            case Mapping::Fit: return Fitted(point);
        }
        return {};
    }

    Mesh::Skin SkinAt(float at) const {
        const auto& stops = _style.bones;
        if (stops.empty()) return {};
        auto number = [&](const Style::BoneStop& stop) {
            // Numbers start at 1 because 0 is the node itself, which also serves for an empty
            // name.
            const auto name = std::ranges::find(_boneNames, stop.bone);
            return static_cast<std::uint16_t>(name == _boneNames.end() ? 0 : name - _boneNames.begin() + 1);
        };
        // Expects stops in rising order. Before the first and from the last on, a point follows
        // that one bone alone.
        const auto next = std::ranges::find_if(stops, [&](const auto& stop) { return stop.at > at; });
        if (next == stops.begin() || next == stops.end()) return {number(next == stops.end() ? stops.back() : *next)};
        const auto& last = *(next - 1);
        // `next` is the first stop beyond `at`, so the divisor is above zero even if two stops
        // share a place. Between stops at 0 and 1, 0.25 gives the second bone a quarter. Equal
        // bones get 0, so that Build can recognise a rigid mesh.
        return {number(last), number(*next), last.bone == next->bone ? 0 : (at - last.at) / (next->at - last.at)};
    }

    // Round a bend of radius r, an outline of width w shows until the surface has turned away by acos(r / (r + w)).
    void AddOutlineDepths(Mesh& mesh) const {
        constexpr float WidestOutline = 0.012f;
        // Fills in this shape's points and leaves earlier ones alone. 2 is beyond any cosine, so
        // an open patch sets no limit.
        mesh.outlineDepths.resize(mesh.points.size(), _patch.open ? 2 : 0);
        for (size_t at = 0; at < _patch.indices.size(); ++at) {
            const unsigned a = _patch.indices[at];
            const unsigned b = _patch.indices[at % 3 == 2 ? at - 2 : at + 1];
            const float length = glm::distance(mesh.points[a].position, mesh.points[b].position) + 1e-6f;
            const float bend = glm::distance(mesh.points[a].normal, mesh.points[b].normal);
            // The change of normal over the length stands for 1 / r. A length of 0.05 with a
            // change of 0.5 means r = 0.1, and at outline 1 the cosine is about 0.89 and the depth
            // 0.45.
            const float cosine = length / (length + bend * WidestOutline * _style.outline);
            const float depth = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
            for (const unsigned end : {a, b}) mesh.outlineDepths[end] = std::max(mesh.outlineDepths[end], depth);
        }
    }

    // A projection would show through on the back of the head, so the triangles there get vertices of their own.
    void BlankBack(Mesh& mesh) {
        // The copy of each point, shared by the triangles around it. 0 can mean none, as copies
        // are added behind existing points.
        std::vector<unsigned> twins(mesh.points.size(), 0);
        for (size_t at = 0; at < _patch.indices.size(); at += 3) {
            const std::span<unsigned> corners(&_patch.indices[at], 3);
            // One corner that faces forwards is enough to keep the triangle's projection.
            if (std::ranges::any_of(corners, [&](unsigned one) { return mesh.points[one].normal.z > 0.01f; })) continue;
            for (unsigned& corner : corners) {
                if (twins[corner] == 0) {
                    twins[corner] = static_cast<unsigned>(mesh.points.size());
                    mesh.points.push_back(mesh.points[corner]);
                    mesh.paints.push_back({BehindFace, mesh.paints[corner].color, mesh.paints[corner].outline});
                    if (!mesh.skins.empty()) mesh.skins.push_back(mesh.skins[corner]);
                }
                corner = twins[corner];
            }
        }
    }

    const Shape& _shape;
    const Style& _style;
    const std::vector<std::string>& _boneNames;
    glm::mat3 _linear;
    Patch _patch;
    Bounds _bounds;
    float _length = 0;
};

Mesh::Batch BatchFor(const Shape& shape) {
    const Style& style = shape.style;
    return {.texture = style.texture,
            .repeats = style.texture && style.mapping != Mapping::Fit,
            .wearsMaterial = shape.wearsMaterial,
            .translucent = (style.color && style.color->a < 1) || (style.fade && style.fade->a < 1),
            .shading = style.unlit                      ? 0
                       : style.mapping == Mapping::Face ? FaceShading
                                                        : 1};
}

// Compares all but `first` and `count`, which are set later. A new property of a batch belongs
// here too, or shapes that differ in it get merged.
bool SameLook(const Mesh::Batch& a, const Mesh::Batch& b) {
    return a.texture == b.texture && a.repeats == b.repeats && a.wearsMaterial == b.wearsMaterial &&
           a.translucent == b.translucent && a.shading == b.shading;
}

void AppendBatch(Mesh& mesh, Mesh::Batch& batch, const std::vector<unsigned>& indices) {
    batch.first = mesh.indices.size();
    batch.count = indices.size();
    mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
}

// Draws what sticks out of an ellipsoid back to just above its surface, the more the higher it
// lies: nothing 0.06 below `above`, half at 0.03 below, all of it from there up.
Mesh::Point Squeezed(const Mesh::Point& point, const Squeeze& squeeze) {
    constexpr float Transition = 0.06f;
    constexpr float Remainder = 0.02f;  // of what stuck out, so that layers keep their order
    const Vec3 half = squeeze.size * 0.5f;
    const Vec3 offset = (point.position - squeeze.centre) / half;
    const float reach = glm::length(offset);
    if (reach <= 1) return point;
    const float pull = glm::smoothstep(squeeze.above - Transition, squeeze.above, point.position.y);
    // A reach of 1 is the surface, so 1.5 comes down to 1.01.
    const Vec3 inside = squeeze.centre + offset / reach * (1 + (reach - 1) * Remainder) * half;
    return {glm::mix(point.position, inside, pull), Unit(glm::mix(point.normal, offset / reach, pull), point.normal)};
}

}  // namespace

Geometry::Geometry(std::vector<Shape> shapes, std::optional<Squeeze> squeeze)
    : _shapes(std::move(shapes)), _squeeze(squeeze) {
    // Reads the member, as the parameter has been moved from. The order found here is the one that
    // SkinAt numbers by.
    for (const Shape& shape : _shapes)
        for (const auto& stop : shape.style.bones)
            if (!stop.bone.empty() && std::ranges::count(_boneNames, stop.bone) == 0) _boneNames.push_back(stop.bone);
}

const Mesh& Geometry::GetMesh() const {
    if (!_mesh) _mesh = Build();
    return *_mesh;
}

Mesh Geometry::Build() const {
    Mesh mesh;
    std::vector<std::vector<unsigned>> batched;
    std::vector<unsigned> outlined;
    for (const Shape& shape : _shapes) {
        const Mesh::Batch look = BatchFor(shape);
        const size_t batch = std::ranges::find_if(mesh.batches, [&](const auto& one) { return SameLook(one, look); }) -
                             mesh.batches.begin();
        // Both lists grow together, so a look that was not found has the index of the entry about
        // to be added.
        if (batch == batched.size()) {
            mesh.batches.push_back(look);
            batched.emplace_back();
        }
        const std::vector<unsigned> indices = ShapeWriter(shape, _boneNames).Write(mesh);
        batched[batch].insert(batched[batch].end(), indices.begin(), indices.end());
        if (shape.style.outline > 0 && !look.translucent)
            outlined.insert(outlined.end(), indices.begin(), indices.end());
    }
    for (size_t batch = 0; batch < batched.size(); ++batch) AppendBatch(mesh, mesh.batches[batch], batched[batch]);
    // Must follow the batches: Mesh::TriangleCount takes the start of the outline as the end of
    // the ordinary triangles.
    AppendBatch(mesh, mesh.outline, outlined);

    for (const Mesh::Point& point : mesh.points) {
        mesh.bounds.Include(point.position);
        if (_squeeze) mesh.squeezed.push_back(Squeezed(point, *_squeeze));
    }
    auto followsFirst = [&](const Mesh::Skin& skin) { return skin.blend == 0 && skin.from == mesh.skins[0].from; };
    if (!mesh.skins.empty() && std::ranges::all_of(mesh.skins, followsFirst)) mesh.rigidBone = mesh.skins[0].from;
    return mesh;
}

}  // namespace engine
