// What a glyph painter's state images cost, and what their sharing saves.
//
// 1. A repeated StateImage for a state already built is an array lookup: no allocation
//    and no pixel work. The first build of that state (the up image and the disabled
//    image of the main window's 184 x 24 pictures) is timed in the same run, and the
//    program fails unless the lookup is at least 1000 times cheaper.
// 2. N painters whose images have one size share one system image list: the list count
//    stays 1 and the storage grows with the slots in use (4 images at a time), not with
//    N lists. The program prints list count, image count and storage per N, and fails
//    unless there is one list holding exactly the slots in use.
#include "u_comp_TGoodBtn.h"

#include "gfx/Bitmap.h"
#include "gfx/Color.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "AllocationCounter.h"

namespace {

// The main window's kind of picture: two 92 x 24 images, olive background, white and
// grey in the disabled image.
std::unique_ptr<TBitmap> MainWindowPicture()
{
    QImage image(184, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 184; ++x) {
            QRgb c = qRgb(128, 128, 0);
            if ((x / 3 + y) % 4 == 1)
                c = qRgb(255, 255, 255);
            else if ((x / 3 + y) % 4 == 2)
                c = qRgb(128, 128, 128);
            else if ((x + y) % 7 == 0 && y < 23)
                c = qRgb(0, 0, 128);
            image.setPixel(x, y, c);
        }
    }
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromImage(image);
    return bitmap;
}

std::unique_ptr<TButtonGlyph> MainWindowPainter()
{
    auto painter = std::make_unique<TButtonGlyph>();
    auto picture = MainWindowPicture();
    painter->AssignGlyph(picture.get());
    painter->SetImageCount(2);
    return painter;
}

void BM_FirstBuild(benchmark::State& state)
{
    const auto glyphState = TGlyphState(state.range(0));
    // A second painter keeps the shared list alive, as the other button of the window does.
    auto keeper = MainWindowPainter();
    keeper->StateImage(gsUp, clBtnFace);
    auto painter = MainWindowPainter();
    for (auto _ : state) {
        state.PauseTiming();
        painter->DropImages();
        state.ResumeTiming();
        benchmark::DoNotOptimize(painter->StateImage(glyphState, clBtnFace));
    }
}
BENCHMARK(BM_FirstBuild)->Arg(gsUp)->Arg(gsDisabled)->Unit(benchmark::kNanosecond);

void BM_RepeatedStateImage(benchmark::State& state)
{
    const auto glyphState = TGlyphState(state.range(0));
    auto painter = MainWindowPainter();
    painter->StateImage(glyphState, clBtnFace);
    const long before = Allocations();
    for (auto _ : state) {
        TColor face = clBtnFace;
        benchmark::DoNotOptimize(face);
        benchmark::DoNotOptimize(painter->StateImage(glyphState, face));
    }
    const long made = Allocations() - before;
    state.counters["allocs_per_call"] = double(made) / double(state.iterations());
}
BENCHMARK(BM_RepeatedStateImage)->Arg(gsUp)->Arg(gsDisabled)->Unit(benchmark::kNanosecond);

struct Sharing {
    std::size_t lists = 0;
    int images = 0;
    int slotsInUse = 0;
    int capacity = 0;
    long long storageBytes = 0;
};
std::map<int, Sharing> sharingByCount;

void BM_SharedList(benchmark::State& state)
{
    const int count = int(state.range(0));
    auto picture = MainWindowPicture();
    Sharing seen;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TButtonGlyph>> painters;
        painters.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i) {
            auto painter = std::make_unique<TButtonGlyph>();
            painter->AssignGlyph(picture.get());
            painter->SetImageCount(2);
            painter->StateImage(gsUp, clBtnFace);
            painter->StateImage(gsDisabled, clBtnFace);
            painters.push_back(std::move(painter));
        }
        TGlyphList* list = painters.front()->SharedList();
        HIMAGELIST handle = list->Handle();
        seen = Sharing{SharedGlyphCache->KnownLists().size(), list->Count(), list->UsedCount(), handle->Capacity,
                       handle->StorageBytes()};
    }
    sharingByCount[count] = seen;
    state.counters["lists"] = double(seen.lists);
    state.counters["images"] = seen.images;
    state.counters["storage_KiB"] = double(seen.storageBytes) / 1024.0;
}
BENCHMARK(BM_SharedList)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration in nanoseconds, by name.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

bool CheckLookup(const Recorder& recorder, const char* state, int arg)
{
    const auto build = recorder.nanoseconds.find("BM_FirstBuild/" + std::to_string(arg));
    const auto lookup = recorder.nanoseconds.find("BM_RepeatedStateImage/" + std::to_string(arg));
    if (build == recorder.nanoseconds.end() || lookup == recorder.nanoseconds.end())
        return true;  // filtered out
    const double ratio = build->second / lookup->second;
    const bool ok = ratio >= 1000.0;
    std::printf("%-11s first build %10.0f ns, repeated request %6.2f ns: %8.0f times cheaper (bound 1000) %s\n",
                state, build->second, lookup->second, ratio, ok ? "ok" : "FAILED");
    return ok;
}

bool CheckSharing()
{
    bool ok = true;
    for (const auto& [count, seen] : sharingByCount) {
        const bool good = seen.lists == 1 && seen.images == 2 * count && seen.slotsInUse == 2 * count &&
                          seen.capacity == (seen.images + 3) / 4 * 4;
        std::printf("%5d painters: %zu system image list, %5d images (%5d slots in use, room for %5d), "
                    "%8.1f KiB %s\n",
                    count, seen.lists, seen.images, seen.slotsInUse, seen.capacity, double(seen.storageBytes) / 1024.0,
                    good ? "ok" : "FAILED");
        ok = ok && good;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::printf("\n");
    const bool lookupOk = CheckLookup(recorder, "up:", gsUp) & CheckLookup(recorder, "disabled:", gsDisabled);
    const bool sharingOk = CheckSharing();
    return lookupOk && sharingOk ? 0 : 1;
}
