#include "app/dialog/Unit1.h"

#include "app/division/Ticks.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Division.h"
#include "app/division/Split.h"
#include "app/options/OptionTable.h"
#include "app/options/OptionTexts.h"
#include "app/run/ExchangeRun.h"
#include "app/run/FileMessages.h"
#include "app/run/FilePaths.h"
#include "app/dialog/Form1Design.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "MyFunc.h"
#include "platform/Files.h"
#include "platform/TextFile.h"
#include "platform/gui/Layout.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace app {

namespace {

bool Blank(std::u16string_view text)
{
    return text.find_first_not_of(u" \u3000") == std::u16string_view::npos;
}
constexpr std::u16string_view kDefaultCountText = u"2";

// The mode option whose text is the settings file's classic third line: the count's.
constexpr size_t ThirdLineOption()
{
    size_t i = 0;
    while (!(kOptionRows[i].mode && kOptionRows[i].textKey.empty()))
        ++i;
    return i;
}
constexpr size_t kThirdLine = ThirdLineOption();

// What an option's control holds of it, by the option table.
struct Binding {
    size_t option = kOptionCount; // kOptionCount: no option's control
    enum class Holds { Mode, Word, Switch, Text, SetWord } holds = Holds::Switch;
    size_t word = 0; // SetWord: which of the row's words
};

Binding BindingOf(std::string_view control)
{
    for (size_t r = 0; r < kOptionCount; ++r) {
        const OptionRow& row = kOptionRows[r];
        if (control == row.control)
            return {r, row.mode ? Binding::Holds::Mode : Binding::Holds::Switch};
        if (!row.box.empty() && control == row.box)
            return {r, Binding::Holds::Text};
        for (size_t w = 0; w < row.words.size(); ++w)
            if (control == row.words[w].control)
                return {r, row.kind == OptionKind::Words ? Binding::Holds::SetWord : Binding::Holds::Word, w};
    }
    return {};
}

// A control of the design as the grown dialog places it.
gui::Bounds Placed(std::string_view name, gui::Growth growth)
{
    const gui::FormDesign& design = Form1Design();
    const std::vector<gui::Bounds> placed = gui::PlaceControls(design, growth);
    for (size_t i = 0; i < design.controls.size(); ++i)
        if (design.controls[i].name == name)
            return placed[i];
    return {};
}

// The preview area inside its one-pixel frame.
gui::Bounds PreviewArea(gui::Growth growth)
{
    const gui::Bounds box = Placed(kPreview, growth);
    return {0, 0, box.width - 2, box.height - 2};
}

} // namespace

TForm1::TForm1() : TForm1(platform::ExecutablePath()) {}

TForm1::TForm1(std::u16string executablePath, std::u16string exchangeFolder)
    : executablePath_(std::move(executablePath)), exchangeFolder_(std::move(exchangeFolder))
{
}

void TForm1::OnShow(gui::Window& window)
{
    window_ = &window;
    FormShow();
}

void TForm1::OnClick(gui::Window& window, std::string_view control)
{
    window_ = &window;
    if (okRun_ && control != kButton2)
        return; // OK's run goes on: only stopping it is left
    if (control == kButton1)
        Button1Click();
    else if (control == kButton2)
        Button2Click();
    else if (control == kDetailsToggle) {
        settings_.unfolded = !settings_.unfolded;
        window_->ShowDetails(settings_.unfolded);
        window_->SetText(kDetailsToggle, std::u16string(settings_.unfolded
                                                                 ? kDetailsUnfolded
                                                                 : kDetailsFolded));
        UpdatePreview();
    }
}

void TForm1::OnClose(gui::Window& window)
{
    window_ = &window;
    FormClose();
    window_ = nullptr;
}

