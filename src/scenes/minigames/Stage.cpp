#include "scenes/minigames/Stage.h"

#include "engine/graphics/Model.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/services/SoundHandler.h"
#include "game/services/SoundMarkerHandler.h"
#include "game/ui/AdsPopupMenu.h"
#include "scenes/game/GameSceneParts.h"

namespace scenes {

Widget LoadStage(engine::Scene& scene, const std::string& name) {
    engine::LoadModel("models/" + name + "/scene.json", scene.Top());
    const Widget canvas = scene.AddRoot("Canvas");
    canvas.Rect();
    canvas.Add<engine::Canvas>(MinigameSortOrder);
    canvas.Add<game::SoundHandler>().m_soundData[game::SOUND_PLAY::ENABLED] = {
        {.audio = name, .music = true, .loop = true}};
    for (engine::Object* root : scene.Roots()) root->Add<game::SoundMarkerHandler>();
    return canvas.Blocking();
}

engine::Object& StageNode(const engine::Scene& scene, std::string_view path) {
    engine::Object* node = scene.Top().Child(path);
    if (!node) throw engine::AssetError(scene.Name(), "its model lacks the node " + std::string(path));
    return *node;
}

void AddClaims(Widget parent, game::AdsPopupMenu& menu) {
    menu.m_autoHide = false;
    menu.checkShowScreen = false;
    const RewardButtons buttons = AddRewardButtons(parent, menu);
    buttons.claim.OnClick(menu, &game::AdsPopupMenu::OnBack).AsBack();
    buttons.watch.OnClick(menu, &game::AdsPopupMenu::OnOK);
}

}  // namespace scenes
