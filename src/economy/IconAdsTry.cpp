/*
 * Switches a button's badge between the count of tries left and the advertisement sign, skipping
 * widgets the layout did not bind.
 */
#include "economy/IconAdsTry.h"

#include "platform/engine/Format.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"

namespace cv {

void IconAdsTry::SetValue(int count) {
  const bool triesLeft = count > 0;
  // At zero or below the label keeps its old text; m_LeftRoot goes off and m_AdsRoot comes on
  // instead.
  if (triesLeft && m_LeftCntLabel != nullptr) {
    m_LeftCntLabel->SetText(Format("{0}", count));
  }
  if (m_LeftRoot != nullptr) {
    m_LeftRoot->SetActive(triesLeft);
  }
  if (m_AdsRoot != nullptr) {
    m_AdsRoot->SetActive(!triesLeft);
  }
}

void IconAdsTry::Bind(LayoutBinder& b) {
  b.Ref("m_LeftCntLabel", m_LeftCntLabel);
  b.Ref("m_LeftRoot", m_LeftRoot);
  b.Ref("m_AdsRoot", m_AdsRoot);
}

}  // namespace cv
