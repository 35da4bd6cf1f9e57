/*
 * Answers the game's requests on a desktop by calling the game's callbacks directly, before call
 * returns. introduce supplies the language, consent and prices up front; after that, call handles
 * the requests that need a desktop answer and leaves the others to StoringHost.
 */
#include "desktop/desktop_host.h"

#include <algorithm>
#include <utility>

#include "bridge/callbacks.h"

namespace desktop {
namespace {

// Links come from a server, and the system would open files and start programs for other schemes.
bool isWebLink(const std::string& url) {
  const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == '\x7F'; };
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::none_of(url.begin(), url.end(), isBlankOrControl);
}

}  // namespace

DesktopHost::DesktopHost(platform::SaveFile& save, Options options)
    : StoringHost(save), options_(std::move(options)) {}

void DesktopHost::introduce() const {
  cppSetLanguage(static_cast<std::int32_t>(options_.language));
  cppNeedToShowConsentPopUpForEEAUser(false);
  bridge::Prices prices;
  prices.fill(options_.sandboxStore ? "TEST" : "N/A");
  cppPriceSet(prices);
}

std::optional<bridge::Value> DesktopHost::call(bridge::Method method, bridge::Arguments arguments) {
  using bridge::Method;
  switch (method) {
    case Method::GetVersionStr: return std::string(OSTREL_VERSION);
    case Method::GetStoreNameStr: return std::string("desktop");
    case Method::GameServicesSignIn:
    case Method::GameServicesSignOut: cppSetGPGSLoginOK(false); break;
    case Method::StartQuickGame: cppReturnRoomInfos(bridge::kNoRoom, "", ""); break;
    case Method::DoSaveOrLoad: cppCloudProcessFinished(bridge::kCloudFailed); break;
    case Method::PurchaseIAB: options_.sandboxStore ? cppSetOKtoGiveCube() : cppSetPendingtoFalse(); break;
    case Method::OpenURL: open(std::get<std::string>(arguments.front())); break;
    default: return StoringHost::call(method, arguments);
  }
  // The cases that break were handled, so they must return a value: without one, purchaseIABJNI
  // would take the purchase as undelivered and cancel it.
  return bridge::Done();
}

void DesktopHost::open(const std::string& url) const {
  if (isWebLink(url)) {
    options_.openLink(url);
  }
}

}  // namespace desktop
