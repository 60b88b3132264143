#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "game/economy/ChangeIcons.h"
#include "game/economy/ItemSet.h"
#include "game/economy/MaterialSet.h"
#include "game/room/Room.h"

namespace engine {
class MeshRenderer;
class Rect;
class ScrollView;
class Timeline;
}  // namespace engine

namespace game {

class EconomyItem;
class InputHandler;
class Dataset;
class InfoDatabase;
enum class UnlockType;
enum class UpgradeType;

// A catalogue tab: lists the current customer's tasks of one catalogue as cards, sells their levels, and applies a
// finished task to the room. The three tabs differ only in how they find, show and remove things in the scene.
// Each group of operations below has its own source file.
class EconomyDatabase : public engine::Component {
public:
    using Row = std::shared_ptr<Dataset>;
    using EconomyMaterialDictionary = std::map<std::string, MaterialSet>;

    // Formulas and questions. Levels count from 1.
    double GetCostEpicUpgrade(const Dataset& task, int level) const;        // what the next level charges
    double GetTotalCost(const Dataset& task, int begin, int amount) const;  // what a card shows
    double GetIncomeEpicUpgrade(const Dataset& task, int index) const;
    double MoneyPerSecond() const;
    static bool IsUpgrade(std::string_view type, UpgradeType kind);  // `type` is a name or a number
    static bool TaskFinished(const InfoDatabase& info, int level, int deco);
    static bool IsDone(const std::string& customer, const InfoDatabase& info);  // saved as complete, or finished
    std::vector<std::string> DataUnlocked(int key) const;  // the names of the tasks that hold it back
    bool Finished() const;
    bool MilestoneFinished() const;
    bool MilestoneFinished(int milestone) const;
    bool MilestoneFinished(const std::string& customer, int milestone) const;
    bool Locked() const;     // no task has been started
    bool Available() const;  // a started task is unfinished
    bool IsOutOfMoney() const;
    int GetTaskMin() const;
    int GetTaskMax() const;
    void UpdateTaskProperty() const;

    // The table and its cards.
    void UpdateDatabase();  // the table, and its objects in the room scene
    void UpdateDatabaseEconomy();
    void InitData();
    void ClearData();  // also drops whatever was under way
    bool DatabaseInitiated() const { return _database.has_value(); }
    bool DataInitiated() const { return _initData; }
    void SetDataInitiated(bool value) { _initData = value; }
    bool Refill() const { return _needToRefill; }
    void SetRefill(bool value) { _needToRefill = value; }
    void FrameStep() override;  // creates the listed cards when a refill is pending
    void UpdateDatabaseUnlocked();
    void UpdateUnlockedDatabaseByMilestone();
    void UpdateUnlockedDatabase(bool toUnlock);
    void UpdateUnlockDatabase(const std::vector<Row>& tasks);  // a milestone's tasks
    void InsertSafe(const Row& task, bool toUnlock);
    const std::vector<Row>& GetItemUnlock() const { return _databaseToUnlock; }
    void CreateTheItem(const Row& task);
    void UpdateAllItemStatus();
    void UpdateItemStatus(const Row& task, EconomyItem& card);
    void SetItemStatus(const Row& task, EconomyItem& card);
    void SetFree(EconomyItem& card, const InfoDatabase& info);  // also sorts the cards
    static void SetFinish(EconomyItem& card, const InfoDatabase& info);
    static void SetFreeOrFinish(EconomyItem& card, const InfoDatabase& info);
    static bool IsVisibleOnScreen(const EconomyItem& card);
    void UpdateFilter();
    void UpdateScrollPosition();
    void ReturnScrollPosition();
    void DeactiveHoldUpgrade();

    // Buying.
    void ButtonClicked(const Row& task, EconomyItem& card);
    void UpdateUI(const Row& task, EconomyItem& card, bool clicked);
    void UpdateUIBuy(bool isUpgradeSpeedChanging = false);

    // Finishing a task, and its cut scene.
    std::string MaxUpgrade(const Row& task, EconomyItem& card, bool clicked);  // answers the task's type
    int KeyUpgrade() const { return keyUpgrade; }  // the task whose card was last refreshed at its last level
    void CustomerTaskDone(int key);
    void UnlockTrigger(int key, UnlockType type, const engine::Action& callback);
    void ShowUnlockReward(int key, UnlockType type, const engine::Action& rewarded);
    void SetComplete(EconomyItem* card, const Row& task);
    void CustomerTaskComplete(engine::Rect* from, const engine::Action& callback);
    // At the end `playable` is switched off, and with `showFS` a break may follow.
    void DisplayTheCutscene(bool value, int task, bool showFS = true, engine::Object* playable = nullptr);
    void ShowStoryCutscene(const engine::Action& callback);
    void AttractiveInputSupport(bool on);
    bool IsBusy() const { return _currentItem || _inCutscene || m_icons.IsGroupOpen(); }
    bool IsInCutscene() const { return _inCutscene; }

    // Choosing an option.
    void CreateChangeItemIcon(const Row& task);
    void UpdateChangeItemIcon() { m_icons.Collapse(); }
    void ButtonOnscreenClicked(const Row& task);
    virtual std::string GetGift(const Row& task, bool clicked);  // opens the task's choice whatever its level
    void DisplayDecoOptionalPopup(const ItemRef& item);
    void CloseDecoOptionalPopup();
    static void TransferCamera(const ItemSet& item, bool active) { engine::SetActive(item.camView, active); }
    void AcceptDeco();
    void RejectDeco();
    void Cleanup();  // the room is left: an open choice is given up

