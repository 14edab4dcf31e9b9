// The tool's job: division points of every line, circle and arc of the exchange model.
#pragma once

#include "JwwGaibu.h"

#include <cstdint>

// Sends one point command per division point, dividing every line, then every circle,
// then every arc of JG into count equal parts (2 <= count <= 10000).
void SendDivisionPoints(JwwGaibu::TJGdata& JG, int32_t count);
