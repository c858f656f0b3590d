/*
 * Fills the build record from two sources: names from the loaded configuration, version and build
 * id from macros fixed at compile time.
 */
#include "app/ClientBuild.h"

#include "platform/config/SharedConfig.h"

namespace cv {

BuildInfo ClientBuildInfo(const SharedConfig& config) {
  BuildInfo build;
  build.m_CompanyName = config.m_Build.m_CompanyName;
  build.m_ProductName = config.m_Build.m_ProductName;
  build.m_Identifier = config.m_Build.m_Identifier;
  build.m_Version = CORVINELLE_VERSION;
  build.m_BuildGuid = CORVINELLE_BUILD_ID;
  return build;
}

}  // namespace cv
