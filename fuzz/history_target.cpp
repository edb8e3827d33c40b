#include "engine/record_codec.h"
#include "fuzz_engine.h"
#include "fuzz_inputs.h"

namespace quillmark::fuzz {

// The engine has read one price, as it has when the user opens a history.
void History(Input input) {
    const Input points = TakePart(input);
    const Input column = TakePart(input);
    const Input grid = input;
    FuzzEngine fuzz(UsualSettings());
    fuzz.engine.AnalyseLine("1.19300");
    fuzz.engine.RestoreChart({DecodeRecords<ChartPoint>(points), DecodeRecords<ChartPoint>(column),
                              DecodeRecords<GridRow>(grid)});
    // The cycle goes on with the restored chart.
    for (const char* line : {"1.19300", "1.19500", "1.18900", "1.19300"})
        fuzz.engine.AnalyseLine(line);
}

}  // namespace quillmark::fuzz
