#pragma once
// What the colour legend and the Edit > Colour items need of the data window whose
// observations they colour (DataWindow implements it): its document, a colouring chosen,
// and word that its legend closed. They reach the data window through this alone, so the
// data window may include their headers without their including its own.
class DataDocument;
class QObject;
class QWidget;

class ColourHost {
public:
    virtual const DataDocument& Doc() const = 0;
    // The object whose end ends the host (DataLink goes null then).
    virtual const QObject* Lifetime() const = 0;
    // Colours the observations by that variable (from 1; 0 for none), the change "Colour".
    virtual void ColourBy(int variable) = 0;
    // The legend is closing: the data window no longer moves or refills it.
    virtual void DetachColourLabels() = 0;
    // The data window itself, for the busy cursor of a long colouring.
    virtual QWidget& ColourWidget() = 0;

protected:
    ~ColourHost() = default;
};

// The application's front data window as a colour host, null while there is none.
ColourHost* FrontColourHost();
