/*
 * Turns a line of text into a call on the Driver and the result into JSON. RunCommand splits the
 * line at its first space, and Run picks the call and has the rest parsed. The parsers throw their
 * usage text, which RunCommand gives back as the error. Arguments are parsed before the driver is
 * called, so a malformed number or point does not change the game.
 */
#include "drive/Commands.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "engine/scene/Assets.h"

namespace drive {
namespace {

using Answer = nlohmann::ordered_json;

std::vector<double> Numbers(std::string_view text, size_t count, const char* usage) {
    std::vector<double> numbers;
    for (const std::string& word : engine::Split(text, ' ')) {
        // Repeated spaces give empty words, which are skipped, so "3  4" is still two numbers.
        if (word.empty()) continue;
        const auto number = engine::ParseNumber(word);
        if (!number || std::abs(*number) > 1e10) throw std::runtime_error(usage);
        numbers.push_back(*number);
    }
    // Too few and too many numbers get the same usage text as a word that is no number.
    if (numbers.size() != count) throw std::runtime_error(usage);
    return numbers;
}

double Seconds(std::string_view text) {
    constexpr const char* usage = "give the SECONDS, 0 or more";
    const double seconds = Numbers(text, 1, usage)[0];
    if (seconds < 0) throw std::runtime_error(usage);
    return seconds;
}

engine::Vec2 Point(std::string_view text) {
    const auto numbers = Numbers(text, 2, "give the point as X Y");
    return {numbers[0], numbers[1]};
}

// Gives x, y, width and height, each rounded by itself. A box from 10.4 to 30.8 becomes x 10 and
// width 20, so x plus width can differ by one from the rounded edge.
Answer Describe(const engine::Box& box) {
    return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.Size().x), std::lround(box.Size().y)};
}

Answer Describe(const engine::Look& look) {
    // Both arrays are made first, so they are in the answer even when empty.
    Answer answer{{"texts", Answer::array()}, {"controls", Answer::array()}};
    for (const auto& label : look.texts)
        answer["texts"].push_back({{"path", label.path}, {"text", label.text}, {"rect", Describe(label.rect)}});
    for (const auto& control : look.controls)
        answer["controls"].push_back({{"path", control.path},
                                      {"kind", engine::NameOf(control.kind)},
                                      {"rect", Describe(control.rect)},
                                      {"at", {std::lround(control.at.x), std::lround(control.at.y)}},
                                      {"enabled", control.enabled}});
    return answer;
}

// Only look has something to tell; the other commands answer with an empty object. A shot without
// a file name falls through to the list of commands.
Answer Run(Driver& driver, const std::string& command, const std::string& rest) {
    if (command == "look") return Describe(driver.Look());
    if (command == "step")
        driver.Step(Seconds(rest));
    else if (command == "away")
        driver.Away(Seconds(rest));
    else if (command == "down")
        driver.Down(Point(rest));
    else if (command == "move")
        driver.Move(Point(rest));
    else if (command == "up")
        driver.Up(Point(rest));
    else if (command == "tap")
        driver.Tap(Point(rest));
    else if (command == "type")
        driver.Type(rest);
    else if (command == "back")
        driver.Back();
    else if (command == "shot" && !rest.empty())
        driver.Shot(rest);
    else
        throw std::runtime_error("the commands are step, down, move, up, tap, type, back, away, look and shot FILE");
    return Answer::object();
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    // Lines that end in CRLF keep their CR when split at the LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t space = line.find(' ');
    // Only the first space separates, so "type hello world" types "hello world", and further
    // spaces are kept.
    const std::string rest(space == std::string_view::npos ? "" : line.substr(space + 1));
    try {
        return engine::WriteJson(Run(driver, std::string(line.substr(0, space)), rest));
    } catch (const engine::AssetError&) {
        // Handlers are tried in order, so this one has to stand before the wider one for a broken
        // asset to get past it.
        throw;
    } catch (const std::runtime_error& error) {
        return engine::WriteJson({{"error", error.what()}});
    }
}

}  // namespace drive
