// The tool's division step on any model read, after the library's part: the fuzz targets
// run it on every input, the division tests on every former finding.
#pragma once

#include "ModelExercise.h"

#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"
#include "app/division/DivisionPoints.h"

#include "JwwGaibu.h"

#include <cstdint>

namespace vemo_test {

// The tool's own step with the classic count and each option that changes the geometry.
inline void Divide(JwwGaibu::TJGdata& jg)
{
    jg.S_Init();
    app::SendDivisionPoints(jg, 3);
    jg.StopJwwGaibu();

    app::DivisionOptions arcLength = app::EqualParts(5);
    arcLength.arcLength = true;
    arcLength.ends = true;
    app::DivisionOptions chains = app::EqualParts(4);
    chains.chains = true;
    chains.arcLength = true;
    app::DivisionOptions pitch;
    pitch.mode = app::DivisionMode::Pitch;
    pitch.pitch = 0.75;
    pitch.ends = true;
    app::DivisionOptions chainPitch = pitch;
    chainPitch.chains = true;
    chainPitch.arcLength = true;
    for (const app::DivisionOptions& options : {arcLength, chains, pitch, chainPitch}) {
        jg.S_Init();
        app::SendDivisionPoints(jg, options);
        jg.StopJwwGaibu();
        int64_t points = 0;
        app::ForEachDivisionPoint(jg, options, [&](double, double) { ++points; });
        app::PlanDivision(jg, options);
    }
}

inline void ExerciseModel(JwwGaibu::TJGdata& jg)
{
    CheckIndex(jg);
    Reemit(jg);
    Divide(jg);
    CheckIndex(jg);
}

} // namespace vemo_test
