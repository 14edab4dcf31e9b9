// Shared helpers of the reader's tests: lines read from an exchange file written for the
// test, fixture files through OpenTempFile, and the attribute state the reader leaves, as
// the entities built next show it.
#pragma once

#include "AttributesInForce.h"
#include "JwwGaibu.h"
#include "ReadRecords.h"
#include "TestFiles.h"

#include <initializer_list>
#include <string>

namespace reader_test {

using vemo_test::AttributesInForce;

// The lines as one exchange file (UTF-8 with BOM), read into jg after what it holds.
inline void Parse(JwwGaibu::TJGdata& jg, std::initializer_list<const char16_t*> lines)
{
    vemo_test::ReadRecordsOf(jg, lines);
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
