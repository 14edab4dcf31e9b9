// What belongs to the whole program rather than to a handle: its arguments in UTF-8 and
// the source of the Esc key.
#include "Handle.h"

#include "platform/Keyboard.h"

#include <mutex>

extern "C" {

const char* jwwgaibu_argument(int argc, char** argv, int32_t i)
{
    if (i < 0)
        return nullptr;
#if defined(_WIN32)
    // Read once: the wide command line is the process's and does not change.
    static std::once_flag once;
    static std::vector<std::string> arguments;
    try {
        std::call_once(once, [&] {
            for (const std::u16string& argument : JwwGaibu::Arguments(argc, argv))
                arguments.push_back(JwwGaibu::ToUtf8(argument));
        });
    } catch (...) {
        return nullptr; // no memory: as if there were no argument
    }
    return static_cast<size_t>(i) < arguments.size() ? arguments[i].c_str() : nullptr;
#else
    // The system's bytes as they are: a path in another encoding still opens.
    return argv != nullptr && i < argc - 1 ? argv[i + 1] : nullptr;
#endif
}

void jwwgaibu_set_escape_key_source(jwwgaibu_key_source source, void* context)
{
    try {
        if (source == nullptr)
            platform::SetEscapeKeySource({});
        else
            platform::SetEscapeKeySource([source, context] { return source(context) != 0; });
    } catch (...) {
        // no memory for the function: the previous source stays
    }
}

} // extern "C"
