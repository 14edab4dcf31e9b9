// The division dialog's logic: settings file, count check and the exchange run, and the
// details that show what OK will do.
#pragma once

#include "app/dialog/DialogSettings.h"
#include "app/dialog/OkRun.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Division.h"
#include "app/dialog/preview/PreviewView.h"
#include "app/dialog/preview/PreviewWorker.h"

#include "JwwGaibu.h"
#include "platform/FileStamp.h"
#include "platform/gui/Dialog.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace app {

class TForm1 : public gui::DialogEvents {
public:
    // executablePath: where the settings file and the exchange file are looked for
    // (its folder and its name with ".dat"); the running program's own path by default.
    // exchangeFolder, when not empty, holds the exchange file instead of that folder.
    TForm1();
    explicit TForm1(std::u16string executablePath, std::u16string exchangeFolder = {});
    // Stops the preview's thread before any member goes, whatever their order.
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The exchange object: exists from FormShow to the end of FormClose. Shared with the
    // preview's thread while that reads it.
    std::shared_ptr<JwwGaibu::TJGdata> JG;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void FormClose();
    void OpenDatFile();
    void SaveDatFile();

    // gui::DialogEvents: the window reports, the handlers above act.
    void OnShow(gui::Window& window) override;
    void OnClick(gui::Window& window, std::string_view control) override;
    void OnClose(gui::Window& window) override;
    int ExitCode() const override { return exitCode_; } // 1: OK wrote no point
    void OnChange(gui::Window& window, std::string_view control) override;
    void OnWake(gui::Window& window) override;
    void OnResize(gui::Window& window) override;
    void OnPicture(gui::Window& window, std::string_view control,
                   const gui::PictureInput& input) override;

    // Selections whose preview takes more points than this are computed off the dialog's
    // thread; smaller ones at once. At this size one keystroke costs the dialog's thread
    // about 10 ms (bench/PreviewBench.cpp); 2,000,000 made it 30 to 45 ms.
    static constexpr int64_t kPreviewWorkAtOnce = 500'000;
    // OK sends more points than this on a thread of its own, with its progress in the
    // status line and Esc to stop; fewer as the window closes. 2,000,000 points take about
    // a second and a half to send and save.
    static constexpr int64_t kOkPointsAtOnce = 2'000'000;

private:
    // The options as the details and the count box set them; nullopt with the message
    // when the box holds no valid count or pitch.
    // `field`: the control whose text was not valid.
    std::optional<DivisionOptions> ChosenOptions(std::u16string* whyNot,
                                                 std::string_view* field = nullptr) const;
    std::u16string& BoxText(); // the mode's own last text of the box
    void ShowMode();
    void ShowWhatCounts(); // greys out the options that have no effect now
    void UpdatePreview(); // never throws: a failure shows in the status line
    void ShowPreview();
    void ShowPreviewFailure(const std::exception_ptr& failure) noexcept;
    void RememberPreviewSize();
    void Reject(const std::u16string& message, std::string_view field);
    void WritePoints(const DivisionOptions& options); // the run after OK; says why when it fails
    void ReportRun(const ExchangeRunResult& result);  // says why the run wrote nothing
    void StartOkRun(const DivisionOptions& options, std::optional<DivisionPlan> plan);
    void FollowOkRun(); // the status line while OK's run goes on; the window closed at its end

    std::u16string executablePath_;
    std::u16string exchangeFolder_;
    gui::Window* window_ = nullptr; // set from OnShow until the window has closed
    bool loadFailed_ = false;       // the exchange file exists but could not be read
    std::optional<platform::FileStamp> exchangeAsRead_; // what was read: OK writes only over that
    int exitCode_ = 0;
    // The saved position, and where the window took it (another place when that is off
    // every monitor): unless the user moves the dialog, the saved one is kept.
    gui::ScreenPoint savedPosition_;
    gui::ScreenPoint placedPosition_;

    std::u16string AppPath;
    std::u16string DatFile;
    bool OKflag = false;
    std::optional<DivisionPlan> okPlan_; // planned when OK was accepted: carried out at close
    std::unique_ptr<OkRun> okRun_;       // OK's run of a large plan, until the window closes

    DialogSettings settings_; // the details, and each mode's text of the box as last typed
    std::unique_ptr<PreviewWorker> preview_; // while the details are unfolded
    gui::Growth growth_;  // the unfolded dialog beyond its design, as the user made it
    PreviewView view_;    // the part of the drawing the preview shows
};

} // namespace app
