/*
 * Runs a small HTTP/1.1 server inside the test process, with one background thread driving its
 * asynchronous steps. An accepted socket gets its own Connection, which reads a header, answers an
 * Expect header if there is one, reads and inflates the body, and passes the result to
 * State::Record for logging and a scripted reply. The reply goes out after its delay, and the same
 * object then reads the next request. The test thread and the server thread share the script and
 * the request list, both under State's mutex.
 */
#include "client/FakePlatformService.h"

#include <zlib.h>

// Boost 1.74's Asio uses std::exchange without including <utility>.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>

namespace testing_support {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

// Raw DEFLATE only (windowBits -15): a wrapped stream fails, as it would at the real service.
std::optional<std::string> InflateRaw(const std::string& bytes) {
    // The zeroed structure leaves the allocator hooks null, which makes zlib use its own.
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string out;
    char buffer[16384];
    int result = Z_OK;
    // Each pass offers the whole buffer again, so 40000 inflated bytes arrive as 16384, 16384 and
    // 7232. Input that stops early, or is empty, leads to Z_BUF_ERROR and ends the loop like any
    // other failure.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    // Bytes left over after the end of the stream also count as a failure.
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return out;
}

}  // namespace

struct FakePlatformService::State {
    asio::io_context io;
    // Declared after io because it is built on it and has to be destroyed before it.
    tcp::acceptor acceptor{io};
    std::thread thread;
    mutable std::mutex mutex;
    Script script;
    std::vector<Received> received;

    // Logs the request before judging it, so a body that failed to inflate is still listed, with
    // empty text, and gets a 400 without reaching the script. The script runs on the server thread
    // with the mutex held: it must not call Requests, RequestsTo or SetScript on this service,
    // which would lock the same mutex again.
    Reply Record(Received request) {
        std::lock_guard lock(mutex);
        received.push_back(request);
        if (!request.inflated) return Reply{.body = "not raw DEFLATE", .status = 400};
        return script ? script(request) : Reply{};
    }
    void Accept();
};

namespace {

// One connection: requests read and answered in turn until the client closes it.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // The timer takes its executor from the member socket_, which is declared first; the parameter
    // has been moved from by then.
    Connection(tcp::socket socket, FakePlatformService::State& state)
        : socket_(std::move(socket)), timer_(socket_.get_executor()), state_(state) {}

    // Each handler holds a shared pointer to the connection, so the object lives while an
    // operation is pending and goes away when a handler starts no other. It must therefore be
    // owned by a shared_ptr before this call.
    void ReadHeader() {
        // A parser handles a single message, so each request needs a new one. buffer_ is kept,
        // since it may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(64 << 20);
        http::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error) self->AfterHeader();
        });
    }

private:
    void AfterHeader() {
        if (parser_->get()[http::field::expect] == "100-continue") {
            // Kept in a member because the message must outlive the asynchronous write.
            continue_ = http::response<http::empty_body>{http::status::continue_, 11};
            http::async_write(socket_, continue_, [self = shared_from_this()](beast::error_code error, std::size_t) {
                if (!error) self->ReadBody();
            });
        } else {
            ReadBody();
        }
    }

    void ReadBody() {
        http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (!error) self->Answer();
        });
    }

    void Answer() {
        const http::request<http::string_body>& request = parser_->get();
        FakePlatformService::Received received;
        received.target = std::string(request.target());
        received.contentType = std::string(request[http::field::content_type]);
        received.contentEncoding = std::string(request[http::field::content_encoding]);
        received.knownLength = request.find(http::field::content_length) != request.end() && !request.chunked();
        const std::optional<std::string> body = InflateRaw(request.body());
        received.inflated = body.has_value();
        received.body = body.value_or("");
        const FakePlatformService::Reply reply = state_.Record(std::move(received));
        if (reply.drop) {
            Cut();
            return;
        }
        response_ = http::response<http::string_body>{static_cast<http::status>(reply.status), 11};
        response_.set(http::field::content_type, "application/json");
        response_.body() = reply.body;
        response_.keep_alive(request.keep_alive());
        response_.prepare_payload();
        // A delay of 0 takes the same path and expires at once. Waiting on a timer leaves the one
        // server thread free for other connections.
        timer_.expires_after(reply.delay);
        timer_.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->Write();
        });
    }

    // The start of an answer, then the end of the connection: a clean close alone would have the
    // client send the request again by itself on a new connection.
    void Cut() {
        // The header promises 100 bytes and one follows, so the client sees a truncated body.
        // Static storage keeps the text valid until the write ends.
        static constexpr std::string_view kPartial = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{";
        asio::async_write(socket_, asio::buffer(kPartial), [self = shared_from_this()](beast::error_code, std::size_t) {
            beast::error_code ignored;
            self->socket_.shutdown(tcp::socket::shutdown_both, ignored);
            self->socket_.close(ignored);
        });
    }

    void Write() {
        http::async_write(socket_, response_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return;
            if (self->response_.keep_alive()) {
                self->ReadHeader();
            } else {
                beast::error_code ignored;
                // Closes the sending side only, so the client can still read the whole answer
                // before it meets the end of the stream.
                self->socket_.shutdown(tcp::socket::shutdown_send, ignored);
            }
        });
    }

    tcp::socket socket_;
    asio::steady_timer timer_;
    FakePlatformService::State& state_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::empty_body> continue_;
    http::response<http::string_body> response_;
};

}  // namespace

void FakePlatformService::State::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (error) return;
        std::make_shared<Connection>(std::move(socket), *this)->ReadHeader();
        Accept();
    });
}

// Port 0 lets the system pick a free one. Listening starts before the constructor returns, so a
// client may connect at once, and the first accept is queued before the thread starts because
// run() returns when it has no work.
FakePlatformService::FakePlatformService() : state_(std::make_unique<State>()) {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    state_->acceptor.open(endpoint.protocol());
    state_->acceptor.bind(endpoint);
    state_->acceptor.listen();
    state_->Accept();
    state_->thread = std::thread([this] { state_->io.run(); });
}

FakePlatformService::~FakePlatformService() {
    // Stopping does not wait for delayed replies. The join has to come before state_ is freed, as
    // handlers use it.
    state_->io.stop();
    state_->thread.join();
}

std::string FakePlatformService::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(state_->acceptor.local_endpoint().port());
}

void FakePlatformService::SetScript(Script script) {
    std::lock_guard lock(state_->mutex);
    state_->script = std::move(script);
}

void FakePlatformService::ReplyAlways(Reply reply) {
    SetScript([reply](const Received&) { return reply; });
}

std::vector<FakePlatformService::Received> FakePlatformService::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::vector<FakePlatformService::Received> FakePlatformService::RequestsTo(const std::string& target) const {
    std::vector<Received> matching;
    // Requests() returns a copy, so moving elements out of it leaves the record intact.
    for (Received& request : Requests())
        if (request.target == target) matching.push_back(std::move(request));
    return matching;
}

}  // namespace testing_support
