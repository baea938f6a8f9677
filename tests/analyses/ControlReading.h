#pragma once
// Choosing popup items and reading popups and report list boxes, as the window tests do.
#include "windowkit/ReportBox.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnalysesTest {

// Selects the item with exactly this text.
inline void Choose(QComboBox* menu, const QString& text)
{
    const int i = menu->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    menu->setCurrentIndex(i);
}

inline std::vector<std::string> Items(const QComboBox* menu)
{
    std::vector<std::string> items;
    for (int i = 0; i < menu->count(); ++i) items.push_back(menu->itemText(i).toStdString());
    return items;
}

// Every row of the list box, its cells joined by "|".
inline std::vector<std::string> Grid(const ReportBox& box)
{
    std::vector<std::string> rows;
    for (int r = 0; r < box.rowCount(); ++r) {
        QString row;
        for (int c = 0; c < box.columnCount(); ++c) row += (c ? QStringLiteral("|") : QString()) + box.CellText(r, c);
        rows.push_back(row.toStdString());
    }
    return rows;
}

} // namespace AnalysesTest
