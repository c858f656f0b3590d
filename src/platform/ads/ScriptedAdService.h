// An advertising service for tests: it records every load with the configuration in force, keeps
// the loads pending until the test answers them, and lets the test play the viewing (watch to the
// end, close, fail, pay, click). Nothing happens on its own.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"

namespace cv {

class ScriptedAdService final : public AdService {
 public:
  struct LoadCall {
    AdFormat format = AdFormat::Rewarded;
    std::string adUnitId;
    AdRequest request;
    RequestConfiguration configuration;
  };

  ScriptedAdService();
  ~ScriptedAdService() override;

  void Initialize(std::function<void()> onComplete) override;
  void SetRequestConfiguration(const RequestConfiguration& configuration) override { m_Configuration = configuration; }
  RequestConfiguration GetRequestConfiguration() const override { return m_Configuration; }
  void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request, LoadCallback callback) override;

  int InitializeCount() const { return m_InitializeCount; }
  const std::vector<LoadCall>& Loads() const { return m_Loads; }
  std::size_t PendingLoads(AdFormat format) const;

  // Answers the oldest pending load of that format with an advertisement or with an error. False
  // when none is pending.
  bool Fill(AdFormat format);
  bool FailLoad(AdFormat format, const std::string& error);

  // Loaded advertisements report that they cannot be shown (while still loaded).
  void SetShowable(bool showable) { m_Showable = showable; }
  // The next Show fails with this error instead of showing.
  void FailNextShow(std::string error) { m_NextShowError = std::move(error); }

  // The advertisement on screen, if any: shown and neither closed nor destroyed.
  bool IsShowing() const;
  int ShowCount() const { return m_ShowCount; }
  // The player watched to the end: the reward callback (rewarded only). False when nothing shows.
  bool Complete();
  // The player closed it (after Complete, or early). False when nothing shows.
  bool Close();
  bool Pay(const AdValue& value);
  bool Click();

 private:
  class ScriptedAd;
  struct Pending {
    AdFormat format;
    LoadCallback callback;
  };
  struct Showing {
    std::weak_ptr<char> life;
    const LoadedAd* ad = nullptr;
    std::function<void()> onUserEarnedReward;
  };

  void Show(ScriptedAd& ad, std::function<void()> onUserEarnedReward);
  bool Answer(AdFormat format, const std::function<void(LoadCallback&)>& answer);

  RequestConfiguration m_Configuration;
  std::vector<LoadCall> m_Loads;
  std::deque<Pending> m_Pending;
  Showing m_Showing;
  bool m_Showable = true;
  std::string m_NextShowError;
  int m_InitializeCount = 0;
  int m_ShowCount = 0;
  int m_Served = 0;
  std::shared_ptr<char> m_Life = std::make_shared<char>();
};

}  // namespace cv
