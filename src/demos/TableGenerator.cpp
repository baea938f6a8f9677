/*
 * Builds the text of the table a key names, or of the default table, and replaces the clipboard's
 * text with it.
 */
#include "demos/TableGenerator.h"

#include "demos/tables/StatisticalTables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace StatisticalTables {

namespace {

void PutOnClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(QString::fromStdString(text)); }

} // namespace

void MakeTable(std::string_view key) { PutOnClipboard(TableText(key)); }

void MakeTable() { PutOnClipboard(TableText(DefaultTable)); }

} // namespace StatisticalTables
