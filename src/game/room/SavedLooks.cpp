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

// For each customer, the signature of her records that was shared and the one just taken. The map keeps its nodes, so
// that a frame in which a card is held allocates nothing.
struct Shared {
    std::uint64_t revision = 0;
    std::map<std::string, std::pair<std::size_t, std::size_t>, std::less<>> signatures;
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

// Changed by whatever may change what she wears; buying a level that does not finish the task leaves it be.
void TakeSignatures(const GameState& state, Shared& shared) {
    if (shared.signatures.empty())
        for (const std::string& customer : DatabaseManager::BuiltInCustomers()) shared.signatures[customer] = {1, 0};
    for (auto& [customer, signature] : shared.signatures) signature.second = 0;
    for (const TaskProperty& task : state.Tasks) {
        const bool waiting = task.Deco > 0 && !task.Complete;  // done once its last level is bought
        std::size_t& signature = shared.signatures[task.Customer].second;
        for (const int part : {task.ID, task.Deco, task.Complete ? 1 : 0, waiting ? task.Level : 0})
            signature = signature * 31 + static_cast<std::size_t>(part + 1);
    }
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
    const GameState& state = Hub().GameState();
    if (shared.revision == state.Revision()) return;
    shared.revision = state.Revision();
    TakeSignatures(state, shared);
    for (auto& [customer, signature] : shared.signatures) {
        if (std::exchange(signature.first, signature.second) == signature.second) continue;
        if (MainDatabase::ExistCustomer(customer)) engine::SetSavedLook(customer, SavedLookOf(customer));
    }
}

}  // namespace game
