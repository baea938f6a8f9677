#pragma once
// The printer dialog as a seam (platform/Seam.h): the program asks the user through the
// platform's print dialog; tests install a double that points the printer at a PDF file or
// cancels.
#include "platform/Seam.h"

class QPrinter;
class QWidget;

class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    // Lets the user set up the printer, over the window; false when the user cancelled.
    virtual bool Confirm(QPrinter& printer, QWidget* window) = 0;
    static PrintDialog& Default(); // the platform's print dialog
};
