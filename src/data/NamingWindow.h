#pragma once
// The naming window: writes a "Name" column of a prefix and the zero-padded observation
// number into the data window that was in front when it opened.
#include <QPointer>
#include <QWidget>

class DataWindow;
class QLineEdit;
class QPushButton;

class NamingWindow : public QWidget {
    Q_OBJECT
public:
    // A naming window over the data window (the one whose Edit > Name command opened it).
    explicit NamingWindow(DataWindow& data);
    // Tests reach the controls through Access, which they define.
    struct Access;

    void CreateButton_Action();

private:
    QPointer<DataWindow> DataSet;
    QLineEdit* PrefixField = nullptr;
    QPushButton* CreateButton = nullptr;
};

namespace DerivedData {
// The text of observation i among n: the prefix and i zero-padded to the digits that n needs
// (the smallest w of at least 1 with 10^w >= n); a longer number is written whole.
QString Name(const QString& prefix, int i, int n);
} // namespace DerivedData
