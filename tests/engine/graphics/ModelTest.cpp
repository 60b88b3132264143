/*
 * Checks how JSON model files become objects with meshes, bones, materials and animation. Most
 * tests write a small JSON text, load it through the fixture under a fresh file name, and measure
 * the resulting mesh, its posed bounds, its material or its animated position. The world starts
 * with its own assets, so a file that a model refers to must be added before the load. Expected
 * values are worked out by hand from the JSON.
 */
#include "engine/graphics/Model.h"

#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/graphics/shapes/Geometry.h"
#include "engine/graphics/shapes/Pose.h"
#include "engine/scene/Assets.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct ModelTest : testing::Test, test::TestWorld {
    ModelTest() : TestWorld(Assets::Own) {}

    // The counter gives every load its own file name, and the root object is named after the file,
    // so a test can load the same file again through root.Name().
    Object& Load(const std::string& json) {
        const std::string name = "model" + std::to_string(++loaded) + ".json";
        AddAsset(name, json);
        Object& root = AddRoot(name);
        LoadModel(name, root);
        return root;
    }

    static const Mesh& MeshOf(const Object& object) {
        return object.GetBelow<MeshRenderer>()->GetGeometry()->GetMesh();
    }

    // Measures in world space with the bones applied: the pose is taken from the first renderer
    // found below the object, and its points are then moved by toWorld.
    static Bounds PosedBounds(const Object& object) {
        Pose pose;
        pose.Take(*object.GetBelow<MeshRenderer>());
        Bounds bounds;
        for (const auto& point : pose.Points(MeshOf(object))) bounds.Include(pose.toWorld * Vec4(point.position, 1));
        return bounds;
    }

    int loaded = 0;
};

MATCHER_P(IsAt, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 0.01f;
}

TEST_F(ModelTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes follow from the usual formulas. A ball of diameters 1, 2, 1 has 4/3·π·0.5·1·0.5
    // = 1.047, a cylinder with top 0 is a cone of π·0.25·3/3 = 0.785, and the torus has 2π²·1·0.2²
    // = 0.79. The flattened tube is π·0.2·0.1 = 0.0628 for its length plus 0.0168 for its rounded
    // ends. The mirrored ball must still come out positive.
    const std::vector<std::pair<std::string, float>> cases{
        {R"({"ball": [1, 2, 1]})", 1.047f},
        {R"({"ball": 1, "scale": [-1, 1, 1], "at": [3, 0, 0]})", 0.524f},
        {R"({"box": [1, 2, 3], "round": 0.05})", 5.99f},
        {R"({"cylinder": [1, 3], "top": 0})", 0.785f},
        {R"({"lathe": [[0, 1], [0.5, 1], [0.5, 0], [0, 0]], "sharp": true})", 0.785f},
        {R"({"lathe": [[1, 0], [1, 1]], "arc": [90, -90], "thickness": 0.02})", 0.0633f},
        {R"({"tube": [[0, 0, 0, 0.2], [0, 0, 1]], "flat": 0.5})", 0.0796f},
        {R"({"tube": [[0, 0, 0, 0.2], [1, 0, 0]], "caps": "flat"})", 0.1257f},
        {R"({"torus": [2, 0.4]})", 0.79f},
        {R"({"extrude": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,0]], "depth": 0.1, "bend": 3})", 0.305f},
    };
    for (const auto& [shape, expected] : cases) {
        const Mesh& mesh = MeshOf(Load(R"({"Thing": [)" + shape + "]}"));
        float volume = 0;
        // Adds up signed tetrahedra from each triangle to one common point. For a closed surface
        // the choice of that point makes no difference, so it is put off-centre at (1, 2, 3),
        // where a gap would change the sum; triangles facing inwards would make it negative.
        // Indices from outline.first onwards are not counted.
        for (size_t at = 0; at < mesh.outline.first; at += 3) {
            auto corner = [&](size_t which) { return mesh.points[mesh.indices[at + which]].position - Vec3(1, 2, 3); };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.03f) << shape;
    }
}

