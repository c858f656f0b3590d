// The badge on a button that has free tries: the tries left while there are any, otherwise the
// advertisement sign (the next try costs an advertisement).
#pragma once

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class UILabel;

class IconAdsTry : public Component {
 public:
  UILabel* m_LeftCntLabel = nullptr;
  Node* m_LeftRoot = nullptr;
  Node* m_AdsRoot = nullptr;

  void SetValue(int count);

  void Bind(LayoutBinder& b);
};

}  // namespace cv
