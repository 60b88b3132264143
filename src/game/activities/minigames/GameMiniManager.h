#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Object.h"

namespace game {

class MinigameBase;

// Schedules the invitations to the minigames, and runs the one that the player accepts.
// A game goes from picked, to pending (its mail has come), to running, and then every game waits a while.
class GameMiniManager : public engine::Component {
public:
    struct Minigame {
        Minigame(std::string name, float countdown, int count)
            : Name(std::move(name)), Countdown(countdown), Count(count), Remaining(countdown) {}

        std::string Name;  // of its scene, and the prefix of its mail popups
        float Countdown;
        int Count;  // questions or photos
        float Remaining;
    };

    static constexpr std::string_view ConfigKey = "config_minigames";

    static bool ShowTutorial();  // a minigame's tutorial runs: the mail stays, and answers do not count
    static void SetShowTutorial(bool show);
    static bool ShowDating2();  // the second date has been forced in this run
    static void SetShowDating2(bool show);

    // Invitations
    void RemoteConfigUpdate(bool isOnline);
    bool IsAvailable();  // polled every frame; picks the next game when one is due
    bool HasMinigame() const { return _hasMinigame; }
    void SetHasMinigame(bool pending);                          // false ends the invitation
    int InvitationNumber() const { return _invitationNumber; }  // changes whenever one ends
    bool NeedNPC() const { return _hasMinigame && _currentGame && _pickedFirst; }
    // Both pick at once and tell whether the mail should come: not while a game runs or a mail is open, and not a
    // second time for the same game. The mail itself waits for the main screen at rest.
    bool ForceShow(int gameIdx);
    bool ForceShow();  // any game

    // Each is empty while no game is picked.
    std::string GetMinigameName() const;  // in lower case
    std::string GetNewMailName() const { return MailName("/New"); }
    std::string GetOpenMailName() const { return MailName("/Open"); }
    std::string GetBallonMailName() const { return MailName("/Ballon"); }
    void InvokeCountdownDisableMail();               // the mail has come, and will expire
    void CancelInvokeCountdownDisableMail();         // the player has opened it
    bool IsMailOpen() const { return _isMailOpen; }  // from its opening until the invitation ends

    // Running the picked game
    void Init();  // finds the loading overlay
    void Show(double incomePerSecond, double incomePerSecondExtra, const std::string& customer, int milestone,
              int reactionNumber, std::function<void(bool)> finish);
    void Hide();
    bool IsUnderWay() const { return _isShowing || _isUnloading; }  // from Show until its scene is gone
    std::string GetInfo() const;
    void FadeLoading(float duration);

private:
    void FrameStep() override;

    std::string MailName(std::string_view suffix) const;
    void Pick(const Minigame& game);
    void PickDueGame();
    void ReadGames(const engine::Json& list);
    bool Force(const Minigame& game);
    void RestartCountdown();
    Minigame AwaitedGame(int gameIdx) const;
    engine::Routine ExpireMail();
    void CountdownDisableMail();
    void WithdrawMail();

    engine::Routine LoadGame(Minigame game);
    void StartGame(const Minigame& game);
    engine::Routine UnloadGame(std::string sceneName);

    bool _enable = true;
    float _countdown = 20;  // the least wait after an invitation
    float _disappearCountdown = 30;
    std::vector<Minigame> _minigames;
    std::optional<Minigame> _currentGame;  // a copy, since a report may replace the list
    bool _pickedFirst = false;
    size_t _indexMinigames = 0;
    float _leastWaitRemaining = 0;
    int _invitationNumber = 0;
    bool _hasMinigame = false;
    bool _isMailOpen = false;
    engine::RoutineHandle _expiry;

    bool _isShowing = false;
    bool _isUnloading = false;
    std::string _sceneName;
    engine::Handle<MinigameBase> _minigame;
    double _incomePerSecond = 0;
    double _incomePerSecondExtra = 0;
    std::string _customer;
    int _milestone = 0;
    int _reactionNumber = 0;
    std::function<void(bool)> _finish;
};

}  // namespace game
