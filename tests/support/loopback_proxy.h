#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>

#include "support/loopback_server.h"

// An HTTP proxy on a free loopback port that alone knows a name for this machine. It forwards a request
// written out for that name, "GET http://NAME:PORT/path", to that port of 127.0.0.1, and refuses any other.
class LoopbackProxy {
 public:
  explicit LoopbackProxy(std::string name) : name_(std::move(name)) {
    routes_.Get(R"(http://([^/:]+):(\d+)(/.*))",
                [this](const httplib::Request& in, httplib::Response& out) { forward(in, out); });
    server_.emplace(routes_);
  }

  // Where it listens, written with that host name or address, as a proxy's URL without its scheme.
  [[nodiscard]] std::string address(const std::string& host = "127.0.0.1") const {
    return host + ':' + std::to_string(server_->port());
  }

  // The URLs that it was asked for, each with the credentials that came with it.
  struct Asked {
    std::string url;
    std::string credentials;
  };
  [[nodiscard]] std::vector<Asked> asked() const {
    const std::scoped_lock lock(mutex_);
    return asked_;
  }

 private:
  void forward(const httplib::Request& in, httplib::Response& out) {
    {
      const std::scoped_lock lock(mutex_);
      asked_.push_back({in.target, in.get_header_value("Proxy-Authorization")});
    }
    out.status = 502;
    if (in.matches[1] != name_) {
      return;
    }
    httplib::Client server("127.0.0.1", std::stoi(in.matches[2]));
    const std::size_t origin = in.target.find('/', std::string_view("http://").size());
    if (const httplib::Result answer = server.Get(in.target.substr(origin))) {
      out.status = answer->status;
      out.body = answer->body;
      if (answer->has_header("Location")) {
        out.set_header("Location", answer->get_header_value("Location"));
      }
    }
  }

  std::string name_;
  mutable std::mutex mutex_;
  std::vector<Asked> asked_;
  httplib::Server routes_;
  std::optional<LoopbackServer> server_;  // started once the routes are laid
};
