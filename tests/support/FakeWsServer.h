#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TestCertificate;

// A WebSocket server on 127.0.0.1 at a free port, answering on its own thread until it is
// destroyed: plain (ws), or TLS (wss) presenting the given certificate. It records every message it
// receives and sends the frames a test scripts. Its header stays free of Beast and OpenSSL, whose
// `UI` type clashes with the game's namespace UI.
class FakeWsServer {
public:
    // What it does with a new connection.
    enum class Opening {
        Accept,   // completes the opening handshake
        Refuse,   // closes the connection at once
        Silence,  // keeps the connection and never answers
    };

    explicit FakeWsServer(const TestCertificate* certificate = nullptr);
    ~FakeWsServer();
    FakeWsServer(const FakeWsServer&) = delete;
    FakeWsServer& operator=(const FakeWsServer&) = delete;

    // "ws://127.0.0.1:<port>/", or "wss://..." with a certificate.
    std::string Url() const;
    int Port() const;

    void SetOpening(Opening opening);
    // Answers every received {"T":"Ping",...} with the same text as a "Pong".
    void AnswerPings(bool answer);
    // Sends a text message on every open connection.
    void Send(std::string frame);
    // Cuts every connection at once, without a close handshake.
    void Drop();

    // Every message received, in order, pings included.
    std::vector<std::string> Received() const;
    // The messages received, without pings and pongs.
    std::vector<std::string> Requests() const;
    // Connections taken, and those whose opening handshake completed.
    int Accepted() const;
    int Opened() const;
    // Connections open now.
    int OpenNow() const;

    // Its insides, in the source file.
    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace testing_support
