#pragma once

// The list of banners in a configuration, as a server writes it: for the tests and for the servers that
// the real game is measured against.

#include <cstddef>
#include <functional>
#include <string>

namespace served {

// Where a banner links, and the address of its picture (none when empty).
struct Banner {
  std::string link = "a";
  std::string picture;
};

// The JSON array of that many banners, the nth as `banner` gives it.
inline std::string bannerList(std::size_t count, const std::function<Banner(std::size_t)>& banner) {
  std::string list = "[";
  for (std::size_t each = 0; each < count; ++each) {
    const Banner made = banner(each);
    list += std::string(each == 0 ? "" : ",") + R"({"adlink":")" + made.link + '"';
    if (!made.picture.empty()) {
      list += R"(,"adimgurl":")" + made.picture + '"';
    }
    list += '}';
  }
  return list + "]";
}

// A configuration that gives that list of banners and nothing else.
inline std::string bannersOnly(const std::string& list) {
  return R"({"androad":)" + list + "}";
}

}  // namespace served
