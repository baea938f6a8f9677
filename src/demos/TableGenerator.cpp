#include "demos/TableGenerator.h"

#include "demos/tables/StatisticalTables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace StatisticalTables {

void MakeTable(std::string_view key)
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(TableText(key)));
}

void MakeTable() { MakeTable(DefaultKey); }

} // namespace StatisticalTables
