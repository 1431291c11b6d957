// InfInt's hot operations beside raw GMP doing the same work, at about 20, 60 and 120 digits, with the
// heap allocations per operation counted; a table of the InfInt/GMP ratios is printed at the end, then the
// display notations' cost against the short form.
#include <benchmark/benchmark.h>

#include <gmp.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/bignum/InfInt.h"
#include "bench/support/MedianReporter.h"
#include "tests/support/AllocationCounter.h"

using gravetap::bignum::InfInt;
using gravetap::bignum::Notation;

namespace {

// Register adds one argument per entry and PrintSummary looks the medians up under the same
// values, so a size added here reaches both the runs and the table.
const int digitCounts[] = {20, 60, 120};

// Reproducible digits that differ from one seed to the next, with a non-zero first digit.
std::string Digits(int count, unsigned seed) {
    // The count must be at least 1, because front() below is undefined on an empty string.
    std::string digits;
    // Unsigned arithmetic wraps, so with 32-bit unsigned, seed 1 starts at 2654435762 and seed 2
    // at 1013904227. Two operands of one benchmark therefore get different digits that stay the
    // same from run to run.
    unsigned state = seed * 2654435761u + 1;
    for (int index = 0; index < count; ++index) {
        state = state * 1103515245u + 12345u;
        // The low bits of a power-of-two congruential generator repeat after short periods, so the
        // digit is taken from the bits above the lowest sixteen.
        digits += static_cast<char>('0' + (state >> 16) % 10);
    }
    if (digits.front() == '0') {
        // A leading zero would make the number shorter than the requested size once it is parsed.
        digits.front() = '7';
    }
    return digits;
}

// A raw GMP number that frees itself.
struct Mpz {
    explicit Mpz(const std::string& digits) { mpz_init_set_str(value, digits.c_str(), 10); }
    // An mpz_t holds a pointer to its limbs. A member-wise copy would share them, and both
    // destructors would then clear the same storage.
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
    ~Mpz() { mpz_clear(value); }
    mpz_t value;
};

// Runs `operation` in the timed loop and puts the value back every `resetEvery` operations (0: never)
// so that it neither grows nor shrinks. One untimed cycle first lets the storage reach its steady
// size, as a long-lived scratch number has.
template <typename Step, typename Reset>
void Measure(benchmark::State& state, int resetEvery, Step operation, Reset reset) {
    // With a resetEvery of 0 this loop does not run at all, so any storage growth by the first
    // operation falls into the measured part.
    for (int warmUp = 0; warmUp < resetEvery; ++warmUp) {
        operation();
    }
    if (resetEvery > 0) {
        reset();
    }
    // Created after the warm-up, so that allocations made while the operands were built or first
    // grew stay out of the count.
    const gravetap::tests::AllocationCounter allocations;
    int sinceReset = 0;
    for (auto _ : state) {
        operation();
        // The count is already 1 at the first comparison, so a resetEvery of 0 does not match. The
        // reset runs inside the timed loop: at 64 each operation carries a sixty-fourth of its
        // cost, at 1 the whole of it. Both sides use the same interval, so compare an operation's
        // figures only with that in mind.
        if (++sinceReset == resetEvery) {
            reset();
            sinceReset = 0;
        }
    }
    // kAvgIterations divides the total by the iteration count when the result is reported. The
    // counter's name must stay the one main hands to the MedianReporter.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

constexpr auto noReset = [] {};

// Every operation is measured at each size, first through InfInt, then through GMP alone.
struct Operation {
    // Serves as the benchmark's name, with /InfInt or /GMP appended, and as the key PrintSummary
    // searches by; the description appears only in the table.
    const char* name;
    const char* description;
    std::function<void(benchmark::State&, int digits)> viaInfInt;
    std::function<void(benchmark::State&, int digits)> viaGmp;
};

// Declared ahead because Operations calls it before its definition.
Operation DisplayText(const char* name, const char* description, Notation notation);

// Each body builds its operands before calling Measure, which keeps the parsing of digits out of
// the timing. Both sides use the same seeds and therefore the same numbers. The lambdas may
// capture locals by reference because Measure finishes before those locals go out of scope.
std::vector<Operation> Operations() {
    return {
        {"Add", "add (reset every 64)",
         [](benchmark::State& state, int digits) {
             const InfInt start(Digits(digits, 1)), addend(Digits(digits, 2));
             InfInt value(start);
             // Sixty-four additions keep the value below 65 times the largest operand: from 20
             // digits it reaches 22 at most.
             Measure(state, 64, [&] { value.Add(addend); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(digits, 1)), addend(Digits(digits, 2));
             Mpz value(Digits(digits, 1));
             Measure(state, 64, [&] { mpz_add(value.value, value.value, addend.value); },
                     [&] { mpz_set(value.value, start.value); });
         }},
        {"SubStract", "subtract (reset every 64)",
         [](benchmark::State& state, int digits) {
             const InfInt start(Digits(digits, 1)), subtrahend(Digits(digits, 2));
             InfInt value(start);
             // Both operands have the same number of digits, so start is less than ten times the
             // subtrahend. The value is below zero by the tenth subtraction, and the rest of the
             // cycle enlarges a negative number.
             Measure(state, 64, [&] { value.SubStract(subtrahend); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(digits, 1)), subtrahend(Digits(digits, 2));
             Mpz value(Digits(digits, 1));
             Measure(state, 64, [&] { mpz_sub(value.value, value.value, subtrahend.value); },
                     [&] { mpz_set(value.value, start.value); });
         }},
        {"MultiplyInt", "multiply by int (reset every 8)",
         [](benchmark::State& state, int digits) {
             const InfInt start(Digits(digits, 1));
             InfInt value(start);
             // Eight factors of 7 make 5764801, so a 20-digit value grows to at most 27 digits
             // before the reset.
             Measure(state, 8, [&] { value.Multiply(7); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(digits, 1));
             Mpz value(Digits(digits, 1));
             Measure(state, 8, [&] { mpz_mul_si(value.value, value.value, 7); },
                     [&] { mpz_set(value.value, start.value); });
         }},
        {"MultiplyBig", "multiply by big (reset each)",
         [](benchmark::State& state, int digits) {
             const InfInt start(Digits(digits, 1)), factor(Digits(digits, 2));
             InfInt value(start);
             // One product already has about twice the digits, 60 by 60 giving 119 or 120, so a
             // second multiplication without a reset would be measured at another size.
             Measure(state, 1, [&] { value.Multiply(factor); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(digits, 1)), factor(Digits(digits, 2));
             Mpz value(Digits(digits, 1));
             Measure(state, 1, [&] { mpz_mul(value.value, value.value, factor.value); },
                     [&] { mpz_set(value.value, start.value); });
         }},
        {"MultiplyInPercents", "multiply by 1.5f in percents (reset 8)",
         [](benchmark::State& state, int digits) {
             const InfInt start(Digits(digits, 1));
             InfInt value(start);
             Measure(state, 8, [&] { value.MultiplyInPercents(1.5f); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(digits, 1));
             Mpz value(Digits(digits, 1));
             Measure(
                 state, 8,
                 [&] {
                     // Multiplying before dividing keeps the fraction until the end: 7 becomes
                     // 1050 and then 10, whereas dividing first would give 0.
                     mpz_mul_si(value.value, value.value, 150);
                     // mpz_tdiv_q_ui stores the truncated quotient in its first argument and
                     // returns the remainder; that return value is what is consumed here.
                     benchmark::DoNotOptimize(mpz_tdiv_q_ui(value.value, value.value, 100));
                 },
                 [&] { mpz_set(value.value, start.value); });
         }},
        {"Divide", "divide 2n by n digits (reset each)",
         [](benchmark::State& state, int digits) {
             // A dividend of twice the length leaves a quotient of about n digits. Dividing that
             // again by the same divisor would leave next to nothing, hence the reset after each
             // division.
             const InfInt start(Digits(2 * digits, 1)), divisor(Digits(digits, 2));
             InfInt value(start);
             Measure(state, 1, [&] { value.Divide(divisor); }, [&] { value.Set(start); });
         },
         [](benchmark::State& state, int digits) {
             const Mpz start(Digits(2 * digits, 1)), divisor(Digits(digits, 2));
             Mpz value(Digits(2 * digits, 1));
             Measure(state, 1, [&] { mpz_tdiv_q(value.value, value.value, divisor.value); },
                     [&] { mpz_set(value.value, start.value); });
         }},
        {"Compare", "compare (differ in the last digit)",
         [](benchmark::State& state, int digits) {
             const InfInt low(Digits(digits, 1));
             // Adding one leaves the leading part equal, barring a long carry, so a comparison
             // that starts at the top must go down to the lowest limb before it can decide.
             const InfInt high = low + InfInt::One;
             Measure(state, 0, [&] { benchmark::DoNotOptimize(low < high); }, noReset);
         },
         [](benchmark::State& state, int digits) {
             const Mpz low(Digits(digits, 1));
             Mpz high(Digits(digits, 1));
             mpz_add_ui(high.value, high.value, 1);
             Measure(
                 state, 0, [&] { benchmark::DoNotOptimize(mpz_cmp(low.value, high.value) < 0); }, noReset);
         }},
        {"CopyConstruct", "copy construction",
         [](benchmark::State& state, int digits) {
             const InfInt source(Digits(digits, 1));
             Measure(state, 0,
                     [&] {
                         // The copy dies at the end of each operation, so its destruction is timed
                         // too; the GMP side matches this with mpz_clear.
                         const InfInt copy(source);
                         benchmark::DoNotOptimize(copy);
                     },
                     noReset);
         },
         [](benchmark::State& state, int digits) {
             const Mpz source(Digits(digits, 1));
             Measure(state, 0,
                     [&] {
                         mpz_t copy;
                         mpz_init_set(copy, source.value);
                         // mpz_t is an array of one struct, so the element is passed rather than
                         // the array.
                         benchmark::DoNotOptimize(copy[0]);
                         mpz_clear(copy);
                     },
                     noReset);
         }},
        {"Set", "Set (copy into a scratch number)",
         [](benchmark::State& state, int digits) {
             const InfInt source(Digits(digits, 1));
             // The target already holds a number of the same digit count, so this measures
             // refilling existing storage, where CopyConstruct measures creating it.
             InfInt scratch(Digits(digits, 2));
             Measure(state, 0, [&] { scratch.Set(source); }, noReset);
         },
         [](benchmark::State& state, int digits) {
             const Mpz source(Digits(digits, 1));
             Mpz scratch(Digits(digits, 2));
             Measure(state, 0, [&] { mpz_set(scratch.value, source.value); }, noReset);
         }},
        DisplayText("ShortText", "short display text", Notation::Short),
        DisplayText("ScientificText", "scientific display text", Notation::Scientific),
        DisplayText("EngineeringText", "engineering display text", Notation::Engineering),
    };
}

// A label refilled in one notation (the display setting, as the HUD's labels use it), against GMP
// writing the digits alone.
Operation DisplayText(const char* name, const char* description, Notation notation) {
    return {name, description,
            [notation](benchmark::State& state, int digits) {
                const InfInt value(Digits(digits, 1));
                std::string label;
                // clear() leaves the capacity alone, so a label of up to 32 characters is refilled
                // without the string allocating.
                label.reserve(32);
                // The notation is a static setting shared by all InfInt values, so it is set
                // before the timed loop and put back to Short afterwards; otherwise it would carry
                // over into whatever runs next.
                InfInt::SetDisplayNotation(notation);
                Measure(state, 0,
                        [&] {
                            label.clear();
                            value.AppendShortString(label);
                            benchmark::DoNotOptimize(label.data());
                        },
                        noReset);
                InfInt::SetDisplayNotation(Notation::Short);
            },
            [](benchmark::State& state, int digits) {
                const Mpz value(Digits(digits, 1));
                // mpz_get_str needs room for the digits, a possible minus sign and the terminator:
                // 22 characters for 20 digits. Given a buffer, it does not allocate one for the
                // result.
                std::vector<char> text(static_cast<std::size_t>(digits) + 2);
                Measure(state, 0,
                        [&] {
                            mpz_get_str(text.data(), 10, value.value);
                            benchmark::DoNotOptimize(text.data());
                        },
                        noReset);
            }};
}

void PrintSummary(const gravetap::bench::MedianReporter& medians, const std::vector<Operation>& operations) {
    std::printf("\n%-40s %7s %12s %12s %8s %14s %12s\n", "operation", "digits", "InfInt ns", "GMP ns", "ratio",
                "InfInt allocs", "GMP allocs");
    for (const Operation& operation : operations) {
        for (const int digits : digitCounts) {
            const auto* ours = medians.Find(std::string(operation.name) + "/InfInt", std::to_string(digits));
            const auto* gmp = medians.Find(std::string(operation.name) + "/GMP", std::to_string(digits));
            // A run that leaves out either side, through a benchmark filter for instance, has no
            // ratio, so the row is dropped.
            if (ours == nullptr || gmp == nullptr) {
                continue;
            }
            std::printf("%-40s %7d %12.2f %12.2f %8.2f %14.3f %12.3f\n", operation.description, digits, ours->time,
                        gmp->time, ours->time / gmp->time, ours->counter, gmp->counter);
        }
    }
    std::printf("\n%-40s %7s %12s\n", "notation against the short form", "digits", "ratio");
    // These literals must match the names given to DisplayText in Operations; after a rename the
    // lookup finds nothing and the rows vanish without a message.
    for (const char* name : {"ScientificText", "EngineeringText"}) {
        for (const int digits : digitCounts) {
            const auto* notation = medians.Find(std::string(name) + "/InfInt", std::to_string(digits));
            const auto* shortForm = medians.Find("ShortText/InfInt", std::to_string(digits));
            if (notation != nullptr && shortForm != nullptr) {
                // A ratio of 1.50 means the notation takes half as long again as the short form at
                // that size.
                std::printf("%-40s %7d %12.2f\n", name, digits, notation->time / shortForm->time);
            }
        }
    }
}

// Three medians per size keep one slow run from deciding a ratio.
void Register(const std::string& name, std::function<void(benchmark::State&, int digits)> body) {
    // The body is moved into the registered lambda because the benchmark runs only after Register
    // has returned.
    benchmark::internal::Benchmark* family = benchmark::RegisterBenchmark(
        name.c_str(), [body = std::move(body)](benchmark::State& state) {
            // range(0) is the digit count passed to Arg below.
            body(state, static_cast<int>(state.range(0)));
        });
    for (const int digits : digitCounts) {
        family->Arg(digits);
    }
    family->Repetitions(3)->ReportAggregatesOnly(true)->MinTime(0.2);
}

}  // namespace

int main(int argc, char** argv) {
    // The summary callback refers to this vector, so it must live until RunWithSummary returns.
    // All benchmarks have to be registered before that call.
    const std::vector<Operation> operations = Operations();
    for (const Operation& operation : operations) {
        Register(std::string(operation.name) + "/InfInt", operation.viaInfInt);
        Register(std::string(operation.name) + "/GMP", operation.viaGmp);
    }

    gravetap::bench::MedianReporter reporter("allocs/op", false);
    return gravetap::bench::RunWithSummary(argc, argv, reporter,
                                 [&](const gravetap::bench::MedianReporter& medians) { PrintSummary(medians, operations); });
    return 0;
}
