// An external command for the CAD host, built on the JwwGaibu library: it marks the
// midpoint of every selected line with a point and labels every selected circle with its
// radius, in the host's current group, layer, colour, line type and width.
//
// The host writes the selection into JWC_TEMP.TXT and starts it; with REM #cd in the batch
// file, kept beside the command, the file is there too. The command overwrites that file
// with host commands, which the host then carries out.
//   midpoints [folder]   (default: the folder of the program)
#include <jwwgaibu/JwwGaibu.h>

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // With #cd the host writes the exchange file beside the batch file and the command,
    // whatever the current folder; a folder given on the command line is taken instead
    // (Japanese names too, on Windows and Linux alike).
    std::u16string file = JwwGaibu::ExchangeFilePath();
    try {
        const std::vector<std::u16string> args = JwwGaibu::Arguments(argc, argv);
        if (!args.empty()) {
            const std::filesystem::path folder(args[0]);
            if (!std::filesystem::is_directory(folder)) {
                JwwGaibu::WriteErrorLine(u"midpoints: no folder " + args[0]);
                return 2;
            }
            file = (folder / u"JWC_TEMP.TXT").u16string();
        }
    } catch (const JwwGaibu::TArgumentError& e) { // bytes that are no text (Linux)
        JwwGaibu::WriteErrorLine(u"midpoints: argument " + e.Shown() + u" is not UTF-8");
        return 2;
    }

    JwwGaibu::TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        JwwGaibu::WriteErrorLine(u"midpoints: " + file + u": " +
                                 JwwGaibu::FileErrorText(jg.FileError(), JwwGaibu::TLanguage::English));
        return 1; // nothing written: no stray exchange file
    }
    // Coordinates go back as they were read: paper millimetres when the file held "bz"
    // (the batch file's #bz), which the first line then says again.
    if (jg.Zusun)
        jg.SendMem(u"bz");

    // Draw as the user draws now: the host's current settings, learnt from the exchange
    // file; points in the current colour too.
    jg.S_CurAttr();
    jg.S_PCol(jg.CurCol, JwwGaibu::Mode::Host);

    for (const JwwGaibu::TJwwEntLine& line : jg.Lines()) // the selected lines, no more
        jg.S_Ten((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    for (const JwwGaibu::TJwwEntCircle& circle : jg.Circles()) {
        std::u16string label = u"R";
        label += MyFunc::DToStr(circle.cr); // numbers as the host reads them
        jg.S_Text(JwwGaibu::Keyword::Ch, circle.cx, circle.cy, 1, 0, label);
    }

    // Nothing reaches the file before this. Lines the file's encoding cannot hold are
    // written with "?" (ANSI) or U+FFFD (UTF-8): tell the user which.
    std::vector<int32_t> lost;
    const bool saved = jg.SaveTempFile(file, lost);
    for (const int32_t i : lost)
        JwwGaibu::WriteErrorLine(u"midpoints: characters lost in " + jg.Commands()[static_cast<size_t>(i)]);
    if (!saved)
        JwwGaibu::WriteErrorLine(u"midpoints: " + file + u": " +
                                 JwwGaibu::FileErrorText(jg.FileError(), JwwGaibu::TLanguage::English));
    JwwGaibu::WriteLine(MyFunc::IToStr(static_cast<int32_t>(jg.Lines().size())) + u" lines, " +
                        MyFunc::IToStr(static_cast<int32_t>(jg.Circles().size())) + u" circles, " +
                        MyFunc::IToStr(static_cast<int32_t>(jg.Commands().size())) + u" commands" +
                        (saved ? u"" : u" (not saved)"));
    return saved ? 0 : 1;
}
