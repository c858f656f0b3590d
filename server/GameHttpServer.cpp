/*
 * Filters each HTTP request by path, then by method; only what passes both reaches the endpoint,
 * whose status and body go back unchanged.
 */
#include "server/GameHttpServer.h"

namespace cv {

namespace {

HttpServerReply Route(Endpoint& endpoint, const std::string& path, const HttpServerRequest& request) {
  // The query string is not part of the path.
  if (request.m_Target.substr(0, request.m_Target.find('?')) != path) {
    return HttpServerReply{404, "not found"};
  }
  // Tested after the path, so a GET on another path gets 404, not 405.
  if (request.m_Method != "POST") {
    HttpServerReply reply(405, "the endpoint takes POST only");
    reply.m_Allow = "POST";
    return reply;
  }
  EndpointReply reply = endpoint.Handle(request.m_Body, request.m_ClientAddress);
  return HttpServerReply{reply.m_Status, std::move(reply.m_Body)};
}

}  // namespace

// The handler keeps a reference to the endpoint, which must outlive this server.
GameHttpServer::GameHttpServer(Endpoint& endpoint, const std::string& path, HttpServerOptions options)
    : m_server([&endpoint, path](const HttpServerRequest& request) { return Route(endpoint, path, request); },
               std::move(options)) {}

}  // namespace cv
