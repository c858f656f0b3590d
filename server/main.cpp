// corvinelle-server: serves the game endpoint, or runs an operator's admin command on the database.
#include <pthread.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "data/GameTableManager.h"
#include "platform/base/EscapedText.h"
#include "platform/base/Log.h"
#include "platform/base/RotatingLogFile.h"
#include "platform/config/SharedConfig.h"
#include "platform/device/DataFolder.h"
#include "server/Endpoint.h"
#include "server/GameHttpServer.h"
#include "server/admin/AdminCommands.h"
#include "server/game/StoredDayOffset.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

// The initialisers are the defaults of the command line: main binds its options straight to most
// of these fields, and a field whose option is not given keeps its value.
struct ServeOptions {
  std::string m_Config;
  std::string m_Host = "127.0.0.1";
  int m_Port = 8940;
  std::string m_Db;
  std::string m_Tables = CORVINELLE_SOURCE_DIR "/content";
  HttpServerOptions m_Http;
  std::optional<std::int64_t> m_DayOffset;  // nothing: the database's
  AccountLimits m_Accounts;
  std::string m_LogFile;  // empty: stderr (for the journal)
  std::size_t m_DbPool = PoolLimits::kDefaultSize;
  // Plain seconds for the option parser; Serve turns them into std::chrono::seconds.
  int m_DbPoolIdle = static_cast<int>(PoolLimits::kDefaultIdleClose.count());
};

// Serve and Admin both fall back to this path, so without a --db they work on the same file.
std::string DefaultDatabase() { return (DefaultDataFolder() / "corvinelle-server.sqlite3").string(); }

// Names the database for logs without what a URL may carry (user, password).
std::string DescribeDatabase(const std::string& target) {
  return target.find("://") != std::string::npos ? "a PostgreSQL database" : "the SQLite file " + target;
}

// Sets everything up in order of dependence, then blocks until a stop signal. A setup failure that
// is handled here is logged and returns 1 before the server starts; a signalled stop returns 0.
int Serve(const ServeOptions& options) {
  std::unique_ptr<RotatingLogFile> logFile;
  std::optional<ScopedLogSink> toFile;  // after the file: the sink is put back before the file closes
  if (!options.m_LogFile.empty()) {
    std::string error;
    logFile = RotatingLogFile::Open(options.m_LogFile, error);
    if (!logFile) {
      // The file sink is not installed yet, so this message goes to the log's previous sink.
      Log::Error(error);
      return 1;
    }
    toFile.emplace([file = logFile.get()](LogLevel level, std::string_view line) { file->Write(level, line); });
  }
  const ConfigResult config = LoadSharedConfig(options.m_Config);
  if (const auto* error = std::get_if<ConfigError>(&config)) {
    Log::Error(error->m_Message);
    return 1;
  }
  const SharedConfig& settings = std::get<SharedConfig>(config);
  std::optional<EnvelopeCipher> cipher = EnvelopeCipher::Create(settings.m_Key, settings.m_Iv);
  if (!cipher) {
    Log::Error(options.m_Config + ": field \"key\": cannot be used as an AES-256 key");
    return 1;
  }

  GameTableManager tables(ContentFolderTextSource(options.m_Tables));
  if (const std::optional<TableError> error = tables.LoadGameTable()) {
    Log::Error("game tables in " + options.m_Tables + ": " + error->m_Message);
    return 1;
  }

  const std::string db = options.m_Db.empty() ? DefaultDatabase() : options.m_Db;
  // Declared outside the try block because the endpoint below uses both.
  std::unique_ptr<Storage> storage;
  std::variant<std::int64_t, std::string> dayOffset;
  try {
    storage = OpenStorage(db, PoolLimits{options.m_DbPool, std::chrono::seconds(options.m_DbPoolIdle)});
    // Settled before the port is bound, so a process refused for its offset never listens.
    dayOffset = SettleDayOffset(*storage, options.m_DayOffset);
  } catch (const StorageError& error) {
    Log::Error(std::string("cannot open the database: ") + error.what());
    return 1;
  }

  // The string alternative is the refusal message for the operator; past this test the variant
  // holds the offset.
  if (const auto* error = std::get_if<std::string>(&dayOffset)) {
    Log::Error(*error);
    return 1;
  }

  // The cipher is moved out here and must not be used afterwards. Locals are destroyed in reverse
  // order, so the server goes first, then the endpoint, and only then the storage and tables it
  // was built on.
  Endpoint endpoint(*storage, tables, RequestCodec(std::move(*cipher)), ServerClock(std::get<std::int64_t>(dayOffset)),
                    ThrottleLimits{}, LoginKeyLimits{}, options.m_Accounts);
  GameHttpServer server(endpoint, settings.ServerPath(), options.m_Http);
  const std::optional<int> port = server.Bind(options.m_Host, options.m_Port);
  if (!port) {
    Log::Error(server.Error());
    return 1;
  }

  // SIGINT and SIGTERM are taken by this thread alone; the server threads never see them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits its creator's signal mask, so the block has to come before Start. In the
  // other order a server thread could receive SIGTERM, and its default action would end the
  // process without reaching Stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  server.Start();
  const bool tls = !options.m_Http.m_TlsCertificateFile.empty();
  Log::Info("serving " + settings.ServerPath() + " on " + (tls ? "https://" : "http://") + options.m_Host + ":" +
            std::to_string(*port) + " with " + DescribeDatabase(db));
  int received = 0;
  // A signal that arrived after the block but before this call stays pending and is returned at
  // once, so an early stop is not lost.
  sigwait(&signals, &received);
  Log::Info("stopping");
  // Stopped explicitly while the endpoint, storage and log sink are all still alive.
  server.Stop();
  return 0;
}

