/*
 * Shows a small form whose button builds one padded name per observation, hands them to the data
 * window as a column and closes the form.
 */
#include "data/NamingWindow.h"

#include "data/ColumnWriter.h"
#include "data/DataWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace DerivedData {
QString Name(const QString& prefix, int i, int n)
{
    int w = 1;
    // With n = 100 the loop stops at w = 2, so 7 gives 07 while 100 is written whole; n = 101
    // gives w = 3 and 007.
    for (double power = 10.0; power < n; power *= 10.0) ++w;
    return prefix + QStringLiteral("%1").arg(i, w, 10, QChar(u'0'));
}
} // namespace DerivedData

NamingWindow::NamingWindow(DataWindow& data) : DataSet(&data)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Naming"));
    resize(300, 100);
    setMinimumSize(64, 64);
    auto* label = new QLabel(QStringLiteral("Name Prefix:"), this);
    label->setGeometry(20, 15, 113, 20);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PrefixField = new QLineEdit(QStringLiteral("Obs"), this);
    PrefixField->setGeometry(145, 14, 130, 22);
    CreateButton = new QPushButton(QStringLiteral("Create"), this);
    CreateButton->setGeometry(116, 60, 69, 20);
    connect(CreateButton, &QPushButton::clicked, this, &NamingWindow::CreateButton_Action);
}

void NamingWindow::CreateButton_Action()
{
    DataWindow* data = DataSet;
    // DataSet is a QPointer, so it reads null once the data window has been destroyed; there is
    // then nothing to name.
    if (!data) {
        close();
        return;
    }
    const int n = data->Model().Observations();
    std::vector<QString> cells;
    for (int i = 1; i <= n; ++i) cells.push_back(DerivedData::Name(PrefixField->text(), i, n));
    data->NameNextEdit(windowTitle());
    ColumnWriter::Write(*data, QStringLiteral("Name"), cells);
    close();
}
