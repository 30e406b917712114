#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/io/WebSocketUrl.h"

namespace engine::io {

struct WebSocketOptions {
    // Trusted certificate authorities for wss, in place of the system's; empty: the system's.
    std::string caFile{};
    // A received message longer than this closes the connection; 0: no limit.
    std::uint64_t maxMessageBytes = 0;
};

// What a connection reports. Each runs on the network thread, never two at once: keep them short
// and hand the work over to the main thread.
struct WebSocketListener {
    std::function<void()> opened{};
    std::function<void(std::string text)> message{};
    // The connection could not open, or it ended from the other side or the network.
    std::function<void()> closed{};
};

// A WebSocket client connection over ws, or over wss with the peer's certificate and host name
// checked. Connections run on one network thread; these calls hand work over to it and never wait
// for the network. The opening and the closing handshake must each end within 30 seconds.
class WebSocket {
public:
    WebSocket(WebSocketUrl url, WebSocketOptions options = {});
    // Closes.
    ~WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;

    // Starts connecting; call once.
    void Open(WebSocketListener listener);
    // Queues a text message: sent in order once the connection is open, dropped once it has ended.
    void Send(std::string text);
    // Detaches the listener (none of its notifications runs after this returns) and closes: the
    // queued messages go out, then the close handshake, on the network thread.
    void Close();

    class Session;

private:
    std::shared_ptr<Session> session_;
};

}  // namespace engine::io
