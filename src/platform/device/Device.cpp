/*
 * Decides whether a text may be opened as a web address, from its scheme and its bytes alone.
 */
#include "platform/device/Device.h"

#include <algorithm>
#include <cctype>

namespace cv {

bool IsWebAddress(std::string_view url) {
  const auto hasScheme = [url](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  const bool control = std::any_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  return !control && (hasScheme("http://") || hasScheme("https://"));
}

}  // namespace cv
