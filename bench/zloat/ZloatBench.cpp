/*
 * Measures the same seven operations on float and on zloat and prints how many times slower or
 * faster zloat is. Hardware and Software offer one static interface, so the Chain and Independent
 * templates run identical loops over either number type. The macro registers each operation under
 * names ending in /float and /zloat. RatioReporter collects the times by name while the benchmarks
 * run, and main prints the ratios afterwards by matching those endings.
 */
#include "zloat/Zloat.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

// zloat against the processor's scalar binary32, as dependent chains (latency) and over
// independent operands (throughput). The empty asm statements keep every value in a register
// and stop the compiler from folding or vectorising the hardware loops; the operation is
// inlined as it is at any call site, so no call is timed.
namespace
{
struct Hardware
{
    using Number = float;
    static Number Make(float value) { return value; }
    // The empty asm claims to read and change x in an SSE register, so the compiler must produce
    // the value and can assume nothing about it afterwards.
    static void Keep(Number& x) { asm volatile("" : "+x"(x)); }
    [[gnu::always_inline]] static Number Add(Number a, Number b) { return a + b; }
    [[gnu::always_inline]] static Number Sub(Number a, Number b) { return a - b; }
    [[gnu::always_inline]] static Number Mul(Number a, Number b) { return a * b; }
    [[gnu::always_inline]] static Number Div(Number a, Number b) { return a / b; }
    [[gnu::always_inline]] static Number Sqrt(Number a) { return std::sqrt(a); }
    static Number Sin(Number a) { return std::sin(a); }
    static Number Atan2(Number y, Number x) { return std::atan2(y, x); }
};

struct Software
{
    using Number = zloat;
    // Takes over the bit pattern unchanged, so both number types start from the same binary32
    // value.
    static Number Make(float value) { return zloat::FromBits(std::bit_cast<uint32_t>(value)); }
    static void Keep(Number& x)
    {
        // The bits pass through a general register, and x is rebuilt from them so that the next
        // operation depends on the asm.
        uint32_t bits = x.Bits();
        asm volatile("" : "+r"(bits));
        x = zloat::FromBits(bits);
    }
    [[gnu::always_inline]] static Number Add(Number a, Number b) { return a + b; }
    [[gnu::always_inline]] static Number Sub(Number a, Number b) { return a - b; }
    [[gnu::always_inline]] static Number Mul(Number a, Number b) { return a * b; }
    [[gnu::always_inline]] static Number Div(Number a, Number b) { return a / b; }
    [[gnu::always_inline]] static Number Sqrt(Number a) { return Binary32Sqrt(a); }
    static Number Sin(Number a) { return ZloatSin(a); }
    static Number Atan2(Number y, Number x) { return ZloatAtan2(y, x); }
};

enum class Op
{
    Add,
    Sub,
    Mul,
    Div,
    Sqrt,
    Sin,
    Atan2
};

// Op is a compile-time constant in both callers, so once this is inlined the switch can fold away
// and leave only the operation. Sqrt and Sin ignore b; Atan2 takes a as y and b as x.
template <typename N>
[[gnu::always_inline]] inline typename N::Number Apply(Op op, typename N::Number a, typename N::Number b)
{
    switch (op)
    {
    case Op::Add:
        return N::Add(a, b);
    case Op::Sub:
        return N::Sub(a, b);
    case Op::Mul:
        return N::Mul(a, b);
    case Op::Div:
        return N::Div(a, b);
    case Op::Sqrt:
        return N::Sqrt(a);
    case Op::Sin:
        return N::Sin(a);
    case Op::Atan2:
        return N::Atan2(a, b);
    }
    return a;
}

constexpr int ChainLength = 256;

struct ChainSetup
{
    float start, operand;
};

// Operands that keep 256 chained steps finite and nonzero. Adding 0.001 takes 100 to about
// 100.256, and multiplying by 1.0001 takes 1.5 to about 1.54. Sqrt starts at 1e30 to pass through
// many magnitudes on its way to 1, and Atan2 settles near 0.92.
ChainSetup SetupFor(Op op)
{
    switch (op)
    {
    case Op::Add:
    case Op::Sub:
        return {100.0f, 0.001f};
    case Op::Mul:
    case Op::Div:
        return {1.5f, 1.0001f};
    case Op::Sqrt:
        return {1e30f, 0.0f};
    case Op::Sin:
        return {1.0f, 0.0f};
    case Op::Atan2:
        return {1.0f, 0.7f};
    }
    return {1.0f, 1.0f};
}

// Each result is the next step's first operand, so a step cannot start before the previous one
// ends and the time per item is the latency.
template <typename N, Op op>
void Chain(benchmark::State& state)
{
    ChainSetup setup = SetupFor(op);
    typename N::Number operand = N::Make(setup.operand);
    for (auto _ : state)
    {
        // Restarting from the same value gives each iteration the same operands.
        typename N::Number x = N::Make(setup.start);
        for (int i = 0; i < ChainLength; ++i)
        {
            x = Apply<N>(op, x, operand);
            N::Keep(x);
        }
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * ChainLength);
}

template <typename N, Op op>
void Independent(benchmark::State& state)
{
    constexpr size_t count = 1024;
    // The constant seed makes the operands repeatable from run to run.
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> significand(1.0f, 2.0f);
    std::uniform_int_distribution<int> binade(-20, 20);
    std::vector<typename N::Number> a, b, out(count);
    for (size_t i = 0; i < count; ++i)
    {
        // Magnitudes run from 2^-20 to just under 2^21. The first operand stays positive, which
        // keeps Sqrt in its domain; the second is negative at odd indices, so Add and Sub meet
        // both sign combinations.
        a.push_back(N::Make(std::ldexp(significand(generator), binade(generator))));
        b.push_back(N::Make(std::ldexp(significand(generator), binade(generator)) * ((i & 1) ? -1.0f : 1.0f)));
    }
    for (auto _ : state)
    {
        for (size_t i = 0; i < count; ++i)
        {
            typename N::Number r = Apply<N>(op, a[i], b[i]);
            N::Keep(r);
            out[i] = r;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

// The name endings must match the ones PrintRatios looks for.
#define VERMORA_ZLOAT_BENCH(op)                                                                                        \
    BENCHMARK(Chain<Hardware, Op::op>)->Name("Chain/" #op "/float");                                                \
    BENCHMARK(Chain<Software, Op::op>)->Name("Chain/" #op "/zloat");                                                \
    BENCHMARK(Independent<Hardware, Op::op>)->Name("Independent/" #op "/float");                                    \
    BENCHMARK(Independent<Software, Op::op>)->Name("Independent/" #op "/zloat")

VERMORA_ZLOAT_BENCH(Add);
VERMORA_ZLOAT_BENCH(Sub);
VERMORA_ZLOAT_BENCH(Mul);
VERMORA_ZLOAT_BENCH(Div);
VERMORA_ZLOAT_BENCH(Sqrt);
VERMORA_ZLOAT_BENCH(Sin);
VERMORA_ZLOAT_BENCH(Atan2);

// Prints the usual table, then each zloat time as a multiple of the float time.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred)
                nanoseconds[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const
    {
        std::printf("\nzloat / float cost per operation\n");
        for (const auto& [name, time] : nanoseconds)
        {
            const std::string suffix = "/zloat";
            // The length test comes first because compare would throw on a start position past the
            // end.
            if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string stem = name.substr(0, name.size() - suffix.size());
            // "Chain/Add/zloat" looks up "Chain/Add/float"; without that partner, as when a filter
            // leaves it out, no line is printed.
            auto hardware = nanoseconds.find(stem + "/float");
            if (hardware != nanoseconds.end() && hardware->second > 0)
                std::printf("  %-22s %6.2fx\n", stem.c_str(), time / hardware->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
