/*
 * Fills a scene with a customer's room and hands the room's materials to the economy.
 * BuildRoomScene loads the model from the folder named after the scene, adds handlers to the
 * roots, lowers the room cameras, and then reads material-sets.json. The sets do not stay in the
 * scene: they go into the databases of three tabs, reached through the game's RoomManager, which
 * must therefore exist before a room is built.
 */
#include "scenes/room/RoomScene.h"

#include "engine/graphics/Model.h"
#include "engine/graphics/VirtualCamera.h"
#include "engine/scene/Assets.h"
#include "game/core/GameManager.h"
#include "game/economy/EconomyDatabase.h"
#include "game/room/PlayerActionHandler.h"
#include "game/room/RoomManager.h"
#include "game/services/SoundMarkerHandler.h"

namespace scenes {

using engine::Json;
using game::MaterialSet;
using game::Room;

namespace {

MaterialSet::Textures ReadTextures(const Json& list) {
    MaterialSet::Textures textures;
    // The array's size sets the number of slots, so entries of the list beyond it are ignored.
    for (size_t slot = 0; slot < textures.size(); ++slot) textures[slot] = engine::LoadTexture(list.At(slot).Text());
    return textures;
}

engine::MaterialRef ReadMaterial(const Json& name, std::string_view path) {
    // An empty name is a valid way to say "no material"; only a name that cannot be found is an
    // error.
    if (name.Text().empty()) return nullptr;
    engine::MaterialRef material = engine::FindMaterial(name.Text());
    if (!material) throw engine::AssetError(path, "there is no material " + name.Text());
    return material;
}

MaterialSet ReadMaterialSet(const Json& json, std::string_view path) {
    // A set that leaves isTexture out counts as a textured one.
    MaterialSet set{.isTexture = json["isTexture"].Bool(true),
                    .mainTex = ReadTextures(json["mainTex"]),
                    .dustTex = ReadTextures(json["dustTex"]),
                    .lipsTex = ReadTextures(json["lipsTex"]),
                    .makeupTex = ReadTextures(json["makeupTex"]),
                    .defaultMaterial = ReadMaterial(json["defaultMaterial"], path)};
    for (size_t slot = 0; slot < set.material.size(); ++slot)
        set.material[slot] = ReadMaterial(json["material"].At(slot), path);
    return set;
}

void HandMaterialSetsToTabs(const std::string& path) {
    const Json catalogues = engine::ReadJsonAsset(path);
    // The names in the file differ from those of the rooms: "Cloth" feeds Dressup and "Room" feeds
    // Home.
    const std::pair<const char*, Room> tabs[] = {
        {"Makeup", Room::Makeup}, {"Cloth", Room::Dressup}, {"Room", Room::Home}};
    for (const auto& [catalogue, room] : tabs) {
        game::EconomyDatabase& tab = *game::Hub().RoomManager().Focusing(room)->database;
        for (const auto& [key, set] : catalogues[catalogue].Members())
            tab.economyMaterial[key] = ReadMaterialSet(set, path);
    }
}

// A room's own views are switched around every close-up and cut scene, and must never take the camera from one.
void LowerRoomViews(const engine::Object& cameras) {
    for (const engine::Object* room : cameras.Children())
        for (const engine::Object* view : room->Children())
            if (auto* camera = view->Get<engine::VirtualCamera>()) camera->priority = -1;
}

}  // namespace

void BuildRoomScene(engine::Scene& scene) {
    const std::string folder = "models/" + scene.Name() + "/";
    engine::LoadModel(folder + "scene.json", scene.Top());
    // Must follow the load, because only the roots present at this moment get handlers.
    for (engine::Object* root : scene.Roots()) {
        root->Add<game::PlayerActionHandler>();
        root->Add<game::SoundMarkerHandler>();
    }
    if (const engine::Object* cameras = scene.Top().Child("RoomCamera")) LowerRoomViews(*cameras);
    HandMaterialSetsToTabs(folder + "material-sets.json");
}

}  // namespace scenes
