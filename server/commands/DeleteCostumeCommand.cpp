#include "server/commands/DeleteCostumeCommand.h"

#include "protocol/Commands.h"

namespace cv {

using protocol::DeleteCostume;

Answer HandleDeleteCostume(CommandContext& context) {
  const std::optional<std::int64_t> id = context.m_Request.Integer(DeleteCostume::Key("DeleteCostumeIndex"));
  if (!id) {
    return Answer::Global(protocol::global::kError, "deletecostume needs a decimal DeleteCostumeIndex");
  }
  // The owner is part of the condition: an id of another player's costume deletes nothing.
  if (context.m_Tx.Exec("DELETE FROM costumes WHERE id = $1 AND player_id = $2", {*id, context.m_PlayerId}) == 0) {
    return Answer(DeleteCostume::kName, "0");
  }
  Answer answer(DeleteCostume::kName, "1");
  answer.AddRecord(protocol::RecordWriter<DeleteCostume::Record>().Set("UserID", context.m_PlayerId).Set("Id", *id));
  return answer;
}

}  // namespace cv
