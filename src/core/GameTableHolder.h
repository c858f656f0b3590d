// The scene object that owns the game tables for the scene's lifetime (the tables themselves know
// nothing of scenes: the server links them too).
#pragma once

#include <utility>

#include "data/GameTableManager.h"
#include "platform/engine/Component.h"

namespace cv {

class GameTableHolder : public Component {
 public:
  explicit GameTableHolder(TextSource source) : m_Tables(std::move(source)) {}

  GameTableManager& Tables() { return m_Tables; }

 private:
  GameTableManager m_Tables;
};

}  // namespace cv
