// "getcharinfo": the player's saved costumes, one record (id, costume string) each, oldest first.
#include "protocol/Commands.h"
#include "server/commands/GameCommands.h"
#include "server/game/PlayerRepository.h"

namespace cv {

using protocol::GetCharInfo;

Answer HandleGetCharInfo(CommandContext& context) {
  Answer answer(GetCharInfo::kName, "1");
  for (const SavedCostume& costume : PlayerRepository::Costumes(context.m_Tx, context.m_PlayerId)) {
    answer.AddRecord(
        protocol::RecordWriter<GetCharInfo::Record>().Set("Id", costume.m_Id).Set("CostumeIndex", costume.m_Costume));
  }
  return answer;
}

}  // namespace cv
