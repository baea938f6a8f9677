#pragma once
// The program's arguments as the desktop passes them (`tavrin data.txt`): every argument
// after the program's name is a document, never an option of the toolkit, so a relative
// file name that begins with "-" ("-reverse") opens as a file. The toolkit is given the
// program's name alone (its settings come from the environment, QT_QPA_PLATFORM and the
// like). Document names stay in the system's bytes, which need not be valid UTF-8.
#include <QByteArray>
#include <QList>

class ProgramArguments {
public:
    ProgramArguments(int argc, char** argv);
    ProgramArguments(const ProgramArguments&) = delete;
    ProgramArguments& operator=(const ProgramArguments&) = delete;

    // What QApplication is constructed with; both live as long as this object.
    int& ToolkitCount() { return toolkitCount_; }
    char** Toolkit() { return toolkit_; }
    const QList<QByteArray>& Documents() const { return documents_; }

private:
    int toolkitCount_ = 0;
    char* toolkit_[2] = {nullptr, nullptr};
    QList<QByteArray> documents_;
};
