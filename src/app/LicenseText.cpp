/*
 * Holds the licence terms as one plain text, built on the first call and shared by reference
 * afterwards. Its line structure matters: LicenseWindow finds the headings by looking for lines
 * that are not empty and hold no space.
 */
#include "app/LicenseText.h"

namespace LicenseText {

const QString& Terms()
{
    // A heading must therefore stay a single word, and every other line must be blank or hold a
    // space: "Terms of use" would be shown plain, a line holding only "Tavrin." in bold.
    static const QString terms = QStringLiteral(
        "Licence\n"
        "These are the terms under which Tavrin may be used.\n"
        "Tavrin is free of charge for teaching, study and research.\n"
        "Questions about these terms are welcome at this address:\n"
        "The Tavrin developers,\n"
        "through the project's home page.\n"
        "\n"
        "Copyright\n"
        "Copyright \u00a9 2026 The Tavrin developers.\n"
        "You may copy and give away this program unchanged and free of charge.\n"
        "You may not sell it, or include it in a product that is sold,\n"
        "without written permission from the copyright holders.\n"
        "\n"
        "Warranty\n"
        "This program is provided \u201cas is\u201d, without warranty of any kind,\n"
        "express or implied, including fitness for a particular purpose.\n"
        "The developers are not liable for any damage arising from its use.\n"
        "Check every result that matters by a second method.\n"
        "\n"
        "Support\n"
        "This program comes without any promise of support or updates.\n"
        "Reports of faults are welcome and will be read with care,\n"
        "but no answer or correction can be promised.\n"
        "Thank you for using Tavrin.");
    return terms;
}

} // namespace LicenseText
