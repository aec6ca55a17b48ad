// A tiny HTTP server on 127.0.0.1 for client tests: answers each connection, in order, with the
// next canned response (std::nullopt: read the request and never answer). Records request heads.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::test {

class LocalHttpServer {
public:
    explicit LocalHttpServer(std::vector<std::optional<std::string>> responses)
        : responses_(std::move(responses)), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (listener_ < 0 || ::bind(listener_, Address(address), size) != 0 ||
            ::listen(listener_, 8) != 0 || ::getsockname(listener_, Address(address), &size) != 0)
            throw std::runtime_error("LocalHttpServer: could not listen on 127.0.0.1");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LocalHttpServer() {
        stop_ = true;
        thread_.join();
        for (const int fd : held_) ::close(fd);
        ::close(listener_);
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// The request line and headers of every request so far.
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    /// A port on 127.0.0.1 that nothing listens on (bound, then released).
    static int UnusedPort() {
        LocalHttpServer server({});
        return server.Port();
    }

private:
    static sockaddr* Address(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void Serve() {
        for (std::size_t next = 0; !stop_;) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ReadHead(client);
            const std::optional<std::string> answer =
                next < responses_.size() ? responses_[next++] : std::nullopt;
            if (!answer) {
                held_.push_back(client);  // closed at destruction, so the client must time out
                continue;
            }
            for (std::size_t sent = 0; sent < answer->size();) {
                const ssize_t n =
                    ::send(client, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        }
    }

    void ReadHead(int client) {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        std::lock_guard lock(mutex_);
        requests_.push_back(head);
    }

    std::vector<std::optional<std::string>> responses_;
    int listener_;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::vector<int> held_;  // only the server thread touches it until join
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace engine::test
