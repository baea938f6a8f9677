#pragma once
// A demonstration window opened as the program opens it: its Learn item dispatched through
// the application, the window then found as the frame's front document.
#include "app/AppHarness.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace TeachingTest {

class TeachingHarness : public AppHarness {
protected:
    template <class Window>
    Window* OpenLearn(const char* item)
    {
        const int before = Documents();
        app.Dispatch(QString::fromLatin1(item));
        if (Documents() != before + 1) return nullptr;
        return qobject_cast<Window*>(frame.FrontDocument());
    }
};

// The lines of a fixture of tests/fixtures/teaching, comment lines left out, split at blanks.
inline std::vector<QStringList> FixtureRows(const char* name)
{
    QFile file(QStringLiteral(TAVRIN_FIXTURES "/teaching/") + QString::fromLatin1(name));
    std::vector<QStringList> rows;
    if (!file.open(QIODevice::ReadOnly)) return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!line.startsWith(u'#')) rows.push_back(line.split(u' ', Qt::SkipEmptyParts));
    return rows;
}

} // namespace TeachingTest
