// The dialog window without a display: what the logic sets, and what a user would do.
#pragma once

#include "platform/gui/Dialog.h"

#include <map>
#include <string>
#include <vector>

namespace vemo_test {

class FakeWindow final : public gui::Window {
public:
    explicit FakeWindow(gui::DialogEvents& events) : events_(events) {}

    // The user's side.
    void Show() { events_.OnShow(*this); }
    void Type(const std::u16string& text) { texts_["Edit1"] = text; }
    void Click(std::string_view button)
    {
        if (!closed)
            events_.OnClick(*this, button);
    }
    void CloseBox() { Close(); } // close box, Alt+F4, system menu: all a plain close

    // What the logic did.
    std::vector<std::u16string> messages;
    bool closed = false;

    // gui::Window
    gui::ScreenPoint Position() const override { return position_; }
    void Move(gui::ScreenPoint position) override { position_ = position; }
    std::u16string Text(std::string_view control) const override
    {
        const auto it = texts_.find(std::string(control));
        return it == texts_.end() ? std::u16string() : it->second;
    }
    void SetText(std::string_view control, const std::u16string& text) override
    {
        texts_[std::string(control)] = text;
    }
    void ShowMessage(const std::u16string& text) override { messages.push_back(text); }
    void Close() override
    {
        // As the toolkits do: the close handler runs once, whatever closed the window.
        if (closed)
            return;
        closed = true;
        events_.OnClose(*this);
    }

private:
    gui::DialogEvents& events_;
    gui::ScreenPoint position_{-1, -1};
    std::map<std::string, std::u16string> texts_;
};

} // namespace vemo_test
