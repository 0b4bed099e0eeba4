/*
 * Serves canned HTTP replies to code under test over a real socket. The constructor binds and
 * listens, then starts one thread that accepts connections and gives each its own worker, which
 * reads the request head, records it, finds the handler for its path and writes the reply. Tests
 * add routes and read the counters from their own thread, so routes, requests, workers and the
 * stop flag share one mutex. stop() raises the flag, wakes delayed replies and joins the threads
 * before the socket is closed.
 */
#pragma once
// A small HTTP/1.1 server for tests, bound to a loopback address on a free port and answering
// from a table of canned replies in background threads. Header-only and dependency-free so
// that any test folder can use it. Every connection closes after one reply.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// Describes one answer, including deliberately slow, cut-off or endless ones. The setters return
// the object itself so that calls can be chained into a route() call.
struct Reply {
  Reply(int status = 200, std::string body = "", std::string contentType = "text/plain")
      : status(status), body(std::move(body)), contentType(std::move(contentType)) {}
  int status;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
  int delayMs = 0;          // wait before answering (cut short when the server stops)
  bool sendLength = true;   // false: no Content-Length, the body ends when the socket closes
  // Any value from 0 up replaces the real size. With a body of "hello" and 100 here, the client is
  // promised 100 bytes, gets 5, and sees the connection end.
  long long declaredLength = -1;  // a Content-Length other than the body's (a cut-off reply)
  // After the body, more(bytes sent so far) gives the next piece, pieceDelayMs apart, until it
  // gives "" or the client goes: a slow or an endless reply.
  std::function<std::string(size_t)> more;
  int pieceDelayMs = 0;

  Reply& header(std::string k, std::string v) { headers.emplace_back(std::move(k), std::move(v)); return *this; }
  Reply& delay(int ms) { delayMs = ms; return *this; }
  Reply& unsized() { sendLength = false; return *this; }
  // Content-Length covers body alone, not the pieces added here, so use unsized() or
  // declaredLength when the client should read them too.
  Reply& then(std::function<std::string(size_t)> next, int delayMs = 0) {
    more = std::move(next);
    pieceDelayMs = delayMs;
    return *this;
  }
  static Reply redirect(std::string location, int status = 302) {
    return Reply(status).header("Location", std::move(location));
  }
};

