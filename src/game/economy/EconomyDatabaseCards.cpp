/*
 * Decides which tasks of the tab have cards, and creates, refreshes, sorts and scrolls them.
 * UpdateDatabase must load the customer's table first; InitData then gathers the unlocked tasks in
 * _databaseUnlocked and asks for a refill, which FrameStep carries out by creating the cards.
 * _itemCreated pairs each task with its card and is what the refreshes walk through. ClearData
 * drops all of this and raises _clears, which cancels the steps wrapped by WhileLoaded.
 */
#include <algorithm>

#include "engine/scene/Timer.h"
#include "engine/scene/World.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/content/MainDatabase.h"
#include "game/core/GameManager.h"
#include "game/core/GameState.h"
#include "game/economy/EconomyDatabase.h"
#include "game/economy/EconomyItem.h"
#include "game/room/InputHandler.h"
#include "game/room/RoomManager.h"
#include "game/services/GameAnalyticsManager.h"

namespace game {

namespace {

constexpr float ScrollSeconds = 0.5f;
constexpr float SettleSeconds = 0.34f;

// The cards come in child order, which is their order in the list; inactive ones are left out.
std::vector<EconomyItem*> ActiveCards(const engine::Object& content) {
    std::vector<EconomyItem*> cards;
    for (const engine::Object* child : content.Children())
        if (auto* card = child->Get<EconomyItem>(); card && child->ActiveSelf()) cards.push_back(card);
    return cards;
}

// Finished cards lead, followed by free ones, those still being upgraded and the locked ones.
int SortRank(const EconomyItem& card) {
    switch (card.CurrentStatus()) {
        case EconomyItem::Status::Complete: return 0;
        case EconomyItem::Status::Free: return 1;
        case EconomyItem::Status::Locked: return 3;
        default: return 2;
    }
}

// Each needed generator must have reached its level and have a saved deco above 0. A need that
// matches no task of this customer counts as met.
bool GeneratorsReady(const std::string& customer, const Dataset& task) {
    const GameState& state = Hub().GameState();
    return std::ranges::all_of(task.GetDependency().Get(), [&](const auto& needed) {
        const auto generator = MainDatabase::GetIDByCollect(customer, needed.first);
        return !generator || (state.GetTaskLevel(customer, generator->ID()) >= needed.second &&
                              state.GetDeco(customer, generator->ID()) > 0);
    });
}

}  // namespace

void EconomyDatabase::FirstFrame() {
    _inputHandler = engine::FindComponent<InputHandler>();
    Hub().GameState().MoneyAdded.Add(*this, &EconomyDatabase::RefreshCards);
}

void EconomyDatabase::FrameStep() {
    // The flag is lowered before the cards are made, so a refill requested meanwhile is kept for
    // the next frame.
    if (std::exchange(_needToRefill, false)) UpdateDatabaseUnlocked();
}

void EconomyDatabase::UpdateDatabase() {
    UpdateDatabaseEconomy();
    Init();
}

void EconomyDatabase::UpdateDatabaseEconomy() {
    _customer = Hub().GameState().GetCustomer();
    _database = MainDatabase::Get(_customer, _catalogue);
    // The cached income was summed from the table just replaced, so its revision is reset too.
    _incomeRevision = 0;
}

void EconomyDatabase::InitData() {
    if (!_database) return;
    // The saved unlocks are read once per load; the steps below run on every call.
    if (!std::exchange(_initData, true)) {
        for (const Row& task : *_database)
            if (Hub().GameState().TaskUnlocked(task->GetInfoDatabase().ID())) InsertSafe(task, false);
    }
    UpdateUnlockedDatabaseByMilestone();
    UpdateAllItemStatus();
    UpdateScrollPosition();
    _needToRefill = true;
}

void EconomyDatabase::ClearData() {
    // Steps already waiting compare this number with the one they captured, and do nothing once it
    // differs.
    ++_clears;
    _currentItem.reset();
    _inCutscene = false;
    _roomItem.clear();
    _database.reset();
    _initData = false;
    // The list is emptied before the first card is destroyed, so it holds no dying cards in the
    // meantime.
    for (const Card& card : std::exchange(_itemCreated, {})) card.item->Owner().Destroy();
    m_icons.Clear();
    _databaseToUnlock.clear();
    _databaseUnlocked.clear();
}

engine::Action EconomyDatabase::WhileLoaded(engine::Action step) {
    return [tab = engine::Handle<EconomyDatabase>(this), clears = _clears, step = std::move(step)] {
        // The handle covers a tab that is gone; the count covers one that was cleared and perhaps
        // loaded again with other data.
        if (tab && tab->_clears == clears) step();
    };
}

void EconomyDatabase::UpdateUnlockedDatabaseByMilestone() {
    if (!_database) return;
    const GameState& state = Hub().GameState();
    const bool isNew = state.TutorialViewed() == "EMPTY";
    for (const Row& task : *_database) {
        const InfoDatabase& info = task->GetInfoDatabase();
        // At milestone 2, tasks of milestones 0 to 2 pass. Repeated calls are harmless to the list
        // because InsertSafe skips tasks already in it.
        if (info.Milestone() > state.GetMilestone()) continue;
        if (isNew && info.Milestone() == 0) Hub().GameAnalyticsManager().TaskUnlock(info.ID());
        InsertSafe(task, false);
    }
}

void EconomyDatabase::UpdateUnlockedDatabase(bool toUnlock) {
    if (!_database) return;
    for (const Row& task : *_database) {
        const bool started = Hub().GameState().GetTaskLevelReal(task->GetInfoDatabase().ID()) > 0;
        if (!started && GeneratorsReady(_customer, *task)) InsertSafe(task, toUnlock);
    }
}

void EconomyDatabase::InsertSafe(const Row& task, bool toUnlock) {
    // Rows are compared by pointer, not by ID, so the same task from another copy of the table
    // would count as new.
    if (!toUnlock && std::ranges::find(_databaseUnlocked, task) == _databaseUnlocked.end())
        _databaseUnlocked.push_back(task);
}

void EconomyDatabase::UpdateDatabaseUnlocked() {
    if (_databaseUnlocked.empty()) return;
    // The whole list is walked at each refill; CreateTheItem passes over tasks that already have a
    // card.
    for (const Row& task : _databaseUnlocked) CreateTheItem(task);
    UpdateFilter();
    UpdateScrollPosition();
    Hub().RoomManager().UpdateTabController();
}

// The rows are looked up in the tab's own table: a download may have replaced the chapter since the room was loaded.
void EconomyDatabase::UpdateUnlockDatabase(const std::vector<Row>& tasks) {
    if (!_database) return;
    bool added = false;
    for (const Row& unlocked : tasks) {
        const int id = unlocked->GetInfoDatabase().ID();
        const auto own = std::ranges::find(*_database, id, [](const Row& row) { return row->GetInfoDatabase().ID(); });
        if (own == _database->end()) continue;
        CreateTheItem(*own);
        // A task without costs has no levels to buy, so it goes on to CustomerTaskDone at once.
        if (!(*own)->CostSupport()) CustomerTaskDone(id);
        added = true;
    }
    UpdateFilter();
    if (added) UpdateScrollPosition();
    Hub().RoomManager().UpdateTabController();
}

void EconomyDatabase::CreateTheItem(const Row& task) {
    const int id = task->GetInfoDatabase().ID();
    if (std::ranges::find(_itemCreated, task, &Card::task) != _itemCreated.end()) return;
    // A completed task gets no card; SetComplete is told so by the null.
    if (Hub().GameState().GetTaskComplete(_customer, id)) {
        SetComplete(nullptr, task);
        return;
    }
    engine::Object& object = m_cardTemplate->Copy(*m_content);
    if (!m_unlockLeftToRight) object.MoveToFirst();
    EconomyItem& card = *object.Get<EconomyItem>();
    card.ScrollCellIndex(id);
    // The card is listed before its first refresh, so code reached from that refresh finds it and
    // makes no second one.
    _itemCreated.push_back({task, card});
    BindCard(task, card);
    UpdateItemStatus(task, card);
    Hub().GameAnalyticsManager().TaskCreate(id);
}

// The callback holds a reference to the card, so it must not outlive it.
void EconomyDatabase::BindCard(const Row& task, EconomyItem& card) {
    card.Set([this, task, &card] { ButtonClicked(task, card); }, Owner().Get<engine::Rect>());
}

void EconomyDatabase::UpdateAllItemStatus() {
    // By index: a refresh can end a cut scene, which creates cards.
    for (size_t i = 0; i < _itemCreated.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because new cards can make the vector grow and move its elements while this one
        // is being refreshed.
        const Card card = _itemCreated[i];
        UpdateItemStatus(card.task, *card.item);
    }
    UpdateUIBuy(false);
    UpdateTaskProperty();
}

void EconomyDatabase::UpdateItemStatus(const Row& task, EconomyItem& card) {
    UpdateUI(task, card, false);
    SetItemStatus(task, card);
    const int id = task->GetInfoDatabase().ID();
    // A level of 0 means the task has not been started. It is saved as level 1 the first time its
    // card is not locked, so this check has to follow SetItemStatus, which sets the lock.
    if (Hub().GameState().GetTaskLevelReal(id) == 0 && !card.IsLocked()) {
        Hub().GameState().UpdateTask(_customer, id, 1);
        Hub().RoomManager().UpdateTabController();
    }
}

void EconomyDatabase::SetItemStatus(const Row& task, EconomyItem& card) {
    GameState& state = Hub().GameState();
    const InfoDatabase& info = task->GetInfoDatabase();
    // The order of the checks matters: open dependencies lock even a completed task, and a
    // completed task is settled before the one under way is skipped.
    if (const auto pending = DataUnlocked(info.ID()); !pending.empty()) return card.SetLocked(pending);
    if (state.GetTaskComplete(_customer, info.ID())) return SetComplete(&card, task);
    if (_currentItem && _currentItem->id == info.ID()) return;  // it is being completed just now

    // A card that went away although its task was never applied comes back, or the task could not be finished.
    if (card.IsCompleted()) {
        BindCard(task, card);
        card.HideItem();
        card.Owner().SetActive(true);
    }
    // No costs means nothing to upgrade: deco 0 is saved and the card goes straight to free.
    if (!task->CostSupport()) {
        state.UpdateDeco(_customer, info.ID(), 0);
        SetFree(card, info);
    } else if (task->IsMaxUpgrade(state.GetTaskLevel(_customer, info.ID()))) {
        SetFreeOrFinish(card, info);
    } else {
        card.SetUnlocked();
    }
}

void EconomyDatabase::SetFree(EconomyItem& card, const InfoDatabase& info) {
    card.SetFree(info.UnlockType(), info.UnlockCost(), info.Name());
    // A free card ranks before those still being upgraded, so its place in the list may change.
    UpdateFilter();
}

void EconomyDatabase::SetFinish(EconomyItem& card, const InfoDatabase& info) {
    card.SetFinish(info.UnlockType(), info.UnlockCost());
}

void EconomyDatabase::SetFreeOrFinish(EconomyItem& card, const InfoDatabase& info) {
    card.SetFreeOrFinish(info.UnlockType(), info.UnlockCost(), info.Name(), true);
}

void EconomyDatabase::UpdateFilter() {
    auto cards = ActiveCards(*m_content);
    // Equal ranks keep their present order because the sort is stable. In a list that runs the
    // other way the ranks are negated to 0, -1, -2 and -3, so locked cards come first and finished
    // ones last.
    std::ranges::stable_sort(cards, {},
                             [&](const EconomyItem* card) { return SortRank(*card) * (m_unlockLeftToRight ? 1 : -1); });
    // Moving each card to the end in turn leaves them in sorted order, behind the inactive
    // children.
    for (EconomyItem* card : cards) card->Owner().MoveToLast();
}

void EconomyDatabase::UpdateScrollPosition() {
    const auto scrollToWork = [this] {
        const auto cards = ActiveCards(*m_content);
        const auto first = std::ranges::find_if_not(cards, &EconomyItem::IsCompleted);
        // With every card completed there is nothing to scroll to, and a single card would make
        // the division below one by zero.
        if (first == cards.end() || cards.size() < 2) return;
        // If two of five cards are completed and lead the list, the target is 2 / 4, the middle.
        ScrollTo(static_cast<float>(first - cards.begin()) / static_cast<float>(cards.size() - 1), ScrollSeconds);
    };
    // The cards are gathered inside the delayed step, so it counts the changes made before it
    // fires.
    engine::Timer::DelayedCall(0, scrollToWork, this);
}

void EconomyDatabase::ReturnScrollPosition() {
    engine::Timer::DelayedCall(
        0, [this] { ScrollTo(m_scroll->NormalizedPosition(), SettleSeconds); }, this);
}

void EconomyDatabase::ScrollTo(float position, float seconds) {
    // The earlier scroll is stopped first, or two tweens would set the position against each
    // other.
    _scrollTween.Kill();
    _scrollTween =
        engine::Tween::Value(*m_scroll, m_scroll->NormalizedPosition(), position, seconds,
                             [scroll = m_scroll.Get()](float value) { scroll->SetNormalizedPosition(value); });
}

void EconomyDatabase::DeactiveHoldUpgrade() {
    for (const Card& card : _itemCreated) card.item->SetHolding(false);
}

}  // namespace game
