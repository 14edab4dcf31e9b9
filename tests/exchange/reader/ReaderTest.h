// Shared helpers of the reader's tests: lines straight into ParseLine, fixture files
// through OpenTempFile.
#pragma once

#include "Access.h"
#include "JwwGaibu.h"
#include "TestFiles.h"

#include <initializer_list>
#include <string>

namespace reader_test {

inline void Parse(JwwGaibu::TJGdata& jg, std::initializer_list<const char16_t*> lines)
{
    for (const char16_t* line : lines)
        JwwGaibu::detail::Access::ParseLine(jg, line);
}

inline std::filesystem::path Fixture(const std::string& name)
{
    return std::filesystem::path(READER_FIXTURES_DIR) / name;
}

inline bool LoadFixture(JwwGaibu::TJGdata& jg, const std::string& name)
{
    return jg.OpenTempFile(vemo_test::ToProgramPath(Fixture(name)));
}

} // namespace reader_test