TEST_F(ModelTest, PiecesTakeParametersAndTheUsersPalette) {
    AddAsset("parts.json", R"({"palette": {"wood": "#000000", "dark": "wood*0.5"}, "pieces": {"fence": {
        "params": {"n": 2, "h": "n/2", "side": "L"},
        "Post_$side": [{"box": [0.2, "h+i", 0.2], "at": [1, 0, 0], "repeat": ["n", 1, 0, 0], "mirror": true, "color": "dark"}]}}})");
    const Object& root = Load(R"({"import": "parts.json", "palette": {"wood": "#c86400"},
        "Fence": {"use": "fence", "with": {"n": 3, "side": "R"}, "Post_R": {"at": [0, 10, 0], "active": false}}})");

    // With n = 3, h is 1.5 and the posts are h+i = 1.5, 2.5 and 3.5 high at x = 1, 2 and 3,
    // mirrored to the other side. The outermost reach 3 + 0.1 = 3.1, and the tallest spans 10 ±
    // 1.75, hence 8.25 to 11.75. The user's wood is (200, 100, 0), which replaces the imported
    // black before "dark" halves it to (100, 50, 0).
    const Object* post = root.Child("Fence/Post_R");
    ASSERT_TRUE(post);
    EXPECT_FALSE(post->ActiveSelf());
    EXPECT_THAT(PosedBounds(*post).min, IsAt(Vec3(-3.1f, 8.25f, -0.1f)));
    EXPECT_THAT(PosedBounds(*post).max, IsAt(Vec3(3.1f, 11.75f, 0.1f)));
    EXPECT_EQ(MeshOf(*post).paints.front().color, glm::u8vec4(100, 50, 0, 255));
}

TEST_F(ModelTest, MistakesNameTheFileAndTheNode) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"postion": 1})", "postion"},
        {R"([{"ball": 1, "round": 2}])", "round"},
        {R"([{"ball": [1, 2]}])", "three numbers"},
        {R"([{"ball": "1/0"}])", "sensible"},
        {R"([{"ball": "2*(1"}])", "cannot work out"},
        {R"([{"ball": 1, "color": "pnik"}])", "pnik"},
        {R"([{"ball": 1, "color": "loop"}])", "by itself"},
        {R"([{"ball": 1, "bone": "Tail"}])", "Tail"},
        {R"([{"ball": 1, "pattern": "none.svg"}])", "none.svg"},
        {R"([{"tube": [[0, 0, 0]]}])", "two points"},
        {R"({"use": "again"})", "uses itself"},
        {R"({"use": "dot", "with": {"size": 2}})", "size"},
        {R"({"material": "Silk"})", "Silk"},
        {R"({"camera": {"fov": 30}})", "fov"},
    };
    // The looping palette entry and the piece that uses itself are present in every case, so they
    // may raise an error only when a node refers to them; otherwise the other cases would report
    // the wrong problem.
    for (const auto& [node, problem] : cases) {
        const std::string json = R"({"palette": {"loop": "loop*0.5"},
            "pieces": {"again": {"use": "again"}, "dot": [{"ball": 1}]}, "Room/Lamp": )" +
                                 node + "}";
        EXPECT_THAT([&] { Load(json); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr(".json, node Room/Lamp"), HasSubstr(problem))));
    }
}

TEST_F(ModelTest, ShapesFollowTheBonesOfTheirOwnCopy) {
    Object& root = Load(R"({"Figure": {"at": [5, 0, 0],
        "Hip": {"joint": [0, 1, 0], "Arm_L": {"joint": [1, 1, 0]}, "Arm_R": {"joint": [-1, 1, 0]}},
        "Sleeves": [{"tube": [[0.5, 1, 0, 0.001, "Hip"], [1, 1, 0, "Arm_L"], [2, 1, 0]], "mirror": true}]}})");
    // The original's sleeves span x = 5 ± 2 at height 1. In the copy the right arm turns by -90
    // degrees about its joint at x = 4, which swings the sleeve's end from (3, 1) up to (4, 2).
    // Mirroring must therefore have swapped Arm_L for Arm_R, and the copy must use its own bones,
    // since the original still reaches x = 3.
    const Object& original = *root.Child("Figure");
    Object& copy = original.Copy(root);
    copy.FindBelow("Arm_R")->turn = Rotation({0, 0, -90});

    EXPECT_THAT(PosedBounds(copy).min, IsAt(Vec3(4, 1, 0)));
    EXPECT_THAT(PosedBounds(copy).max, IsAt(Vec3(7, 2, 0)));
    EXPECT_THAT(PosedBounds(original).min, IsAt(Vec3(3, 1, 0)));
}

