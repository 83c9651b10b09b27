/*
 * Evaluates an expression while reading it, by recursive descent. Comparison calls Sum, Sum calls
 * Product and Product calls Factor, so the deeper ones bind tighter; a bracket leads back to
 * Comparison. The methods share rest_, the text not yet read, and each takes what it understands
 * off its front. Values are doubles throughout, and a flag remembers whether the result should
 * become a bool.
 */
#include "bake/core/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace kessfall::bake {
namespace {

class Parser {
 public:
  Parser(std::string_view expression, const Data& params, const Data& source)
      : whole_(expression), rest_(expression), params_(params), source_(source) {}

  Data Parse() {
    const double value = Comparison();
    SkipSpaces();
    // Text left over is a fault, which rules out chains: "1 < 2 < 3" stops before the second "<".
    // A result such as 1 / 0 or sqrt(-1) fails here as well.
    if (!rest_.empty() || !std::isfinite(value)) Fail();
    return endedInComparison_ ? Data::Bool(value != 0) : Data::Number(value);
  }

 private:
  double Comparison() {
    const double value = Sum();
    for (const char symbol : {'<', '>', '='}) {
      if (!Take(symbol)) continue;
      const double other = Sum();
      // Set only after both sides are read, because brackets inside them set it too. The outermost
      // comparison finishes last and decides: "(1 < 2) + 1" is the number 2, not a bool.
      endedInComparison_ = true;
      return symbol == '<' ? value < other : symbol == '>' ? value > other : value == other;
    }
    endedInComparison_ = false;
    return value;
  }

  // Works from left to right, so 7 - 2 - 1 is 4.
  double Sum() {
    double value = Product();
    while (true) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Factor();
    while (true) {
      if (Take('*')) {
        value *= Factor();
      } else if (Take('/')) {
        value /= Factor();
      } else if (Take('%')) {
        // fmod keeps the sign of the left side: -1 % 3 is -1.
        value = std::fmod(value, Factor());
      } else {
        return value;
      }
    }
  }

  double Factor() {
    if (Take('-')) return -Factor();
    if (Take('(')) return Bracketed();
    // The failed attempts to take a symbol have already skipped the spaces, which neither
    // NameLength nor from_chars would do.
    if (const size_t length = NameLength(rest_)) {
      const std::string_view name = rest_.substr(0, length);
      rest_.remove_prefix(length);
      // Only a bracket makes a name a function, so a parameter may be called "sin" too.
      if (Take('(')) return Call(name, Bracketed());
      const Data& value = Parameter(name, params_, source_);
      return value.GetKind() == Data::Kind::kBool ? value.AsBool() : value.AsNumber();
    }
    double number = 0;
    const auto parsed = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (parsed.ec != std::errc()) Fail();
    rest_.remove_prefix(parsed.ptr - rest_.data());
    return number;
  }

  double Bracketed() {
    const double value = Comparison();
    if (!Take(')')) Fail();
    return value;
  }

  double Call(std::string_view function, double argument) const {
    if (function == "sin") return std::sin(glm::radians(argument));
    if (function == "cos") return std::cos(glm::radians(argument));
    if (function == "abs") return std::abs(argument);
    if (function == "floor") return std::floor(argument);
    if (function == "sqrt") return std::sqrt(argument);
    source_.Fail("unknown function \"{}\"", function);
  }

  // With nothing but spaces left, the search gives npos, and the minimum turns that into the whole
  // rest.
  void SkipSpaces() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  bool Take(char symbol) {
    SkipSpaces();
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(1);
    return true;
  }

  [[noreturn]] void Fail() const { source_.Fail("cannot work out \"{}\"", whole_); }

  std::string_view whole_;
  std::string_view rest_;
  const Data& params_;
  const Data& source_;
  bool endedInComparison_ = false;
};

}  // namespace

Data Evaluate(std::string_view expression, const Data& params, const Data& source) {
  return Parser(expression, params, source).Parse();
}

size_t NameLength(std::string_view text) {
  // The cast matters, since isalpha is undefined for negative values. A name is letters and digits
  // after a first letter: "door2_a" gives 5.
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return 0;
  return std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c); }) - text.begin();
}

// The result refers into `params` and lives no longer than that entry.
const Data& Parameter(std::string_view name, const Data& params, const Data& source) {
  const Data* value = params.Find(name);
  if (!value) source.Fail("unknown parameter \"{}\"", name);
  return *value;
}

}  // namespace kessfall::bake
