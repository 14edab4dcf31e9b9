#include "app/run/FileMessages.h"

namespace app {

std::u16string_view FileErrorReason(JwwGaibu::TFileError error)
{
    using E = JwwGaibu::TFileError;
    switch (error) {
    case E::NotFound: return u"ファイルまたはフォルダーが見つかりません";
    case E::NotAFile: return u"通常のファイルではありません";
    case E::AccessDenied: return u"アクセスが拒否されました";
    case E::InUse: return u"ほかのプログラムが使用中です";
    case E::DiskFull: return u"ディスクがいっぱいです";
    case E::TooLarge: return u"ファイルが大きすぎます";
    case E::NoConverter: return u"文字コードを変換できません";
    case E::OutOfMemory: return u"メモリが足りません";
    case E::None:
    case E::Other: break;
    }
    return u"原因不明のエラーです";
}

std::u16string ReadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error)
{
    return std::u16string(fileName) + u" を読み込めませんでした（" + std::u16string(FileErrorReason(error)) + u"）";
}

std::u16string LoadFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error)
{
    return ReadFailedMessage(fileName, error) + u"\nＯＫを押してもこのファイルは書き換えません";
}

std::u16string SaveFailedMessage(std::u16string_view fileName, JwwGaibu::TFileError error)
{
    return std::u16string(fileName) + u" に書き込めませんでした（" + std::u16string(FileErrorReason(error)) + u"）";
}

} // namespace app
