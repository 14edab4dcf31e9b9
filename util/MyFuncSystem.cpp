// Files and the Esc key, through the platform layer.
#include "MyFunc.h"

#include "platform/Files.h"
#include "platform/Keyboard.h"

namespace MyFunc {

bool IsFile(const std::u16string& name) { return !name.empty() && platform::IsRegularFile(name); }

bool DelFile(const std::u16string& name) { return !name.empty() && platform::DeleteRegularFile(name); }

bool EscPressed() { return platform::EscapeKeyDown(); }

} // namespace MyFunc