    // The look of the room.
    virtual void SpawnDeco(ItemSet& item, int index) = 0;  // shows that option
    virtual void SyncTheCustomDatabase();
    MaterialSet* GetMaterialSet(const std::string& customer, const std::string& key);
    void UpdateTextureItem(const std::string& name);
    void UpdateTextureItemChange(engine::MeshRenderer* renderer, const std::string& name, int index);
    static std::string GetMapSplit(std::string_view map) { return std::string(map.substr(0, map.find('.'))); }

    // Set in the scene.
    float delayInitUI = 0.5f;
    engine::Handle<engine::ScrollView> m_scroll;
    engine::Handle<engine::Object> m_cardTemplate;
    engine::Handle<engine::Object> m_content;
    bool m_unlockLeftToRight = true;
    ChangeIcons m_icons;
    std::string epicIncomeID = "E1";
    std::string epicCostID = "E4";
    EconomyMaterialDictionary economyMaterial;  // by "C1_Face"

protected:
    EconomyDatabase(std::string catalogue, Room room) : _catalogue(std::move(catalogue)), _room(room) {}

    // What each tab does in its own way.
    virtual void BindParts(ItemSet& item) = 0;  // finds the parts of an object that exists
    virtual void ApplySaved(ItemSet& item);     // twice gives the same look
    virtual void ApplySavedRemoval(ItemSet& item) = 0;
    virtual void PlayRemoval(const ItemRef& item) = 0;  // ends with EndRemoval
    virtual bool CanApply(const ItemSet& item) const { return item.go; }
    virtual void SelectedDeco(ItemSet& item) { SpawnDeco(item, item.currentIndex); }  // the saved option
    virtual void PutMaterial(ItemSet& item, const engine::MaterialRef& material);

    // For the tabs to build on.
    static void BindModels(ItemSet& item, const std::string& folder, std::string_view outerLayer);
    ItemRef ItemOf(std::string_view map) const;
    void ApplySavedLook();
    static bool ShowModel(ItemSet& item, int index);                  // false when the slot is empty
    static std::string MissingModel(const ItemSet& item, int index);  // the warning for that
    void RunSelectedHook(const ItemSet& item, int index) const;
    static void ShowBaseModel(ItemSet& item);
    void UpdateRemoveItem(ItemSet& item, bool outerLayer);  // peels a layer, once for each task and room scene
    MaterialSet* MaterialsOf(const ItemSet& item);
    void UpdateTextureItem(ItemSet& item, const MaterialSet& set, bool removing);
    static void UpdateTextureItemChange(engine::MeshRenderer* renderer, const MaterialSet& set, std::string_view name,
                                        int index);
    void StartRemovalScene(const ItemRef& item, const engine::Action& play);  // after the story row that is due
    void EndRemoval(const ItemRef& item);
    void After(float seconds, engine::Action step);
    void BeforeEndOf(const engine::Timeline& timeline, engine::Action step);

    std::vector<ItemRef> _roomItem;  // one for each map, in table order

private:
    struct Card {
        Row task;
        engine::Handle<EconomyItem> item;
    };
    struct Income {
        double value = -1;
        double change = -1;
    };

    void FirstFrame() override;
    void Destroyed() override;
    int StepOrder() const override { return -1; }  // before the tutorial director, which points at cards

    void Init();
    ItemRef Bind(const InfoDatabase& info);
    engine::Action WhileLoaded(engine::Action step);  // the step is dropped once the data has been cleared
    void BindCard(const Row& task, EconomyItem& card);
    void ScrollTo(float position, float seconds);

    void RefreshCards() { UpdateUIBuy(false); }
    void BuyLevels(const Dataset& task, EconomyItem& card);
    void UpdateUIBuy(const Row& task, EconomyItem& card);
    Income IncomeAt(const Dataset& task, int level) const;

    static std::string TypeName(const InfoDatabase& info);
    void MarkLastLevel(const Row& task, ItemSet& item, EconomyItem& card);
    void HandleUnlock(const Row& task, EconomyItem& card);
    void HandleTaskComplete(const ItemRef& item);
    void LeaveCutscene(bool showFS);

    void OpenChoice(const ItemRef& item);
    void RestoreChoice(ItemSet& item);

    std::string _catalogue;
    Room _room;
    std::string _customer;  // whose table is loaded
    std::optional<std::vector<Row>> _database;
    std::vector<Row> _databaseUnlocked;  // the tasks that should have cards
    std::vector<Row> _databaseToUnlock;
    std::vector<Card> _itemCreated;
    bool _needToRefill = false;
    bool _initData = false;
    int _clears = 0;
    mutable double _income = 0;
    mutable std::uint64_t _incomeRevision = 0;  // of the state that it was summed from
    engine::Tween _scrollTween;
    engine::Handle<InputHandler> _inputHandler;

    ItemRef _currentItem;   // the task whose effect, removal or choice is under way
    int _currentIndex = 0;  // the option being previewed
    int keyUpgrade = 0;
    bool _inCutscene = false;
    std::vector<std::pair<engine::Handle<engine::Object>, std::string>> _peeled;  // objects and maps
};

}  // namespace game
