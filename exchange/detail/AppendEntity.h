// How the reader and the builders add an entity to the model.
#pragma once

#include "JwwGaibu.h"
#include "exchange/detail/Growth.h"

namespace JwwGaibu {

// The index entry comes first: it takes the count before the append, which is the new
// record's position. The record starts as a zero record with the attributes in force.
template <typename T>
T& TJGdata::AppendEntity(int32_t yn, std::vector<T>& array, int32_t& count)
{
    AddEntNo(yn, count);
    T& record = detail::AppendByBlocks(array, count);
    GetCurAttr(record.att);
    return record;
}

} // namespace JwwGaibu
