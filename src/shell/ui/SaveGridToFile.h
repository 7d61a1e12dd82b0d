#pragma once
// Saving a grid to a file: the command behind every "Save To Txt", "Save To
// Excel" and "Save To Html" item of the result grids.
#include "shell/GridExport.h"

class TDBGridEh;

// What the grid shows: the titles of its visible columns in their order and,
// with saveAll, every row of its dataset, otherwise its selected rows.
GridTable GridContent(const TDBGridEh& grid, bool saveAll);

// Asks for a file name in a save dialog (the kind's filter; no owner window),
// settles its extension (GridExportTarget), asks "File：<target>Exists Replace ？"
// ("Tip!", Yes/No) when the target exists, and writes the grid there in the
// kind's format (1 text, 2 Excel, 3 HTML), replacing an existing file only once
// the new one is written whole. Cancel, or No to the question, writes nothing.
// A target that cannot be written raises EFileError and leaves an existing file
// as it was. Any other kind shows the dialog without a filter and writes nothing.
void SaveGridToFile(TDBGridEh* grid, bool saveAll, int kind);
