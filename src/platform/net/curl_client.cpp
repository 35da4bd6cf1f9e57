#include "platform/net/curl_client.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/c_handle.h"

namespace platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

using Completion = engine::HttpClient::Completion;

// A request that waits for a place among the running ones.
struct Request {
  std::string url;
  HttpLimits limits;
  Completion completion;
};

struct Answer {
  Completion completion;
  engine::HttpResponse response;
};

// One request while it runs. libcurl keeps its address, so it never moves.
class Transfer {
 public:
  explicit Transfer(Request request)
      : bodyLimit_(request.limits.bodyBytes), completion_(std::move(request.completion)) {
    const HttpLimits& limits = request.limits;
    isSound_ = set(CURLOPT_URL, request.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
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

  // Gives the body away, when it arrived whole, with the completion it is for.
  Answer end(bool succeeded) {
    engine::HttpResponse response;
    if (succeeded) {
      long status = 0;
      curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
      response = {.received = true, .status = static_cast<int>(status), .body = std::move(body_)};
    }
    return {.completion = std::move(completion_), .response = std::move(response)};
  }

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
    if (self.body_.empty()) {
      self.body_.reserve(self.announcedLength());
    }
    self.body_.append(bytes, count);
    return count;
  }

  // What the server says the body holds, within the limit: room made once rather than grown in steps.
  [[nodiscard]] std::size_t announcedLength() const {
    curl_off_t length = 0;
    curl_easy_getinfo(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return std::min(static_cast<std::size_t>(std::max<curl_off_t>(length, 0)), bodyLimit_);
  }

  CHandle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
  std::size_t bodyLimit_;
  Completion completion_;
  bool isSound_ = false;
  std::string body_;
};

using Transfers = std::list<Transfer>;

}  // namespace

// Requests go from `waiting_` to `running_`, which is the thread's own, and their answers to `finished_`.
class CurlClient::Worker {
 public:
  explicit Worker(std::size_t atOnce) : atOnce_(std::max<std::size_t>(atOnce, 1)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    isStopping_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
    for (const Transfer& transfer : running_) {
      curl_multi_remove_handle(multi_.get(), transfer.handle());
    }
  }

  void add(Request request) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(request));
    curl_multi_wakeup(multi_.get());
  }

  std::optional<Answer> takeAnswer() {
    const std::scoped_lock lock(mutex_);
    return takeFirst(finished_);
  }

 private:
  static CURLM* startLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  template <typename T>
  static std::optional<T> takeFirst(std::deque<T>& queue) {
    if (queue.empty()) {
      return std::nullopt;
    }
    std::optional<T> first(std::move(queue.front()));
    queue.pop_front();
    return first;
  }

  void run() {
    while (!isStopping_) {
      int active = 0;
      curl_multi_perform(multi_.get(), &active);
      collectFinished();
      startWaiting();  // libcurl's own timer has the poll return at once for what was just added
      curl_multi_poll(multi_.get(), nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  // Gives the free places to the requests that have waited longest.
  void startWaiting() {
    while (running_.size() < atOnce_) {
      std::optional<Request> next = takeWaiting();
      if (!next) {
        return;
      }
      Transfer& transfer = running_.emplace_back(std::move(*next));
      if (!transfer.isSound() || curl_multi_add_handle(multi_.get(), transfer.handle()) != CURLM_OK) {
        retire(std::prev(running_.end()), false);
      }
    }
  }

  std::optional<Request> takeWaiting() {
    const std::scoped_lock lock(mutex_);
    return takeFirst(waiting_);
  }

  void collectFinished() {
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_.get(), &left)) {
      const auto transfer = std::find_if(running_.begin(), running_.end(), [message](const Transfer& each) {
        return each.handle() == message->easy_handle;
      });
      curl_multi_remove_handle(multi_.get(), transfer->handle());
      retire(transfer, message->data.result == CURLE_OK);
    }
  }

  void retire(Transfers::iterator transfer, bool succeeded) {
    Answer answer = transfer->end(succeeded);
    running_.erase(transfer);
    const std::scoped_lock lock(mutex_);
    finished_.push_back(std::move(answer));
  }

  std::size_t atOnce_;
  CHandle<CURLM, curl_multi_cleanup> multi_{startLibrary()};
  std::mutex mutex_;
  std::deque<Request> waiting_;
  Transfers running_;
  std::deque<Answer> finished_;
  std::atomic<bool> isStopping_ = false;
  std::thread thread_{[this] { run(); }};
};

CurlClient::CurlClient(const HttpLimits& limits) : limits_(limits) {}

CurlClient::~CurlClient() = default;

void CurlClient::send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
                      Completion completion) {
  if (!worker_) {
    worker_ = std::make_unique<Worker>(limits_.transfersAtOnce);
  }
  HttpLimits limits = limits_;
  limits.total = std::min(limits.total, timeLimit.value_or(limits.total));
  worker_->add({.url = url, .limits = limits, .completion = std::move(completion)});
}

void CurlClient::deliverAnswers(std::chrono::steady_clock::time_point until) {
  if (!worker_) {
    return;
  }
  do {
    std::optional<Answer> answer = worker_->takeAnswer();
    if (!answer) {
      return;
    }
    answer->completion(std::move(answer->response));
  } while (std::chrono::steady_clock::now() < until);
}

}  // namespace platform
