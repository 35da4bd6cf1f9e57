// Preloaded into the real game, this makes the lookup of every name under the reserved domain "invalid"
// hang for as many seconds as OSTREL_LOOKUP_HANG says (60 by default), as a resolver that gets no answer
// does, and then fail. Every other name goes on to the C library as usual.
//
//   OSTREL_LOOKUP_HANG=120 LD_PRELOAD=lib/libostrel_hanging_lookups.so bin/ostrel

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include <dlfcn.h>
#include <netdb.h>

namespace {

int hangSeconds() {
  const char* const seconds = std::getenv("OSTREL_LOOKUP_HANG");
  return seconds == nullptr ? 60 : std::atoi(seconds);
}

bool hangs(const char* name) {
  if (name == nullptr) {
    return false;
  }
  std::string_view host(name);
  if (host.ends_with('.')) {
    host.remove_suffix(1);
  }
  return host == "invalid" || host.ends_with(".invalid");
}

// The whole span, whatever signals come meanwhile.
void sleepFor(int seconds) {
  timespec left{.tv_sec = seconds, .tv_nsec = 0};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int getaddrinfo(const char* name, const char* service,
                                                                  const addrinfo* hints, addrinfo** found) {
  using Lookup = int(const char*, const char*, const addrinfo*, addrinfo**);
  static auto* const lookUp = reinterpret_cast<Lookup*>(dlsym(RTLD_NEXT, "getaddrinfo"));
  if (hangs(name)) {
    sleepFor(hangSeconds());
    return EAI_NONAME;
  }
  return lookUp(name, service, hints, found);
}
