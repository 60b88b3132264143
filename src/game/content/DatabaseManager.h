#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Http.h"
#include "engine/scene/Component.h"

namespace game {

// Fills the content tables, and reloads the chapters when the configuration or a download asks for it.
class DatabaseManager : public engine::Component {
public:
    static std::vector<std::string> BuiltInCustomers() { return {"C1", "C2", "C3"}; }

    void Load();  // the chapters and the live stream's texts
    void LoadEpic();
    void LoadMission();
    void LoadInterview();
    void LoadTrivia(std::string_view type);

    void RemoteConfigUpdate(bool isOnline);
    bool CheckEconomyVariant(const std::string& economyVariant);  // both answer whether they reloaded something
    bool CheckChangeC1Data(bool isChangeC1Data);

    const std::vector<std::string>& GetCustomers() const { return m_customers; }
    const std::string& EconomyVariant() const { return _economyVariant; }  // safe in a file name
    static const std::string& BaseURL();                                   // ends in "/"; empty for no downloads

    // In chapter order. One whose text is missing is listed all the same: ask MainDatabase::ExistCustomer.
    std::vector<std::string> m_customers = BuiltInCustomers();

private:
    static constexpr const char* BuiltInVariant = "B";

    struct Download {
        std::string customer;
        std::string url;
        std::shared_ptr<const engine::WebRequest> request;
    };

    void RequestEconomyText(const std::string& customer);
    void FrameStep() override;

    std::vector<Download> _downloads;
    std::string _economyVariant = BuiltInVariant;
    bool _isChangeC1Data = false;
};

}  // namespace game
