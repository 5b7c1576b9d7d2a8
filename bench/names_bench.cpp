// The cost of cleaning a realistic mix of names, next to the cost of ICU's
// NFKC normalization alone on the same names (prepared as UTF-16 beforehand).
#include "names/destination_fixes.h"
#include "names/entry_name.h"
#include "names/sanitize.h"

#include <benchmark/benchmark.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string>& realistic_names() {
    static const std::vector<std::string> names = {
        "IMG_20240101_123456.jpg",
        "DSC01234.JPG",
        "Invoice: March?.pdf",
        "My:File?.txt",
        "notes.txt",
        "Track 01 - Intro.mp3",
        "Report \xE2\x80\x93 final (v2).docx",
        "Caf\xC3\xA9 M\xC3\xBCnster.txt",
        "Cafe\xCC\x81 decomposed.txt",
        "\xE4\xBC\x9A\xE8\xAD\xB0\xE8\xB3\x87\xE6\x96\x99 2024\xE5\xB9\xB4.pdf",
        "\xEF\xBC\xB2\xEF\xBD\x85\xEF\xBD\x90\xEF\xBD\x8F\xEF\xBD\x92\xEF\xBD\x94\xEF\xBC\x9A"
        "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x94.txt",
        "\xE2\x80\x9CQuoted\xE2\x80\x9D title.txt",
        "it\xE2\x80\x99s done.txt",
        "smile\xF0\x9F\x98\x80.txt",
        "Wait\xE2\x80\xA6.txt",
        "--final--notes.txt",
        "Hello ,world!.txt",
        "1,000 items.txt",
        "a|b<c>d*e",
        "Screenshot from 2024-05-06 10-11-12.png",
        "backup.tar.gz",
        ".bashrc",
        ".hidden:file",
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD0\xBC\xD0\xB8\xD1\x80.odt",
        "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1.txt",
        "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7.pdf",
        "Stra\xC3\x9F"
        "e #12 (copy).xlsx",
        "Project Plan - Q3 2024 [DRAFT].pptx",
        "caf\xE9 latin1.txt",
        "a\tb.txt",
        "The Quick Brown Fox Jumps Over The Lazy Dog - Chapter 12 - Part 3 of 7.epub",
        "\xEF\xAC\x81le \xC2\xBD cup.txt",
    };
    return names;
}

std::vector<std::u32string> decoded_names() {
    std::vector<std::u32string> out;
    for (const auto& bytes : realistic_names()) out.push_back(velmora::decode_entry_name(bytes));
    return out;
}

void BM_sanitize_filename(benchmark::State& state) {
    const auto names = decoded_names();
    for (auto _ : state) {
        for (const auto& name : names) benchmark::DoNotOptimize(velmora::sanitize_filename(name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_sanitize_filename);

// The same names made ready for a destination: the cleaning rules (or only
// what it refuses) and the destination's fixes, to set beside the rules alone.
void BM_name_for_destination(benchmark::State& state) {
    const auto names = decoded_names();
    const velmora::DestinationChoice choice{static_cast<velmora::Destination>(state.range(0)),
                                            state.range(1) != 0};
    for (auto _ : state) {
        for (const auto& name : names) {
            benchmark::DoNotOptimize(velmora::name_for_destination(name, choice));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_name_for_destination)
    ->ArgNames({"destination", "only_refused"})
    ->Args({static_cast<int>(velmora::Destination::rules_only), 0})
    ->Args({static_cast<int>(velmora::Destination::windows), 0})
    ->Args({static_cast<int>(velmora::Destination::onedrive), 0})
    ->Args({static_cast<int>(velmora::Destination::windows), 1});

void BM_normalize_nfkc(benchmark::State& state) {
    const auto names = decoded_names();
    for (auto _ : state) {
        for (const auto& name : names) benchmark::DoNotOptimize(velmora::normalize_nfkc(name));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_normalize_nfkc);

void BM_icu_nfkc_alone(benchmark::State& state) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
    std::vector<icu::UnicodeString> names;
    for (const auto& bytes : realistic_names())
        names.push_back(icu::UnicodeString::fromUTF8(bytes));
    for (auto _ : state) {
        for (const auto& name : names) {
            UErrorCode error = U_ZERO_ERROR;
            benchmark::DoNotOptimize(nfkc->normalize(name, error));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_icu_nfkc_alone);

void BM_sanitize_long_run(benchmark::State& state) {
    const std::u32string name =
        U"a" + std::u32string(100000, static_cast<char32_t>(state.range(0))) + U"b.txt";
    for (auto _ : state) benchmark::DoNotOptimize(velmora::sanitize_filename(name));
}
BENCHMARK(BM_sanitize_long_run)
    ->Arg('-')
    ->Arg(' ')
    ->Arg('.')
    ->Arg(',')
    ->Arg(0x2026)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
