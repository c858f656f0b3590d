// The easing curves of the tweening facility (Penner's published formulas).
#pragma once

namespace cv {

enum class Ease { Linear, OutQuart, InOutQuart, InBack, InOutCirc, InCirc };

// Maps t in [0, 1] to the eased progress (InBack dips below 0 before rising to 1).
float Evaluate(Ease ease, float t);

}  // namespace cv
