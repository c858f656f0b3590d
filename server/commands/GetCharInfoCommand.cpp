// "getcharinfo": the player's saved costumes, one record (id, costume string) each, oldest first.
#include "server/commands/GameCommands.h"
#include "server/game/PlayerRepository.h"

namespace cv {

Answer HandleGetCharInfo(CommandContext& context) {
  Answer answer("getcharinfo", "1");
  for (const SavedCostume& costume : PlayerRepository::Costumes(context.m_Tx, context.m_PlayerId)) {
    answer.AddRecord({std::to_string(costume.m_Id), costume.m_Costume});
  }
  return answer;
}

}  // namespace cv
