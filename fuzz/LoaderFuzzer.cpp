// Any bytes as the host's exchange file: loading must end normally, in bounded memory,
// and the model read must carry the re-emission and the division step.
#include "DivisionExercise.h"
#include "JwwGaibu.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// One file per fuzzing process (parallel jobs must not read each other's input), removed
// when the process ends normally. It stays open for writing: each input is written over
// the one before, and only the reader opens the file anew, as it does in a run.
struct ScratchFile {
    // In memory where there is a tmpfs for it: the file is written and read once per input.
    std::filesystem::path path = (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                           : std::filesystem::temp_directory_path()) /
                                 ("vemo-fuzz-loader-" + std::to_string(getpid()) + ".txt");
    std::u16string name = path.u16string();
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);

    ~ScratchFile()
    {
        close(fd);
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }

    void Write(const uint8_t* data, size_t size) const
    {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort(); // the fuzzer's own fault, not the reader's
    }
};

const ScratchFile& Scratch()
{
    static const ScratchFile scratch;
    if (scratch.fd < 0)
        std::abort();
    return scratch;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scratch().Write(data, size);
    JwwGaibu::TJGdata jg;
    static_cast<void>(jg.OpenTempFile(Scratch().name)); // read or not, the model is exercised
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
