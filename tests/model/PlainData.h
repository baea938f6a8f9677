#pragma once
// A data model filled from a text table as an import fills a data window's, without the
// window: the computations read a plain model, so their tests need no running application.
#include "model/DataModel.h"
#include "model/SheetModel.h"
#include "model/TextDecoding.h"
#include "model/TextImport.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace ModelTest {

struct PlainData : DataModel {
    SheetModel Cells;

    explicit PlainData(const QString& text)
    {
        SetSheet(&Cells);
        TextImport::Table table = TextImport::Read(text);
        Cells.SetTable(std::move(table.Headings), std::move(table.Columns), table.Rows);
        SetOriginalVariables(table.OriginalVariables);
        SetObservations();
        if (table.Classify) ClassifyColumns();
        SliceAll();
        GetGroups();
    }
};

// The text of a file in tests/fixtures/analyses.
inline QString Fixture(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/analyses/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return TextDecoding::Decode(file.readAll());
}

// A model holding the table (TAB-, comma- or space-delimited text).
inline std::unique_ptr<PlainData> Load(const QString& text) { return std::make_unique<PlainData>(text); }

// Items 1 .. n of a 1-based array.
template <class T>
std::vector<T> Items(const std::vector<T>& a)
{
    return a.size() > 1 ? std::vector<T>(a.begin() + 1, a.end()) : std::vector<T>();
}

} // namespace ModelTest