// The one handler of the options' controls: the table binds each to its option.
void TForm1::OnChange(gui::Window& window, std::string_view control)
{
    window_ = &window;
    const Binding bound = BindingOf(control);
    if (bound.option < kOptionCount) {
        const OptionRow& row = kOptionRows[bound.option];
        OptionEntry& entry = settings_.options[bound.option];
        switch (bound.holds) {
        case Binding::Holds::Mode: {
            // The mode whose button is checked (the default one when none is).
            size_t mode = DialogSettings{}.Mode();
            for (size_t m = kOptionCount; m-- > 0;)
                if (kOptionRows[m].mode && window_->Checked(kOptionRows[m].control))
                    mode = m;
            if (mode != settings_.Mode()) {
                // The box holds the count, the pitch or the spacing; each keeps its own last text.
                BoxText() = window_->Text(kEdit1);
                settings_.ChooseMode(mode);
                ShowMode();
            }
            break;
        }
        case Binding::Holds::Word:
            entry.word = 0;
            for (size_t w = row.words.size(); w-- > 0;)
                if (window_->Checked(row.words[w].control))
                    entry.word = w;
            break;
        case Binding::Holds::Switch:
            entry.on = window_->Checked(control);
            break;
        case Binding::Holds::SetWord: {
            const auto bit = static_cast<uint32_t>(row.words[bound.word].value);
            entry.set = window_->Checked(control) ? entry.set | bit : entry.set & ~bit;
            break;
        }
        case Binding::Holds::Text:
            entry.text = window_->Text(control);
            break;
        }
    }
    ShowWhatCounts();
    UpdatePreview();
}

TForm1::~TForm1()
{
    preview_.reset();
    okRun_.reset(); // a run left going (a window gone without closing) stops before the rest
}

void TForm1::OnWake(gui::Window& window)
{
    window_ = &window;
    if (okRun_) {
        FollowOkRun();
        return;
    }
    if (!preview_)
        return;
    try {
        if (auto result = preview_->TakeResult()) {
            window_->SetPicture(kPreview, std::move(result->picture));
            window_->SetText(kStatus, result->status);
        }
    } catch (...) {
        ShowPreviewFailure(std::current_exception());
    }
}

void TForm1::OnResize(gui::Window& window)
{
    window_ = &window;
    const gui::Growth growth = window_->CurrentGrowth();
    if (growth == growth_)
        return;
    growth_ = growth;
    RememberPreviewSize();
    UpdatePreview();
}

void TForm1::OnPicture(gui::Window& window, std::string_view control, const gui::PictureInput& input)
{
    window_ = &window;
    if (control != kPreview || !settings_.unfolded)
        return;
    switch (input.kind) {
    case gui::PictureInput::Kind::Zoom:
        view_.ZoomAt(input.at, input.steps);
        break;
    case gui::PictureInput::Kind::Pan:
        view_.Pan(input.dx, input.dy);
        break;
    case gui::PictureInput::Kind::Fit:
        view_.Fit();
        break;
    }
    UpdatePreview();
}

// The preview's size for the settings file: none while it is the design's.
void TForm1::RememberPreviewSize()
{
    const gui::Bounds box = Placed(kPreview, growth_);
    const bool grown = growth_.width > 0 || growth_.height > 0;
    settings_.previewWidth = grown ? box.width : 0;
    settings_.previewHeight = grown ? box.height : 0;
}

void TForm1::FormShow()
{
    AppPath = exchangeFolder_.empty() ? ExtractFilePath(executablePath_)
                                      : IncludeTrailingDelimiter(exchangeFolder_);
    DatFile = ChangeFileExt(executablePath_, u".dat");
    OpenDatFile();
    OKflag = false;
    loadFailed_ = false;
    exitCode_ = 0;

    // A missing exchange file leaves an empty model and the dialog works all the same. Any
    // other failure is said now, and OK then leaves the file as it is: what could not be
    // read must not be overwritten.
    JwwGaibu::TFileError error = JwwGaibu::TFileError::None;
    uint32_t errorCode = 0;
    try {
        JG = std::make_unique<JwwGaibu::TJGdata>();
        exchangeAsRead_ = StampBeforeReading(AppPath + std::u16string(kExchangeFileName));
        if (!JG->OpenTempFile(AppPath + std::u16string(kExchangeFileName))) {
            error = JG->FileError();
            errorCode = JG->FileErrorCode();
        }
        JG->S_Init();
        const gui::Bounds area = PreviewArea(growth_);
        view_ = PreviewView(PreviewPicture::Extent(*JG), area.width, area.height);
    } catch (const std::bad_alloc&) {
        error = JwwGaibu::TFileError::OutOfMemory;
    }
    if (error != JwwGaibu::TFileError::None && error != JwwGaibu::TFileError::NotFound) {
        loadFailed_ = true;
        JG.reset(); // a partly read drawing gives its memory back
        window_->ShowMessage(LoadFailedMessage(kExchangeFileName, error, errorCode));
    }
    UpdatePreview();
}

