/*
 * Runs a WebSocket server on one io thread that the test steers from its own. A new socket goes
 * from Accept to Take, which drops it, parks it or gives it to a ServerConnection; that does the
 * TLS and WebSocket handshakes, reports itself opened and then reads until an error. Test calls
 * reach the sockets only through work posted to the io context, and the settings, records and peer
 * list are shared under one mutex.
 */
#include "FakeWsServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "TestCertificate.h"

namespace testing_support {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

using PlainStream = websocket::stream<beast::tcp_stream>;
using SecureStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// Matches the exact start of the text, so a frame with spaces or with another key before "T"
// counts as a request.
bool IsPingOrPong(const std::string& frame) {
    return frame.starts_with(R"({"T":"Ping")") || frame.starts_with(R"({"T":"Pong")");
}

// What every connection reports to the server, on the server's thread.
struct Peer {
    virtual ~Peer() = default;
    virtual void Write(std::string text) = 0;
    virtual void Cut() = 0;
};

}  // namespace

struct FakeWsServer::State {
    explicit State(const TestCertificate* certificate) : secure(certificate != nullptr) {
        if (certificate) {
            tls.use_certificate_chain_file(certificate->CertFile().string());
            tls.use_private_key_file(certificate->KeyFile().string(), ssl::context::pem);
        }
        // Binding to port 0 lets the system choose a free port, which is read back once bound. The
        // first accept is queued before the thread starts, because run() returns as soon as it has
        // no work.
        acceptor.open(tcp::v4());
        acceptor.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        acceptor.listen();
        port = acceptor.local_endpoint().port();
        Accept();
        thread = std::thread([this] { context.run(); });
    }
    // Joining after the stop ensures that no handler is still running when the members are
    // destroyed.
    ~State() {
        context.stop();
        thread.join();
    }

    void Accept();
    void Take(tcp::socket socket);
    void OnMessage(Peer& peer, std::string text) {
        bool answer = false;
        {
            std::lock_guard lock(mutex);
            received.push_back(text);
            answer = answerPings;
        }
        // The first 11 characters are {"T":"Ping" and the rest is kept, so {"T":"Ping","N":5} is
        // answered with {"T":"Pong","N":5}.
        if (answer && text.starts_with(R"({"T":"Ping")")) peer.Write(R"({"T":"Pong")" + text.substr(11));
    }
    void OnOpened(const std::shared_ptr<Peer>& peer) {
        std::lock_guard lock(mutex);
        ++opened;
        peers.push_back(peer);
    }
    // Also called when a handshake fails, before the peer was listed; then it removes nothing but
    // expired entries.
    void OnEnded(Peer& peer) {
        std::lock_guard lock(mutex);
        std::erase_if(peers, [&](const std::weak_ptr<Peer>& p) { return p.expired() || p.lock().get() == &peer; });
    }
    // Hands out owning pointers, so the peers stay alive while the caller uses them after the lock
    // is released.
    std::vector<std::shared_ptr<Peer>> OpenPeers() {
        std::lock_guard lock(mutex);
        std::vector<std::shared_ptr<Peer>> open;
        for (const std::weak_ptr<Peer>& p : peers)
            if (std::shared_ptr<Peer> peer = p.lock()) open.push_back(peer);
        return open;
    }

    // The io context first, so that it goes last: what runs on it holds its services.
    asio::io_context context{1};
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor acceptor{context};
    const bool secure;
    int port = 0;
    std::thread thread;
    // Sockets held open without an answer. Only the io thread touches them while it runs, so they
    // need no lock.
    std::vector<tcp::socket> silent;

    // Guards the fields below, which the test's thread and the io thread share.
    mutable std::mutex mutex;
    Opening opening = Opening::Accept;
    bool answerPings = false;
    std::vector<std::string> received;
    // Weak, so that the list keeps no connection alive; the handlers of its pending operations do
    // that.
    std::vector<std::weak_ptr<Peer>> peers;
    int accepted = 0;
    int opened = 0;
};

namespace {

// One client connection, over plain TCP or TLS depending on Stream. Each pending operation holds a
// shared pointer to it, so it lives until the last handler is gone and must be created by
// make_shared before Start.
template <class Stream>
class ServerConnection final : public Peer, public std::enable_shared_from_this<ServerConnection<Stream>> {
public:
    ServerConnection(FakeWsServer::State& server, tcp::socket socket) : server_(server), ws_(MakeStream(std::move(socket))) {}

