// The plain service that serves until the application installs its own: it knows the
// data windows whose front role it keeps, so it lives apart from the interface.
#include "data/AppServices.h"

#include "data/DataWindow.h"
#include "document/DocumentList.h"

#include <QPointer>

namespace {

// What serves the data model until the application installs its own, and in tests of the
// data model alone: it holds the documents open and the front data window, nothing more. Which window takes the
// role when the front one closes is the application's rule (App::ChangeFrontDataWindow),
// tested through App; here the role simply ends.
class PlainAppServices final : public AppServices {
public:
    DataWindow* FrontDataWindow() override { return front_; }
    void SetFrontDataWindow(DataWindow* window) override { front_ = window; }

    void ChangeFrontDataWindow(DataWindow* window) override
    {
        if (front_) front_->HideMe();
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
    DocumentList& Documents() override { return documents_; }

private:
    QPointer<DataWindow> front_;
    DocumentList documents_;
};

} // namespace

AppServices& AppServices::Default()
{
    static PlainAppServices services;
    return services;
}
