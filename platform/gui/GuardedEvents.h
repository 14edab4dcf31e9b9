// The boundary between a toolkit's event loop and the dialog's logic: no exception may
// cross it (Qt ends the program on one, a Win32 window procedure is called from C).
#pragma once

#include "platform/gui/Dialog.h"

#include <exception>
#include <functional>
#include <string>

namespace gui {

// Passes every report on to `inner` and catches whatever that throws (out of memory
// above all): the window then shows `message(the exception)` and the dialog goes on, or,
// after a failed OnShow, can only be closed (any button closes it). The exit code is
// non-zero once anything has failed.
class GuardedEvents final : public DialogEvents {
public:
    using Message = std::function<std::u16string(const std::exception_ptr& failure)>;
    GuardedEvents(DialogEvents& inner, Message message) : inner_(inner), message_(std::move(message)) {}

    void OnShow(Window& window) override;
    void OnClick(Window& window, std::string_view control) override;
    void OnClose(Window& window) override;
    int ExitCode() const override;
    void OnChange(Window& window, std::string_view control) override;
    void OnWake(Window& window) override;
    void OnResize(Window& window) override;
    void OnPicture(Window& window, std::string_view control, const PictureInput& input) override;

    bool Failed() const { return failed_; }

private:
    template <typename Report>
    void Guarded(Window& window, Report report) noexcept;

    DialogEvents& inner_;
    Message message_;
    bool failed_ = false;
    bool unusable_ = false; // OnShow failed: nothing but closing
};

} // namespace gui
