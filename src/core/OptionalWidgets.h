// Showing and labelling widgets a layout may leave out: a missing one is skipped.
#pragma once

#include <string>
#include <utility>

#include "platform/engine/Node.h"
#include "platform/ui/UILabel.h"

namespace cv {

inline void SetShown(Node* node, bool shown) {
  if (node != nullptr) {
    node->SetActive(shown);
  }
}

inline void SetText(UILabel* label, std::string text) {
  if (label != nullptr) {
    label->SetText(std::move(text));
  }
}

}  // namespace cv
