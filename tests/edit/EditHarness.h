#pragma once
// The editing sheets as the program opens them: a data window shown in the frame as the
// front one, the Edit item dispatched through the application, the sheet found over the
// frame. With the means to read the sheet of cells.
#include "analyses/ControlReading.h"
#include "analyses/DataFixtures.h"
#include "app/AppHarness.h"
#include "data/DataSheetView.h"
#include "model/SheetModel.h"
#include "EditSheetAccess.h"
#include "numerics/Arrays.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace EditTest {

using Arrays::At;

using AnalysesTest::Choose;
using AnalysesTest::DataFromText;
using AnalysesTest::Items;

class SheetTest : public AppHarness {
protected:
    void Show(const QString& text) { data = ShowData(DataFromText(text)); }

    // Dispatches the Edit item; the sheet it showed, or null.
    template <class Sheet>
    Sheet* OpenSheet(const char* item)
    {
        const QList<Sheet*> before = frame.findChildren<Sheet*>();
        app.Dispatch(QString::fromLatin1(item));
        for (Sheet* sheet : frame.findChildren<Sheet*>())
            if (!before.contains(sheet) && sheet->isVisible()) return sheet;
        return nullptr;
    }
    // A sheet's two buttons.
    static EditSheet::Access Buttons(EditSheet& sheet) { return {sheet}; }
    // Lets closed sheets go.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    int Columns() const { return data->Model().Sheet()->ColumnCount(); }
    QString Heading(int c) const { return data->Model().Sheet()->Heading(c); }
    // The cells of sheet column c (from 0), row by row.
    std::vector<std::string> Column(int c) const
    {
        std::vector<std::string> cells;
        for (int r = 0; r < data->Model().Sheet()->RowCount(); ++r) cells.push_back(data->Model().Sheet()->Cell(r, c).toStdString());
        return cells;
    }
    std::vector<std::string> Last() const { return Column(Columns() - 1); }

    DataWindow* data = nullptr;
};

// The tests of one sheet, opened by its Edit item.
template <class Sheet>
class OneSheetTest : public SheetTest {
protected:
    explicit OneSheetTest(const char* item) : item_(item) {}
    Sheet* Open()
    {
        sheet = OpenSheet<Sheet>(item_);
        return sheet;
    }
    // The open sheet's controls and state (its Access, from its test header), and its buttons.
    typename Sheet::Access Reach() const { return {*sheet}; }
    using SheetTest::Buttons;
    EditSheet::Access Buttons() const { return {*sheet}; }
    QPointer<Sheet> sheet;

private:
    const char* item_;
};

} // namespace EditTest
