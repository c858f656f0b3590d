// The application's build settings that the login request reports: the deployment's names from the
// shared configuration, the version and build id of this build, and how and where it runs.
#pragma once

#include <string>

namespace cv {

struct BuildInfo {
  std::string m_CompanyName;
  std::string m_ProductName;
  std::string m_Identifier;                      // the package identifier
  std::string m_Version;                         // this build's version
  std::string m_BuildGuid;                       // this build's unique id
  std::string m_InstallMode = "DeveloperBuild";  // "Unknown", "Store", "DeveloperBuild", "Adhoc", ...
  std::string m_Platform = "Linux";              // "Android" on phones
};

}  // namespace cv
