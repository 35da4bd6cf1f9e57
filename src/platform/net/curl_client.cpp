#include "platform/net/curl_client.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/c_handle.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

// One request, from its URL to its answer. libcurl keeps its address, so it never moves.
class Transfer {
 public:
  Transfer(const std::string& url, const HttpLimits& limits, engine::HttpClient::Completion completion)
      : bodyLimit_(limits.bodyBytes), completion_(std::move(completion)) {
    isSound_ = set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
               set(CURLOPT_MAXREDIRS, kMostRedirects) &&
               set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count())) &&
               set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count())) &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this) &&
               set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a name lookup that hangs
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  [[nodiscard]] CURL* handle() const { return handle_.get(); }
  [[nodiscard]] bool isSound() const { return isSound_; }

  void succeed() {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_ = {.received = true, .status = static_cast<int>(status), .body = std::move(body_)};
  }

  void complete() const { completion_(response_); }

 private:
  template <typename T>
  bool set(CURLoption option, T value) {
    return curl_easy_setopt(handle(), option, value) == CURLE_OK;
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.bodyLimit_) {
      return CURL_WRITEFUNC_ERROR;
    }
    self.body_.append(bytes, count);
    return count;
  }

  CHandle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
  std::size_t bodyLimit_;
  engine::HttpClient::Completion completion_;
  bool isSound_ = false;
  std::string body_;
  engine::HttpResponse response_;
};

using Transfers = std::list<Transfer>;

}  // namespace

// Transfers are spliced from `waiting_` through `running_`, which is the thread's own, to `finished_`.
class CurlClient::Worker {
 public:
  ~Worker() {
    isStopping_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
    for (const Transfer& transfer : running_) {
      curl_multi_remove_handle(multi_.get(), transfer.handle());
    }
  }

  void add(const std::string& url, const HttpLimits& limits, Completion completion) {
    const std::scoped_lock lock(mutex_);
    waiting_.emplace_back(url, limits, std::move(completion));
    curl_multi_wakeup(multi_.get());
  }

  Transfers takeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
  }

 private:
  static CURLM* startLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  void run() {
    while (!isStopping_) {
      startWaiting();
      int active = 0;
      curl_multi_perform(multi_.get(), &active);
      collectFinished();
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void startWaiting() {
    const std::scoped_lock lock(mutex_);
    while (!waiting_.empty()) {
      const Transfer& next = waiting_.front();
      const bool started = next.isSound() && curl_multi_add_handle(multi_.get(), next.handle()) == CURLM_OK;
      Transfers& target = started ? running_ : finished_;
      target.splice(target.end(), waiting_, waiting_.begin());
    }
  }

  void collectFinished() {
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_.get(), &left)) {
      const auto transfer = std::find_if(running_.begin(), running_.end(), [message](const Transfer& each) {
        return each.handle() == message->easy_handle;
      });
      if (message->data.result == CURLE_OK) {
        transfer->succeed();
      }
      curl_multi_remove_handle(multi_.get(), transfer->handle());
      const std::scoped_lock lock(mutex_);
      finished_.splice(finished_.end(), running_, transfer);
    }
  }

  CHandle<CURLM, curl_multi_cleanup> multi_{startLibrary()};
  std::mutex mutex_;
  Transfers waiting_;
  Transfers running_;
  Transfers finished_;
  std::atomic<bool> isStopping_ = false;
  std::thread thread_{[this] { run(); }};
};

CurlClient::CurlClient(const HttpLimits& limits) : limits_(limits) {}

CurlClient::~CurlClient() = default;

void CurlClient::send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
                      Completion completion) {
  if (!worker_) {
    worker_ = std::make_unique<Worker>();
  }
  HttpLimits limits = limits_;
  limits.total = std::min(limits.total, timeLimit.value_or(limits.total));
  worker_->add(url, limits, std::move(completion));
}

void CurlClient::deliverAnswers() {
  if (!worker_) {
    return;
  }
  for (const Transfer& transfer : worker_->takeFinished()) {
    transfer.complete();
  }
}

}  // namespace platform