void TForm1::OpenDatFile()
{
    savedPosition_ = {50, 50};
    window_->SetText(kEdit1, std::u16string(kDefaultCountText));
    settings_ = {};
    if (MyFunc::IsFile(DatFile)) {
        platform::FileError error = platform::FileError::None;
        if (const auto text = platform::LoadTextHead(DatFile, kSettingsFileLimit, error)) {
            // A line longer than any value of ours leaves that setting at its default.
            const auto& lines = text->lines;
            if (lines.size() > 0)
                savedPosition_.left = ReadPositionLine(lines[0]).value_or(savedPosition_.left);
            if (lines.size() > 1)
                savedPosition_.top = ReadPositionLine(lines[1]).value_or(savedPosition_.top);
            if (lines.size() > 2)
                if (const auto boxText = ReadBoxTextLine(lines[2]))
                    window_->SetText(kEdit1, *boxText);
            if (lines.size() > 3)
                settings_ = ReadDialogSettings(std::span(lines).subspan(3));
        }
    }
    // One move to the whole position: the window puts it onto a monitor if it must.
    window_->Move(savedPosition_);
    placedPosition_ = window_->Position();
    settings_.options[kThirdLine].text = window_->Text(kEdit1);

    for (size_t r = 0; r < kOptionCount; ++r) {
        const OptionRow& row = kOptionRows[r];
        const OptionEntry& entry = settings_.options[r];
        for (size_t w = 0; w < row.words.size(); ++w)
            window_->SetChecked(row.words[w].control, row.kind == OptionKind::Words
                                                          ? (entry.set & static_cast<uint32_t>(row.words[w].value)) != 0
                                                          : w == entry.word);
        if (row.words.empty())
            window_->SetChecked(row.control, entry.on);
        if (!row.box.empty())
            window_->SetText(row.box, entry.text);
    }
    if (settings_.Mode() != DialogSettings{}.Mode())
        ShowMode();
    ShowWhatCounts();
    // The preview as large as the user left it; a design grown since keeps its own size.
    growth_ = {};
    if (settings_.previewWidth > 0 && settings_.previewHeight > 0) {
        const gui::Bounds box = Placed(kPreview, {});
        growth_ = {std::max(settings_.previewWidth - box.width, 0),
                   std::max(settings_.previewHeight - box.height, 0)};
        window_->SetGrowth(growth_);
        growth_ = window_->CurrentGrowth(); // as much as the screen has room for
    }
    RememberPreviewSize();
    if (settings_.unfolded) {
        window_->ShowDetails(true);
        window_->SetText(kDetailsToggle, std::u16string(kDetailsUnfolded));
    }
}

std::u16string& TForm1::BoxText()
{
    return settings_.options[settings_.Mode()].text;
}

// The box and its label show the count, the pitch or the spacing.
void TForm1::ShowMode()
{
    window_->SetText(kLabel1, std::u16string(kOptionRows[settings_.Mode()].boxCaption));
    window_->SetText(kEdit1, BoxText());
}

// By the table: an option of another mode is greyed out, and so is an option's own box while
// its check box is off; each keeps its value for when it counts again.
void TForm1::ShowWhatCounts()
{
    const size_t mode = settings_.Mode();
    for (size_t r = 0; r < kOptionCount; ++r) {
        const OptionRow& row = kOptionRows[r];
        if (row.mode)
            continue;
        const bool counts = row.onlyWith.empty() || OptionIndex(row.onlyWith) == mode;
        window_->SetEnabled(row.control, counts);
        if (row.box.empty())
            continue;
        const bool boxCounts = counts && settings_.options[r].on;
        window_->SetEnabled(row.box, boxCounts);
        window_->SetEnabled(row.boxLabel, boxCounts);
    }
}

std::optional<DivisionOptions> TForm1::ChosenOptions(std::u16string* whyNot,
                                                     std::string_view* field) const
{
    DivisionOptions options;
    const size_t mode = settings_.Mode();
    const auto refuse = [&](const OptionRow& row, std::string_view where) -> std::optional<DivisionOptions> {
        if (whyNot)
            *whyNot = BoxMessage(row, window_->Text(where));
        if (field)
            *field = where;
        return std::nullopt;
    };
    for (size_t r = 0; r < kOptionCount; ++r) {
        const OptionRow& row = kOptionRows[r];
        const OptionEntry& entry = settings_.options[r];
        if (row.mode || (!row.onlyWith.empty() && OptionIndex(row.onlyWith) != mode))
            continue; // (an option of another mode has no say)
        if (row.kind == OptionKind::Flag)
            options.*row.field.flag = entry.on;
        else if (row.kind == OptionKind::Word)
            row.field.setWord(options, row.words[entry.word].value);
        else if (row.kind == OptionKind::Words && entry.set == 0) {
            if (whyNot)
                *whyNot = NoWordsMessage(row);
            if (field)
                *field = row.words.front().control;
            return std::nullopt;
        } else if (row.kind == OptionKind::Words)
            options.*row.field.set = entry.set;
        else if (entry.on && ReadOptionValue(row, window_->Text(row.box), options))
            return refuse(row, row.box);
    }
    // The box says one thing whatever was wrong with its text, as the classic dialog did.
    if (ReadOptionValue(kOptionRows[mode], window_->Text(kEdit1), options))
        return refuse(kOptionRows[mode], kEdit1);
    return options;
}

