#include "server/commands/DeleteCostumeCommand.h"

#include <string>

namespace cv {

Answer HandleDeleteCostume(CommandContext& context) {
  const std::optional<std::int64_t> id = context.m_Request.Integer("DeleteCostumeIndex");
  if (!id) {
    return Answer::Global("error", "deletecostume needs a decimal DeleteCostumeIndex");
  }
  // The owner is part of the condition: an id of another player's costume deletes nothing.
  if (context.m_Tx.Exec("DELETE FROM costumes WHERE id = $1 AND player_id = $2", {*id, context.m_PlayerId}) ==
      0) {
    return Answer("deletecostume", "0");
  }
  Answer answer("deletecostume", "1");
  answer.AddRecord({std::to_string(context.m_PlayerId), std::to_string(*id)});
  return answer;
}

}  // namespace cv
