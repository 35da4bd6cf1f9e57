#include "platform/net/curl_client.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "platform/c_handle.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Completion = engine::HttpClient::Completion;

constexpr const char* kProtocols = "http,https";
constexpr int kMostRedirects = 5;
constexpr std::chrono::milliseconds kIdle{60'000};

// A request from its sending to its answer, through the redirects that it follows.
struct Request {
  std::string url;
  Clock::time_point deadline;
  std::chrono::milliseconds connect;
  std::size_t bodyBytes = 0;
  Completion completion;
  int redirects = 0;
};

struct Answer {
  Completion completion;
  engine::HttpResponse response;
};

Answer unanswered(Request request) {
  return {.completion = std::move(request.completion), .response = {}};
}

// What is left until then, in whole milliseconds and one at least: libcurl takes none for no limit.
long millisecondsUntil(Clock::time_point end) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
  return static_cast<long>(std::max<std::chrono::milliseconds::rep>(left.count(), 1));
}

// A request on its way to its transfer: its route, whose names still to look up shrink from the last,
// and the entries that hand libcurl the addresses of those already found.
struct Lookup {
  Request request;
  Route route;
  std::vector<std::string> resolved;
  Clock::time_point connectEnds;

  // When the request stops waiting for the lookup.
  [[nodiscard]] Clock::time_point ends() const { return std::min(request.deadline, connectEnds); }
};

// One request while it runs. libcurl keeps its address, so it never moves.
class Transfer {
 public:
  // Its names all looked up.
  explicit Transfer(Lookup lookup) : request_(std::move(lookup.request)) {
    isSound_ = lists(lookup.resolved) && keepsItsOwnNames() && goesBy(lookup.route.proxy) &&
               set(CURLOPT_URL, request_.url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
               set(CURLOPT_CONNECTTIMEOUT_MS, millisecondsUntil(lookup.connectEnds)) &&
               set(CURLOPT_TIMEOUT_MS, millisecondsUntil(request_.deadline)) &&
               set(CURLOPT_WRITEFUNCTION, &Transfer::receive) && set(CURLOPT_WRITEDATA, this) &&
               set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_QUICK_EXIT, 1L);  // should a name still reach libcurl's own lookup
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  [[nodiscard]] CURL* handle() const { return handle_.get(); }
  [[nodiscard]] bool isSound() const { return isSound_; }

  // Where the answer sends the request on, when it does. libcurl follows no redirect itself, since it
  // would look the new host up.
  [[nodiscard]] std::optional<std::string> redirect() const {
    long status = 0;
    char* location = nullptr;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(handle(), CURLINFO_REDIRECT_URL, &location);
    constexpr long kRedirects = 3;  // the class of statuses 3xx
    if (status / 100 != kRedirects || location == nullptr) {
      return std::nullopt;
    }
    return std::string(location);
  }

  Request redirected(std::string url) {
    request_.url = std::move(url);
    ++request_.redirects;
    return std::move(request_);
  }

  // Gives the body away, when it arrived whole, with the completion it is for.
  Answer end(bool succeeded) {
    engine::HttpResponse response;
    if (succeeded) {
      long status = 0;
      curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
      response = {.received = true, .status = static_cast<int>(status), .body = std::move(body_)};
    }
    return {.completion = std::move(request_.completion), .response = std::move(response)};
  }

 private:
  template <typename T>
  bool set(CURLoption option, T value) {
    return curl_easy_setopt(handle(), option, value) == CURLE_OK;
  }

  // The entries go into a list that the transfer owns, which is none when there are none.
  bool lists(const std::vector<std::string>& entries) {
    for (const std::string& entry : entries) {
      curl_slist* const head = curl_slist_append(resolve_.get(), entry.c_str());
      if (head == nullptr) {
        return false;
      }
      if (!resolve_) {
        resolve_.reset(head);
      }
    }
    return true;
  }

  // The route was chosen as libcurl would from the environment, which it is kept from reading again.
  bool goesBy(const std::optional<Proxy>& proxy) {
    if (!proxy) {
      return set(CURLOPT_PROXY, "");
    }
    long port = 0;
    std::from_chars(proxy->address.port.data(), proxy->address.port.data() + proxy->address.port.size(),
                    port);
    return set(CURLOPT_PROXY, proxy->url.c_str()) && set(CURLOPT_NOPROXY, "") && set(CURLOPT_PROXYPORT, port);
  }

  // The addresses handed in go to a cache of names of the transfer's own, and so go with it rather than
  // pile up for the client's life.
  bool keepsItsOwnNames() {
    return curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS) == CURLSHE_OK &&
           set(CURLOPT_SHARE, share_.get()) && set(CURLOPT_RESOLVE, resolve_.get());
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    if (self.body_.size() + count > self.request_.bodyBytes) {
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
    return std::min(static_cast<std::size_t>(std::max<curl_off_t>(length, 0)), request_.bodyBytes);
  }

  Request request_;
  // Both go after the handle that uses them.
  CHandle<CURLSH, curl_share_cleanup> share_{curl_share_init()};
  CHandle<curl_slist, curl_slist_free_all> resolve_;
  CHandle<CURL, curl_easy_cleanup> handle_{curl_easy_init()};
  bool isSound_ = false;
  std::string body_;
};

using Transfers = std::list<Transfer>;

}  // namespace

