#pragma once
// What a window shows on every page, as Edit > Copy gives it: the report's text or the plot's
// picture, page by page, at one size, so that two windows of one kind compare byte for byte.
#include "WindowSweep.h"

#include "data/Command.h"
#include "windowkit/ChildWindow.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>

#include <vector>

namespace Sweep {

inline std::vector<QByteArray> Copies(ChildWindow& window)
{
    std::vector<QByteArray> copies;
    // One size for both windows: a window grows with the texts it showed before.
    window.resize(700, 560);
    Settle();
    // Redraws that came in a burst (a change, then the resize) wait for the size to settle
    // before the plot is drawn at it.
    for (int wait = 0; wait < 40 && window.ResizeRedrawWaiting(); ++wait) QTest::qWait(5);
    window.DrawPlot();
    QTabWidget* tabs = window.findChild<QTabWidget*>();
    const int pages = tabs ? static_cast<int>(tabs->count()) : 1;
    for (int page = 0; page < pages; ++page) {
        if (tabs) tabs->setCurrentIndex(page);
        Settle();
        window.DrawPlot();
        QGuiApplication::clipboard()->clear();
        window.MenuAction(Command::EditCopy);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QByteArray bytes;
        if (copied && copied->hasImage()) {
            // The picture's size and pixels as they are (encoding them took longer than
            // drawing them).
            const QImage image = qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_ARGB32);
            bytes = QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
                    QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        } else if (copied) {
            bytes = copied->text().toUtf8();
        }
        copies.push_back(bytes);
    }
    return copies;
}

} // namespace Sweep
