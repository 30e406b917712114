/*
 * Runs text WebSocket connections, plain or over TLS, on one shared background thread. The public
 * calls only post work to that thread, where a connection resolves, connects, secures itself if
 * asked, upgrades, and then reads in a loop while a queue feeds its writes. Listener callbacks run
 * on that same thread, under a mutex, because callers attach and detach the listener from outside
 * it. The listener must be attached before the connection starts, or early events would be lost.
 */
#include "engine/io/WebSocket.h"

#include <arpa/inet.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

namespace engine::io {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

constexpr std::chrono::seconds kHandshakeTimeout{30};

// The one thread every connection runs on, for the rest of the process.
class NetworkThread {
public:
    static asio::io_context& Context() {
        static NetworkThread instance;
        return instance.context_;
    }
    ~NetworkThread() {
        // Dropping the work guard alone would let run() go on until the open connections finish;
        // stop() makes it return early so that join can complete.
        work_.reset();
        context_.stop();
        thread_.join();
    }

private:
    // The work guard keeps run() from returning while no connection has anything pending.
    NetworkThread() : work_(asio::make_work_guard(context_)), thread_([this] { Run(); }) {}
    void Run() {
        // A handler that throws must not end the thread of every connection.
        for (;;) {
            try {
                context_.run();
                return;
            } catch (const std::exception&) {
            }
        }
    }

    asio::io_context context_{1};
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    // Declared last because the thread starts at once and uses context_, which must already be
    // built.
    std::thread thread_;
};

bool IsIpAddress(const std::string& host) {
    unsigned char address[16];
    return inet_pton(AF_INET, host.c_str(), address) == 1 || inet_pton(AF_INET6, host.c_str(), address) == 1;
}

}  // namespace

// The state of one connection. Everything but the listener lives on the network thread.
class WebSocket::Session {
public:
    virtual ~Session() = default;
    virtual void Start() = 0;
    virtual void Write(std::string text) = 0;
    virtual void Shutdown() = 0;

    void Attach(WebSocketListener listener) {
        std::lock_guard lock(listenerMutex_);
        listener_ = std::move(listener);
    }
    void Detach() {
        std::lock_guard lock(listenerMutex_);
        listener_ = {};
    }

protected:
    template <class... A>
    void Notify(std::function<void(A...)> WebSocketListener::*which, A... args) {
        // Held during the callback, so a Detach from another thread waits for a running
        // notification and none starts after it returns.
        std::lock_guard lock(listenerMutex_);
        if (const auto& notification = listener_.*which) notification(std::move(args)...);
    }

private:
    std::mutex listenerMutex_;
    WebSocketListener listener_;
};

namespace {

// Once built, its state is touched only on the network thread and so needs no lock. Posted work
// and handlers share ownership, which lets a connection outlive its WebSocket until the last of
// them is gone; it must therefore be created by make_shared.
template <class Stream>
class Connection final : public WebSocket::Session, public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

    Connection(WebSocketUrl url, WebSocketOptions options)
        : url_(std::move(url)), options_(std::move(options)), resolver_(NetworkThread::Context()), ws_(MakeStream()) {}

    void Start() override {
        Post([](Connection& self) { self.Resolve(); });
    }
    void Write(std::string text) override {
        Post([text = std::move(text)](Connection& self) mutable {
            if (self.ended_) return;
            // Text sent before the upgrade waits here, and OnUpgraded starts the queue.
            self.outbox_.push_back(std::move(text));
            self.WriteNext();
        });
    }
    void Shutdown() override {
        Post([](Connection& self) {
            self.closeRequested_ = true;
            // An open connection sends its queued text before closing; one still being set up is
            // dropped at once.
            if (self.open_)
                self.WriteNext();
            else
                self.End();
        });
    }

private:
    template <class Work>
    void Post(Work work) {
        asio::post(NetworkThread::Context(), [self = this->shared_from_this(), work = std::move(work)]() mutable { work(*self); });
    }
    // Completion handlers keep the connection alive until they have run.
    template <class... A>
    auto Then(void (Connection::*step)(A...)) {
        return [self = this->shared_from_this(), step](A... results) { ((*self).*step)(results...); };
    }

    Stream MakeStream() {
        if constexpr (kSecure)
            return Stream(NetworkThread::Context(), tls_);
        else
            return Stream(NetworkThread::Context());
    }

