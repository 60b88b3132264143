#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace platform {

// A log with one JSON object to a line. At 5 MB it moves to "<path>.1", over the one before.
class JsonLines {
public:
    explicit JsonLines(std::string path) : _path(std::move(path)) {}
    JsonLines(const JsonLines&) = delete;
    JsonLines& operator=(const JsonLines&) = delete;
    ~JsonLines() { Flush(); }

    void Add(const nlohmann::ordered_json& line);
    void Flush();  // what a full disk refuses is dropped

private:
    std::string _path;
    std::string _unwritten;
};

}  // namespace platform
