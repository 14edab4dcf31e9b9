/*
 * Routes every toolkit report through Guarded, which runs the inner logic's handler and turns any
 * exception into a failure flag plus a message in the window. Once OnShow has failed, clicks only
 * close the window, the other reports except OnClose skip the inner logic, and ExitCode turns any
 * failure into a non-zero code.
 */
#include "platform/gui/GuardedEvents.h"

namespace gui {

template <typename Report>
void GuardedEvents::Guarded(Window& window, Report report) noexcept
{
    try {
        report();
        return;
    } catch (...) {
        failed_ = true;
        // The memory the failed step took is back by now: the message has room again.
        try {
            window.ShowMessage(message_(std::current_exception()));
        } catch (...) {
            // Not even the message: the dialog still goes on, and the exit code tells.
        }
    }
}

void GuardedEvents::OnShow(Window& window)
{
    Guarded(window, [&] { inner_.OnShow(window); });
    // Once set, it is never cleared, so the dialog stays in the close-only state for the rest of
    // its life.
    unusable_ = failed_;
}

void GuardedEvents::OnClick(Window& window, std::string_view control)
{
    if (unusable_)
        Guarded(window, [&] { window.Close(); });
    else
        Guarded(window, [&] { inner_.OnClick(window, control); });
}

void GuardedEvents::OnClose(Window& window)
{
    Guarded(window, [&] { inner_.OnClose(window); });
}

int GuardedEvents::ExitCode() const
{
    int code = 0;
    try {
        code = inner_.ExitCode();
    } catch (...) {
        // An exit code that cannot even be computed counts as a failure.
        return 1;
    }
    // The inner logic's own non-zero code wins; otherwise a caught failure gives 1. For example,
    // inner 0 with a failure gives 1, and inner 3 gives 3.
    return code != 0 ? code : failed_ ? 1 : 0;
}

void GuardedEvents::OnChange(Window& window, std::string_view control)
{
    if (!unusable_)
        Guarded(window, [&] { inner_.OnChange(window, control); });
}

void GuardedEvents::OnWake(Window& window)
{
    if (!unusable_)
        Guarded(window, [&] { inner_.OnWake(window); });
}

void GuardedEvents::OnResize(Window& window)
{
    if (!unusable_)
        Guarded(window, [&] { inner_.OnResize(window); });
}

void GuardedEvents::OnPicture(Window& window, std::string_view control, const PictureInput& input)
{
    if (!unusable_)
        Guarded(window, [&] { inner_.OnPicture(window, control, input); });
}

} // namespace gui
