#include "app/run/FileMessages.h"

namespace app {

std::u16string FileErrorReason(JwwGaibu::TFileError error)
{
    // The library's texts, so that the reasons live in one place. A failure that gave no
    // reason (None) is told as the unknown one.
    if (error == JwwGaibu::TFileError::None)
        error = JwwGaibu::TFileError::Other;
    return JwwGaibu::FileErrorText(error, JwwGaibu::TLanguage::Japanese);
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
