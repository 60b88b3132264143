/*
 * Searches, cuts, re-cases and converts text, and reads numbers and colours out of it. Both number
 * readers go through one template that trims blanks and accepts the text only when all the rest is
 * used up. Upper-casing decodes to code points, maps each one and encodes again, while
 * lower-casing works on the bytes in place. No function keeps state between calls.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) + 1 - first);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover text is a failure: "12px" stops at the p, and "1.5" read as an int stops at the
    // dot. A number too large for the type arrives as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

char32_t UpperLetter(char32_t c) {
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (within(U'a', U'z') || (within(U'à', U'þ') && c != U'÷') || within(U'а', U'я')) return c - 32;
    // Final sigma shares the capital of the ordinary one, as 32 below it there is no letter.
    if (within(U'α', U'ω')) return c == U'ς' ? U'Σ' : c - 32;
    if (within(U'ѐ', U'џ')) return c - 80;
    // Must come before the pairs below, which would turn the dotless i into the dotted capital.
    if (c == U'ı') return U'I';
    // Here capitals are even and their small letters follow them: 0x101 becomes 0x100. In the next
    // two ranges the capitals are odd.
    if (within(U'Ā', U'ķ') || within(U'Ŋ', U'ŷ')) return c - c % 2;
    if (within(U'Ĺ', U'ň') || within(U'Ź', U'ž')) return c - (c + 1) % 2;
    return c;
}

// Takes one character off the front of the text.
char32_t TakeCharacter(std::string_view& text) {
    // front() needs a non-empty text, which DecodeUtf8 checks before each call.
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Bytes from 0x80 to 0xbf only continue a sequence, 0xc0 and 0xc1 could only start an overlong
    // one, and those above 0xf4 lead past U+10FFFF.
    if (lead < 0xc2 || lead > 0xf4) return Replacement;

    const int following = 1 + static_cast<int>(lead >= 0xe0) + static_cast<int>(lead >= 0xf0);
    char32_t c = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence stays in the text and is read as a character of its own:
        // 0xe2 followed by "A" gives U+FFFD, then A.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        c = c << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff) ? Replacement : c;
}

}  // namespace

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // The rest is added even when empty, so the result has at least one piece and "a," gives "a"
    // and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. The search goes on behind each match, so
    // replacing "a" with "aa" ends.
    for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& c : letters) c = UpperLetter(c);
    return EncodeUtf8(letters);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::optional<double> ParseNumber(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* end = text.data() + text.size();
    // Checking the end is enough: eight hex digits fit into the unsigned, and a sign or a stray
    // letter stops the reading early.
    if (std::from_chars(text.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, static_cast<float>(hex & 255) / 255);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t c : text) {
        const int following =
            static_cast<int>(c >= 0x80) + static_cast<int>(c >= 0x800) + static_cast<int>(c >= 0x10000);
        // The low byte of the shifted mask is 0xc0, 0xe0 or 0xf0 for one, two or three following
        // bytes. U+20AC has two and becomes e2 82 ac.
        const unsigned lead = following == 0 ? 0 : 0xff80U >> following;
        result += static_cast<char>(lead | c >> 6 * following);
        for (int i = following - 1; i >= 0; --i) result += static_cast<char>(0x80 | (c >> 6 * i & 0x3f));
    }
    return result;
}

}  // namespace engine
