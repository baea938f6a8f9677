#include "app/OpeningProgress.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>

namespace {

constexpr int steps = 1000;

} // namespace

OpeningProgress::OpeningProgress(QWidget* parent, const QString& label)
    : parent_(parent), label_(label), start_(Platform::Microseconds())
{
}

OpeningProgress::~OpeningProgress() { delete dialog_.data(); }

bool OpeningProgress::Step(double done)
{
    if (cancelled_) return false;
    if (!dialog_) {
        if (Platform::Microseconds() - start_ < ShowAfterMicroseconds) return true;
        dialog_ = new QProgressDialog(label_, QStringLiteral("Cancel"), 0,
                                      steps, parent_);
        dialog_->setWindowModality(Qt::ApplicationModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->show();
    }
    const double part = std::isfinite(done) ? std::clamp(done, 0.0, 1.0) : 0.0;
    dialog_->setValue(static_cast<int>(part * steps));
    QCoreApplication::processEvents();
    cancelled_ = !dialog_ || dialog_->wasCanceled();
    return !cancelled_;
}
