#pragma once
// What an insert or a delete of rows or columns keeps beside the cells it moves, on each side
// of the change: the types chosen with Edit > Types (two flags a column), the level orders
// chosen with Edit > Order (by label, only where one was chosen), the colouring variable, the
// counts column, how many of the columns are the data's own and, where the change moved
// them, the slice's conditions. Either side is put back over the sheet of that side: the
// model classified anew from the cells, then the side's choices, the slice, the levels, the
// colours and every following window, so that Undo and Redo show what the change showed.
#include "document/DataDocument.h"
#include "document/DocumentView.h"
#include "document/SliceCondition.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct ColumnMove;
class SheetModel;

class ShapeEdit : public DataEdit {
public:
    QString Name() const override { return name_; }
    bool ChangesFile() const override { return true; }

protected:
    ShapeEdit(DataDocument& doc, DocumentView& view, QString name);

    // A column's type as chosen (meaningful where the cells allow both kinds); a column new
    // on this side has none yet (Known false) and takes the classification's.
    struct ColumnType {
        bool Categorical = false;
        bool Continuous = false;
        bool Known = true;
        bool operator==(const ColumnType&) const = default;
    };
    struct Side {
        std::vector<ColumnType> Types;                            // by column, from 0
        std::vector<DataModel::ColumnKind> Kinds;                 // by column, from 1
        std::vector<std::pair<int, std::vector<QString>>> Orders; // column (from 1), labels from 1
        int ColourVariable = 0;
        int CountsColumn = 0; // from 1, 0 for none
        int OriginalVariables = 0;
        std::vector<SliceCondition> Slices;
    };
    // The side as the document and its view stand now.
    Side Now() const;
    // Puts the side back once the sheet holds its cells: the slice's conditions too when slices.
    // A move, when given, is handed to the following windows once the model is classified
    // anew, before they are told of the change.
    void Show(const Side& side, bool slices, const ColumnMove* move = nullptr);
    // Does the edit the first time, completes its record (Finish) and keeps it in the
    // document's history.
    static void Keep(DataDocument& doc, std::shared_ptr<ShapeEdit> edit);
    // Completes the record after the first doing: the side after as it now stands, and the
    // slice's conditions kept only when the change moved them.
    void Finish();
    std::int64_t SidesBytes() const;
    // A change named by a column's heading as a menu can show it: on one line, and a long
    // heading by its beginning ("Delete Column height").
    static QString WithHeading(const QString& change, const QString& heading);
    // The sheet the edit writes (the document's friends are its edits' base alone).
    SheetModel& EditedSheet() { return doc_.EditSheet(); }

    DataDocument& doc_;
    DocumentView& view_;
    QString name_;
    Side before_;
    Side after_;
    bool slicesKept_ = false;
};
