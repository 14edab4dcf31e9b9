// Typing into the unfolded dialog: the time the dialog's own thread spends on one keystroke
// (the preview of a large selection is computed on the worker's thread), measured against
// the same keystroke with a small selection; the time Qt needs to paint a finished
// preview of a large selection, against that of a small one; and the whole way from a
// keystroke to the painted picture through the dialog's preview worker.
#include "Ratios.h"

#include "app/dialog/Form1Design.h"
#include "app/dialog/Unit1.h"
#include "app/dialog/preview/Preview.h"
#include "app/dialog/preview/PreviewWorker.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/qt/QtPicture.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

// A selection of n entities: lines, circles and arcs in turn, on a grid.
std::string HostFile(int n)
{
    std::string s = "lg0\r\nly1\r\nlc2\r\nlt1\r\n";
    for (int i = 0; i < n; ++i) {
        const int gx = i % 400 * 30, gy = i / 400 * 30;
        const std::string x = std::to_string(gx), y = std::to_string(gy);
        switch (i % 3) {
        case 0: s += x + " " + y + " " + std::to_string(gx + 20) + " " + std::to_string(gy + 5) + "\r\n"; break;
        case 1: s += "ci " + x + " " + y + " 10\r\n"; break;
        default: s += "ci " + x + " " + y + " 10 0 120 0.5 30\r\n"; break;
        }
    }
    return s;
}

// A folder with the exchange file and a settings file that opens the details unfolded.
class Folder {
public:
    explicit Folder(int n)
    {
        dir_ = fs::temp_directory_path() / ("vemo-preview-bench-" + std::to_string(n));
        fs::create_directories(dir_);
        std::ofstream(dir_ / "JWC_TEMP.TXT", std::ios::binary) << HostFile(n);
        std::ofstream(dir_ / "vemo.dat", std::ios::binary) << "50\r\n50\r\n3\r\ndetails=1\r\n";
    }
    ~Folder() { fs::remove_all(dir_); }
    std::u16string Program() const { return (dir_ / "vemo").u16string(); }
    std::u16string Exchange() const { return (dir_ / "JWC_TEMP.TXT").u16string(); }

private:
    fs::path dir_;
};

// The dialog without a toolkit: holds what the logic sets, paints nothing.
class HeadlessWindow final : public gui::Window {
public:
    gui::ScreenPoint Position() const override { return position_; }
    void Move(gui::ScreenPoint position) override { position_ = position; }
    std::u16string Text(std::string_view control) const override
    {
        const auto it = texts_.find(std::string(control));
        return it == texts_.end() ? u"" : it->second;
    }
    void SetText(std::string_view control, const std::u16string& text) override { texts_[std::string(control)] = text; }
    void ShowMessage(const std::u16string&) override {}
    void Close() override {}
    bool Checked(std::string_view control) const override { return checked_.contains(std::string(control)); }
    void SetChecked(std::string_view control, bool checked) override
    {
        if (checked)
            checked_[std::string(control)] = true;
        else
            checked_.erase(std::string(control));
    }
    void SelectText(std::string_view) override {}
    void ShowDetails(bool) override {}
    void SetGrowth(gui::Growth) override {}
    gui::Growth CurrentGrowth() const override { return {}; }
    void SetPicture(std::string_view, gui::Picture) override {}
    void Wake() override { ++wakes; }

    std::atomic<int> wakes = 0;

private:
    gui::ScreenPoint position_;
    std::map<std::string, std::u16string> texts_;
    std::map<std::string, bool> checked_;
};

