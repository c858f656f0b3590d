// How many accounts one address may create; set by the operator (--new-accounts-per-hour).
#pragma once

#include <cstdint>

namespace cv {

struct AccountLimits {
  static constexpr std::int64_t kDefaultNewAccountsPerHour = 20;
  static constexpr std::int64_t kWindowSeconds = 3600;
  // New accounts per address within any kWindowSeconds; 0 means no bound (load tests only).
  std::int64_t m_NewAccountsPerHour = kDefaultNewAccountsPerHour;
};

}  // namespace cv
