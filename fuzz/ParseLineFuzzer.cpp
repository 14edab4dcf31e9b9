// Any UTF-16 text as lines of the exchange file, straight into the line parser: the
// lines share one model, so the reading state carries from line to line as in a file.
#include "Access.h"
#include "JwwGaibu.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string text(size / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));

    JwwGaibu::TJGdata jg;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        JwwGaibu::detail::Access::ParseLine(jg, text.substr(start, end - start));
        start = end + 1;
    }
    // The invariants of the model hold after any input.
    int32_t sum = jg.EntLineN + jg.EntCircN + jg.EntArcN + jg.EntTextN + jg.EntPntN + jg.EntMarkN +
                  jg.EntDimN + jg.EntBlkN + jg.EntSld2N + jg.EntSld3N + jg.EntSld4N + jg.EntSldCN +
                  jg.EntSldEN + jg.EntSldON + jg.EntSldGN;
    if (sum != jg.EntN || jg.IPoints.size() != 100 || jg.LGrpName.size() != 16 ||
        jg.LayName.size() != 256)
        __builtin_trap();
    return 0;
}
