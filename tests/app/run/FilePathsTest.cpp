// Where the program looks for its settings and exchange files.
#include "app/run/FilePaths.h"

#include <gtest/gtest.h>

namespace {

// The folder keeps its trailing separator, and the settings file replaces only the last extension,
// so a dot in a folder name is not taken for one.
TEST(FilePathsTest, FolderAndSettingsFileOfTheProgram)
{
    struct Case {
        std::u16string program, folder, settings;
    } cases[] = {
        {u"/opt/vemo/vemo", u"/opt/vemo/", u"/opt/vemo/vemo.dat"},
        {u"/opt/v.1/vemo", u"/opt/v.1/", u"/opt/v.1/vemo.dat"},
        {u"/opt/vemo/vemo.bin.x", u"/opt/vemo/", u"/opt/vemo/vemo.bin.dat"},
        {u"vemo", u"", u"vemo.dat"},
#ifdef _WIN32
        {u"C:\\Jww\\Vemo.exe", u"C:\\Jww\\", u"C:\\Jww\\Vemo.dat"},
        {u"C:\\J.w w\\Vemo", u"C:\\J.w w\\", u"C:\\J.w w\\Vemo.dat"},
        {u"C:Vemo.exe", u"C:", u"C:Vemo.dat"},
#endif
    };
    // For example, "vemo.bin.x" becomes "vemo.bin.dat", and a bare "vemo" has an empty folder.
    for (const Case& c : cases) {
        EXPECT_EQ(app::ExtractFilePath(c.program), c.folder);
        EXPECT_EQ(app::ChangeFileExt(c.program, u".dat"), c.settings);
    }
}

} // namespace
