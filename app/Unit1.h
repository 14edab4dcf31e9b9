// The division dialog's logic: settings file, count check and the exchange run.
#pragma once

#include "JwwGaibu.h"
#include "platform/gui/Dialog.h"

#include <memory>
#include <string>
#include <string_view>

class TForm1 : public gui::DialogEvents {
public:
    // executablePath: where the settings file and the exchange file are looked for
    // (its folder and its name with ".dat"); the running program's own path by default.
    // exchangeFolder, when not empty, holds the exchange file instead of that folder.
    TForm1();
    explicit TForm1(std::u16string executablePath, std::u16string exchangeFolder = {});

    // The exchange object: exists from FormShow to the end of FormClose.
    std::unique_ptr<JwwGaibu::TJGdata> JG;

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

private:
    std::u16string executablePath_;
    std::u16string exchangeFolder_;
    gui::Window* window_ = nullptr; // set from OnShow until the window has closed
    bool loadFailed_ = false;       // the exchange file exists but could not be read
    int exitCode_ = 0;

    void WritePoints(int32_t count); // the run after OK; says why when it fails

    std::u16string AppPath;
    std::u16string DatFile;
    bool OKflag = false;
};
