/*
 * Turns the table of one shape into a ball, box, tube, lathe, extrusion, sheet or blob. ReadForm
 * tries the kinds in turn, and the first whose leading key the shape has checks the keys and reads
 * the form. Lathe and cylinder both end in WithPleatsAndArc, and a torus comes out as a tube.
 * Tubes, sheets and shadows change the style they are handed, so a caller must store it after the
 * call, not before.
 */
#include "engine/graphics/reading/FormReader.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A missing value or a bare number has size 0 and fails the first test. A point must be a list
// itself, since Pair would take a bare 3 for (3, 3).
std::vector<Vec2> ReadPairs(const Value& list, size_t least) {
    if (list.Size() < least) list.Fail("a longer list of points");
    std::vector<Vec2> points;
    for (const Value& point : list.Items()) {
        if (!point.IsList()) point.Fail("two numbers");
        points.push_back(point.Pair());
    }
    return points;
}

Form ReadBall(const Value& shape, Style& /*style*/) {
    return Ball{shape["ball"].Triple(), std::clamp(shape["square"].Number(), 0.0f, 1.0f), shape["taper"].Number(),
                shape["cut"].Pair({0, 1})};
}

Form ReadBox(const Value& shape, Style& /*style*/) {
    return RoundedBox{shape["box"].Triple(), shape["round"].Number(0.015f)};
}

Lathe WithPleatsAndArc(Lathe lathe, const Value& shape) {
    if (const Value pleats = shape["pleats"]) {
        if (pleats.Size() != 2 && pleats.Size() != 3) pleats.Fail("[count, depth]");
        lathe.pleats = std::clamp(pleats.At(0).Int(), 0, 200);
        // With [24, 0.01] the last entry is also the second, so both depths are 0.01; [24, 0.01,
        // 0.03] gives 0.01 and 0.03.
        lathe.pleatDepth = {pleats.At(1).Number(), pleats.At(pleats.Size() - 1).Number()};
    }
    lathe.arc = shape["arc"].Pair(lathe.arc);
    return lathe;
}

Form ReadLathe(const Value& shape, Style& /*style*/) {
    // The default wall depends on whether "arc" is there at all, not on how far it goes.
    Lathe lathe{.profile = ReadPairs(shape["lathe"], 2),
                .thickness = shape["thickness"].Number(shape["arc"] ? 0.008f : 0)};
    if (shape["sharp"].Flag()) lathe.cornerRadius = shape["round"].Number(0.004f);
    return WithPleatsAndArc(std::move(lathe), shape);
}

Form ReadCylinder(const Value& shape, Style& /*style*/) {
    // The table gives the full width and height, and "top" is a full width too. [0.4, 1] with a
    // top of 0.2 makes the profile (0, -0.5), (0.2, -0.5), (0.1, 0.5), (0, 0.5); without "top" the
    // wall is straight.
    const Vec2 half = shape["cylinder"].Pair() * 0.5f;
    const float top = shape["top"].Number(2 * half.x) / 2;
    Lathe lathe{{{0, -half.y}, {half.x, -half.y}, {top, half.y}}, std::max(0.001f, shape["round"].Number(0.006f))};
    // With a top of 0 the wall already ends on the axis, and this point would repeat the last one.
    if (top > 0) lathe.profile.emplace_back(0, half.y);
    return WithPleatsAndArc(std::move(lathe), shape);
}

Tube::Caps ReadCaps(const Value& value) {
    const std::string word = value.Text("round");
    if (word != "round" && word != "flat" && word != "none") value.Fail("round, flat or none");
    return word == "round" ? Tube::Caps::Round : word == "flat" ? Tube::Caps::Flat : Tube::Caps::None;
}

// A sum is a text too; a bone's name starts with a capital and is no name of the palette or a parameter.
bool IsBoneName(const Value& value) {
    if (!value.IsText()) return false;
    const std::string text = value.Text();
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !value.Knows(text);
}

// Radius and bone carry on from point to point until one gives a new value. From a radius of 0.02,
// the points [0, 0, 0], [0, 1, 0, 0.05, "Arm"], [0, 2, 0] get the radii 0.02, 0.05, 0.05, and the
// last two hang on Arm.
Form ReadTube(const Value& shape, Style& style) {
    Tube tube{.flat = std::max(0.02f, shape["flat"].Number(1)),
              .up = shape["up"].Triple({0, 0, 1}),
              .sharp = shape["sharp"].Flag(),
              .closed = shape["closed"].Flag(),
              .caps = ReadCaps(shape["caps"])};
    if (shape["tube"].Size() < 2) shape["tube"].Fail("at least two points");
    float radius = shape["radius"].Number(0.02f);
    std::string bone = style.bones.empty() ? "" : style.bones.front().bone;
    std::vector<Style::BoneStop> stops;
    bool namesBones = false;
    for (const Value& point : shape["tube"].Items()) {
        size_t numbers = point.Size();
        // The name comes off the end first, so that what is left must be three or four numbers.
        if (numbers > 3 && IsBoneName(point.At(numbers - 1))) {
            bone = point.At(--numbers).Text();
            namesBones = true;
        }
        if (numbers != 3 && numbers != 4) point.Fail("[x, y, z, radius]");
        if (numbers == 4) radius = point.At(3).Number();
        stops.push_back({static_cast<float>(stops.size()), bone});
        tube.points.emplace_back(point.At(0).Number(), point.At(1).Number(), point.At(2).Number(), radius);
    }
    // If no point names a bone, the stops are dropped and the inherited bones stay as they were.
    // The flag tells the two apart, as stops made here are placed by the index of their point.
    if (namesBones) style.bones = std::move(stops);
    style.bonesAlongTube = namesBones;
    return tube;
}

