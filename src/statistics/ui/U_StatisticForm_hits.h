#pragma once
// Page 16 of the statistics window, "Lotto Number Hits ": how often each number
// was drawn at the ticked positions over the range, hottest first.
class TstatisticForm;

// Reads the drawings of the window's range, writes "Total: N Drawings" into its
// total label and the report into HitsMemo, with the caret at the start. A file
// that cannot be read or a drawing that is no number list raises its error
// before the label or the memo change.
void AnalyzeNumbersHits(TstatisticForm& form);