// Runs one admin command and returns the exit code: 0 when done, 1 for an unknown player or a
// database error, 2 when the target is not named exactly once.
int Admin(const std::string& command, const std::string& dbOption, const PlayerRef& who, const std::string& address,
          const std::string& reason) {
  // Counts the ways the target was named: --id with --address makes 2 and no option makes 0, and
  // both are refused before the database is opened. An empty address counts as not given.
  const int named = (who.m_Id ? 1 : 0) + (who.m_DeviceKey ? 1 : 0) + (address.empty() ? 0 : 1);
  if (named != 1) {
    std::cerr << (command == "show" ? "name the player with --id or --device\n"
                                    : "name the player with --id or --device, or the client with --address\n");
    return 2;
  }
  const std::string db = dbOption.empty() ? DefaultDatabase() : dbOption;
  try {
    const std::unique_ptr<Storage> storage = OpenStorage(db);
    // Only ban and unban accept --address, so here anything but "ban" means unban.
    if (!address.empty()) {
      SetAddressBanned(*storage, address, command == "ban", reason);
      std::cout << (command == "ban" ? "banned " : "unbanned ") << EscapedText(address) << "\n";
      return 0;
    }
    if (command == "show") {
      const std::optional<PlayerRecord> player = FindPlayer(*storage, who);
      if (!player) {
        std::cerr << "no such player\n";
        return 1;
      }
      std::cout << DescribePlayer(*player, CreatedFrom(*storage, player->m_Id));
      return 0;
    }
    // The show command has returned by now, which again leaves ban or unban. Since --reason exists
    // only for ban, an unban passes an empty reason.
    if (!SetBanned(*storage, who, command == "ban", reason)) {
      std::cerr << "no such player\n";
      return 1;
    }
    std::cout << (command == "ban" ? "banned\n" : "unbanned\n");
    return 0;
  } catch (const StorageError& error) {
    std::cerr << "database error: " << error.what() << "\n";
    return 1;
  }
}

}  // namespace
}  // namespace cv

