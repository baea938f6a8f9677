#pragma once
// The multi-line result texts of the inference windows: plain text from the top left of
// their tab, "Label:" until the first computation, set from the UTF-8 text a test writes.
#include <QLabel>

#include <string>

namespace Inference {

inline QLabel* MakeResultText(QWidget* page)
{
    auto* text = new QLabel(QStringLiteral("Label:"), page);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return text;
}

inline void ShowResult(QLabel* result, const std::string& text) { result->setText(QString::fromStdString(text)); }

} // namespace Inference
