/*
 * Answers the game's questions about the device and passes links and log lines on to SDL. The
 * description of the device is gathered once by a free function and handed to the constructor,
 * while the network and the gyroscope are asked anew on each call. A device without a gyroscope
 * reports a turn rate of 0.
 */
#include "platform/sdl/SdlSystem.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <array>
#include <clocale>

#include "platform/BuildInfo.h"

namespace platform {
namespace {

// Asks the user's locale without making it the process's, which would change how libraries read numbers.
engine::NumberCulture UsersCulture() {
    engine::NumberCulture culture;
    locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale) return culture;
    culture.decimalMark = nl_langinfo_l(RADIXCHAR, locale);
    culture.groupSeparator = nl_langinfo_l(THOUSEP, locale);
    // Some locales group no digits. They get the mark that the decimals don't use: "." beside a
    // decimal ",", otherwise ",".
    if (culture.groupSeparator.empty()) culture.groupSeparator = culture.decimalMark == "," ? "." : ",";
    freelocale(locale);
    return culture;
}

}  // namespace

engine::SystemInfo DescribeThisDevice() {
    utsname machine{};
    uname(&machine);
    return {.appVersion = std::string(AppVersion()),
            .deviceModel = fmt::format("{} {}", &machine.sysname[0], &machine.machine[0]),
            .culture = UsersCulture(),
            .isEditor = IsDebugBuild(),
            .isAndroid = std::string_view(SDL_GetPlatform()) == "Android",
            .touchSupported = SDL_GetNumTouchDevices() > 0};
}

SdlSystem::SdlSystem(engine::SystemInfo info) : _info(std::move(info)) {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    // Stops at the first gyroscope that opens; one that fails to open leaves the pointer null and
    // the search goes on.
    for (int i = 0; i < SDL_NumSensors() && !_gyroscope; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) _gyroscope = SDL_SensorOpen(i);
}

SdlSystem::~SdlSystem() {
    if (_gyroscope) SDL_SensorClose(_gyroscope);
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

bool SdlSystem::InternetReachable() const {
    ifaddrs* interfaces = nullptr;
    // A failed query says nothing about the network, so the game is not told that it is offline.
    if (getifaddrs(&interfaces) != 0) return true;
    bool anyUp = false;
    // Both flags are masked but only IFF_RUNNING may be set, which leaves out the loopback
    // interface that runs even offline. A running interface does not prove that a server can be
    // reached.
    for (const ifaddrs* one = interfaces; one; one = one->ifa_next)
        anyUp = anyUp || (one->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return anyUp;
}

float SdlSystem::GyroRateY() const {
    std::array<float, 3> rates{};
    if (_gyroscope) SDL_SensorGetData(_gyroscope, rates.data(), rates.size());
    return rates[1];
}

void SdlSystem::OpenLink(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

void SdlSystem::Log(std::string_view line) {
    // The copy adds the closing null that a view may lack, and "%s" keeps percent signs in the
    // line from being read as formats.
    SDL_Log("%s", std::string(line).c_str());
}

}  // namespace platform
