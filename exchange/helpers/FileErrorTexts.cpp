// Why a load or save failed, in words a user can act on: one table, in Japanese (the
// host's users) and English.
#include "JwwGaibu.h"

#include <iterator>

namespace JwwGaibu {

namespace {

struct Text {
    TFileError error;
    const char16_t* japanese;
    const char16_t* english;
};

// Other is last: it also speaks for a value outside the enumeration.
constexpr Text kTexts[] = {
    {TFileError::None, u"エラーはありません", u"no error"},
    {TFileError::NotFound, u"ファイルまたはフォルダーが見つかりません", u"the file or its folder does not exist"},
    {TFileError::NotAFile, u"通常のファイルではありません", u"not a regular file"},
    {TFileError::AccessDenied, u"アクセスが拒否されました", u"access denied"},
    {TFileError::InUse, u"ほかのプログラムが使用中です", u"another program is using the file"},
    {TFileError::DiskFull, u"ディスクがいっぱいです", u"the disk is full"},
    {TFileError::TooLarge, u"ファイルが大きすぎます", u"the file is too large"},
    {TFileError::NoConverter, u"文字コードを変換できません", u"the character encoding cannot be converted"},
    {TFileError::OutOfMemory, u"メモリが足りません", u"not enough memory"},
    {TFileError::Other, u"原因不明のエラーです", u"an unexpected error"},
};

} // namespace

std::u16string FileErrorText(TFileError error, TLanguage language)
{
    const Text* text = &kTexts[std::size(kTexts) - 1];
    for (const Text& t : kTexts)
        if (t.error == error)
            text = &t;
    return language == TLanguage::English ? text->english : text->japanese;
}

} // namespace JwwGaibu
