/*
 * Exercises an HTTP client that needs no network: Post only queues a request, and Poll answers it
 * from a handler function or from a list of scripted replies. The tests therefore look at each
 * transfer before and after Poll.
 */
#include <gtest/gtest.h>

#include "platform/http/InProcessHttpClient.h"

namespace cv {
namespace {

TEST(InProcessHttpClient, HandsEachRequestToTheHandlerAtTheNextPoll) {
  std::vector<std::string> seen;
  InProcessHttpClient client([&](const HttpSentRequest& request) {
    // The body is already form-encoded, so "a+b" appears here as "a%2Bb", while m_Fields still
    // holds the plain value used in the reply.
    seen.push_back(request.m_Body);
    return HttpReply{200, "answer to " + request.m_Fields.at(0).second, ""};
  });
  const auto first = client.Post("http://127.0.0.1/", {{"data", "a+b"}});
  const auto second = client.Post("http://127.0.0.1/", {{"data", "c"}});
  EXPECT_FALSE(first->IsDone());
  EXPECT_EQ(client.RunningCount(), 2u);
  client.Poll();
  EXPECT_EQ(seen, (std::vector<std::string>{"data=a%2Bb", "data=c"}));
  EXPECT_EQ(first->Body(), "answer to a+b");
  EXPECT_EQ(second->Body(), "answer to c");
  ASSERT_EQ(client.Sent().size(), 2u);
  EXPECT_EQ(client.Sent()[1].m_Url, "http://127.0.0.1/");
  EXPECT_EQ(client.RunningCount(), 0u);
}

TEST(InProcessHttpClient, PlaysScriptedRepliesInOrderThenFails) {
  InProcessHttpClient client;
  client.QueueReply({200, "one", ""});
  // Status 0 with an error text plays a connection that failed; the 500 after it fails too but
  // keeps its body.
  client.QueueReply({0, "", "connection refused"});
  client.QueueReply({500, "oops", ""});
  const auto one = client.Post("u", {});
  const auto broken = client.Post("u", {});
  const auto error = client.Post("u", {});
  // Three replies are queued for four requests, so this one finds none and has to fail.
  const auto unscripted = client.Post("u", {});
  client.Poll();
  EXPECT_EQ(one->Body(), "one");
  EXPECT_FALSE(one->IsFailed());
  EXPECT_TRUE(broken->IsFailed());
  EXPECT_EQ(broken->Error(), "connection refused");
  EXPECT_TRUE(error->IsFailed());
  EXPECT_EQ(error->Body(), "oops");
  EXPECT_TRUE(unscripted->IsFailed());
}

TEST(InProcessHttpClient, ARequestPostedByTheHandlerWaitsForTheNextPoll) {
  // The handler needs the client that is being built around it, so it goes through this pointer.
  // That works because the handler first runs in Poll, after the pointer is set.
  InProcessHttpClient* self = nullptr;
  std::shared_ptr<HttpTransfer> inner;
  InProcessHttpClient client([&](const HttpSentRequest& request) {
    if (request.m_Url == "outer") {
      inner = self->Post("inner", {});
    }
    return HttpReply{200, request.m_Url, ""};
  });
  self = &client;
  const auto outer = client.Post("outer", {});
  client.Poll();
  EXPECT_TRUE(outer->IsDone());
  ASSERT_TRUE(inner);
  EXPECT_FALSE(inner->IsDone());
  // The inner request was added while the first Poll was running, and this second one answers it.
  client.Poll();
  EXPECT_EQ(inner->Body(), "inner");
}

}  // namespace
}  // namespace cv
