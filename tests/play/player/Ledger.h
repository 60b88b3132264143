#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/AnalyticsService.h"
#include "engine/scene/Component.h"
#include "play/player/Journal.h"

namespace player {

// Audits one run, frame by frame. Every credit must be idle income that is owed, or the claim of a reward that was
// offered and not yet paid. Gems and mission counts may only rise by what was achieved.
class Ledger : public engine::Component {
public:
    explicit Ledger(Journal& journal) : _journal(&journal) {}

    void Record(std::string_view event, const engine::AnalyticsParameters& parameters = {});

private:
    struct Credit {
        double amount;
        double secondsOfIncome;
        double uncertainSeconds;  // the running total that it is read from has only so many digits
    };
    struct Claim {
        std::string offer;
        double amount;  // 0 when the event does not state it
        bool afterVideo = false;
    };
    // What the save says was achieved.
    struct Totals {
        int levels = 0;
        int tasks = 0;
        int reveals = 0;
        int breaks = 0;
        int gems = 0;
    };

    void Paused() override;
    void Resumed() override;
    void AfterFrame() override;
    int StepOrder() const override { return 10'000; }

    void Open();
    void RecordCredit();
    void RecordMissionClaim(const std::string& id);
    void RecordUnreported(const Totals& now);
    void AuditMoney();
    void AuditMissions(const Totals& now);
    bool TakeCredit(double amount);
    void TakeUnstatedCredit(const std::string& offer, bool preferUnlikeIdle);
    double IdleSeconds(const Credit& credit) const;
    bool IsIdleIncome(const Credit& credit) const;
    void UseUp(const std::string& offer);
    static Totals Count();

    Journal* _journal;
    bool _isOpen = false;
    std::map<std::string, int, std::less<>> _offers;  // how many of each may still be paid
    std::string _video;                               // the offer that was last asked to be doubled
    double _secondsOwed = 0;
    double _pausedAt = 0;
    double _earned = 0;
    Totals _totals;

    // Of this frame.
    std::vector<Credit> _credits;
    std::vector<Claim> _claims;
    std::map<std::string, int, std::less<>> _counted;  // events, and the steps of each mission
    int _gemsDue = 0;
};

}  // namespace player
