// How the record rules read the values of a token list: every number through the
// tolerant conversions, so an empty or malformed token reads as 0.
#pragma once

#include "MyFunc.h"
#include "util/NumberText.h"
#include "exchange/reader/Tokenizer.h"

namespace JwwGaibu::detail {

inline double D(const Tokens& t, int32_t k)
{
    return MyFunc::detail::ParseDouble(t[k]); // StrToD
}

inline int32_t I(const Tokens& t, int32_t k)
{
    return MyFunc::detail::ParseInt(t[k]); // StrToI
}

} // namespace JwwGaibu::detail
