#pragma once
// The multi-line result texts of the inference windows: plain text from the top left of
// their tab, "Label:" until the first computation, set from the UTF-8 text a test writes.
#include "plot/ReportCopy.h"
#include "beside/ResultPlace.h"

#include <QLabel>

#include <string>

namespace Inference {

inline QLabel* MakeResultText(QWidget* page)
{
    auto* text = new QLabel(QStringLiteral("Label:"), page);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ResultPlace::Mark(*text);
    return text;
}

// Shown as its beginning where it is long (a level of millions of characters in it); copied whole.
inline void ShowResult(QLabel* result, const std::string& text)
{
    Graphs::SetStaticText(*result, QString::fromStdString(text));
}

// A page's text, or nothing where there is none (no value or no table to report on).
inline void ShowResultOrClear(QLabel* result, const QString& text)
{
    if (text.isEmpty()) result->clear();
    else Graphs::SetStaticText(*result, text);
}

} // namespace Inference
