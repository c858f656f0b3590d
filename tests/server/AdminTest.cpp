/*
 * Looks up, describes, bans and unbans one account by calling the admin functions on the server's
 * database, after a login has created the account. A PlayerRef carries either an account id or a
 * device key, and both must lead to the same row.
 */
#include <gtest/gtest.h>

#include "ServerHarness.h"
#include "server/admin/AdminCommands.h"

namespace cv {
namespace {

TEST(Admin, ShowsBansAndUnbansByAccountIdOrDeviceKey) {
  test::ServerHarness server;
  const test::LoginResult login = server.Login("device-one");
  const std::int64_t id = std::stoll(login.m_Account);

  const std::optional<PlayerRecord> byDevice = FindPlayer(server.Db(), PlayerRef{std::nullopt, "device-one"});
  ASSERT_TRUE(byDevice.has_value());
  EXPECT_EQ(byDevice->m_Id, id);
  const std::string text = DescribePlayer(*byDevice);
  EXPECT_NE(text.find("device key: device-one"), std::string::npos);
  EXPECT_NE(text.find("jewels: 500"), std::string::npos);
  EXPECT_EQ(text.find(login.m_LoginKey), std::string::npos) << "the login key must never be shown";

  EXPECT_TRUE(SetBanned(server.Db(), PlayerRef{id, std::nullopt}, true, "spam"));
  EXPECT_TRUE(FindPlayer(server.Db(), PlayerRef{id, std::nullopt})->m_Banned);
  // The ban was set by id and is lifted by device key, so it only clears if both name the same
  // account.
  EXPECT_TRUE(SetBanned(server.Db(), PlayerRef{std::nullopt, "device-one"}, false, ""));
  EXPECT_FALSE(FindPlayer(server.Db(), PlayerRef{id, std::nullopt})->m_Banned);

  EXPECT_FALSE(FindPlayer(server.Db(), PlayerRef{id + 100, std::nullopt}).has_value());
  EXPECT_FALSE(SetBanned(server.Db(), PlayerRef{std::nullopt, "nobody"}, true, "x"));
}

}  // namespace
}  // namespace cv