    void Resolve() {
        if (closeRequested_) return End();
        resolver_.async_resolve(url_.host, url_.port, Then(&Connection::OnResolved));
    }
    void OnResolved(const beast::error_code& error, const tcp::resolver::results_type& endpoints) {
        // A close requested during setup has already run End, so Fail returns early and the
        // listener hears nothing.
        if (error || closeRequested_) return Fail();
        beast::get_lowest_layer(ws_).async_connect(endpoints, Then(&Connection::OnConnected));
    }
    void OnConnected(const beast::error_code& error, const tcp::endpoint&) {
        if (error || closeRequested_) return Fail();
        // Resolved at compile time, since the plain stream has no TLS layer to call.
        if constexpr (kSecure) {
            if (!PrepareTls()) return Fail();
            ws_.next_layer().async_handshake(ssl::stream_base::client, Then(&Connection::OnSecured));
        } else {
            Upgrade();
        }
    }
    bool PrepareTls() {
        beast::error_code error;
        // Without a caFile the system's default certificate authorities count; with one, only
        // those in that file.
        if (options_.caFile.empty())
            tls_.set_default_verify_paths(error);
        else
            tls_.load_verify_file(options_.caFile, error);
        if (error) return false;
        auto& tls = ws_.next_layer();
        // Names go out for the server to pick its certificate; addresses may not.
        if (!IsIpAddress(url_.host) && SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str()) != 1) return false;
        // Set on the stream, not the context: the stream already exists and took its copy of the
        // verify mode when it was made.
        tls.set_verify_mode(ssl::verify_peer, error);
        if (error) return false;
        // The chain check alone would accept a valid certificate issued for some other host.
        tls.set_verify_callback(ssl::host_name_verification(url_.host), error);
        return !error;
    }
    void OnSecured(const beast::error_code& error) {
        if (error || closeRequested_) return Fail();
        Upgrade();
    }
    void Upgrade() {
        // The 30 seconds cover the upgrade and the closing handshake. An open connection has no
        // idle limit and sends no keep-alive pings.
        ws_.set_option(websocket::stream_base::timeout{kHandshakeTimeout, websocket::stream_base::none(), false});
        // Zero leaves the library's own limit in place.
        if (options_.maxMessageBytes > 0) ws_.read_message_max(options_.maxMessageBytes);
        ws_.text(true);
        ws_.async_handshake(url_.hostHeader, url_.target, Then(&Connection::OnUpgraded));
    }
    void OnUpgraded(const beast::error_code& error) {
        if (error) return Fail();
        open_ = true;
        // Told before the first read starts, so no message can come ahead of it.
        Notify(&WebSocketListener::opened);
        Read();
        WriteNext();
    }
    void Read() { ws_.async_read(inbox_, Then(&Connection::OnRead)); }
    void OnRead(const beast::error_code& error, std::size_t) {
        // A close by the peer also arrives as a read error, and so reaches the listener as closed.
        if (error) return Fail();
        std::string text = beast::buffers_to_string(inbox_.data());
        // Reads append to the buffer: without this, "ab" followed by "cd" would be delivered as
        // "abcd".
        inbox_.clear();
        // The next read waits for the callback to return, and so does every other connection on
        // this thread.
        Notify(&WebSocketListener::message, std::move(text));
        Read();
    }
    // One write at a time; once the outbox is empty, a requested close follows.
    void WriteNext() {
        // The stream allows one write at a time. If A and B are queued together, A goes out, the
        // call for B returns here, and OnWritten sends B.
        if (!open_ || writing_ || closing_) return;
        if (outbox_.empty()) {
            if (closeRequested_) {
                closing_ = true;
                ws_.async_close(websocket::close_code::normal, Then(&Connection::OnClosed));
            }
            return;
        }
        writing_ = true;
        // The buffer only points at the queued string; push_back on a deque leaves existing
        // elements in place, so later sends do not disturb it.
        ws_.async_write(asio::buffer(outbox_.front()), Then(&Connection::OnWritten));
    }
    void OnWritten(const beast::error_code& error, std::size_t) {
        writing_ = false;
        if (error) return Fail();
        outbox_.pop_front();
        WriteNext();
    }
    void OnClosed(const beast::error_code&) { End(); }

    void Fail() {
        // A pending read and a pending write can both fail; only the first failure is reported.
        if (ended_) return;
        End();
        Notify(&WebSocketListener::closed);
    }
    // Drops the connection; operations still running finish with errors.
    void End() {
        ended_ = true;
        open_ = false;
        outbox_.clear();
        resolver_.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    WebSocketUrl url_;
    WebSocketOptions options_;
    // Declared before ws_, because MakeStream hands it to the secure stream while ws_ is being
    // initialised.
    ssl::context tls_{ssl::context::tls_client};
    tcp::resolver resolver_;
    Stream ws_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool open_ = false;
    bool writing_ = false;
    // Set once the close frame is under way, so a repeated close request does not start a second
    // one.
    bool closing_ = false;
    bool closeRequested_ = false;
    bool ended_ = false;
};

}  // namespace

WebSocket::WebSocket(WebSocketUrl url, WebSocketOptions options) {
    if (url.secure)
        session_ = std::make_shared<Connection<SecureStream>>(std::move(url), std::move(options));
    else
        session_ = std::make_shared<Connection<PlainStream>>(std::move(url), std::move(options));
}

WebSocket::~WebSocket() { Close(); }

void WebSocket::Open(WebSocketListener listener) {
    session_->Attach(std::move(listener));
    session_->Start();
}

void WebSocket::Send(std::string text) { session_->Write(std::move(text)); }

void WebSocket::Close() {
    // Detached first, so the shutdown that follows is silent. The destructor calls this again
    // after an explicit Close, so both steps must bear repeating.
    session_->Detach();
    session_->Shutdown();
}

}  // namespace engine::io