TEST_F(ModelTest, TheBlendWeightSqueezesWhatIsAboveTheLine) {
    const Object& root = Load(R"({"Hair": {"shapes": [{"ball": [1, 4, 1]}], "squeeze": {"size": 1, "above": 0}}})");
    // The ball reaches from y = -2 to 2. At full weight the part above 0 is squeezed to about 0.5,
    // while the lower half keeps its place.
    root.GetBelow<MeshRenderer>()->SetBlendWeight(0, 100);
    EXPECT_NEAR(PosedBounds(root).max.y, 0.5f, 0.05f);
    EXPECT_NEAR(PosedBounds(root).min.y, -2, 0.01f);
}

TEST_F(ModelTest, CopiesShareTheMaterialButNotTheFramesAndANewLoadStartsAfresh) {
    for (const char* file : {"eyes_0.svg", "eyes_1.svg", "dirt.svg"}) AddAsset(file, "<svg/>");
    Object& root = Load(R"({"materials": {"Skin": {"layers": {"_Dirt": "dirt.svg", "_Eyes": "eyes_{eyes}.svg"}}},
        "Face": {"material": "Skin", "shapes": [{"ball": 1}]}})");
    auto& face = *root.GetBelow<MeshRenderer>();
    auto& twin = *face.Owner().Copy(root).Get<MeshRenderer>();
    // Resolves the layer's file name with the frame number that this renderer holds, which is how
    // two renderers with one material can show different eyes.
    auto eyes = [](const MeshRenderer& renderer) {
        return renderer.GetMaterial()->GetTexture("_Eyes")->File([&](auto name) { return renderer.Frame(name); });
    };

    // The twin is set first, so a frame leaking from the face would be seen. There is no
    // eyes_7.svg, and the face shows frame 0.
    twin.FindChannel("frame.eyes").set(Vec4(1));
    face.SetFrame("eyes", 7);
    EXPECT_EQ(eyes(twin), "eyes_1.svg");
    EXPECT_EQ(eyes(face), "eyes_0.svg");

    // Clearing the layer through the twin changes the shared material, so the face loses it too.
    // Loading the same file again brings the layer back.
    twin.SetTexture("_Dirt", nullptr);
    EXPECT_EQ(face.GetMaterial(), FindMaterial("Skin"));
    EXPECT_FALSE(face.GetMaterial()->GetTexture("_Dirt"));
    LoadModel(root.Name(), AddRoot("Again"));
    EXPECT_TRUE(FindMaterial("Skin")->GetTexture("_Dirt"));
}

TEST_F(ModelTest, LaterControllersReplaceClipsAndPutTheirStatesFirst) {
    AddAsset("moves.json", R"({"clips": {"Idle": {"length": 1, "tracks": {":move": [[0, 1,0,0]]}}},
        "layers": [{"name": "body", "fade": 0, "states": [{"clip": "Idle"}]}]})");
    const Object& root = Load(R"({"palette": {"far": 3}, "Figure": {"animator": ["moves.json", {
        "clips": {"Idle": {"length": 1, "tracks": {":move": [[0, 2,0,0]]}}, "Sit": {"length": 1, "tracks": {":move": [[0, "$far",0,0]]}}},
        "layers": [{"name": "body", "states": [{"clip": "Sit", "when": {"sits": true}}]}]}]}})");
    // The second controller's Idle replaces the first one's, so x is 2 and not 1. Its Sit state
    // has to come before Idle in the "body" layer, because Idle has no condition and would
    // otherwise be picked first. The layer's fade of 0 lets a single frame reach the full value,
    // 3, which comes from the palette's "far".
    Frame();
    EXPECT_EQ(root.Child("Figure")->move.x, 2);
    root.GetBelow<Animator>()->SetBool("sits", true);
    Frame();
    EXPECT_EQ(root.Child("Figure")->move.x, 3);
}

}  // namespace
}  // namespace engine