Form ReadTorus(const Value& shape, Style& /*style*/) {
    // Both numbers are widths: [1, 0.2] is a ring of radius 0.5 made of a tube of radius 0.1.
    const Vec2 radii = shape["torus"].Pair() * 0.5f;
    const Vec2 arc = glm::radians(shape["arc"].Pair({0, 360}));
    Tube tube{.flat = std::max(0.02f, shape["flat"].Number(1)), .up = {0, 1, 0}, .closed = !shape["arc"]};
    constexpr int Steps = 8;
    // A closed ring stops at 315 degrees, as a point at 360 would repeat the first. An arc needs
    // the ninth point to reach its end: [0, 90] goes 0, 11.25 and so on up to 90.
    for (int step = 0; step < (tube.closed ? Steps : Steps + 1); ++step) {
        const float angle = glm::mix(arc.x, arc.y, static_cast<float>(step) / Steps);
        tube.points.emplace_back(std::sin(angle) * radii.x, 0, std::cos(angle) * radii.x, radii.y);
    }
    return tube;
}

// Corners stand 36 degrees apart, from the tip at (0, 0.525). Even ones are tips and odd ones
// notches: corner 1 is at about (0.147, 0.202).
std::vector<Vec2> StarOutline() {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = glm::radians(36.0f * static_cast<float>(corner));
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 ? 0.25f : 0.525f));
    }
    return outline;
}

// Ten entries for eight places: the tip below and the notch above each stand twice in a row.
std::vector<Vec2> HeartOutline() {
    return {{0, -0.45f}, {0, -0.45f}, {0.36f, -0.12f}, {0.5f, 0.2f},  {0.27f, 0.45f},
            {0, 0.27f},  {0, 0.27f},  {-0.27f, 0.45f}, {-0.5f, 0.2f}, {-0.36f, -0.12f}};
}

Form ReadExtrusion(const Value& shape, Style& /*style*/) {
    const Value outline = shape["extrude"];
    const std::string word = outline.IsText() ? outline.Text() : "";
    // A word other than these two goes to ReadPairs as well, where a text has size 0 and so fails.
    Extrusion extrusion{word == "heart"  ? HeartOutline()
                        : word == "star" ? StarOutline()
                                         : ReadPairs(outline, 3),
                        shape["depth"].Number(0.02f), shape["smooth"].Flag(word == "heart"), shape["bend"].Number()};
    for (Vec2& point : extrusion.outline) point *= shape["size"].Pair(Vec2(1));
    return extrusion;
}

Form ReadSheet(const Value& shape, Style& style) {
    style.outline = 0;
    // A picture drops the inherited colour unless the shape sets one itself.
    if (shape["picture"] && !shape["color"]) style.color = Color(0);
    return shape["quad"] ? Sheet{shape["quad"].Pair(), false} : Sheet{shape["disc"].Pair(), true};
}

Form ReadShadow(const Value& shape, Style& style) {
    const Color color = shape["color"] ? shape["color"].GetColor() : Rgb(0x4a2545, 0.24f);
    // The style is built anew, so whatever is not listed goes back to its default, and inherited
    // bones are kept only if the shape has its own "bone". Being plain, a shadow is also passed
    // over when a node's material is put on its shapes.
    style = {.color = color,
             .fade = Color(Vec3(color), 0),
             .unlit = true,
             .plain = true,
             .bones = shape["bone"] ? style.bones : std::vector<Style::BoneStop>()};
    return Blob{shape["shadow"].Pair()};
}

struct Kind {
    std::vector<std::string_view> keys;  // the first names it
    Form (*read)(const Value&, Style&);
};

}  // namespace

Form ReadForm(const Value& shape, Value::Keys common, Style& style) {
    // No leading key is listed under another kind or among the common keys, so a shape with both
    // "ball" and "box" is read as a ball and then fails on the unknown key "box".
    static const std::vector<Kind> kinds{
        {{"ball", "square", "taper", "cut"}, ReadBall},
        {{"box", "round"}, ReadBox},
        {{"tube", "radius", "flat", "up", "sharp", "closed", "caps"}, ReadTube},
        {{"lathe", "sharp", "round", "pleats", "arc", "thickness"}, ReadLathe},
        {{"cylinder", "top", "round", "pleats", "arc"}, ReadCylinder},
        {{"torus", "arc", "flat"}, ReadTorus},
        {{"extrude", "size", "depth", "smooth", "bend"}, ReadExtrusion},
        {{"quad"}, ReadSheet},
        {{"disc"}, ReadSheet},
        {{"shadow"}, ReadShadow},
    };
    for (const Kind& kind : kinds) {
        if (!shape[kind.keys.front()]) continue;
        shape.AllowKeys({Value::Keys(kind.keys), common});
        return kind.read(shape, style);
    }
    shape.Fail("a shape");
}

}  // namespace engine
