/*
 * Looks up, by customer and map name, the callbacks that change the character when a task's option
 * is shown, rejected or accepted, or its removal ends. Init or Set stores three scene objects in
 * one shared Targets value, and the hooks read it each time they run, so the table of callbacks
 * survives a new binding. Heights and animator parameters move by tween, while the hair's blend
 * weights jump at once.
 */
#include "game/economy/EconomyCustomDatabase.h"

#include <map>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/World.h"

namespace game::EconomyCustomDatabase {

namespace {

constexpr float Seconds = 0.5f;
constexpr float HeelHeight = 0.08f;

struct Targets {
    engine::Handle<engine::Object> player;
    engine::Handle<engine::Object> character;
    engine::Handle<engine::Object> faceRoot;
};

Targets& Bound() {
    return engine::RunState<Targets>();
}

// Starts from the parameter's present value, so a change made halfway through another continues
// without a jump. The callback keeps the bare name pointer, so pass a string literal.
void TweenParameter(const engine::Object* object, const char* name, float to) {
    auto* animator = object ? object->Get<engine::Animator>() : nullptr;
    if (!animator) return;
    engine::Tween::Value(*animator, animator->GetFloat(name), to, Seconds,
                         [animator, name](float value) { animator->SetFloat(name, value); });
}

// One function serves all three option events, so a rejection moves the character back by running
// it again with the saved index.
EconomyCustomAction OnOption(void (*change)(int)) {
    return {change, change, change, [] {}};
}

EconomyCustomAction Smile() {
    const auto nothing = [](int /*index*/) {};
    return {nothing, nothing, nothing, [] { TweenParameter(Bound().faceRoot, "Happy", 1); }};
}

}  // namespace

void Init() {
    Set(engine::Find("Player"), engine::Find("Character"), engine::Find("FaceRoot"));
}

// Null is accepted for each object: the hooks that need it then do nothing.
void Set(engine::Object* player, engine::Object* character, engine::Object* faceRoot) {
    Bound() = {player, character, faceRoot};
}

const EconomyCustomAction* Find(std::string_view customer, std::string_view map) {
    static const std::map<std::string, EconomyCustomAction> customDatabase{
        {"C1_Foot", OnOption(ShoesChanging)}, {"C1_BagGroup", OnOption(BagChanging)},
        {"C1_Face._DustTexture", Smile()},    {"C2_Face._MainTexture", Smile()},
        {"C3_Face._Skin_Null", Smile()},      {"C4_Hat.Remove", OnOption(HatChanging)},
    };
    // Customer "C1" and map "Foot" give the key "C1_Foot"; the whole map name must match,
    // including any part after a dot.
    const auto found = customDatabase.find(std::string(customer).append("_").append(map));
    return found == customDatabase.end() ? nullptr : &found->second;
}

void ShoesChanging(int index) {
    engine::Object* player = Bound().player;
    if (!player) return;
    // Options 2, 3 and 4 lift her by 0.08; any other index brings her back to 0.
    const float height = index >= 2 && index <= 4 ? HeelHeight : 0;
    engine::Tween::Value(*player, player->position.y, height, Seconds, [player](float y) { player->position.y = y; });
}

void BagChanging(int index) {
    TweenParameter(Bound().character, "Bag", index != 0 ? 1 : 0);
}

void HatChanging(int index) {
    if (!Bound().faceRoot) return;
    for (const char* path : {"Hair/Model_01", "Hair/Model_02", "Hair/Model_03"}) {
        const engine::Object* hair = Bound().faceRoot->Child(path);
        if (auto* mesh = hair ? hair->Get<engine::MeshRenderer>() : nullptr)
            mesh->SetBlendWeight(0, index == 1 || index == 2 ? 100 : 0);
    }
}

}  // namespace game::EconomyCustomDatabase
