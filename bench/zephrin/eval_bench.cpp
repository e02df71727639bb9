// The time to evaluate, and to compile, an arithmetic formula of about 4,000
// characters over three variables.

#include "zephrin/compile.h"
#include "zephrin/eval_context.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

namespace quarn::zephrin {
namespace {

// Gives the formula three fixed variables and binds no functions: every function call fails with
// UnboundFunction, so only operators and variables can be evaluated.
class ClockContext : public EvalContext {
 public:
  const Value* get_value(std::string_view identifier) const override {
    const auto found = values_.find(identifier);
    // The transparent std::less<> comparator lets find take the string_view without building a
    // std::string.
    return found == values_.end() ? nullptr : &found->second;
  }
  Result<Value, EngineError> call_function(std::string_view identifier,
                                            const Value&) const override {
    return fail_with(EngineError::UnboundFunction{std::string(identifier)});
  }

 private:
  std::map<std::string, Value, std::less<>> values_ = {
      {"hour", Value::from_int(13)},
      {"minute", Value::from_int(47)},
      {"second", Value::from_float(21.5)},
  };
};

std::string arithmetic_formula() {
  // The term is repeated until the formula reaches at least 4,000 characters; the final 1
  // completes the trailing plus.
  const std::string term = "(hour * 60 + minute) / 7 % 5 - 2.5 * (second - 3) ^ 2 / 100 + ";
  std::string formula;
  while (formula.size() < 4000) formula += term;
  return formula + "1";
}

Node compiled(const std::string& text) {
  auto tree = compile(text);
  // A formula that does not compile would leave nothing to time, so the run stops.
  if (!tree.ok()) std::abort();
  return std::move(tree).value();
}

void BM_EvaluateArithmeticFormula(benchmark::State& state) {
  const std::string formula = arithmetic_formula();
  // Compiled before the loop, so only eval is timed.
  const Node tree = compiled(formula);
  const ClockContext context;
  for (auto _ : state) {
    auto value = tree.eval(context);
    benchmark::DoNotOptimize(value);
  }
  // Reports the formula's length beside the timing.
  state.counters["characters"] = static_cast<double>(formula.size());
}
BENCHMARK(BM_EvaluateArithmeticFormula)->Unit(benchmark::kMicrosecond);

void BM_CompileArithmeticFormula(benchmark::State& state) {
  const std::string formula = arithmetic_formula();
  for (auto _ : state) {
    auto tree = compile(formula);
    benchmark::DoNotOptimize(tree);
  }
}
BENCHMARK(BM_CompileArithmeticFormula)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarn::zephrin
