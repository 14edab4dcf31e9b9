// The tool's division step on any model read, after the library's part: the fuzz targets
// run it on every input, the division tests on every former finding.
#pragma once

#include "ModelExercise.h"

#include "app/division/Division.h"
#include "app/division/DivisionOptions.h"

#include "JwwGaibu.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string>

namespace vemo_test {

// The tool's own step with the classic count and each option that changes the geometry
// or what is written. `way` picks one of them (0: the classic count, 1 to 6: the
// options); without it, all of them. With `maxPoints`, an option whose plan has more
// points is only planned.
inline constexpr int32_t kDivisionWays = 7;

// The point and line commands the division sends, as the exchange run sends them.
inline app::MarkSink CommandSink(JwwGaibu::TJGdata& jg)
{
    return {[&jg](double x, double y) { jg.S_Ten(x, y); },
            [&jg](double x1, double y1, double x2, double y2) { jg.S_Line(x1, y1, x2, y2); }};
}

// No input may give a point or a tick that is not finite: the host cannot place it. The
// number texts of the commands sent say so ("INF", "-INF", "NAN").
inline void AbortOnNonFiniteCommand(const JwwGaibu::TJGdata& jg)
{
    for (const std::u16string& line : jg.Commands())
        if (line.find(u"INF") != std::u16string::npos || line.find(u"NAN") != std::u16string::npos)
            std::abort();
}

inline void Divide(JwwGaibu::TJGdata& jg, int32_t way = -1, int64_t maxPoints = INT64_MAX)
{
    if (way <= 0) {
        jg.S_Init();
        app::SendDivisionPoints(jg, 3);
        AbortOnNonFiniteCommand(jg);
        jg.StopJwwGaibu();
    }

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
    // Ticks (whose ends can overflow where the points do not), one mark per spot, a placed
    // pitch and a maximum spacing.
    app::DivisionOptions placedTicks = chainPitch;
    placedTicks.from = app::PitchFrom::Centre;
    placedTicks.tick = 0.5;
    placedTicks.unique = true;
    app::DivisionOptions spacedTicks;
    spacedTicks.mode = app::DivisionMode::MaxSpacing;
    spacedTicks.maxSpacing = 1.25;
    spacedTicks.ends = true;
    spacedTicks.tick = 1e300;
    int32_t k = 0;
    for (const app::DivisionOptions& options : {arcLength, chains, pitch, chainPitch, placedTicks, spacedTicks}) {
        if (way >= 0 && ++k != way)
            continue;
        // Planned once and sent from the plan, as the exchange run does.
        const app::DivisionPlan plan = app::PlanDivision(jg, options);
        if (plan.points > maxPoints)
            continue;
        jg.S_Init();
        app::CarryOutDivision(jg, plan, CommandSink(jg));
        AbortOnNonFiniteCommand(jg);
        jg.StopJwwGaibu();
    }
}

inline void ExerciseModel(JwwGaibu::TJGdata& jg)
{
    CheckIndex(jg);
    Reemit(jg);
    Divide(jg);
    CheckIndex(jg);
}

// The fuzz targets' bounded work per input, so that each tries thousands of inputs a
// second: one way of re-emission and one of division, picked by the input (`pick`, a
// hash of it: every input is still read, and every way comes up as the fuzzer goes on).
// A model of more than kFuzzEntities entities is not divided (the division walks every
// entity alike, however many there are), and an option is carried out only up to
// kFuzzPoints points. The tests divide every former finding whole, in every way.
inline constexpr int32_t kFuzzEntities = 8;
inline constexpr int64_t kFuzzPoints = 8;

inline void ExerciseFuzzInput(JwwGaibu::TJGdata& jg, uint32_t pick)
{
    CheckIndex(jg);
    Reemit(jg, int32_t(pick % kReemitWays));
    if (jg.EntN <= kFuzzEntities)
        Divide(jg, int32_t(pick / kReemitWays % kDivisionWays), kFuzzPoints);
    CheckIndex(jg);
}

// FNV-1a of the input's bytes: the fuzz targets' `pick`.
inline uint32_t Pick(const uint8_t* data, size_t size)
{
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i)
        h = (h ^ data[i]) * 16777619u;
    return h;
}

} // namespace vemo_test
