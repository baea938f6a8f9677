/*
 * Describes the kinds of file the program opens or saves, each as a FileType built on first call
 * and then shared by reference. IsSessionFile and DialogFilter work from those records, so a
 * changed extension list reaches both.
 */
#include "app/FileTypes.h"

#include "formats/ForeignFile.h"

namespace FileTypes {

const FileType& Text()
{
    static const FileType text{QStringLiteral("Text data files"),
                               {QStringLiteral(".txt"), QStringLiteral(".csv"), QStringLiteral(".tsv"), QStringLiteral(".dat")},
                               QStringLiteral("TEXT"), QStringLiteral("TVRt")};
    return text;
}

const FileType& Foreign()
{
    static const FileType foreign{QStringLiteral("SPSS, Stata, SAS and spreadsheet files"), ForeignFile::Extensions(),
                                  QString(), QString()};
    return foreign;
}

const FileType& SessionFile()
{
    static const FileType session{QStringLiteral("Sessions"), {QStringLiteral(".tavrin")}, QString(), QString()};
    return session;
}

// Only the first extension counts, in either case: "Week1.TAVRIN" is a session file.
bool IsSessionFile(const QString& name) { return name.endsWith(SessionFile().Extensions.front(), Qt::CaseInsensitive); }

QString DialogFilter(const FileType& type)
{
    QStringList patterns;
    // Just a star is put in front, so each extension must bring its own dot.
    for (const QString& extension : type.Extensions) patterns.append(u'*' + extension);
    return type.Name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

} // namespace FileTypes
