// The marks OK would write, found for the preview: into its picture, counted, and a sample
// of them measured for the size of the file. A large selection is shared between cores.
#pragma once

#include "app/division/Division.h"
#include "app/dialog/preview/PreviewPicture.h"

#include "JwwGaibu.h"

#include <cstdint>
#include <functional>

namespace app {

// Thrown out of FindPreviewMarks when `cancelled` said yes.
struct PreviewCancelled {};

struct PreviewMarks {
    DivisionResult done;       // as CarryOutDivision tells it
    int64_t fileBytes = 0;     // of the marks' lines in the exchange file, estimated
};

// Carries out the plan into `picture` (the same dots and ticks in the same order however
// the work is shared). cancelled is asked now and then, from any of the threads. threads:
// at most this many (0: as many as there are cores, up to eight); a small plan, and any
// that writes more than plain points or sieves them, on the calling thread.
PreviewMarks FindPreviewMarks(const JwwGaibu::TJGdata& JG, const DivisionPlan& plan,
                              PreviewPicture& picture, const std::function<bool()>& cancelled,
                              unsigned threads = 0);

} // namespace app
