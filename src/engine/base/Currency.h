#pragma once

#include <string>

// Money and gem figures as they stand on screen, with the marks of the device's language.
namespace engine::Currency {

std::string KiloFormat(double num);       // 999, 48,210, 1.235M, then B, T and aa to am
std::string MPSFormat(double num);        // 12/s
std::string MPSFormatAdding(double num);  // +1,500/s
std::string WholeFormat(double num);      // 1,234,567: a whole number in groups, however large

}  // namespace engine::Currency
