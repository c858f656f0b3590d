// The fixed labels of the interface (widget ids 20000 to 20700) take the error text of their id.
// The login answer calls this once it has loaded the error-text table; until then the labels keep
// their scene text.
#pragma once

namespace cv {

// Every registered label with an id in the fixed range gets its text, "" when the table has none.
void FillFixedTextLabels();

}  // namespace cv
