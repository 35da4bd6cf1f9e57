#pragma once

#include <string>
#include <thread>

#include <httplib.h>

// Serves the routes of an httplib server on a free loopback port for as long as it lives.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server& routes)
      : routes_(routes),
        port_(routes.bind_to_any_port("127.0.0.1")),
        thread_([&routes] { routes.listen_after_bind(); }) {
    ::setenv("no_proxy", "127.0.0.1", 1);
    while (!routes_.is_running()) {
      std::this_thread::yield();
    }
  }
  ~LoopbackServer() {
    routes_.stop();
    thread_.join();
  }

  [[nodiscard]] std::string url(const std::string& path = "", const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server& routes_;
  int port_;
  std::thread thread_;
};
