/*
 * Collects the visible columns and chosen rows of a data grid as text and saves them to a file the
 * user picks, in the export kind asked for. GridContent reads each value from the dataset behind
 * the grid's model by field index; SaveGridToFile runs the save dialog, asks before replacing an
 * existing file and passes the table to WriteGridFile.
 */
#include "shell/ui/SaveGridToFile.h"

#include "platform/ui/DBGridEh.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QtText.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <filesystem>

GridTable GridContent(const TDBGridEh& grid, bool saveAll) {
    GridTable table;
    const TDataSetModel* model = grid.Model();
    if (!model) return table;
    TADOQuery* dataSet = model->DataSet();

    // Visible columns in the order the header shows them, with the dataset
    // field behind each.
    std::vector<int> fields;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < model->columnCount(); ++visual) {
        // Walking visual positions and mapping each to its logical column keeps the column order
        // the user sees in the header.
        const int column = header->logicalIndex(visual);
        if (column < 0 || grid.isColumnHidden(column)) continue;
        const TField* field = dataSet->FindField(model->FieldName(column));
        // A column whose name matches no dataset field is left out of both the titles and the
        // cells, so the two stay aligned.
        if (!field) continue;
        fields.push_back(field->Index());
        table.Titles.push_back(FromQ(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
    }

    std::vector<int> rows;
    if (saveAll) {
        for (int row = 0; row < model->rowCount(); ++row) rows.push_back(row);
    } else if (const QItemSelectionModel* selection = grid.selectionModel()) {
        // selectedIndexes gives one index per selected cell, so a row with three selected cells
        // appears three times; the sort and unique below leave each row once, in grid order.
        for (const QModelIndex& index : selection->selectedIndexes()) rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    }
    for (int row : rows) {
        std::vector<std::string> cells;
        cells.reserve(fields.size());
        // Each cell is read from the dataset by the model's row number and the field index, as
        // text.
        for (int field : fields) cells.push_back(dataSet->CellValue(row, field).AsString());
        table.Rows.push_back(std::move(cells));
    }
    return table;
}

void SaveGridToFile(TDBGridEh* grid, bool saveAll, int kind) {
    const std::optional<std::string> chosen = Dialogs().SaveFileName(nullptr, GridExportFilter(kind), "", "Save As");
    // A cancelled dialog or a kind outside GridExportText to GridExportHtml writes nothing.
    if (!chosen || kind < GridExportText || kind > GridExportHtml) return;
    const std::string target = GridExportTarget(*chosen, kind);
    std::error_code error;
    // An error from the existence check reads as no file, and then no question is asked.
    if (std::filesystem::exists(target, error)) {
        const QString question = QStringLiteral("File") + QChar(0xFF1A) + FileNameToQ(target) +
                                 QStringLiteral("Exists Replace ") + QChar(0xFF1F);
        if (Dialogs().Message(nullptr, question, QStringLiteral("Tip!"), MsgIcon::Warning, MsgButtons::YesNo) !=
            MsgAnswer::Yes)
            return;
        // The old file stays until the new one has been written whole.
    }
    WriteGridFile(target, kind, GridContent(*grid, saveAll));
}
