// What a command author must not be able to write unnoticed: each case, chosen by its
// macro, must fail to build with the diagnostic the test expects; with none, the file
// builds (tests/exchange/CMakeLists.txt).
#include <jwwgaibu/JwwGaibu.h>

#include <string>

void Command(JwwGaibu::TJGdata& jg, const std::u16string& file)
{
#if defined(CASE_IgnoredOpen)
    jg.OpenTempFile(file); // a file that was not read, and the command goes on
#elif defined(CASE_IgnoredSave)
    jg.SaveTempFile(file); // a file that was not written, and the command says nothing
#elif defined(CASE_SwappedColour)
    jg.S_Col(JwwGaibu::Mode::Host, JwwGaibu::Colour::Red);
#else
    if (jg.OpenTempFile(file)) {
        jg.S_Col(JwwGaibu::Colour::Red, JwwGaibu::Mode::Host);
        jg.S_Col(8, 0);
        static_cast<void>(jg.SaveTempFile(file));
    }
#endif
}
