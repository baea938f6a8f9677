#pragma once
// The program's QApplication: it hands documents that the desktop opens with the program
// while it runs (file-open events) to a handler, instead of watching every event of the
// application through a filter.
#include <QApplication>

#include <functional>

class Application final : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    // Receives the path of each document handed over.
    std::function<void(const QString&)> OpenDocument;

protected:
    bool event(QEvent* event) override;
};
