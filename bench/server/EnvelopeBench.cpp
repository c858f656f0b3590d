// The envelope per request: the client's encode (JSON, AES, Base64, form), the server's decode, the
// answer's seal, and one whole login through the endpoint on SQLite.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/crypto/Base64.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/json/FlatJsonWriter.h"
#include "server/Endpoint.h"
#include "server/storage/SqliteStorage.h"

namespace cv {
namespace {

// Throw-away benchmark material.
constexpr std::string_view kKey = "benchmark-key-0123456789abcdefgh";
constexpr Aes256Cbc::Iv kIv = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

// kKey has the 32 bytes AES-256 needs; value() would throw if Create refused the key.
EnvelopeCipher Cipher() { return EnvelopeCipher::Create(kKey, kIv).value(); }

// Only GoogleID and the first four characters in GoogleUserNickName vary with the device. The
// "bench-device-" names all give "NoNamebenc", so there GoogleID alone tells the requests apart.
FlatJsonMembers LoginRequest(const std::string& device) {
  return {{"select", "login"},
          {"GoogleID", device},
          {"GoogleUserNickName", "NoName" + device.substr(0, 4)},
          {"UserNickName", "\xed\x95\x9c\xea\xb8\x80"},
          {"companyName", "Corvinelle Games"},
          {"installMode", "Store"},
          {"productName", "Corvinelle"},
          {"platform", "Android"},
          {"version", "8.0"},
          {"systemLanguage", "Korean"},
          {"identifier", "com.corvinelle.game"},
          {"buildGUID", "0f7c2d3e-bench"},
          {"UserIDLoginKey", std::nullopt},
          {"LoginKey", "-1"}};
}

void BM_ClientEncodeRequest(benchmark::State& state) {
  const EnvelopeCipher cipher = Cipher();
  const FlatJsonMembers request = LoginRequest("a1b2c3d4e5f60718");
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormEncode({{"data", cipher.Seal(WriteFlatJson(request))}}));
  }
}
BENCHMARK(BM_ClientEncodeRequest);

// The body is sealed once before timing, so the loop measures decoding alone, on the same bytes
// each time.
void BM_ServerDecodeRequest(benchmark::State& state) {
  const RequestCodec codec(Cipher());
  const std::string body = FormEncode({{"data", Cipher().Seal(WriteFlatJson(LoginRequest("a1b2c3d4e5f60718")))}});
  for (auto _ : state) {
    benchmark::DoNotOptimize(codec.DecodeBody(body));
  }
}
BENCHMARK(BM_ServerDecodeRequest);

// A padding-oracle probe: a sealed login whose padding, after one changed byte, is right (arg 1) or
// wrong (arg 0). Both must cost the server the same.
void BM_ServerRefusesAProbe(benchmark::State& state) {
  const RequestCodec codec(Cipher());
  const bool wantRightPadding = state.range(0) == 1;
  const std::string sealed = Cipher().Seal(WriteFlatJson(LoginRequest("a1b2c3d4e5f60718")));
  std::string body;
  // Tries changes until Open gives the wanted outcome, outside the timed loop. It starts at 1
  // because a flip of 0 would leave the login intact.
  for (int flip = 1; flip < 256 && body.empty(); ++flip) {
    std::string cipher = Base64Decode(sealed).value();
    // In CBC, changing a ciphertext byte changes the same byte of the next block's plaintext. The
    // byte 17 from the end closes the last block but one, so the change lands on the final padding
    // byte: in 64 bytes it is byte 47, and it alters plaintext byte 63. The block holding it
    // decrypts to noise.
    cipher[cipher.size() - 17] = static_cast<char>(cipher[cipher.size() - 17] ^ flip);
    if (Cipher().Open(Base64Encode(cipher)).has_value() == wantRightPadding) {
      body = FormEncode({{"data", Base64Encode(cipher)}});
    }
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(codec.DecodeBody(body));
  }
}
BENCHMARK(BM_ServerRefusesAProbe)->Arg(0)->Arg(1);

void BM_ServerSealLoginAnswer(benchmark::State& state) {
  const RequestCodec codec(Cipher());
  Answer answer("login", "1");
  // With field 6 replaced below, the record carries 39 fields of 5 characters and one of 1100,
  // 1295 in all before separators.
  std::vector<std::string> fields(40, "12345");
  fields[6] = std::string(1100, '0');  // a buy-item state string of the shipped size
  answer.AddRecord(fields);
  for (auto _ : state) {
    benchmark::DoNotOptimize(codec.Encode(answer));
  }
}
BENCHMARK(BM_ServerSealLoginAnswer);

void BM_LoginThroughTheEndpoint(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvinelle_bench_login";
  // Clears what an earlier run left, so that each run starts with no accounts stored.
  std::filesystem::remove_all(folder);
  {
    GameTableManager tables(ContentFolderTextSource(CORVINELLE_SOURCE_DIR "/content"));
    // LoadGameTable returns an error when it fails and nothing on success, so a true result means
    // failure.
    if (tables.LoadGameTable()) {
      state.SkipWithError("the shipped tables do not load");
      return;
    }
    SqliteStorage storage(folder / "bench.sqlite3");
    // Rates this high keep both throttles from refusing the loop's logins, which all come from one
    // address and reuse the same devices. A refusal would be timed as a login.
    ThrottleLimits unlimited{{1e9, 1e9}, {1e9, 1e9}};
    Endpoint endpoint(storage, tables, RequestCodec(Cipher()), ServerClock(), unlimited, LoginKeyLimits{},
                      AccountLimits{0});
    std::vector<std::string> bodies;
    for (int i = 0; i < 256; ++i) {
      bodies.push_back(
          FormEncode({{"data", Cipher().Seal(WriteFlatJson(LoginRequest("bench-device-" + std::to_string(i))))}}));
    }
    std::size_t next = 0;
    for (auto _ : state) {
      // Cycles through the 256 prepared bodies: call 300 sends device 44 again. The first round
      // meets devices new to the database, later rounds meet known ones.
      benchmark::DoNotOptimize(endpoint.Handle(bodies[next++ % bodies.size()], "127.0.0.1"));
    }
  }
  // Runs after the inner scope has destroyed the storage, so the database is no longer in use when
  // its folder goes.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoginThroughTheEndpoint);

}  // namespace
}  // namespace cv