// Binds the options to local variables, parses once, then runs either the chosen admin command or
// the server. The parser writes through references, so the variables must stay alive until parsing
// is done.
int main(int argc, char** argv) {
  CLI::App app{"Corvinelle game server"};
  cv::ServeOptions serve;
  app.add_option("--config", serve.m_Config, "the shared configuration file (JSON)");
  app.add_option("--host", serve.m_Host, "address to listen on")->capture_default_str();
  app.add_option("--port", serve.m_Port, "port to listen on")->capture_default_str()->check(CLI::Range(1, 65535));
  app.add_option("--db", serve.m_Db, "a SQLite file path or a postgresql:// URL (default: a file in the data folder)");
  app.add_option("--tables", serve.m_Tables, "the content folder holding GameTable/")->capture_default_str();
  app.add_option("--db-pool", serve.m_DbPool, "PostgreSQL connections this process may hold")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--db-pool-idle", serve.m_DbPoolIdle, "seconds before an unused PostgreSQL connection is closed")
      ->capture_default_str()
      ->check(CLI::Range(1, 86400));
  app.add_option("--threads", serve.m_Http.m_WorkerThreads, "threads doing the requests' database work")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  app.add_option("--io-threads", serve.m_Http.m_IoThreads, "threads serving the connections")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  app.add_option("--tls-cert", serve.m_Http.m_TlsCertificateFile, "serve https with this PEM certificate chain");
  app.add_option("--tls-key", serve.m_Http.m_TlsKeyFile, "the PEM private key of --tls-cert");
  app.add_option("--trusted-proxy", serve.m_Http.m_TrustedProxy,
                 "the proxy's address; its requests are the address in --proxy-header");
  app.add_option("--proxy-header", serve.m_Http.m_ProxyHeader, "the header whose last hop is the client")
      ->capture_default_str();
  // Kept apart from the optional in ServeOptions, which is filled only when the option was really
  // given. The allowed range stops one second short of a full day either way.
  std::int64_t dayOffset = 0;
  CLI::Option* dayOffsetOption =
      app.add_option("--day-offset", dayOffset,
                     "seconds added to UTC before the day boundary; stored in the database at its first start, "
                     "which later starts must match (default: the stored one, else 0)")
          ->check(CLI::Range(-86399, 86399));
  app.add_option("--log-file", serve.m_LogFile,
                 "write the log to this file, rotated at 10 MiB keeping 3 older files (default: stderr)");
  app.add_option("--new-accounts-per-hour", serve.m_Accounts.m_NewAccountsPerHour,
                 "accounts one client address may create within an hour (0: no bound)")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);

  CLI::App* admin = app.add_subcommand("admin", "operator commands on the database");
  // The subcommand has its own --db and variable; Admin reads this one, not the --db that belongs
  // to serving.
  std::string adminDb;
  admin->add_option("--db", adminDb, "a SQLite file path or a postgresql:// URL");
  // A bare "admin" is a parse error, so the command name is set whenever Admin is called.
  admin->require_subcommand(1);
  // The three subcommands share these variables, and an option a subcommand does not offer leaves
  // its variable empty.
  cv::PlayerRef who;
  std::string reason;
  std::string address;
  std::string adminCommand;
  for (const char* name : {"show", "ban", "unban"}) {
    CLI::App* sub = admin->add_subcommand(name, std::string(name) + " a player");
    sub->add_option("--id", who.m_Id, "account id");
    sub->add_option("--device", who.m_DeviceKey, "device key");
    if (std::string_view(name) != "show") {
      sub->add_option("--address", address, "a client address (as the server's log names it)");
    }
    if (std::string_view(name) == "ban") {
      sub->add_option("--reason", reason, "shown to the player");
    }
    // The name is captured by value, as a pointer to a string literal that lives as long as the
    // program; capturing the loop variable by reference would dangle once the loop ends.
    sub->callback([&adminCommand, name] { adminCommand = name; });
  }

  // The macro returns from main on a parse error and also after --help. The subcommand callbacks
  // run inside it, so adminCommand is ready on the next line.
  CLI11_PARSE(app, argc, argv);
  if (admin->parsed()) {
    return cv::Admin(adminCommand, adminDb, who, address, reason);
  }
  // The count tells an explicit 0 from no option. With 32400 stored, "--day-offset 0" is refused,
  // while leaving the option out takes the stored 32400.
  if (dayOffsetOption->count() > 0) {
    serve.m_DayOffset = dayOffset;
  }
  // Tested here and not marked as required on the option, because the parser would then demand it
  // of the admin commands too.
  if (serve.m_Config.empty()) {
    std::cerr << "--config FILE is required to serve\n";
    return 2;
  }
  return cv::Serve(serve);
}