    void Start() {
        if constexpr (std::is_same_v<Stream, SecureStream>) {
            // The TLS handshake has to finish before the WebSocket upgrade can be read through it.
            ws_.next_layer().async_handshake(ssl::stream_base::server, [self = this->shared_from_this()](const beast::error_code& error) {
                if (error) return self->server_.OnEnded(*self);
                self->Upgrade();
            });
        } else {
            Upgrade();
        }
    }
    void Write(std::string text) override {
        // Posting lets any thread call this, since the outbox is then touched on the io thread
        // alone.
        asio::post(server_.context, [self = this->shared_from_this(), text = std::move(text)]() mutable {
            self->outbox_.push_back(std::move(text));
            // A size of 1 means no write is under way. A second frame queued meanwhile makes it 2
            // and waits for WriteNext's handler, because a stream allows one write at a time.
            if (self->outbox_.size() == 1) self->WriteNext();
        });
    }
    void Cut() override {
        asio::post(server_.context, [self = this->shared_from_this()] {
            beast::error_code ignored;
            // Closing the TCP socket makes the pending read fail, and its handler then takes the
            // peer off the list.
            beast::get_lowest_layer(self->ws_).socket().close(ignored);
        });
    }

private:
    Stream MakeStream(tcp::socket socket) {
        if constexpr (std::is_same_v<Stream, SecureStream>)
            return Stream(std::move(socket), server_.tls);
        else
            return Stream(std::move(socket));
    }
    void Upgrade() {
        ws_.async_accept([self = this->shared_from_this()](const beast::error_code& error) {
            if (error) return self->server_.OnEnded(*self);
            self->server_.OnOpened(self);
            self->Read();
        });
    }
    void Read() {
        ws_.async_read(inbox_, [self = this->shared_from_this()](const beast::error_code& error, std::size_t) {
            if (error) return self->server_.OnEnded(*self);
            std::string text = beast::buffers_to_string(self->inbox_.data());
            // The read appends to the buffer, so it is emptied before the next message.
            self->inbox_.clear();
            self->server_.OnMessage(*self, std::move(text));
            self->Read();
        });
    }
    void WriteNext() {
        ws_.text(true);
        // The buffer only points at the front string, which therefore stays in the outbox until
        // the write completes. Adding frames at the back of a deque does not move it.
        ws_.async_write(asio::buffer(outbox_.front()), [self = this->shared_from_this()](const beast::error_code& error, std::size_t) {
            if (error) return;
            self->outbox_.pop_front();
            if (!self->outbox_.empty()) self->WriteNext();
        });
    }

    FakeWsServer::State& server_;
    Stream ws_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
};

}  // namespace

// Each accept queues the next one, so the server keeps taking connections until an accept fails.
void FakeWsServer::State::Accept() {
    acceptor.async_accept([this](const beast::error_code& error, tcp::socket socket) {
        if (error) return;
        Take(std::move(socket));
        Accept();
    });
}

void FakeWsServer::State::Take(tcp::socket socket) {
    Opening now;
    {
        std::lock_guard lock(mutex);
        // Counted before the choice below, so refused and silent connections are included. A
        // changed opening affects only connections taken afterwards.
        ++accepted;
        now = opening;
    }
    if (now == Opening::Refuse) return;  // the socket closes as it goes
    if (now == Opening::Silence) {
        silent.push_back(std::move(socket));
        return;
    }
    if (secure)
        std::make_shared<ServerConnection<SecureStream>>(*this, std::move(socket))->Start();
    else
        std::make_shared<ServerConnection<PlainStream>>(*this, std::move(socket))->Start();
}

FakeWsServer::FakeWsServer(const TestCertificate* certificate) : state_(std::make_unique<State>(certificate)) {}

FakeWsServer::~FakeWsServer() = default;

std::string FakeWsServer::Url() const {
    return std::string(state_->secure ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(state_->port) + "/";
}

int FakeWsServer::Port() const { return state_->port; }

void FakeWsServer::SetOpening(Opening opening) {
    std::lock_guard lock(state_->mutex);
    state_->opening = opening;
}

void FakeWsServer::AnswerPings(bool answer) {
    std::lock_guard lock(state_->mutex);
    state_->answerPings = answer;
}

void FakeWsServer::Send(std::string frame) {
    for (const std::shared_ptr<Peer>& peer : state_->OpenPeers()) peer->Write(frame);
}

// The closing is posted, so this returns before it has happened and OpenNow may still count the
// peers for a moment.
void FakeWsServer::Drop() {
    for (const std::shared_ptr<Peer>& peer : state_->OpenPeers()) peer->Cut();
    asio::post(state_->context, [state = state_.get()] { state->silent.clear(); });
}

std::vector<std::string> FakeWsServer::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::vector<std::string> FakeWsServer::Requests() const {
    std::vector<std::string> requests;
    // Received returns a copy, so moving strings out of it leaves the record intact.
    for (std::string& frame : Received())
        if (!IsPingOrPong(frame)) requests.push_back(std::move(frame));
    return requests;
}

int FakeWsServer::Accepted() const {
    std::lock_guard lock(state_->mutex);
    return state_->accepted;
}

int FakeWsServer::Opened() const {
    std::lock_guard lock(state_->mutex);
    return state_->opened;
}

int FakeWsServer::OpenNow() const { return static_cast<int>(state_->OpenPeers().size()); }

}  // namespace testing_support
