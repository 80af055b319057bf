// The automation layer's hot paths: what the script interpreter does tens of
// millions of times a second (copying and converting values, comparing them)
// and a late-bound call through a member table.
#include "automation/MemberTable.h"
#include "automation/Variant.h"

#include <benchmark/benchmark.h>

using namespace automation;

namespace {

void BM_CopyInteger(benchmark::State &state) {
    const Variant source = Variant::fromInt16(42);
    for (auto _ : state) {
        Variant copy = source;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyInteger);

void BM_CopyString(benchmark::State &state) {
    const Variant source = Variant::fromString(QStringLiteral("a frame name"));
    for (auto _ : state) {
        Variant copy = source;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyString);

void BM_DoubleToInt16(benchmark::State &state) {
    const Variant source = Variant::fromDouble(1234.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(source.toInt16());
}
BENCHMARK(BM_DoubleToInt16);

void BM_TextToDouble(benchmark::State &state) {
    const Variant source = Variant::fromString(QStringLiteral(" -123.456E2 "));
    for (auto _ : state)
        benchmark::DoNotOptimize(source.toDouble());
}
BENCHMARK(BM_TextToDouble);

void BM_DoubleToText(benchmark::State &state) {
    const Variant source = Variant::fromDouble(1.0 / 3.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(source.toString());
}
BENCHMARK(BM_DoubleToText);

void BM_CompareNumbers(benchmark::State &state) {
    const Variant a = Variant::fromInt32(7);
    const Variant b = Variant::fromDouble(7.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(compare(a, b));
}
BENCHMARK(BM_CompareNumbers);

void BM_CompareTextIgnoringCase(benchmark::State &state) {
    const Variant a = Variant::fromString(QStringLiteral("LivingRoom"));
    const Variant b = Variant::fromString(QStringLiteral("livingroom"));
    for (auto _ : state)
        benchmark::DoNotOptimize(compare(a, b, true));
}
BENCHMARK(BM_CompareTextIgnoringCase);

class Counter final : public Scriptable<Counter> {
public:
    int32_t total = 0;
    static const MemberTable<Counter> &members() {
        static const auto table = [] {
            MemberTable<Counter> t("Counter");
            // A table as large as the game window's, so lookups meet a full table.
            for (int i = 0; i < 100; ++i)
                t.method(QStringLiteral("Filler%1").arg(i), [](Counter &) {});
            t.method("AddValue", [](Counter &c, int32_t amount) { return c.total += amount; });
            return t;
        }();
        return table;
    }
};

void BM_InvokeById(benchmark::State &state) {
    auto counter = makeRef<Counter>();
    const int id = counter->dispatchIdOf(QStringLiteral("AddValue"));
    Variant arg = Variant::fromInt16(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(counter->invokeById(id, InvokeKind::Call, std::span<Variant>(&arg, 1)));
}
BENCHMARK(BM_InvokeById);

void BM_InvokeByName(benchmark::State &state, const char *spelling) {
    auto counter = makeRef<Counter>();
    const QString name = QString::fromLatin1(spelling);
    Variant arg = Variant::fromInt16(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(counter->invoke(name, InvokeKind::Call, std::span<Variant>(&arg, 1)));
}
BENCHMARK_CAPTURE(BM_InvokeByName, declared_spelling, "AddValue");
BENCHMARK_CAPTURE(BM_InvokeByName, other_letter_case, "addVALUE");

} // namespace

BENCHMARK_MAIN();
