/*
 * Shows the licence terms in a read-only field that fills a window of fixed size. The constructor
 * loads the plain text and then has LicenseField_Open embolden the headings; afterwards the window
 * only answers File > Close, which it also enables for itself.
 */
#include "app/LicenseWindow.h"

#include "app/LicenseText.h"

#include <QFontDatabase>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

LicenseWindow::LicenseWindow(QWidget* parent) : QWidget(parent), field_(new QTextEdit(this))
{
    setObjectName(QStringLiteral("LicenseWindow"));
    setWindowTitle(QStringLiteral("Tavrin 4.0 License"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 500);
    field_->setObjectName(QStringLiteral("LicenseField"));
    field_->setGeometry(0, 0, 600, 500);
    field_->setReadOnly(true);
    field_->setAcceptRichText(false);
    field_->setTabChangesFocus(true);
    field_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    field_->setFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    QPalette colours = field_->palette();
    // Both colours are set, so that the text stays readable under a dark desktop theme.
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    field_->setPalette(colours);
    field_->setPlainText(LicenseText::Terms());
    // Must follow setPlainText, as it works on the text already in the field.
    LicenseField_Open();
    setFocusProxy(field_);
}

void LicenseWindow::LicenseField_Open()
{
    const QString text = field_->toPlainText();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Position in the document where the current line starts. "Licence" has 7 characters, so it is
    // selected from 0 to 7 and the next line starts at 8, the line break counting as one.
    int p = 0;
    for (const QString& line : text.split(u'\n')) {
        if (!line.contains(u' ') && !line.isEmpty()) {
            QTextCursor cursor(field_->document());
            cursor.setPosition(p);
            cursor.setPosition(p + static_cast<int>(line.size()), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(bold);
        }
        p += static_cast<int>(line.size()) + 1;
    }
}

bool LicenseWindow::MenuAction(Command command)
{
    // False tells the caller that the command was not handled here.
    if (command != Command::FileClose) return false;
    close();
    return true;
}

void LicenseWindow::EnableMenuItems(Enabler& enable)
{
    // The field is the window's only control, so it holds the focus whenever the window is in front.
    enable.Enable(Command::FileClose, true);
}
