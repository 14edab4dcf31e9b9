// The decimal symbol, read from the system once and then held for the whole process.
#include "platform/Locale.h"

#include "platform/detail/Os.h"

#include <mutex>
#include <optional>

namespace platform {
namespace {

std::mutex symbolMutex;
std::optional<std::u16string> symbol;

} // namespace

std::u16string DecimalSymbol()
{
    std::lock_guard lock(symbolMutex);
    if (!symbol)
        symbol = detail::SystemDecimalSymbol();
    return *symbol;
}

void SetDecimalSymbol(std::u16string newSymbol)
{
    std::lock_guard lock(symbolMutex);
    symbol = std::move(newSymbol);
}

void ReloadDecimalSymbol()
{
    auto fresh = detail::SystemDecimalSymbol(); // outside the lock: it asks the system
    std::lock_guard lock(symbolMutex);
    symbol = std::move(fresh);
}

} // namespace platform
