#pragma once
// What the graph windows' tests share: choosing popup items and tabs, and reading back the
// shapes a plot recorded and the fixture files.
#include "plot/PlotClass.h"

#include <QComboBox>
#include <QFile>
#include <QTabWidget>

#include <gtest/gtest.h>
#include <QString>

#include <variant>
#include <vector>

namespace PlotTest {

// The text of a file under tests/fixtures, e.g. "univariate/faithful.txt"; empty when missing.
inline QString FixtureText(const QString& path)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/") + path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The recorded shapes of one kind, in drawing order.
template <class Shape>
std::vector<Shape> ShapesOf(const PlotClass& plot)
{
    std::vector<Shape> found;
    for (const auto& shape : plot.Vectors.Shapes)
        if (const Shape* s = std::get_if<Shape>(&shape)) found.push_back(*s);
    return found;
}

// Chooses the popup's item of that text.
inline void Choose(QComboBox* menu, const QString& text)
{
    const int i = menu->findText(text, Qt::MatchExactly);
    ASSERT_GE(i, 0) << text.toStdString();
    menu->setCurrentIndex(i);
}

// Brings the tab of that caption to the front.
inline void ShowTab(QTabWidget* panel, const QString& caption)
{
    for (int i = 0; i < panel->count(); ++i)
        if (panel->tabText(i) == caption) panel->setCurrentIndex(i);
    ASSERT_EQ(panel->tabText(panel->currentIndex()), caption);
}

} // namespace PlotTest