// The barrier of every preview path on the dialog's thread: out of memory, a thread that
// cannot start or any other failure shows in the status line and never ends the program.
void TForm1::UpdatePreview()
{
    try {
        ShowPreview();
    } catch (...) {
        ShowPreviewFailure(std::current_exception());
    }
}

void TForm1::ShowPreviewFailure(const std::exception_ptr& failure) noexcept
{
    try {
        if (auto result = FailedPreview(failure)) {
            window_->SetPicture(kPreview, std::move(result->picture));
            window_->SetText(kStatus, result->status);
        }
    } catch (...) {
        // Not even the message fits: the preview keeps what it showed.
    }
}

void TForm1::ShowPreview()
{
    if (okRun_)
        return; // the model is the run's; the status line tells its progress
    if (!settings_.unfolded || !JG) {
        preview_.reset(); // folded: nothing to show, nothing to compute
        return;
    }
    const gui::Bounds area = PreviewArea(growth_);
    if (area.width != view_.Width() || area.height != view_.Height())
        view_.Resize(area.width, area.height);
    PreviewRequest request;
    std::string_view field = kEdit1;
    request.options = ChosenOptions(&request.invalidText, &field);
    if (!request.options && Blank(window_->Text(field))) {
        // An empty box is not yet wrong: the status line asks for the value instead.
        const OptionRow* asked = &kOptionRows[settings_.Mode()];
        for (const OptionRow& row : kOptionRows)
            if (!row.box.empty() && row.box == field)
                asked = &row;
        request.invalidText = std::u16string(asked->boxCaption) + u"を入力してください";
    }
    request.width = area.width;
    request.height = area.height;
    request.statusWidth = Placed(kStatus, growth_).width;
    if (!view_.Fitted())
        request.view = view_;
    if (PreviewWork(*JG, request) <= kPreviewWorkAtOnce) {
        preview_.reset();
        auto result = ComputePreview(*JG, request, [] { return false; });
        window_->SetPicture(kPreview, std::move(result->picture));
        window_->SetText(kStatus, result->status);
        return;
    }
    if (!preview_) {
        gui::Window* window = window_;
        preview_ = std::make_unique<PreviewWorker>(JG, [window] { window->Wake(); });
    }
    window_->SetText(kStatus, std::u16string(kCountingStatus));
    preview_->Request(std::move(request));
}

// The message, then the field's text selected so that typing replaces it.
void TForm1::Reject(const std::u16string& message, std::string_view field)
{
    window_->ShowMessage(message);
    window_->SelectText(field);
}

void TForm1::Button1Click()
{
    std::u16string whyNot;
    std::string_view field = kEdit1;
    const auto options = ChosenOptions(&whyNot, &field);
    if (!options) {
        Reject(whyNot, field);
        return;
    }
    if (JG) {
        if (const auto why = CheckTickLength(*options, DrawingSize(*JG))) {
            Reject(*why, kTickLength);
            return;
        }
    }
    // A split that would lose something the host deletes: said now, nothing written.
    if (JG && options->split) {
        if (const auto why = CheckSplit(*JG, *options)) {
            Reject(*why, kEdit1);
            return;
        }
    }
    // A count that puts many points on a large selection: planned off the dialog's thread
    // too (its refusal comes back from there).
    if (JG && !loadFailed_ && options->mode == DivisionMode::EqualParts
        && (static_cast<int64_t>(JG->EntLineN) + JG->EntCircN + JG->EntArcN) * (options->count + 2) > kOkPointsAtOnce) {
        StartOkRun(*options, std::nullopt);
        return;
    }
    // Too many points on one entity: said now, and the dialog stays open for another value.
    if (JG) {
        DivisionPlan plan = PlanDivision(*JG, *options);
        if (plan.refusal) {
            Reject(RefusalMessage(*plan.refusal), kEdit1);
            return;
        }
        if (plan.points > kOkPointsAtOnce && !loadFailed_) {
            StartOkRun(*options, std::move(plan));
            return;
        }
        okPlan_ = std::move(plan);
    }
    OKflag = true;
    window_->Close();
}

