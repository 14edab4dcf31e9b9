// The Esc key: the platform's own state unless a GUI backend or a test supplies one.
#include "platform/Keyboard.h"

#include "platform/detail/Os.h"

#include <memory>
#include <mutex>

namespace platform {
namespace {

std::mutex sourceMutex;
std::shared_ptr<const std::function<bool()>> source; // null: the platform's own state

} // namespace

bool EscapeKeyDown()
{
    std::shared_ptr<const std::function<bool()>> current;
    {
        std::lock_guard lock(sourceMutex);
        current = source;
    }
    // Called outside the lock: the source may take its time or replace itself.
    return current ? (*current)() : detail::SystemEscapeKeyDown();
}

void SetEscapeKeySource(std::function<bool()> newSource)
{
    auto replacement = newSource ? std::make_shared<const std::function<bool()>>(std::move(newSource)) : nullptr;
    std::lock_guard lock(sourceMutex);
    source = std::move(replacement);
}

} // namespace platform
