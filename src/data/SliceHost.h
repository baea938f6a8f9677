#pragma once
// What a slice window needs of the data window whose slice it shows (DataWindow implements
// it): the document it reads, the window it floats beside, and the changes of the slice it
// hands over. A slice window reaches its data window through this alone, so the data window
// may include the slice window's header without the slice window including its own.
#include <QString>

#include <vector>

class CutWindow;
class DataDocument;
class QObject;
class QWidget;
struct SliceCondition;

class SliceHost {
public:
    virtual const DataDocument& Doc() const = 0;
    // The object whose end ends the host (DataLink goes null then).
    virtual const QObject* Lifetime() const = 0;
    // The data window itself, which the slice window is placed beside.
    virtual QWidget& SliceWidget() = 0;
    // The open slice windows and the colour legend: what a new slice window keeps clear of.
    virtual std::vector<QWidget*> FloatingWindows() const = 0;
    // The sheet's column widths, which a copy of the slice takes.
    virtual QString ColumnWidths() const = 0;
    // True once the data window is closing: its slice windows close without changing it.
    virtual bool IsClosing() const = 0;
    // The changes of the slice: a new condition that window shows, one condition changed
    // (by its Id), one gone.
    virtual void AddSlice(CutWindow& window) = 0;
    virtual void SetSlice(const SliceCondition& condition) = 0;
    virtual void RemoveSlice(int id) = 0;

protected:
    ~SliceHost() = default;
};
