// Any bytes as the host's exchange file: loading must end normally, in bounded memory,
// and the model read must carry the re-emission and the division step.
#include "DivisionExercise.h"
#include "JwwGaibu.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// One file per fuzzing process (parallel jobs must not read each other's input), removed
// when the process ends normally.
struct ScratchPath {
    // In memory where there is a tmpfs for it: the file is written and read once per input.
    std::filesystem::path path = (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path()) /
                                 ("vemo-fuzz-loader-" + std::to_string(getpid()) + ".txt");
    ~ScratchPath()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

const std::filesystem::path& ScratchFile()
{
    static const ScratchPath scratch;
    return scratch.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(ScratchFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    JwwGaibu::TJGdata jg;
    jg.OpenTempFile(ScratchFile().u16string());
    // What was read must also go back out: the writer's side of the same model.
    jg.S_Init();
    if (jg.EntPntN > 0)
        jg.S_Ten(jg.EntPnt[0].px, jg.EntPnt[0].py);
    if (jg.EntMarkN > 0)
        jg.S_Mark(jg.EntMark[0].px, jg.EntMark[0].py, jg.EntMark[0].bai, jg.EntMark[0].ang,
                  jg.EntMark[0].cod);
    jg.S_Area();
    // The re-emission goes on in the same command buffer, emptied after it: a buffer
    // that starts anew makes room for a thousand lines each time.
    vemo_test::ExerciseFuzzInput(jg, vemo_test::Pick(data, size));
    return 0;
}
