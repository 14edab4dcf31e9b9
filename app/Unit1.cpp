#include "app/Unit1.h"

#include "app/Division.h"
#include "app/FilePaths.h"
#include "app/Form1Design.h"

#include "MyFunc.h"
#include "platform/Files.h"
#include "platform/TextFile.h"

#include <array>
#include <utility>

namespace {

constexpr std::u16string_view kExchangeFile = u"JWC_TEMP.TXT";
constexpr std::u16string_view kRangeMessage = u"入力範囲は、2～10000 です";
constexpr int32_t kMinCount = 2;
constexpr int32_t kMaxCount = 10000;

} // namespace

TForm1::TForm1() : TForm1(platform::ExecutablePath()) {}

TForm1::TForm1(std::u16string executablePath) : executablePath_(std::move(executablePath)) {}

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
    AppPath = app::ExtractFilePath(executablePath_);
    DatFile = app::ChangeFileExt(executablePath_, u".dat");
    OpenDatFile();
    OKflag = false;

    JG = std::make_unique<JwwGaibu::TJGdata>();
    // A missing or unreadable exchange file leaves an empty model; the dialog works all
    // the same, so the result is not looked at.
    JG->OpenTempFile(AppPath + std::u16string(kExchangeFile));
    JG->S_Init();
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
    if (n < kMinCount || n > kMaxCount) {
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
    if (OKflag && JG) {
        const std::u16string exchangeFile = AppPath + std::u16string(kExchangeFile);
        JG->SendMem(u"bz");
        JG->S_LGrp(JG->CurLGrp);
        JG->S_Lay(JG->CurLay);
        JG->S_Col(JG->CurCol, 0);
        JG->S_Ltp(JG->CurLtp, 0);
        JG->S_Wid(JG->CurWid);
        SendDivisionPoints(*JG, count);
        JG->SaveTempFile(exchangeFile);
    }
    JG.reset();
    SaveDatFile();
}

void TForm1::SaveDatFile()
{
    const gui::ScreenPoint position = window_->Position();
    const std::array<std::u16string, 3> lines{MyFunc::IToStr(position.left),
                                              MyFunc::IToStr(position.top),
                                              window_->Text(app::kEdit1)};
    if (!platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8)) {
        // A half-written file would move the dialog somewhere odd next time: without it
        // the defaults apply.
        if (MyFunc::IsFile(DatFile))
            MyFunc::DelFile(DatFile);
    }
}
