#pragma once
// Whether the clipboard holds text to paste. A program may own the clipboard and offer text
// that is empty (xclip -selection clipboard -i /dev/null): that is no text to paste, as when
// no program owns it. Telling the two apart takes the text itself, which another program
// may take seconds to send, so it is taken only when asked (Look: as a menu opens, where
// Paste shows greyed or not) and known from then until the clipboard changes.
#include <QObject>

#include <optional>

class ClipboardText final : public QObject {
public:
    // Follows the application's clipboard: made before anything that hears of its changes
    // and asks, so that it forgets first.
    ClipboardText();

    // Whether the clipboard may hold text to paste without taking it: false when it offers
    // no text, or offered empty text when last looked at.
    bool MayHold() const;
    // Takes the text to know, unless it is known since the last change; gives whether it is
    // text to paste.
    bool Look();

private:
    std::optional<bool> holds_;   // known since the last change
};
