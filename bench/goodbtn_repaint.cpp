// What a repaint of a glyph push button costs, against a stock Qt push button.
//
// 1. A repaint of a button whose state images exist builds nothing: the images in its
//    painter's glyph list, the slots in use and the state slots are the same after the
//    repaints as before, and the glyph bitmap, which every build leaves dormant, keeps
//    the device context it was given before the repaints.
// 2. In one run, a repaint of a 92 x 25 button in the main window's look (184 x 24
//    two-image glyph, caption "Ouvrir  Base", Margin 0, Spacing -75) costs no more than a
//    repaint of a QPushButton of the same size and caption under the default style:
//    the program prints both, the ratio and the cost of one first build, and fails when
//    the ratio is above 1.0 or when a repaint built anything.
//
// Both widgets are shown on Qt's offscreen platform and painted with QWidget::repaint().
#include "u_comp_TGoodBtn.h"

#include "ui/Application.h"
#include "ui/Form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "AllocationCounter.h"

namespace {

double AllocationsPer(long since, benchmark::State& state)
{
    return double(Allocations() - since) / double(state.iterations());
}

constexpr TColor WindowFace = 12970227;
const char* const Caption = "Ouvrir  Base";

// Two 92 x 24 images on olive, with white and grey in the disabled one.
std::unique_ptr<TBitmap> MainWindowPicture()
{
    QImage image(184, 24, QImage::Format_RGB32);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 184; ++x)
            image.setPixel(x, y, (x / 3 + y) % 4 == 1 ? qRgb(255, 255, 255)
                                 : (x / 3 + y) % 4 == 2 ? qRgb(128, 128, 128)
                                 : (x + y) % 7 == 0     ? qRgb(0, 0, 128)
                                                        : qRgb(128, 128, 0));
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromImage(image);
    return bitmap;
}

// The two buttons, each shown on a window of its own, made once for the whole run.
struct Scene {
    Scene()
    {
        form = new TForm(&application);
        form->SetBounds(0, 0, 200, 60);
        button = new TGoodBtn(form);
        button->SetBounds(10, 10, 92, 25);
        button->SetParent(form);
        button->SetCaption(Caption);
        button->SetColor(WindowFace);
        button->SetColorFrameFocus(clWhite);
        button->SetGlyph(MainWindowPicture().get());
        button->SetMargin(0);
        button->SetNumGlyphs(2);
        button->SetSpacing(-75);
        form->Show();
        stockWindow.resize(200, 60);
        stock = new QPushButton(QString::fromLatin1(Caption), &stockWindow);
        stock->setGeometry(10, 10, 92, 25);
        stockWindow.show();
        QTest::qWaitForWindowExposed(form->Widget());
        QTest::qWaitForWindowExposed(&stockWindow);
        QApplication::processEvents();
    }
    ~Scene() { delete form; }

    TApplication application;
    TForm* form = nullptr;
    TGoodBtn* button = nullptr;
    QWidget stockWindow;
    QPushButton* stock = nullptr;
};

// Made in main, after the QApplication, and gone before it.
Scene* scene = nullptr;
Scene& TheScene() { return *scene; }

// What a build would change.
struct Built {
    int images = 0;
    int inUse = 0;
    std::array<int, 3> stateSlots{};
    bool glyphAwake = false;
    friend bool operator==(const Built&, const Built&) = default;
};

Built Observe(TGoodBtn& button)
{
    TButtonGlyph& painter = button.GlyphPainter();
    const TGlyphList* list = painter.SharedList();
    return Built{list ? list->Count() : -1, list ? list->UsedCount() : -1, painter.StateSlots(),
                 painter.GlyphBitmap()->HandleAllocated()};
}

bool repaintsBuiltNothing = true;
bool repaintsObserved = false;

void BM_GoodBtnRepaint(benchmark::State& state)
{
    TGoodBtn& button = *TheScene().button;
    button.Widget()->repaint();
    // A device context on the glyph bitmap: a build would leave the bitmap dormant.
    button.Glyph()->Canvas().Handle();
    const Built before = Observe(button);
    const long since = Allocations();
    for (auto _ : state)
        button.Widget()->repaint();
    state.counters["allocs"] = AllocationsPer(since, state);
    const Built after = Observe(button);
    repaintsObserved = true;
    repaintsBuiltNothing = repaintsBuiltNothing && before.glyphAwake && before == after && before.stateSlots[gsUp] != -1;
    state.counters["images"] = after.images;
}
BENCHMARK(BM_GoodBtnRepaint)->Unit(benchmark::kMicrosecond);

void BM_PushButtonRepaint(benchmark::State& state)
{
    QPushButton& stock = *TheScene().stock;
    stock.repaint();
    const long since = Allocations();
    for (auto _ : state)
        stock.repaint();
    state.counters["allocs"] = AllocationsPer(since, state);
}
BENCHMARK(BM_PushButtonRepaint)->Unit(benchmark::kMicrosecond);

// A repaint that has to build the up image first.
void BM_GoodBtnFirstBuild(benchmark::State& state)
{
    TGoodBtn& button = *TheScene().button;
    for (auto _ : state) {
        state.PauseTiming();
        button.GlyphPainter().DropImages();
        state.ResumeTiming();
        button.Widget()->repaint();
    }
}
BENCHMARK(BM_GoodBtnFirstBuild)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration in microseconds, by name.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                microseconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> microseconds;
};

bool Verdict(const Recorder& recorder)
{
    const auto time = [&](const char* name) {
        const auto found = recorder.microseconds.find(name);
        return found == recorder.microseconds.end() ? -1.0 : found->second;
    };
    const double glyph = time("BM_GoodBtnRepaint"), stock = time("BM_PushButtonRepaint"),
                 build = time("BM_GoodBtnFirstBuild");
    bool ok = true;
    if (repaintsObserved) {
        std::printf("repaints of a button with its images built: %s\n",
                    repaintsBuiltNothing ? "nothing rebuilt, ok" : "an image was built, FAILED");
        ok = repaintsBuiltNothing;
    }
    if (glyph > 0 && stock > 0) {
        const double ratio = glyph / stock;
        std::printf("repaint: glyph button %.2f us, QPushButton %.2f us, ratio %.2f (bound 1.0) %s\n", glyph, stock,
                    ratio, ratio <= 1.0 ? "ok" : "FAILED");
        ok = ok && ratio <= 1.0;
    }
    if (build > 0)
        std::printf("repaint with a first build of the up image: %.2f us\n", build);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    auto made = std::make_unique<Scene>();
    scene = made.get();
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    std::printf("\n");
    const bool ok = Verdict(recorder);
    made.reset();
    return ok ? 0 : 1;
}
