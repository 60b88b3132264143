/*
 * Flattens nested shapes into one list, in which each shape carries its full placement and style.
 * An item goes through ReadMirrored, ReadCopies and ReadOne, which either reads a single form or
 * goes back to ReadList for the contents of groups and pieces. The Setting is copied on the way
 * down, so what a group changes ends with that group. Results are appended to the caller's vector,
 * and mirroring relies on that order to find the shapes just added.
 */
#include "engine/graphics/reading/ShapeReader.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/graphics/reading/FormReader.h"

namespace engine {
namespace {

// The limit is for one repeat or ring; nested ones multiply.
constexpr int MostCopies = 1000;
constexpr auto CommonKeys = std::to_array<std::string_view>(
    {"at",      "rot",     "scale", "color",  "fade",   "outline", "unlit", "detail", "pattern", "tile",
     "project", "picture", "plain", "mirror", "repeat", "ring",    "axis",  "if",     "bone",    "bones"});
constexpr auto GroupKeys = std::to_array<std::string_view>({"group", "use", "with"});
constexpr auto PieceKeys = std::to_array<std::string_view>({"params", "shapes", "use", "with"});

// What a shape has from the groups around it.
struct Setting {
    Mat4 placement{1};
    Style style;
    int turn = 0;  // which copy of the innermost repeat it is
};

// Scale acts first, then the turn, then the move: at [0, 3, 0] with a scale of 2, the point (1, 0,
// 0) lands on (2, 3, 0).
Mat4 ReadPlacement(const Value& value) {
    const Mat4 moved = glm::translate(Mat4(1), value["at"].Triple());
    const Mat4 turned = value["rot"] ? moved * glm::mat4_cast(Rotation(value["rot"].Triple())) : moved;
    return glm::scale(turned, value["scale"].Triple(Vec3(1)));
}

Mapping ReadProjection(const Value& value) {
    const std::string word = value.Text();
    if (word != "front" && word != "top") value.Fail("front or top");
    return word == "front" ? Mapping::Front : Mapping::Top;
}

Vec3 ReadAxis(const Value& value) {
    const std::string word = value.Text("y");
    if (word != "x" && word != "y" && word != "z") value.Fail("x, y or z");
    return {word == "x", word == "y", word == "z"};
}

// Takes a bare count or the first entry of a list. A count of 0 is allowed and leaves the shape
// out.
int CopyCount(const Value& value) {
    const int count = (value.IsList() ? value.At(0) : value).Int();
    if (count < 0 || count > MostCopies) value.Fail("a count of up to 1000");
    return count;
}

Mat4 CopyPlacement(const Value& shape, int copy, int count) {
    const auto step = static_cast<float>(copy);
    if (const Value row = shape["repeat"]) {
        if (shape["ring"]) throw FormatError("\"repeat\" and \"ring\" need a group each");
        if (row.IsList() && row.Size() != 4) row.Fail("[count, dx, dy, dz]");
        // Copy 0 stays in place: [4, 0.5, 0, 0] puts the copies at x = 0, 0.5, 1 and 1.5.
        return glm::translate(Mat4(1), Vec3(row.At(1).Number(), row.At(2).Number(), row.At(3).Number()) * step);
    }
    const Value ring = shape["ring"];
    if (ring.IsList() && ring.Size() != 3) ring.Fail("[count, from, to]");
    // A list includes both ends: [3, 0, 90] turns by 0, 45 and 90, and the max avoids dividing by
    // 0 for a single copy. A bare count shares out the full circle without its end: 4 gives 0, 90,
    // 180 and 270.
    const float degrees = ring.IsList() ? glm::mix(ring.At(1).Number(), ring.At(2).Number(),
                                                   step / static_cast<float>(std::max(1, count - 1)))
                                        : 360 * step / static_cast<float>(count);
    return glm::rotate(Mat4(1), glm::radians(degrees), ReadAxis(shape["axis"]));
}

void SwapSides(std::string& bone) {
    if (bone.ends_with("_L") || bone.ends_with("_R")) bone.back() = bone.back() == 'L' ? 'R' : 'L';
}

class ShapeReader {
public:
    ShapeReader(Definitions& definitions, std::vector<Shape>& shapes) : _definitions(definitions), _shapes(shapes) {}

