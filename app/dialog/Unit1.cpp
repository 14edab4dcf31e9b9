#include "app/dialog/Unit1.h"

#include "app/division/Ticks.h"
#include "app/division/DivisionOptions.h"
#include "app/division/Division.h"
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

// An empty box is not yet wrong: the status line asks for the value instead.
constexpr std::u16string_view kCountHint = u"分割数を入力してください";
constexpr std::u16string_view kPitchHint = u"ピッチを入力してください";
constexpr std::u16string_view kMaxSpacingHint = u"最大間隔を入力してください";
constexpr std::u16string_view kTickHint = u"目盛り線の長さを入力してください";

bool Blank(std::u16string_view text)
{
    return text.find_first_not_of(u" \u3000") == std::u16string_view::npos;
}
constexpr std::u16string_view kDefaultCountText = u"2";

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
    if (control == kButton1)
        Button1Click();
    else if (control == kButton2)
        Button2Click();
    else if (control == kDetailsToggle) {
        options_.unfolded = !options_.unfolded;
        window_->ShowDetails(options_.unfolded);
        window_->SetText(kDetailsToggle, std::u16string(options_.unfolded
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

void TForm1::OnChange(gui::Window& window, std::string_view control)
{
    window_ = &window;
    if (control == kCountMode || control == kPitchMode || control == kMaxSpacingMode) {
        const DivisionMode mode = window_->Checked(kPitchMode)        ? DivisionMode::Pitch
                                  : window_->Checked(kMaxSpacingMode) ? DivisionMode::MaxSpacing
                                                                      : DivisionMode::EqualParts;
        if (mode != options_.mode) {
            // The box holds the count, the pitch or the spacing; each keeps its own last text.
            BoxText() = window_->Text(kEdit1);
            options_.mode = mode;
            ShowMode();
        }
    } else if (control == kFromStart || control == kFromEnd || control == kFromCentre) {
        options_.from = window_->Checked(kFromEnd)      ? PitchFrom::End
                        : window_->Checked(kFromCentre) ? PitchFrom::Centre
                                                        : PitchFrom::Start;
    } else if (control == kTicks) {
        options_.ticks = window_->Checked(kTicks);
    } else if (control == kTickLength) {
        options_.tick = window_->Text(kTickLength);
    } else if (control == kUnique) {
        options_.unique = window_->Checked(kUnique);
    } else if (control == kArcLength) {
        options_.arcLength = window_->Checked(kArcLength);
    } else if (control == kEnds) {
        options_.ends = window_->Checked(kEnds);
    } else if (control == kChains) {
        options_.chains = window_->Checked(kChains);
    }
    UpdatePreview();
}

TForm1::~TForm1()
{
    preview_.reset();
}

void TForm1::OnWake(gui::Window& window)
{
    window_ = &window;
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
    if (control != kPreview || !options_.unfolded)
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
    options_.previewWidth = grown ? box.width : 0;
    options_.previewHeight = grown ? box.height : 0;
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
    options_ = {};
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
                options_ = ReadDialogOptions(std::span(lines).subspan(3));
        }
    }
    // One move to the whole position: the window puts it onto a monitor if it must.
    window_->Move(savedPosition_);
    placedPosition_ = window_->Position();
    countText_ = window_->Text(kEdit1);

    window_->SetChecked(kCountMode, options_.mode == DivisionMode::EqualParts);
    window_->SetChecked(kPitchMode, options_.mode == DivisionMode::Pitch);
    window_->SetChecked(kMaxSpacingMode, options_.mode == DivisionMode::MaxSpacing);
    window_->SetChecked(kFromStart, options_.from == PitchFrom::Start);
    window_->SetChecked(kFromEnd, options_.from == PitchFrom::End);
    window_->SetChecked(kFromCentre, options_.from == PitchFrom::Centre);
    window_->SetChecked(kArcLength, options_.arcLength);
    window_->SetChecked(kEnds, options_.ends);
    window_->SetChecked(kChains, options_.chains);
    window_->SetChecked(kTicks, options_.ticks);
    window_->SetText(kTickLength, options_.tick);
    window_->SetChecked(kUnique, options_.unique);
    if (options_.mode != DivisionMode::EqualParts)
        ShowMode();
    // The preview as large as the user left it; a design grown since keeps its own size.
    growth_ = {};
    if (options_.previewWidth > 0 && options_.previewHeight > 0) {
        const gui::Bounds box = Placed(kPreview, {});
        growth_ = {std::max(options_.previewWidth - box.width, 0),
                   std::max(options_.previewHeight - box.height, 0)};
        window_->SetGrowth(growth_);
        growth_ = window_->CurrentGrowth(); // as much as the screen has room for
    }
    RememberPreviewSize();
    if (options_.unfolded) {
        window_->ShowDetails(true);
        window_->SetText(kDetailsToggle, std::u16string(kDetailsUnfolded));
    }
}

std::u16string& TForm1::BoxText()
{
    return options_.mode == DivisionMode::Pitch        ? options_.pitch
           : options_.mode == DivisionMode::MaxSpacing ? options_.maxSpacing
                                                       : countText_;
}

// The box and its label show the count, the pitch or the spacing.
void TForm1::ShowMode()
{
    window_->SetText(kLabel1, std::u16string(options_.mode == DivisionMode::Pitch ? kPitchCaption
                                             : options_.mode == DivisionMode::MaxSpacing
                                                 ? kMaxSpacingCaption
                                                 : kCountCaption));
    window_->SetText(kEdit1, BoxText());
}

std::optional<DivisionOptions> TForm1::ChosenOptions(std::u16string* whyNot,
                                                     std::string_view* field) const
{
    const std::u16string text = window_->Text(kEdit1);
    DivisionOptions options;
    options.arcLength = options_.arcLength;
    options.ends = options_.ends;
    options.chains = options_.chains;
    options.unique = options_.unique;
    const auto refuse = [&](std::string_view where) -> std::optional<DivisionOptions> {
        if (whyNot)
            *whyNot = where == kEdit1 && options_.mode == DivisionMode::EqualParts ? CountRangeMessage()
                                                                                   : LengthRangeMessage();
        if (field)
            *field = where;
        return std::nullopt;
    };
    if (options_.ticks) {
        const LengthReading tick = ReadLength(window_->Text(kTickLength), LengthOption::Tick);
        if (!tick.length)
            return refuse(kTickLength);
        options.tick = *tick.length;
    }
    // The box says one thing whatever was wrong with its text, as the classic dialog did.
    if (options_.mode != DivisionMode::EqualParts) {
        const bool pitch = options_.mode == DivisionMode::Pitch;
        options.mode = options_.mode;
        const LengthReading length = ReadLength(text, pitch ? LengthOption::Pitch : LengthOption::MaxSpacing);
        if (!length.length)
            return refuse(kEdit1);
        (pitch ? options.pitch : options.maxSpacing) = *length.length;
        if (pitch)
            options.from = options_.from;
    } else {
        const CountReading count = ReadCount(text);
        if (!count.count)
            return refuse(kEdit1);
        options.count = *count.count;
    }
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
    if (!options_.unfolded || !JG) {
        preview_.reset(); // folded: nothing to show, nothing to compute
        return;
    }
    const gui::Bounds area = PreviewArea(growth_);
    if (area.width != view_.Width() || area.height != view_.Height())
        view_.Resize(area.width, area.height);
    PreviewRequest request;
    std::string_view field = kEdit1;
    request.options = ChosenOptions(&request.invalidText, &field);
    if (!request.options && Blank(window_->Text(field)))
        request.invalidText = field == kTickLength                          ? kTickHint
                              : options_.mode == DivisionMode::Pitch        ? kPitchHint
                              : options_.mode == DivisionMode::MaxSpacing ? kMaxSpacingHint
                                                                            : kCountHint;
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
    // Too many points on one entity: said now, and the dialog stays open for another value.
    if (JG) {
        DivisionPlan plan = PlanDivision(*JG, *options);
        if (plan.refusal) {
            Reject(RefusalMessage(*plan.refusal), kEdit1);
            return;
        }
        okPlan_ = std::move(plan);
    }
    OKflag = true;
    window_->Close();
}

void TForm1::Button2Click()
{
    OKflag = false;
    window_->Close();
}

void TForm1::FormClose()
{
    preview_.reset(); // no other thread reads the model from here on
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
                                      BoxTextLine(countText_, kDefaultCountText)};
    for (std::u16string& line : DialogOptionLines(options_))
        lines.push_back(std::move(line));
    // Replaced in one step: a failed save keeps the previous settings, whole. The dialog's
    // settings are no reason to bother the user, so a failure is not reported.
    platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8);
}

} // namespace app
