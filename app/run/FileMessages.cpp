/*
 * Builds the Japanese messages the dialog shows when the exchange file cannot be read or written,
 * was rewritten by another program, got no marks, or a run had to stop. The read, load and save
 * messages each put FileErrorReason in brackets, and the load message is the read message with one
 * line added. AbortedMessage picks its reason by rethrowing the failure it is given.
 */
#include "app/run/FileMessages.h"

#include "app/run/MessageNumbers.h"

#include <algorithm>
#include <new>

namespace app {

std::u16string FileErrorReason(JwwGaibu::TFileError error, uint32_t code)
{
    // The library's texts, so that the reasons live in one place. A failure that gave no
    // reason (None) is told as the unknown one.
    using E = JwwGaibu::TFileError;
    if (error == E::None)
        error = E::Other;
    std::u16string reason = JwwGaibu::FileErrorText(error, JwwGaibu::TLanguage::Japanese);
    // The system code is added only when the reason's text is the catch-all one, so a known
    // failure such as a full disk reads as the library words it, while code 5 on an unforeseen
    // failure ends "、エラーコード 5".
    if (code != 0 && reason == JwwGaibu::FileErrorText(E::Other, JwwGaibu::TLanguage::Japanese)) {
        reason += u"、エラーコード " + DecimalText(code);
    }
    return reason;
}

std::u16string ReadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code)
{
    return std::u16string(fileName) + u" を読み込めませんでした（" + FileErrorReason(error, code) + u"）";
}

std::u16string LoadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code)
{
    return ReadFailedMessage(fileName, error, code) + u"\nＯＫを押してもこのファイルは書き換えません";
}

std::u16string SaveFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error, uint32_t code)
{
    return std::u16string(fileName) + u" に書き込めませんでした（" + FileErrorReason(error, code) + u"）";
}

std::u16string RewrittenMessage(std::u16string_view fileName)
{
    return std::u16string(fileName) +
           u" は読み込んだ後に書き換えられました。新しい内容を消さないよう、このファイルには書き込んでいません";
}

std::u16string NothingDrawnMessage(std::u16string_view fileName)
{
    return std::u16string(fileName) +
           u" に分割点も目盛り線も書き込みませんでした（図形がない、ピッチや最大間隔が図形より長い、"
           u"目盛り線が短すぎる、など）。ホストは何も描きません";
}

std::u16string AbortedMessage(std::u16string_view fileName, const std::exception_ptr& failure)
{
    std::u16string why = u"予期しないエラーのため";
    // Rethrowing lets the catch clauses choose the wording; bad_alloc must come before
    // std::exception, from which it derives, and a thrown type of any other kind keeps the
    // default.
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        why = u"メモリが足りないため";
    } catch (const std::exception& e) {
        const std::string_view what = e.what();
        // what() is shown only when it is 1 to 200 printable ASCII characters, because each byte
        // is widened one to one into a char16_t, which is right only for ASCII.
        if (!what.empty() && what.size() <= 200 &&
            std::all_of(what.begin(), what.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
            why = u"予期しないエラー（" + std::u16string(what.begin(), what.end()) + u"）のため";
    } catch (...) {
    }
    return why + u"、処理を中止しました。" + std::u16string(fileName) + u" はホストが書いたままです";
}

} // namespace app
