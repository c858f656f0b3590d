// One flying jewel of a jewel gain: it pops up near the start, flies to the target and lands,
// showing its share; JewelMoveTrail lets the share into the jewel labels, JewelMoveTrailBattle only
// shows it. Pooled by its manager: in use from SetData until 2 s after the landing.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UIPanel;

class JewelMoveTrailBase : public Component {
 public:
  static constexpr float kMaxStartDelay = 0.5f;
  static constexpr float kPopSeconds = 0.15f;
  static constexpr float kFlyAfter = 1.0f;
  static constexpr float kFlySeconds = 1.0f;
  static constexpr float kFadeSeconds = 2.0f;
  static constexpr float kHideAfter = 2.0f;
  // The pop-up lands up to this far from the start on each axis: a tenth of the screen's half
  // height, the scatter the effect was made with.
  static constexpr float kScatter = 64.0f;
  static constexpr int kLabelOffset = 40;  // the gain label lands within this of the jewel

  bool m_Enable = false;
  Node* m_TrailObj = nullptr;   // shown while the jewel flies to the target
  Node* m_HitEffect = nullptr;  // restarted on landing
  UIPanel* m_JewelPanel = nullptr;
  UIPanel* m_AddJewelPanel = nullptr;
  UILabel* m_AddJewelLabel = nullptr;
  int m_AddJewel = 0;

  // Starts the flight from `start` to `target`, both in the parent's space, carrying `share`.
  void SetData(Vec3 start, Vec3 target, int share);
  // The landing: the gain shows and fades, the share is handed over, and 2 s later the jewel goes
  // back to the pool.
  void MoveEnd();

  void Bind(LayoutBinder& b);

 protected:
  // What a start does besides the show (its share is in m_AddJewel); an earlier flight of this jewel
  // that had not landed is over.
  virtual void OnLaunched() {}
  // What a landing does besides the show: let the share into the labels, play the landing sound.
  virtual void OnLanded() = 0;
};

}  // namespace cv