// One keystroke in the count box: the text changes, the logic hears of it. The CPU time
// measured is the dialog thread's own; a worker may go on computing beside it.
void BM_Keystroke(benchmark::State& state)
{
    Folder folder(static_cast<int>(state.range(0)));
    app::TForm1 form(folder.Program());
    HeadlessWindow window;
    form.OnShow(window);
    int i = 0;
    for (auto _ : state) {
        window.SetText(app::kEdit1, ++i % 2 ? u"4" : u"5");
        form.OnChange(window, app::kEdit1);
    }
    form.OnClick(window, app::kButton2);
    form.OnClose(window);
}
// 100 entities: the baseline; 7,000 with a count of 5: about the largest preview still
// computed at once (app::TForm1::kPreviewWorkAtOnce); 100,000: the selection the dialog must type
// smoothly with.
BENCHMARK(BM_Keystroke)->Arg(100)->Arg(7'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

const vemo_bench::Ratio kKeystroke("keystroke-100k-selected", "BM_Keystroke/100000", "BM_Keystroke/100", 3.0);
const vemo_bench::Ratio kKeystrokeAtOnce("keystroke-largest-at-once", "BM_Keystroke/7000", "BM_Keystroke/100", 150.0);

// Painting a finished preview into the picture box's area, as the Qt backend does.
void BM_PaintPreview(benchmark::State& state)
{
    Folder folder(static_cast<int>(state.range(0)));
    JwwGaibu::TJGdata JG;
    if (!JG.OpenTempFile(folder.Exchange())) {
        state.SkipWithError("the exchange file cannot be read");
        return;
    }
    JG.S_Init();
    app::PreviewRequest request;
    request.options = app::DivisionOptions{};
    request.options->count = 5;
    for (const gui::ControlDesign& c : app::Form1Design().controls)
        if (c.name == app::kPreview) {
            request.width = c.bounds.width - 2; // inside its frame
            request.height = c.bounds.height - 2;
        }
    const auto result = app::ComputePreview(JG, request, [] { return false; });
    QImage image(request.width, request.height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        gui::qt::PaintPicture(painter, result->picture, QRectF(0, 0, request.width, request.height));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintPreview)->Arg(100)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Painted once per finished preview, not per keystroke (the worker drops what typing has
// overtaken); about 0.1 s for 100,000 entities.
const vemo_bench::Ratio kPaint("paint-100k-preview", "BM_PaintPreview/100000", "BM_PaintPreview/100", 200.0);

// From a keystroke to the painted picture: the count changes, the worker the dialog uses
// computes the preview of the whole selection, and the result is painted as the Qt backend
// paints it. Wall-clock time, the worker's threads included.
void BM_KeystrokeToPicture(benchmark::State& state)
{
    Folder folder(static_cast<int>(state.range(0)));
    auto JG = std::make_shared<JwwGaibu::TJGdata>();
    if (!JG->OpenTempFile(folder.Exchange())) {
        state.SkipWithError("the exchange file cannot be read");
        return;
    }
    JG->S_Init();
    app::PreviewRequest request;
    request.options = app::DivisionOptions{};
    for (const gui::ControlDesign& c : app::Form1Design().controls)
        if (c.name == app::kPreview) {
            request.width = c.bounds.width - 2;
            request.height = c.bounds.height - 2;
        }
    std::mutex mutex;
    std::condition_variable woken;
    bool ready = false;
    app::PreviewWorker worker(JG, [&] {
        std::lock_guard lock(mutex);
        ready = true;
        woken.notify_all();
    });
    QImage image(request.width, request.height, QImage::Format_ARGB32_Premultiplied);
    const auto computed = [&](int count) {
        request.options->count = count;
        {
            std::lock_guard lock(mutex);
            ready = false;
        }
        worker.Request(request);
        std::optional<app::PreviewResult> result;
        while (!result) {
            std::unique_lock lock(mutex);
            woken.wait(lock, [&] { return ready; });
            ready = false;
            lock.unlock();
            result = worker.TakeResult();
        }
        return result;
    };
    computed(3); // the selection shown: the dialog's first preview, before any typing
    int i = 0;
    for (auto _ : state) {
        const std::optional<app::PreviewResult> result = computed(++i % 2 ? 4 : 5);
        QPainter painter(&image);
        gui::qt::PaintPicture(painter, result->picture, QRectF(0, 0, request.width, request.height));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_KeystrokeToPicture)->Arg(100)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Against painting the finished preview of 100,000 entities (about 37 ms here, steadier
// than the small selection's keystroke, which is mostly a thread's wake): the targets are
// about 100 ms for 100,000 entities and 1 s for 1,000,000.
const vemo_bench::Ratio kToPicture100k("keystroke-to-picture-100k", "BM_KeystrokeToPicture/100000/real_time",
                                       "BM_PaintPreview/100000", 2.7);
const vemo_bench::Ratio kToPicture1M("keystroke-to-picture-1M", "BM_KeystrokeToPicture/1000000/real_time",
                                     "BM_PaintPreview/100000", 27.0);

} // namespace
