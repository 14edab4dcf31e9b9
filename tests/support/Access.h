// The one door to the private members of TJGdata, for the parse-line fuzzer only: it feeds
// every input straight to the line parser, line by line, which no public call does without
// a file on disk per input. The tests go through the public interface.
#pragma once

#include "JwwGaibu.h"

namespace JwwGaibu::detail {

struct Access {
    static void ParseLine(TJGdata& jg, const std::u16string& s) { jg.ParseLine(s); }
};

} // namespace JwwGaibu::detail
