// The reasons the dialog and the run without it give for a file that could not be read or
// written: the library's texts, exactly the words users have seen so far.
#include "app/run/FileMessages.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using JwwGaibu::TFileError;

TEST(FileMessages, ReasonsAreTheLibrarysJapaneseTextsWordForWord)
{
    const std::pair<TFileError, const char16_t*> cases[] = {
        {TFileError::NotFound, u"ファイルまたはフォルダーが見つかりません"},
        {TFileError::NotAFile, u"通常のファイルではありません"},
        {TFileError::AccessDenied, u"アクセスが拒否されました"},
        {TFileError::InUse, u"ほかのプログラムが使用中です"},
        {TFileError::DiskFull, u"ディスクがいっぱいです"},
        {TFileError::TooLarge, u"ファイルが大きすぎます"},
        {TFileError::NoConverter, u"文字コードを変換できません"},
        {TFileError::OutOfMemory, u"メモリが足りません"},
        {TFileError::Other, u"原因不明のエラーです"},
        {TFileError::None, u"原因不明のエラーです"}, // a failure that gave no reason
        {static_cast<TFileError>(99), u"原因不明のエラーです"},
    };
    for (const auto& [error, reason] : cases) {
        SCOPED_TRACE(static_cast<int>(error));
        EXPECT_EQ(app::FileErrorReason(error), reason);
        if (error != TFileError::None && static_cast<int>(error) != 99) {
            EXPECT_EQ(app::FileErrorReason(error), JwwGaibu::FileErrorText(error, JwwGaibu::TLanguage::Japanese));
        }
    }
    EXPECT_EQ(app::SaveFailedMessage(u"JWC_TEMP.TXT", TFileError::DiskFull),
              u"JWC_TEMP.TXT に書き込めませんでした（ディスクがいっぱいです）");
}

// Only a reason nobody foresaw carries the system's code: the others say enough.
TEST(FileMessages, AnUnforeseenReasonCarriesTheSystemsCode)
{
    EXPECT_EQ(app::FileErrorReason(TFileError::Other, 1117), u"原因不明のエラーです、エラーコード 1117");
    EXPECT_EQ(app::FileErrorReason(TFileError::None, 5), u"原因不明のエラーです、エラーコード 5");
    EXPECT_EQ(app::FileErrorReason(TFileError::Other, 0), u"原因不明のエラーです");
    EXPECT_EQ(app::FileErrorReason(TFileError::DiskFull, 112), u"ディスクがいっぱいです");
    EXPECT_EQ(app::SaveFailedMessage(u"JWC_TEMP.TXT", TFileError::Other, 1117),
              u"JWC_TEMP.TXT に書き込めませんでした（原因不明のエラーです、エラーコード 1117）");
}

} // namespace
