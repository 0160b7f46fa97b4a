#pragma once

#include <string>
#include <string_view>

class TMainForm;

// Landing craft and small transport ships that carry a ground column.

// "Y" when the column type names a transport ship, else "N".
std::string TransportType(std::string_view column_type);
// TransportType(column_type) == "Y".
bool IsTransportType(std::string_view column_type);

// Loads the first waiting column of the transport's side onto transport `column` when the
// transport is afloat and carries nothing yet, and rewrites columns.tavrek. A sunk ship carries
// nothing, and a column taken out of the war is no cargo.
void MakeTransport(TMainForm& form, int column);
