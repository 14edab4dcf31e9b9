// One start of the program: the form and its window, over a scratch folder that holds the
// program, its settings file and the exchange file.
#pragma once

#include "FakeWindow.h"

#include "app/dialog/Unit1.h"

#include "TestFiles.h"

#include <filesystem>

namespace vemo_test {

struct Session {
    explicit Session(const std::filesystem::path& program)
        : form(ToProgramPath(program)), window(form)
    {
        window.Show();
    }
    app::TForm1 form;
    FakeWindow window;
};

} // namespace vemo_test
