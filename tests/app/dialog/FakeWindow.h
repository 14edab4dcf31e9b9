// The dialog window without a display: what the logic sets, and what a user would do.
#pragma once

#include "app/dialog/Form1Design.h"
#include "platform/gui/Dialog.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace vemo_test {

class FakeWindow final : public gui::Window {
public:
    explicit FakeWindow(gui::DialogEvents& events) : events_(events) {}

    // The user's side.
    void Show() { events_.OnShow(*this); }
    void Type(const std::u16string& text, std::string_view box = app::kEdit1)
    {
        texts_[std::string(box)] = text;
        selected.clear(); // typing ends a selection
        events_.OnChange(*this, box);
    }
    // Space on a check box: it flips.
    void Toggle(std::string_view box)
    {
        checked_[std::string(box)] = !checked_[std::string(box)];
        events_.OnChange(*this, box);
    }
    // A radio button chosen: the others of its group go off.
    void Choose(std::string_view radio, std::initializer_list<std::string_view> group)
    {
        for (std::string_view other : group)
            checked_[std::string(other)] = false;
        checked_[std::string(radio)] = true;
        events_.OnChange(*this, radio);
    }
    // Runs the dialog's loop until a wake from another thread was handled, or gives up.
    bool WaitForWake(std::chrono::seconds patience = std::chrono::seconds(60))
    {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (!woken_.exchange(false)) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (!closed)
            events_.OnWake(*this);
        return true;
    }
    void Click(std::string_view button)
    {
        if (!closed)
            events_.OnClick(*this, button);
    }
    void CloseBox() { Close(); } // close box, Alt+F4, system menu: all a plain close
    // The user drags the unfolded dialog's frame.
    void Resize(gui::Growth growth)
    {
        growth_ = growth;
        events_.OnResize(*this);
    }
    void Wheel(gui::PicturePoint at, float steps)
    {
        events_.OnPicture(*this, app::kPreview, {.kind = gui::PictureInput::Kind::Zoom, .at = at, .steps = steps});
    }
    void Drag(float dx, float dy)
    {
        events_.OnPicture(*this, app::kPreview, {.kind = gui::PictureInput::Kind::Pan, .dx = dx, .dy = dy});
    }
    void DoubleClick() { events_.OnPicture(*this, app::kPreview, {.kind = gui::PictureInput::Kind::Fit}); }

    // What the logic did.
    std::vector<std::u16string> messages;
    bool closed = false;
    bool unfolded = false;
    std::string selected;  // the edit box whose text is selected, until the user types
    std::set<std::string> disabled; // the controls greyed out
    gui::Picture picture;  // the preview as last set
    int pictures = 0;      // how often it was set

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
    bool Checked(std::string_view control) const override
    {
        const auto it = checked_.find(std::string(control));
        return it != checked_.end() && it->second;
    }
    void SetChecked(std::string_view control, bool checked) override
    {
        checked_[std::string(control)] = checked;
    }
    void SetEnabled(std::string_view control, bool enabled) override
    {
        if (enabled)
            disabled.erase(std::string(control));
        else
            disabled.insert(std::string(control));
    }
    void SelectText(std::string_view control) override { selected = control; }
    void ShowDetails(bool shown) override { unfolded = shown; }
    void SetPicture(std::string_view, gui::Picture p) override
    {
        picture = std::move(p);
        ++pictures;
    }
    void Wake() override { woken_ = true; }
    void SetGrowth(gui::Growth growth) override
    {
        // A screen of 1280 x 1024 has room for this much.
        growth_ = {std::min(growth.width, 1000), std::min(growth.height, 600)};
    }
    gui::Growth CurrentGrowth() const override { return growth_; }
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
    gui::Growth growth_;
    std::map<std::string, std::u16string> texts_;
    std::map<std::string, bool> checked_;
    std::atomic<bool> woken_{false};
};

} // namespace vemo_test
