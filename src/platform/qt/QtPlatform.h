#pragma once
// Installs the real Qt implementations of the platform seams for the running program.
class QWidget;

namespace Platform {
void InstallQtPlatform();
// The window that message boxes are modal to (the application frame); may be null.
void SetMessageParent(QWidget* parent);
} // namespace Platform
