#include "game/room/SavedLooks.h"

#include <fmt/core.h>

#include <map>

#include "engine/base/Strings.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/World.h"
#include "game/content/DatabaseManager.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"

namespace game {
namespace {

struct Shared {
    std::uint64_t revision = 0;
    std::map<std::string, std::size_t> signatures;
};

void Append(engine::Picture::Wear& to, const engine::Picture::Wear& from) {
    to.choices.insert(to.choices.end(), from.choices.begin(), from.choices.end());
    to.materials.insert(to.materials.end(), from.materials.begin(), from.materials.end());
    to.textures.insert(to.textures.end(), from.textures.begin(), from.textures.end());
}

// The option's own picture knows how it is worn.
const engine::Picture* OptionPicture(const std::string& customer, const InfoDatabase& task, int option) {
    const std::string stem = engine::ReplaceAll(task.Name(), ":", "");
    const engine::SpriteRef sprite =
        engine::LoadSprite(fmt::format("Sprites/Options/{}/{}_{:02}", customer, stem, option));
    return sprite ? sprite->picture.get() : nullptr;
}

// Changes whenever what she wears may have; most buys finish nothing.
std::size_t Signature(const std::string& customer) {
    std::size_t signature = 1;
    for (const DatasetRef& row : MainDatabase::Get(customer)) {
        const InfoDatabase& task = row->GetInfoDatabase();
        const int option = Hub().GameState().GetDeco(customer, task.ID());
        signature = signature * 31 + (EconomyDatabase::IsDone(customer, task) ? 2 : 1);
        signature = signature * 31 + static_cast<std::size_t>(option + 1);
    }
    return signature;
}

}  // namespace

engine::SavedLook SavedLookOf(const std::string& customer) {
    engine::SavedLook look{.finished = true};
    for (const DatasetRef& row : MainDatabase::Get(customer)) {
        const InfoDatabase& task = row->GetInfoDatabase();
        const bool done = EconomyDatabase::IsDone(customer, task);
        look.finished = look.finished && done;
        const int option = Hub().GameState().GetDeco(customer, task.ID());
        if (!done || task.Type() != UpgradeType::Change || option < 1) continue;
        if (const engine::Picture* picture = OptionPicture(customer, task, option))
            Append(look.chosen, picture->option);
    }
    return look;
}

void ShareSavedLooks() {
    Shared& shared = engine::RunState<Shared>();
    if (shared.revision == Hub().GameState().Revision()) return;
    shared.revision = Hub().GameState().Revision();
    for (const std::string& customer : DatabaseManager::BuiltInCustomers()) {
        if (!MainDatabase::ExistCustomer(customer)) continue;
        const std::size_t signature = Signature(customer);
        if (std::exchange(shared.signatures[customer], signature) != signature)
            engine::SetSavedLook(customer, SavedLookOf(customer));
    }
}

}  // namespace game
