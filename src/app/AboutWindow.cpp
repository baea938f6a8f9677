/*
 * Builds a fixed-size window of labels placed by hand and sorts the mouse presses on it into two
 * outcomes. A press on the link label is caught by an event filter and opens the home page; a
 * press that reaches the window itself emits a signal, and the receiver decides what to open.
 */
#include "app/AboutWindow.h"

#include "platform/Platform.h"

#include <QFontDatabase>
#include <QLabel>
#include <QMouseEvent>

#ifndef TAVRIN_HOME_PAGE
// A build's own definition must be a quoted literal, since QStringLiteral takes nothing else.
#define TAVRIN_HOME_PAGE ""
#endif

// Q_INIT_RESOURCE declares an external function, so it has to be used outside any namespace.
static void initResources() { Q_INIT_RESOURCE(tavrin); }

QPixmap logo64()
{
    // Made at the first call rather than at program start, because a QPixmap needs the
    // QGuiApplication to exist.
    static QPixmap logo;
    if (logo.isNull()) {
        // A missing or unreadable picture leaves the logo empty and is tried again next time.
        initResources();
        logo.load(QStringLiteral(":/logo64.png"));
    }
    return logo;
}

QString HomePage() { return QStringLiteral(TAVRIN_HOME_PAGE); }

namespace {

QString withoutScheme(QString url)
{
    const qsizetype scheme = url.indexOf(QStringLiteral("://"));
    if (scheme >= 0) url.remove(0, scheme + 3);
    return url;
}

// The parent owns the label. Callers pass only the horizontal alignment, and turn word wrap off
// again for one-line texts.
QLabel* staticText(QWidget* parent, const char* name, const QString& text, QRect geometry, Qt::Alignment align,
                   const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    return label;
}

} // namespace

AboutWindow::AboutWindow(const QString& homePage, QWidget* parent) : QWidget(parent), homePage_(homePage)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About Tavrin"));
    // Closing deletes the window, so it must be created with new and not be held by a plain
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(360, 300);

    // The small system font of the texts: a size below the general font's.
    QFont small = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    small.setPointSize(8);
    QFont version = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    version.setPointSize(10);
    QFont product = version;
    product.setPointSize(14);
    product.setBold(true);

    staticText(this, "StaticText2",
               QStringLiteral("2026 The Tavrin developers\n\nSoftware for teaching statistics\n"
                              "and for exploring small data sets.\n\nComments are welcome."),
               QRect(111, 159, 229, 95), Qt::AlignLeft, small);
    staticText(this, "StaticText3",
               QStringLiteral("Free for teaching, study and research.\n\n"
                              "You may copy it and give it away unchanged.\n\n"
                              "It comes without any warranty.\n\n"
                              "Click this window for the full licence."),
               QRect(111, 27, 220, 120), Qt::AlignLeft, small);
    staticText(this, "StaticText5", QStringLiteral("v4.0.2"), QRect(20, 145, 64, 24), Qt::AlignHCenter, version);
    QLabel* name = staticText(this, "StaticText1", QStringLiteral("Tavrin"), QRect(10, 113, 84, 20),
                              Qt::AlignHCenter, product);
    name->setWordWrap(false);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("ImageWell1"));
    image->setPixmap(logo64());
    image->setGeometry(20, 27, 64, 64);

    // Without a home page link_ stays null, and no filter is installed. The label shows the
    // shortened text, while homePage_ keeps the full address for opening.
    if (!homePage_.isEmpty()) {
        link_ = staticText(this, "StaticText6", withoutScheme(homePage_), QRect(111, 266, 223, 20), Qt::AlignLeft, small);
        link_->setWordWrap(false);
        link_->setCursor(Qt::PointingHandCursor);
        // A plain QLabel ignores presses, which then pass to the window and ask for the licence;
        // the filter takes the link's press before that happens.
        link_->installEventFilter(this);
    }
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == link_ && event->type() == QEvent::MouseButtonPress) {
        Platform::OpenURL(homePage_.toStdString());
        return true; // the press is taken: no licence window
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit LicenceRequested();
}

bool AboutWindow::MenuAction(Command command)
{
    if (command == Command::FileClose) close();
    return false;
}

// App::RefreshMenus switches the items off before calling this, and App::Dispatch runs only
// enabled ones, so without this line File Close would not reach MenuAction.
void AboutWindow::EnableMenuItems(Enabler& enable) { enable.Enable(Command::FileClose, true); }
