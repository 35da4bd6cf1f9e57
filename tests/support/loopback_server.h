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

  [[nodiscard]] int port() const { return port_; }

  // Its URL of that path, on that host name or address of this machine.
  [[nodiscard]] std::string url(const std::string& path = "", const std::string& scheme = "http",
                                const std::string& host = "127.0.0.1") const {
    return scheme + "://" + host + ':' + std::to_string(port_) + path;
  }

 private:
  httplib::Server& routes_;
  int port_;
  std::thread thread_;
};
