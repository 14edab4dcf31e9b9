// What the dialog tells the user when the exchange file cannot be read or written.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace app {

// Why, in a few Japanese words ("ディスクがいっぱいです"): the library's text. A reason
// nobody foresaw carries the system's own code, when there is one, for the user to report.
std::u16string FileErrorReason(JwwGaibu::TFileError error, uint32_t code = 0);

// "JWC_TEMP.TXT を読み込めませんでした（…）".
std::u16string ReadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code = 0);

// The same, and that OK will leave the file alone (the dialog's message).
std::u16string LoadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code = 0);

// "JWC_TEMP.TXT に書き込めませんでした（…）": no point reached the host.
std::u16string SaveFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code = 0);

// Another program rewrote the file after it was read: it is left alone, whole.
std::u16string RewrittenMessage(std::u16string_view fileName);

// A run that wrote no point and no tick: the host draws nothing. Said, not an error.
std::u16string NothingDrawnMessage(std::u16string_view fileName);

// A step of the run that could not go on (out of memory, or a failure nobody foresaw, its
// own words kept where they are plain ASCII for the user to report): the exchange file is
// as the host wrote it.
std::u16string AbortedMessage(std::u16string_view fileName, const std::exception_ptr& failure);

} // namespace app
