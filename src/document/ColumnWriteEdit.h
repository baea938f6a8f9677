#pragma once
// Columns a command wrote (a transform, a combination, residuals, scores, names ...) as a
// document's history keeps them: the columns written and added, with their cells and
// headings, and what Undo puts back: the columns they replaced (cells, heading, whether Save
// leaves them out), how many columns there were, each column's kind as classified (a byte
// a column: a kind hangs on the first cell that names one, which typed cells change without
// judging the column anew) and, through UndoSide, the choices and slice conditions that
// classifying the columns anew changed. Carried out by its own Apply the first time and at
// every Redo alike: the cells written, then every column classified as the first time.
#include "document/DataDocument.h"
#include "document/UndoSide.h"
#include "model/CellColumn.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class DocumentView;

// One column a command writes.
struct WrittenColumn {
    // The sheet column (from 0); below 0 a new column appended at the right, in order.
    int Column = -1;
    // A new column's heading (a column written keeps its own).
    QString Heading;
    // The cells; none leaves the column as it is (a new one empty).
    std::optional<CellColumn> Cells;
    // The program's own residuals, which Save leaves out of the file.
    bool Residuals = false;
};

class ColumnWriteEdit final : public DataEdit {
public:
    // The document shown in view takes the columns, recorded under name (or the name given
    // with NameNextEdit); nothing when there is nothing to write.
    static void Write(DataDocument& doc, DocumentView& view, const QString& name, std::vector<WrittenColumn> columns);

    QString Name() const override { return name_; }
    void Apply(bool forward) override;
    std::int64_t Bytes() const override;
    bool ChangesFile() const override { return true; }

private:
    // A column as it stood before the edit wrote over it.
    struct Replaced {
        int Column = 0;
        CellColumn Cells;
        QString Heading;
        bool LeftOut = false;
    };
    ColumnWriteEdit(DataDocument& doc, DocumentView& view, QString name, std::vector<WrittenColumn> columns);
    void Write();
    void Restore();

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    std::vector<WrittenColumn> written_;
    std::vector<Replaced> replaced_;
    int columnsBefore_ = 0;
    std::vector<DataModel::ColumnKind> kindsBefore_;
    UndoSide undo_;
};
