// An external command for the CAD host, built on the JwwGaibu library: it marks the
// midpoint of every selected line with a point and labels every selected circle with its
// radius, in the host's current group, layer and colour.
//
// The host writes the selection into JWC_TEMP.TXT beside the command and starts it; the
// command overwrites that file with host commands, which the host then carries out.
//   midpoints [exchange file]   (default: JWC_TEMP.TXT in the current folder)
#include "JwwGaibu.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    const std::u16string file =
        std::filesystem::path(argc > 1 ? argv[1] : "JWC_TEMP.TXT").u16string();

    JwwGaibu::TJGdata jg;
    jg.OpenTempFile(file); // a missing file leaves an empty drawing
    jg.S_Init();           // the first attribute command of each kind will be sent

    // Draw in the host's current settings, learnt from the exchange file.
    jg.S_LGrp(jg.CurLGrp);
    jg.S_Lay(jg.CurLay);
    jg.S_Col(jg.CurCol, 0);
    jg.S_PCol(jg.CurCol, 0);

    for (int32_t i = 0; i < jg.EntLineN; ++i) {
        const JwwGaibu::TJwwEntLine& line = jg.EntLine[i];
        jg.S_Ten((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2);
    }
    for (int32_t i = 0; i < jg.EntCircN; ++i) {
        const JwwGaibu::TJwwEntCircle& circle = jg.EntCirc[i];
        std::u16string label = u"R";
        label += MyFunc::DToStr(circle.cr); // numbers as the host reads them
        jg.S_Text(0, circle.cx, circle.cy, 1, 0, label);
    }

    // Nothing reaches the file before this; an empty buffer is saved as "hq".
    const bool saved = jg.SaveTempFile(file);
    std::printf("%d lines, %d circles, %d commands%s\n", jg.EntLineN, jg.EntCircN, jg.t_MemN,
                saved ? "" : " (not saved)");
    return saved ? 0 : 1;
}