    void ReadList(const Value& list, const Setting& setting) {
        for (const Value& item : list.Items()) item.IsList() ? ReadList(item, setting) : ReadMirrored(item, setting);
    }

private:
    void ReadMirrored(const Value& shape, const Setting& setting) {
        const size_t first = _shapes.size();
        ReadCopies(shape, setting);
        if (!shape["mirror"].Flag()) return;
        // Mirrors across the plane x = 0 of the surrounding setting, not of the shape itself. With
        // no placement around it, x becomes -x and sides change; in a group moved to x = 2, x
        // becomes 4 - x and they don't. The surrounding placement must have an inverse, so no
        // scale of 0.
        const Mat4 flip = glm::scale(setting.placement, {-1, 1, 1}) * glm::inverse(setting.placement);
        // A group that stands off to one side, such as a bag in a hand, is mirrored in itself and stays on its bone.
        const bool changesSides = flip[0].x < -0.999f && std::abs(flip[3].x) < 1e-3f;
        // The end is fixed beforehand, because the loop appends to the list it walks.
        for (size_t at = first, end = _shapes.size(); at < end; ++at) {
            // A copy, not a reference, which push_back could leave dangling when the vector grows.
            Shape image = _shapes[at];
            image.placement = flip * image.placement;
            for (auto& stop : image.style.bones)
                if (changesSides) SwapSides(stop.bone);
            _shapes.push_back(std::move(image));
        }
    }

    void ReadCopies(const Value& shape, const Setting& setting) {
        const Value copies = shape["repeat"] ? shape["repeat"] : shape["ring"];
        if (!copies) return ReadOne(shape, setting);
        const int count = CopyCount(copies);
        for (int copy = 0; copy < count; ++copy) {
            const nlohmann::ordered_json number = copy;
            // The number and the scope live for one turn of the loop, and the Value points to
            // them, so nothing read here may hold on to it. This "i" hides that of an outer
            // repeat.
            const Scope scope{shape.GetScope(), "i", &number};
            ReadOne(Value(shape.Raw(), &scope),
                    {setting.placement * CopyPlacement(shape, copy, count), setting.style, copy});
        }
    }

    void ReadOne(const Value& shape, Setting setting) {
        // Tested before the rest is read, so a shape left out is not checked for unknown keys
        // either.
        if (!shape["if"].Flag(true)) return;
        Enter(shape, setting);
        if (shape["group"] || shape["use"]) {
            shape.AllowKeys({Value::Keys(GroupKeys), Value::Keys(CommonKeys)});
            ReadPieces(shape, setting);
            return ReadList(shape["group"], setting);
        }
        // Must come before the style is moved away, since reading the form can change it.
        Form form = ReadForm(shape, CommonKeys, setting.style);
        _shapes.push_back({std::move(form), setting.placement, std::move(setting.style)});
    }

    // Follows pieces that use other pieces, laying the shapes of the inner ones first. Each piece
    // starts from a fresh copy of the outer setting, so its placement and style don't leak into
    // the next.
    void ReadPieces(const Value& user, const Setting& outer) {
        _definitions.ForEachPiece(user, [&](const Value& piece) {
            if (piece.IsList()) return ReadList(piece, outer);
            piece.AllowKeys({Value::Keys(PieceKeys), Value::Keys(CommonKeys)});
            Setting setting = outer;
            Enter(piece, setting);
            ReadPieces(piece, setting);
            ReadList(piece["shapes"], setting);
        });
    }

    void Enter(const Value& shape, Setting& setting) {
        setting.placement *= ReadPlacement(shape);
        Style& style = setting.style;
        ReadInheritedStyle(shape, style, setting.turn);
        if (const Value fade = shape["fade"]) style.fade = fade.GetColor(setting.turn);
        style.plain = shape["plain"].Flag(style.plain);
        style.tile = glm::max(shape["tile"].Pair(style.tile), Vec2(1e-3f));
        if (const Value pattern = shape["pattern"]) style.texture = _definitions.ReadTexture(pattern);
        if (const Value project = shape["project"]) style.mapping = ReadProjection(project);
        // Read after "pattern" and "project", so a picture wins over both.
        if (const Value picture = shape["picture"]) {
            style.texture = _definitions.ReadTexture(picture);
            style.mapping = Mapping::Fit;
        }
        if (const Value bones = shape["bones"]) {
            // Replaces the inherited stops and the single one from "bone". They are sorted by
            // height, and stops of equal height keep their order in the list.
            style.bones.clear();
            for (const Value& stop : bones.Items()) {
                if (stop.Size() != 2) stop.Fail("[height, bone]");
                style.bones.push_back({stop.At(0).Number(), stop.At(1).Text()});
            }
            std::ranges::stable_sort(style.bones, {}, &Style::BoneStop::at);
        }
    }

    Definitions& _definitions;
    std::vector<Shape>& _shapes;
};

}  // namespace

void ReadInheritedStyle(const Value& value, Style& style, int turn) {
    if (const Value color = value["color"]) style.color = color.GetColor(turn);
    // One stop at 0 takes the place of all the bones inherited so far.
    if (const Value bone = value["bone"]) style.bones = {{0, bone.Text()}};
    style.outline = value["outline"].Number(style.outline);
    style.unlit = value["unlit"].Flag(style.unlit);
    style.detail = std::clamp(value["detail"].Number(style.detail), 0.1f, 4.0f);
}

void ReadShapes(const Value& list, const Style& style, Definitions& definitions, std::vector<Shape>& shapes) {
    ShapeReader(definitions, shapes).ReadList(list, {.style = style});
}

}  // namespace engine
