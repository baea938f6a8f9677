#pragma once
// The program's document file type: plain text tables, saved with the extension ".txt" and
// read from ".txt", ".csv", ".tsv" and ".dat" files alike; the other programs' data files
// it opens (never saves) as tables; and its session files.
#include <QString>
#include <QStringList>

namespace FileTypes {

struct FileType {
    QString Name;           // the key by which file dialogs are filtered
    QStringList Extensions;
    QString MacType;
    QString MacCreator;
};

// The document file type, made once on first use.
const FileType& Text();

// SPSS, Stata, SAS and spreadsheet files (ForeignFile), opened only.
const FileType& Foreign();

// The program's session files (File > Save Session): ".tavrin".
const FileType& SessionFile();
// Whether a file's name is a session file's.
bool IsSessionFile(const QString& name);

// The type as a file-dialog filter: "Text data files (*.txt *.csv *.tsv *.dat)".
QString DialogFilter(const FileType& type);

} // namespace FileTypes
