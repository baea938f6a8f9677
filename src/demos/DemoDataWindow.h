#pragma once
// How a generator hands its result over: a new data window of the given columns of cell
// texts, titled, every column editable, classified and made the front data window.
#include <QString>

#include <vector>

class DataWindow;

namespace DemoDataWindow {

// columns: one vector of cell texts per heading, all of one length; widths: the sheet's
// column widths text ("100", "80,80,80").
DataWindow* Open(std::vector<QString> headings, const std::vector<std::vector<QString>>& columns,
                 const QString& widths, const QString& title);

} // namespace DemoDataWindow
