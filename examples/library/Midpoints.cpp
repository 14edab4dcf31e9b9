// An external command for the CAD host, built on the JwwGaibu library: it marks the
// midpoint of every selected line with a point and labels every selected circle with its
// radius, in the host's current group, layer and colour.
//
// The host writes the selection into JWC_TEMP.TXT beside the command and starts it; the
// command overwrites that file with host commands, which the host then carries out.
//   midpoints [exchange file]   (default: JWC_TEMP.TXT beside the program)
#include <jwwgaibu/JwwGaibu.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // The host writes the exchange file beside the command, whatever the current folder.
    const std::u16string file = argc > 1 ? std::filesystem::path(argv[1]).u16string()
                                         : JwwGaibu::ExchangeFilePath();

    JwwGaibu::TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::cerr << "midpoints: no exchange file " << JwwGaibu::ToUtf8(file) << "\n";
        return 1; // nothing written: no stray exchange file
    }
    jg.S_Init();       // required right after OpenTempFile: arms the attribute commands
    jg.SendMem(u"bz"); // the first line, as Vemo sends it

    // Draw in the host's current settings, learnt from the exchange file.
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(jg.CurCol, 0);
    jg.S_PCol(jg.CurCol, 0);

    for (const JwwGaibu::TJwwEntLine& line : jg.Lines()) // the selected lines, no more
        jg.S_Ten((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    for (const JwwGaibu::TJwwEntCircle& circle : jg.Circles()) {
        std::u16string label = u"R";
        label += MyFunc::DToStr(circle.cr); // numbers as the host reads them
        jg.S_Text(0, circle.cx, circle.cy, 1, 0, label);
    }

    // Nothing reaches the file before this. Lines the file's encoding cannot hold are
    // written with "?" (ANSI) or U+FFFD (UTF-8): tell the user which.
    std::vector<int32_t> lost;
    const bool saved = jg.SaveTempFile(file, lost);
    for (const int32_t i : lost)
        std::cerr << "midpoints: characters lost in "
                  << JwwGaibu::ToUtf8(jg.Commands()[static_cast<size_t>(i)]) << "\n";
    std::cout << jg.Lines().size() << " lines, " << jg.Circles().size() << " circles, "
              << jg.Commands().size() << " commands" << (saved ? "" : " (not saved)") << "\n";
    return saved ? 0 : 1;
}
