#pragma once

#include <string>
#include <vector>

namespace game {

// A package of the gem shop.
struct ExchangeItemSet {
    std::string PackageID;
    std::string Icon;
    std::string Display;
    double Price = 0;  // gems
    double Value = 0;  // seconds of income
    int Label = 0;     // which of the row's badges shows, from 1; 0 for none
};

// The shop's packages. There are none before the first configuration report.
class ExchangeDatabase {
public:
    void RemoteConfigUpdate(bool isOnline);
    const std::vector<ExchangeItemSet>& GetListExchangeItemSet() const { return _packages; }

private:
    std::vector<ExchangeItemSet> _packages;
};

}  // namespace game
