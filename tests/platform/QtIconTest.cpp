// The Qt dialog's window icon is the program's one icon file, platform/gui/Vemo.ico, which
// the Win32 build embeds too: every size in it, with its pixels.
#include "platform/gui/Dialog.h"

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

namespace {

// Sizes listed in the file's directory, read without Qt: what Windows reads.
std::set<std::pair<int, int>> SizesInTheFile()
{
    std::ifstream file(VEMO_ICON_FILE, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_GE(bytes.size(), 6u);
    if (bytes.size() < 6)
        return {};
    const int count = bytes[4] | bytes[5] << 8;
    std::set<std::pair<int, int>> sizes;
    for (int i = 0; i < count && 6 + 16 * i + 16 <= static_cast<int>(bytes.size()); ++i) {
        const unsigned char* entry = &bytes[6 + 16 * i];
        sizes.emplace(entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]);
    }
    return sizes;
}

// While the dialog is open (Qt's images need the application): its window icon, and the
// icon file's images as Qt reads them.
class IconProbe final : public gui::DialogEvents {
public:
    std::set<std::pair<int, int>> shownSizes;
    std::vector<QImage> shown, inTheFile;
    QString readError;

    void OnShow(gui::Window& window) override
    {
        const QIcon icon = dynamic_cast<QWidget&>(window).windowIcon();
        for (const QSize size : icon.availableSizes())
            shownSizes.emplace(size.width(), size.height());
        QImageReader reader(QStringLiteral(VEMO_ICON_FILE));
        for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
            const QImage drawn = reader.read();
            if (drawn.isNull())
                break;
            // As the screen stores them, with alpha multiplied in.
            inTheFile.push_back(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
            shown.push_back(
                icon.pixmap(drawn.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        readError = reader.errorString();
        QTimer::singleShot(0, [&window] { window.Close(); });
    }
    void OnClick(gui::Window&, std::string_view) override {}
    void OnClose(gui::Window&) override {}
};

TEST(QtIcon, TheDialogShowsEverySizeOfTheProgramsIconFile)
{
    gui::FormDesign design;
    design.caption = u"Icon";
    design.clientWidth = 120;
    design.clientHeight = 40;
    design.fontHeightPx = 13;
    IconProbe probe;
    ASSERT_EQ(gui::RunDialog(design, design.caption, probe), 0);

    const auto sizes = SizesInTheFile();
    EXPECT_GE(sizes.size(), 3u) << "small, large and a size for high resolutions";
    EXPECT_EQ(probe.shownSizes, sizes);
    ASSERT_EQ(probe.inTheFile.size(), sizes.size()) << probe.readError.toStdString();
    for (size_t i = 0; i < sizes.size(); ++i)
        EXPECT_TRUE(probe.shown[i] == probe.inTheFile[i]) // pixel for pixel
            << "the " << probe.inTheFile[i].width() << " pixel icon differs from the file's";
}

} // namespace
