// The entities the options divide as one path: the runs of the host's curves, then the
// chains of lines and arcs that meet end to start, of the kinds the options take.
#pragma once

#include "app/division/Chains.h"
#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <vector>

namespace app {

// The lines of one curve number (a host curve, 曲線: the reader keeps them in the file's
// order, CrvNo > 0), in that order, each stretch whose lines meet end to start (within
// 1e-10, in the same layer-group scale) one chain: a curve broken into several connected
// runs gives one per run. Only divisible lines; a line that is not breaks the run.
std::vector<Chain> CurveRuns(const JwwGaibu::TJGdata& JG);

// What the division joins with these options: with `curves` the curve runs (when lines are
// divided), with `chains` the chains of the remaining lines and arcs of the kinds divided.
// A chain of one entity is that entity on its own.
std::vector<Chain> JoinedPaths(const JwwGaibu::TJGdata& JG, const DivisionOptions& options);

} // namespace app