struct SeenRequest {
  std::string method, target, path;
  std::string range;  // the Range header's value, if any
};

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const SeenRequest&)>;

  // address: "127.0.0.1" by default; any address of the loopback net works on Linux.
  explicit LoopbackServer(std::string address = "127.0.0.1") : address_(std::move(address)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error("socket");
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // Port 0 lets the system choose a free port, so servers in parallel tests do not collide.
    sa.sin_port = 0;
    if (::inet_pton(AF_INET, address_.c_str(), &sa.sin_addr) != 1) throw std::runtime_error("address");
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd_, 64) != 0) {
      ::close(fd_);
      throw std::runtime_error("bind/listen on " + address_);
    }
    // Reads back the port the system chose; it arrives in network byte order.
    socklen_t len = sizeof sa;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&sa), &len);
    port_ = ntohs(sa.sin_port);
    // Started last, when the socket already listens and the members the thread uses are set up. A
    // client may connect as soon as the constructor returns.
    acceptor_ = std::thread([this] { acceptLoop(); });
  }

  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string base() const { return "http://" + address_ + ":" + std::to_string(port_); }
  std::string url(const std::string& path) const { return base() + path; }

  // The reply is captured by copy and copied again for each request, so changing the caller's
  // object later has no effect on the route.
  void route(const std::string& path, Reply r) {
    route(path, [r](const SeenRequest&) { return r; });
  }
  void route(const std::string& path, Handler h) {
    std::lock_guard lock(mu_);
    // Replaces an earlier handler for the same path, also while the server runs; requests that
    // have already fetched their handler keep the old one.
    routes_[path] = std::move(h);
  }

  int connections() const { return connections_.load(); }
  // Bytes of the pieces that more() gave, sent so far.
  size_t piecesSent() const { return bodyBytes_.load(); }
  // Compares the path without its query, so "/a?x=1" counts as a hit on "/a". Requests that found
  // no route are counted as well.
  int hits(const std::string& path) const {
    std::lock_guard lock(mu_);
    int n = 0;
    for (auto& r : seen_) n += r.path == path;
    return n;
  }
  std::vector<SeenRequest> requests() const {
    std::lock_guard lock(mu_);
    return seen_;
  }

  void stop() {
    {
      std::lock_guard lock(mu_);
      // Makes a second call return at once, as when a test stops the server itself and the
      // destructor follows.
      if (stopping_) return;
      stopping_ = true;
    }
    wake_.notify_all();
    // The acceptor must end first, since it is what adds workers; after this join the list can no
    // longer grow.
    if (acceptor_.joinable()) acceptor_.join();
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(mu_);
      // The threads are moved out so that they can be joined without the lock. Workers take mu_
      // themselves, and joining them while holding it would deadlock.
      workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
    ::close(fd_);
  }

 private:
  bool stopping() {
    std::lock_guard lock(mu_);
    return stopping_;
  }

  void acceptLoop() {
    while (!stopping()) {
      pollfd p{fd_, POLLIN, 0};
      // The 20 ms limit brings the loop back to the stop flag even when nobody connects.
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      ++connections_;
      std::lock_guard lock(mu_);
      workers_.emplace_back([this, c] { serve(c); });
    }
  }

  // Reads up to the end of the head, for at most two seconds.
  static bool readHead(int c, std::string& head) {
    char buf[4096];
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (head.find("\r\n\r\n") == std::string::npos) {
      if (head.size() > 65536 || std::chrono::steady_clock::now() > until) return false;
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return false;
      head.append(buf, size_t(n));
    }
    return true;
  }

  static const char* reason(int status) {
    switch (status) {
      case 200: return "OK";
      case 204: return "No Content";
      case 301: return "Moved Permanently";
      case 302: return "Found";
      case 307: return "Temporary Redirect";
      case 404: return "Not Found";
      case 500: return "Internal Server Error";
      default: return "Status";
    }
  }

  void serve(int c) {
    std::string head;
    if (readHead(c, head)) {
      SeenRequest req;
      auto line = head.substr(0, head.find("\r\n"));
      // The target lies between the first and the last space: "GET /a?b=1 HTTP/1.1" gives target
      // "/a?b=1" and path "/a".
      auto sp1 = line.find(' '), sp2 = line.rfind(' ');
      if (sp1 != std::string::npos && sp2 > sp1) {
        req.method = line.substr(0, sp1);
        req.target = line.substr(sp1 + 1, sp2 - sp1 - 1);
        req.path = req.target.substr(0, req.target.find('?'));
      }
      // Each step takes the text between two line ends, so the request line is skipped. Only the
      // spellings "Range:" and "range:" are recognized.
      for (size_t at = head.find("\r\n"); at != std::string::npos;) {
        size_t next = head.find("\r\n", at + 2);
        std::string h = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
        if (h.size() > 6 && (h.compare(0, 6, "Range:") == 0 || h.compare(0, 6, "range:") == 0))
          req.range = h.substr(h.find_first_not_of(' ', 6));
        at = next;
      }
      Handler h;
      {
        std::lock_guard lock(mu_);
        // Recorded before the reply is sent, so a client that has its answer can rely on hits()
        // including the request.
        seen_.push_back(req);
        auto it = routes_.find(req.path);
        if (it != routes_.end()) h = it->second;
      }
      // The handler runs on the worker thread without the lock, so it may call hits() or
      // requests(), and several may run at once.
      Reply r = h ? h(req) : Reply(404, "not found");
      if (r.delayMs > 0) {
        std::unique_lock lock(mu_);
        // The wait releases mu_ meanwhile. When stop() cuts it short, the reply is still written.
        wake_.wait_for(lock, std::chrono::milliseconds(r.delayMs), [this] { return stopping_; });
      }
      std::string out = "HTTP/1.1 " + std::to_string(r.status) + " " + reason(r.status) + "\r\n";
      out += "Content-Type: " + r.contentType + "\r\nConnection: close\r\n";
      if (r.sendLength)
        out += "Content-Length: " + std::to_string(r.declaredLength >= 0 ? size_t(r.declaredLength) : r.body.size()) + "\r\n";
      for (auto& [k, v] : r.headers) out += k + ": " + v + "\r\n";
      out += "\r\n";
      // A HEAD request gets the same headers, Content-Length included, but no body and no further
      // pieces.
      if (req.method != "HEAD") out += r.body;
      // Counts the status line and headers too, so the first number passed to more() is greater
      // than the body size.
      size_t sent = out.size();
      bool open = sendAll(c, out);
      while (open && r.more && req.method != "HEAD" && !stopping()) {
        if (r.pieceDelayMs > 0) {
          std::unique_lock lock(mu_);
          if (wake_.wait_for(lock, std::chrono::milliseconds(r.pieceDelayMs), [this] { return stopping_; })) break;
        }
        std::string piece = r.more(sent);
        if (piece.empty()) break;
        open = sendAll(c, piece);
        sent += piece.size();
        bodyBytes_ += piece.size();
      }
      ::shutdown(c, SHUT_WR);
    }
    ::close(c);
  }

  // False when the client gave up (a time-out or a size cap) or the server stops.
  bool sendAll(int c, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
      pollfd p{c, POLLOUT, 0};
      // A client that stops reading fills the socket buffer; the short poll then lets the worker
      // notice a stop instead of blocking in send.
      if (::poll(&p, 1, 50) <= 0) {
        if (stopping()) return false;
        continue;
      }
      // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
      // could end the test process. send may take only part of the data, so off moves by what was
      // accepted.
      ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
      if (n <= 0) return false;
      off += size_t(n);
    }
    return true;
  }

  std::string address_;
  int fd_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  // Guards stopping_, routes_, seen_ and workers_, and is the mutex wake_ waits on. It is mutable
  // so that const readers can lock it.
  mutable std::mutex mu_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::map<std::string, Handler> routes_;
  std::vector<SeenRequest> seen_;
  std::vector<std::thread> workers_;
  // The two counters are atomic because workers or the acceptor raise them while tests read them
  // without the lock.
  std::atomic<int> connections_{0};
  std::atomic<size_t> bodyBytes_{0};
};

}  // namespace testsupport