// Requests go from `waiting_` to `lookingUp_` and `running_`, which are the thread's own, and their
// answers to `finished_`. A place is held by a transfer that runs and by a lookup until it ends.
class CurlClient::Worker {
 public:
  Worker(std::size_t atOnce, Resolver lookUp, ProxySettings proxies)
      : atOnce_(std::max<std::size_t>(atOnce, 1)), lookUp_(std::move(lookUp)), proxies_(std::move(proxies)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker() {
    lookups_->close();
    isStopping_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
    for (const Transfer& transfer : running_) {
      curl_multi_remove_handle(multi_.get(), transfer.handle());
    }
  }

  void add(Request request) {
    const std::scoped_lock lock(mutex_);
    const std::uint64_t order = nextOrder_++;
    waitingEnds_.emplace(request.deadline, order);
    waiting_.emplace(order, std::move(request));
    curl_multi_wakeup(multi_.get());
  }

  std::optional<Answer> takeAnswer() {
    const std::scoped_lock lock(mutex_);
    if (finished_.empty()) {
      return std::nullopt;
    }
    std::optional<Answer> first(std::move(finished_.front()));
    finished_.pop_front();
    return first;
  }

 private:
  static CURLM* startLibrary() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  void run() {
    while (!isStopping_) {
      int active = 0;
      curl_multi_perform(multi_.get(), &active);
      collectFinished();
      collectLookedUp();
      endOverdue(Clock::now());
      startWaiting();  // libcurl's own timer has the poll return at once for what was just added
      curl_multi_poll(multi_.get(), nullptr, 0, millisecondsToNextEnd(), nullptr);
    }
  }

  [[nodiscard]] bool hasPlace() const { return running_.size() + lookups_->held() < atOnce_; }

  // Gives the free places to the requests that have waited longest.
  void startWaiting() {
    while (hasPlace()) {
      std::optional<Request> next = takeWaiting();
      if (!next) {
        return;
      }
      begin(std::move(*next));
    }
  }

  std::optional<Request> takeWaiting() {
    const std::scoped_lock lock(mutex_);
    if (waiting_.empty()) {
      return std::nullopt;
    }
    auto first = waiting_.extract(waiting_.begin());
    waitingEnds_.erase({first.mapped().deadline, first.key()});
    return std::move(first.mapped());
  }

  // Looks up the names that its route needs, and then starts the transfer.
  void begin(Request request) {
    const std::optional<Target> target = targetOf(request.url);
    std::optional<Route> route = target ? routeTo(proxies_, *target) : std::nullopt;
    const Clock::time_point connectEnds = Clock::now() + request.connect;
    if (!route) {
      finish(unanswered(std::move(request)));
      return;
    }
    proceed({.request = std::move(request), .route = std::move(*route), .connectEnds = connectEnds});
  }

  // Looks the next name up, or starts the transfer once there is none left.
  void proceed(Lookup lookup) {
    if (lookup.route.toLookUp.empty()) {
      start(std::move(lookup));
      return;
    }
    const std::uint64_t id = nextLookup_++;
    if (!Lookups::start(lookups_, id, lookup.route.toLookUp.back().host, lookUp_)) {
      finish(unanswered(std::move(lookup.request)));
      return;
    }
    lookingUp_.emplace(id, std::move(lookup));
  }

  // Each address looked up in time goes to its request, in the place that the lookup held.
  void collectLookedUp() {
    for (const LookedUp& looked : lookups_->take()) {
      const auto lookup = lookingUp_.find(looked.id);
      if (lookup == lookingUp_.end()) {
        continue;  // its request ran out of time first
      }
      Lookup each = std::move(lookup->second);
      lookingUp_.erase(lookup);
      if (const auto resolve = each.route.toLookUp.back().resolveEntry(looked.addresses)) {
        each.resolved.push_back(*resolve);
        each.route.toLookUp.pop_back();
        proceed(std::move(each));
      } else {
        finish(unanswered(std::move(each.request)));
      }
    }
  }

  void start(Lookup lookup) {
    Transfer& transfer = running_.emplace_back(std::move(lookup));
    if (!transfer.isSound() || curl_multi_add_handle(multi_.get(), transfer.handle()) != CURLM_OK) {
      retire(std::prev(running_.end()), false);
    }
  }

  void collectFinished() {
    int left = 0;
    while (const CURLMsg* const message = curl_multi_info_read(multi_.get(), &left)) {
      const bool succeeded = message->data.result == CURLE_OK;
      const auto transfer = std::find_if(running_.begin(), running_.end(), [message](const Transfer& each) {
        return each.handle() == message->easy_handle;
      });
      curl_multi_remove_handle(multi_.get(), transfer->handle());
      if (std::optional<std::string> next = succeeded ? transfer->redirect() : std::nullopt) {
        follow(transfer, std::move(*next));
      } else {
        retire(transfer, succeeded);
      }
    }
  }

  // The transfer's place passes to the request where its answer sent it, within its time.
  void follow(Transfers::iterator transfer, std::string url) {
    Request request = transfer->redirected(std::move(url));
    running_.erase(transfer);
    if (request.redirects > kMostRedirects) {
      finish(unanswered(std::move(request)));
    } else {
      begin(std::move(request));
    }
  }

  void retire(Transfers::iterator transfer, bool succeeded) {
    Answer answer = transfer->end(succeeded);
    running_.erase(transfer);
    finish(std::move(answer));
  }

  void finish(Answer answer) {
    const std::scoped_lock lock(mutex_);
    finished_.push_back(std::move(answer));
  }

  // A request's time counts from its sending, so it ends then also while it waits for a place or for a
  // lookup; an abandoned lookup keeps its place until it really ends.
  void endOverdue(Clock::time_point now) {
    for (auto lookup = lookingUp_.begin(); lookup != lookingUp_.end();) {
      if (lookup->second.ends() <= now) {
        finish(unanswered(std::move(lookup->second.request)));
        lookup = lookingUp_.erase(lookup);
      } else {
        ++lookup;
      }
    }
    const std::scoped_lock lock(mutex_);
    while (!waitingEnds_.empty() && waitingEnds_.begin()->first <= now) {
      auto overdue = waiting_.extract(waitingEnds_.begin()->second);
      waitingEnds_.erase(waitingEnds_.begin());
      finished_.push_back(unanswered(std::move(overdue.mapped())));
    }
  }

  int millisecondsToNextEnd() {
    Clock::time_point next = Clock::now() + kIdle;
    for (const auto& [id, lookup] : lookingUp_) {
      next = std::min(next, lookup.ends());
    }
    const std::scoped_lock lock(mutex_);
    if (!waitingEnds_.empty()) {
      next = std::min(next, waitingEnds_.begin()->first);
    }
    return static_cast<int>(millisecondsUntil(next));
  }

  std::size_t atOnce_;
  Resolver lookUp_;
  ProxySettings proxies_;
  CHandle<CURLM, curl_multi_cleanup> multi_{startLibrary()};
  std::shared_ptr<Lookups> lookups_ =
      std::make_shared<Lookups>([multi = multi_.get()] { curl_multi_wakeup(multi); });
  std::mutex mutex_;
  std::map<std::uint64_t, Request> waiting_;  // in the order they were sent
  std::set<std::pair<Clock::time_point, std::uint64_t>> waitingEnds_;
  std::uint64_t nextOrder_ = 0;
  std::deque<Answer> finished_;
  std::map<std::uint64_t, Lookup> lookingUp_;
  std::uint64_t nextLookup_ = 0;
  Transfers running_;
  std::atomic<bool> isStopping_ = false;
  std::thread thread_{[this] { run(); }};
};

CurlClient::CurlClient(const HttpLimits& limits, Resolver lookUp, ProxySettings proxies)
    : limits_(limits), lookUp_(std::move(lookUp)), proxies_(std::move(proxies)) {}

CurlClient::~CurlClient() = default;

void CurlClient::send(const std::string& url, std::optional<std::chrono::milliseconds> timeLimit,
                      Completion completion) {
  if (!worker_) {
    worker_ = std::make_unique<Worker>(limits_.transfersAtOnce, lookUp_, proxies_);
  }
  const auto limit = std::min(limits_.total, timeLimit.value_or(limits_.total));
  worker_->add({.url = url,
                .deadline = Clock::now() + limit,
                .connect = limits_.connect,
                .bodyBytes = limits_.bodyBytes,
                .completion = std::move(completion)});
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
