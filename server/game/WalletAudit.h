// The wallet's rules over the whole database: every player's jewels are their ledger's sum, no total
// or balance is negative, no item was charged twice. What the fuzz test and the kill -9 check ask.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cv {

class Transaction;

struct WalletBreach {
  std::string m_Rule;       // the rule broken, as a sentence
  std::int64_t m_Rows = 0;  // how many players or ledger rows break it
};

// Nothing when every rule holds.
std::vector<WalletBreach> AuditWallets(Transaction& tx);

}  // namespace cv
