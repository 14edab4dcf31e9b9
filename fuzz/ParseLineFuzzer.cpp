// Any UTF-16 text as lines of the exchange file, straight into the line parser: the
// lines share one model, so the reading state carries from line to line as in a file.
#include "Access.h"
#include "DivisionExercise.h"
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
    // The invariants of the model hold after any input, and it carries the re-emission
    // and the division step.
    vemo_test::ExerciseFuzzInput(jg, vemo_test::Pick(data, size));
    return 0;
}
