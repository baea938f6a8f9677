/*
 * Keeps the front data window role in one pointer for a program that has installed no services. A
 * change hides the old holder before it shows the new one, while a check does so only for a window
 * not yet in front. Menus and the floating parent are answered with null.
 */
#include "data/AppServices.h"

#include "data/DataWindow.h"
#include "platform/Platform.h"

#include "numerics/Arrays.h"

#include <QApplication>
#include <QPointer>

namespace {

// What serves the data model until the application installs its own: one front data
// window, no menu bar, windows shown on their own.
class PlainAppServices final : public AppServices {
public:
    DataWindow* FrontDataWindow() override { return front_; }
    void SetFrontDataWindow(DataWindow* window) override { front_ = window; }

    void ChangeFrontDataWindow(DataWindow* window) override
    {
        if (front_) front_->HideMe();
        if (!window) {
            for (QWidget* w : QApplication::allWidgets()) {
                auto* data = qobject_cast<DataWindow*>(w);
                // A window already closing is passed over, so the role does not go to one on its
                // way out; with no other left, front_ ends null.
                if (data && !data->Closing) {
                    window = data;
                    break;
                }
            }
        }
        front_ = window;
        if (front_) front_->ShowMe();
    }

    void CheckFrontDataWindow(DataWindow* window) override
    {
        if (window != front_) ChangeFrontDataWindow(window);
    }

    QMenu* EditColour() override { return nullptr; }
    QString TextFileFilter() override { return QStringLiteral("text (*.txt)"); }
    void RefreshMenus() override {}
    void ShowDocumentWindow(QWidget* window) override { window->show(); }
    QWidget* FloatingParent() override { return nullptr; }

private:
    // Goes null by itself when the window is destroyed, so HideMe is not sent to a deleted one.
    QPointer<DataWindow> front_;
};

} // namespace

AppServices& AppServices::Default()
{
    static PlainAppServices services;
    return services;
}
