#include "game/services/CrossPromotionItem.h"

#include "engine/base/Strings.h"
#include "engine/device/System.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ResourceManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {
namespace {

// The link comes from a server, and any other scheme could open a file or start a program.
bool IsWebOrStoreLink(std::string_view url) {
    const std::string link = engine::ToLower(url);
    return link.starts_with("https://") || link.starts_with("http://") || link.starts_with("market://");
}

}  // namespace

void CrossPromotionItem::OnSetItem(const CrossPromotionItemSet& record) {
    txtTitle->SetText(record.Name);
    txtDescription->SetText(record.Description);
    if (!record.Icon.empty()) imgIcon->SetSprite(Hub().ResourceManager().LoadSprite(record.Icon));
    btnInstall->onClick.Clear();
    btnInstall->onClick.Add(*this, [this, url = record.UrlAndroid] { OnClick(url); });
    Owner().SetActive(true);  // the scene hides a row until it has a game
}

void CrossPromotionItem::OnClick(const std::string& url) {
    if (!IsWebOrStoreLink(url)) return;
    engine::TheDevice().system.OpenLink(url);
    Hub().GameAnalyticsManager().CrossInstall(txtTitle->GetText());
}

}  // namespace game