void TForm1::Button2Click()
{
    if (okRun_) {
        okRun_->Stop(); // the window closes once the run has noticed
        return;
    }
    OKflag = false;
    window_->Close();
}

// The window stays, its status line says how far the run got; it closes when the run has
// finished (or been stopped).
void TForm1::StartOkRun(const DivisionOptions& options, std::optional<DivisionPlan> plan)
{
    preview_.reset(); // the run alone touches the model from here on
    BoxText() = window_->Text(kEdit1);
    gui::Window* window = window_;
    okRun_ = std::make_unique<OkRun>(JG, AppPath + std::u16string(kExchangeFileName), options, std::move(plan),
                                     exchangeAsRead_, [window] { window->Wake(); });
    window_->SetText(kStatus, OkRunStatus(okRun_->Now()));
}

void TForm1::FollowOkRun()
{
    const OkRun::Progress now = okRun_->Now();
    if (!now.result) {
        window_->SetText(kStatus, OkRunStatus(now));
        return;
    }
    if (now.result->refusal) {
        // Planned there and refused: nothing was sent, the dialog stays for another value.
        okRun_.reset();
        Reject(RefusalMessage(*now.result->refusal), kEdit1);
        UpdatePreview();
        return;
    }
    window_->Close(); // FormClose reports the run
}

void TForm1::FormClose()
{
    preview_.reset(); // no other thread reads the model from here on
    if (okRun_) {
        // Closed while OK's run went on (or at its end): it stops unless it is saving.
        okRun_->Stop();
        okRun_->Wait();
        const ExchangeRunResult result = *okRun_->Now().result;
        okRun_.reset();
        if (!result.stopped)
            ReportRun(result);
        JG.reset();
        try {
            SaveDatFile();
        } catch (const std::bad_alloc&) {
        }
        return;
    }
    BoxText() = window_->Text(kEdit1);
    const auto options = ChosenOptions(nullptr);
    if (OKflag && loadFailed_)
        exitCode_ = 1; // said when the dialog opened; the file stays as it is
    else if (OKflag && JG && options)
        WritePoints(*options);
    JG.reset();
    try {
        SaveDatFile();
    } catch (const std::bad_alloc&) {
        // The settings file stays as it was; the next start uses what it holds.
    }
}

void TForm1::WritePoints(const DivisionOptions& options)
{
    ExchangeRunResult result;
    try {
        // The plan that OK accepted, unless the options have changed since.
        if (!okPlan_ || !(okPlan_->options == options))
            okPlan_ = PlanDivision(*JG, options);
        result = SendAndSave(*JG, AppPath + std::u16string(kExchangeFileName), *okPlan_, exchangeAsRead_);
        okPlan_.reset();
    } catch (const std::bad_alloc&) {
        result.error = JwwGaibu::TFileError::OutOfMemory;
    }
    ReportRun(result);
}

void TForm1::ReportRun(const ExchangeRunResult& result)
{
    if (result.split && result.split->refusal) {
        JG.reset();
        exitCode_ = 1;
        window_->ShowMessage(*result.split->refusal); // the host's file stays as it was
        return;
    }
    if (result.refusal || result.badTick || result.saved)
        return; // (a refusal and a bad tick were said when OK was pressed)
    // The host's file is as it was: no point reaches the drawing, and the user is told.
    JG.reset(); // the commands' memory back before the message needs some
    exitCode_ = 1;
    window_->ShowMessage(result.rewritten ? RewrittenMessage(kExchangeFileName)
                                          : SaveFailedMessage(kExchangeFileName, result.error, result.errorCode));
}

void TForm1::SaveDatFile()
{
    // Where the user left it; a position the window had to move onto a monitor stays
    // saved as it was, for when that monitor is back.
    gui::ScreenPoint position = window_->Position();
    if (position == placedPosition_)
        position = savedPosition_;
    std::vector<std::u16string> lines{MyFunc::IToStr(position.left), MyFunc::IToStr(position.top),
                                      BoxTextLine(settings_.options[kThirdLine].text, kDefaultCountText)};
    for (std::u16string& line : DialogSettingLines(settings_))
        lines.push_back(std::move(line));
    // Replaced in one step: a failed save keeps the previous settings, whole. The dialog's
    // settings are no reason to bother the user, so a failure is not reported.
    platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8);
}

} // namespace app
