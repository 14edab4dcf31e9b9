#include "app/Unit1.h"

#include "app/DivisionOptions.h"
#include "app/ExchangeRun.h"
#include "app/FileMessages.h"
#include "app/FilePaths.h"
#include "app/Form1Design.h"

#include "MyFunc.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <array>
#include <new>
#include <utility>

namespace {

constexpr std::u16string_view kRangeMessage = u"入力範囲は、2～10000 です";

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
    if (control == app::kButton1)
        Button1Click();
    else if (control == app::kButton2)
        Button2Click();
}

void TForm1::OnClose(gui::Window& window)
{
    window_ = &window;
    FormClose();
    window_ = nullptr;
}

void TForm1::FormShow()
{
    AppPath = exchangeFolder_.empty() ? app::ExtractFilePath(executablePath_)
                                      : app::IncludeTrailingDelimiter(exchangeFolder_);
    DatFile = app::ChangeFileExt(executablePath_, u".dat");
    OpenDatFile();
    OKflag = false;
    loadFailed_ = false;
    exitCode_ = 0;

    // A missing exchange file leaves an empty model and the dialog works all the same. Any
    // other failure is said now, and OK then leaves the file as it is: what could not be
    // read must not be overwritten.
    JwwGaibu::TFileError error = JwwGaibu::TFileError::None;
    try {
        JG = std::make_unique<JwwGaibu::TJGdata>();
        if (!JG->OpenTempFile(AppPath + std::u16string(app::kExchangeFileName)))
            error = JG->FileError();
        JG->S_Init();
    } catch (const std::bad_alloc&) {
        error = JwwGaibu::TFileError::OutOfMemory;
    }
    if (error == JwwGaibu::TFileError::None || error == JwwGaibu::TFileError::NotFound)
        return;
    loadFailed_ = true;
    JG.reset(); // a partly read drawing gives its memory back
    window_->ShowMessage(app::LoadFailedMessage(app::kExchangeFileName, error));
}

void TForm1::OpenDatFile()
{
    window_->Move({50, 50});
    window_->SetText(app::kEdit1, u"2");
    if (!MyFunc::IsFile(DatFile))
        return;
    const auto text = platform::LoadTextLines(DatFile);
    if (!text)
        return;
    const auto& lines = text->lines;
    if (lines.size() > 0)
        window_->Move({MyFunc::StrToI(lines[0]), window_->Position().top});
    if (lines.size() > 1)
        window_->Move({window_->Position().left, MyFunc::StrToI(lines[1])});
    if (lines.size() > 2)
        window_->SetText(app::kEdit1, lines[2]);
}

void TForm1::Button1Click()
{
    const int32_t n = MyFunc::StrToI(window_->Text(app::kEdit1));
    if (n < app::kMinCount || n > app::kMaxCount) {
        window_->ShowMessage(std::u16string(kRangeMessage));
        return;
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
    const int32_t count = MyFunc::StrToI(window_->Text(app::kEdit1));
    if (OKflag && loadFailed_)
        exitCode_ = 1; // said when the dialog opened; the file stays as it is
    else if (OKflag && JG)
        WritePoints(count);
    JG.reset();
    try {
        SaveDatFile();
    } catch (const std::bad_alloc&) {
        // The settings file stays as it was; the next start uses what it holds.
    }
}

void TForm1::WritePoints(int32_t count)
{
    JwwGaibu::TFileError error = JwwGaibu::TFileError::None;
    try {
        const auto result = app::SendAndSave(*JG, AppPath + std::u16string(app::kExchangeFileName),
                                             app::EqualParts(count));
        if (!result.refusal && !result.saved)
            error = JG->FileError();
    } catch (const std::bad_alloc&) {
        error = JwwGaibu::TFileError::OutOfMemory;
    }
    if (error == JwwGaibu::TFileError::None)
        return;
    // The host's file is as it was: no point reaches the drawing, and the user is told.
    JG.reset(); // the commands' memory back before the message needs some
    exitCode_ = 1;
    window_->ShowMessage(app::SaveFailedMessage(app::kExchangeFileName, error));
}

void TForm1::SaveDatFile()
{
    const gui::ScreenPoint position = window_->Position();
    const std::array<std::u16string, 3> lines{MyFunc::IToStr(position.left),
                                              MyFunc::IToStr(position.top),
                                              window_->Text(app::kEdit1)};
    // Replaced in one step: a failed save keeps the previous settings, whole. The dialog's
    // settings are no reason to bother the user, so a failure is not reported.
    platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8);
}
