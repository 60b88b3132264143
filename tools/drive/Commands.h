#pragma once

#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace drive {

// Carries out one command and answers with one line of JSON: {} when there is nothing to say, {"error": ...} when
// the command is bad. A broken asset is not the command's fault, and is thrown on.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace drive
