#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// An HTTP server (or the https one given) on 127.0.0.1 at a free port, answering on its own threads
// until it is destroyed.
// Register handlers through Server() before the first request. Handlers run on server threads: state
// they share with the test needs a lock or an atomic.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)), scheme_(dynamic_cast<httplib::SSLServer*>(server_.get()) ? "https" : "http") {
        // Clients that keep their connection open must not hold up the shutdown for long.
        server_->set_keep_alive_timeout(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
        // The socket listens from here on; connections wait in its backlog until the loop runs.
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        // stop() does nothing before the accept loop has started.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
        thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& Server() { return *server_; }
    int Port() const { return port_; }
    std::string Url(std::string_view path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // For handlers that stall: waits the time, or less when the server is being shut down.
    void Hold(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, time, [this] { return stopping_; });
    }

    // A loopback address where nothing listens (the port was free a moment ago).
    static std::string RefusingUrl() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        ::close(fd);
        if (!bound) throw std::runtime_error("cannot find a free loopback port");
        return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

}  // namespace testing_support
