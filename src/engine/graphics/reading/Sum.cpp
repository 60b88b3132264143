/*
 * Works out a sum written as text, such as "2*(r+1)", by recursive descent. Sum calls Product and
 * Product calls Factor, so that multiplication binds tighter than addition, and a bracket leads
 * back to Sum. They share _rest, the text still unread, and each takes its part off the front.
 * Names are looked up in the Value handed in.
 */
#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/graphics/reading/Value.h"

namespace engine {
namespace {

class SumReader {
public:
    SumReader(std::string_view text, const Value& names) : _text(text), _rest(text), _names(names) {}

    float Whole() {
        const float value = Sum();
        // Leftover text is an error: "2 3" stops after the 2. Trailing blanks are gone by now, as
        // Take strips them even when it finds nothing.
        if (!_rest.empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { throw FormatError(fmt::format("cannot work out \"{}\"", _text)); }

    bool Take(char wanted) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (!_rest.starts_with(wanted)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    // Works from left to right, so 7-2-1 is 4.
    float Sum() {
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    // Equal rank from left to right: 7%4*2 is 6. Dividing by 0 isn't caught here, but
    // Value::Number turns down an infinite result or a NaN.
    float Product() {
        for (float value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) return Bracketed();
        // The sign is optional, so "$r*2" and "r*2" mean the same.
        Take('$');
        if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest[0]))) return Literal();
        size_t length = 0;
        while (length < _rest.size() &&
               (std::isalnum(static_cast<unsigned char>(_rest[length])) || _rest[length] == '_'))
            ++length;
        const std::string_view name = _rest.substr(0, length);
        _rest.remove_prefix(length);
        // A name with a bracket after it is a function; otherwise it is looked up, and its value
        // may be a sum in turn.
        return Take('(') ? Call(name, Bracketed()) : _names.Named(name).Number();
    }

    float Bracketed() {
        const float value = Sum();
        if (!Take(')')) Fail();
        return value;
    }

    float Literal() {
        float value = 0;
        // from_chars skips no blanks itself; the calls of Take in Factor have done so.
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc()) Fail();
        _rest.remove_prefix(static_cast<size_t>(end - _rest.data()));
        return value;
    }

    // Angles are in degrees, so sin(90) is 1. The same argument gives rand the same result, so
    // rand(i) varies from copy to copy but not from one reading to the next.
    float Call(std::string_view function, float argument) const {
        if (function == "sin") return std::sin(glm::radians(argument));
        if (function == "cos") return std::cos(glm::radians(argument));
        if (function == "abs") return std::abs(argument);
        if (function == "sqrt") return std::sqrt(argument);
        if (function == "rand") return static_cast<float>(glm::fract(std::sin(argument * 12.9898 + 1.7) * 43758.5453));
        Fail();
    }

    std::string_view _text;
    std::string_view _rest;
    const Value& _names;
};

}  // namespace

float EvaluateSum(std::string_view text, const Value& names) {
    return SumReader(text, names).Whole();
}

}  // namespace engine
