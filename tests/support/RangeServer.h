// A small HTTP server on 127.0.0.1 for the tests of the online range
// lookup: it answers every request with one status and body and keeps the
// requests' texts. It serves for twenty seconds at most and stops with the test.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class RangeServer {
public:
    // Binds to port 0 on the loopback address, which lets the kernel choose a free port, and
    // getsockname then reads that port back. If bind, listen or getsockname fails, the constructor
    // returns early. The port then stays 0, no worker starts, and base() names port 0.
    RangeServer(int status, std::string body) : status(status), body(std::move(body))
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 8) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
        // The worker starts only after the listener and the port are set. serve() therefore polls
        // a socket that is already listening.
        worker = std::thread([this] { serve(); });
    }
    // serve() checks stopping between 50 ms polls, so the join waits for the current poll and any
    // connection being read. The listener is closed only after the join, so the worker never polls
    // a closed descriptor.
    ~RangeServer()
    {
        stopping = true;
        if (worker.joinable())
            worker.join();
        ::close(listener);
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port) + "/range/"; }
    // Returns a copy taken under the lock, so the test thread can call this while the worker is
    // still appending.
    std::vector<std::string> received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }

private:
    void serve()
    {
        // After twenty seconds the loop ends even without the destructor, and any later connection
        // is never answered.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stopping && std::chrono::steady_clock::now() < end) {
            pollfd waiting{listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            std::string request;
            char buffer[4096];
            // Reads only until the blank line that ends the headers. A body counts only as far as
            // it came in the same reads. Two seconds of silence or a closed connection end the
            // read, and the text read so far is still recorded.
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd readable{connection, POLLIN, 0};
                if (::poll(&readable, 1, 2000) <= 0)
                    break;
                const ssize_t got = ::read(connection, buffer, sizeof buffer);
                if (got <= 0)
                    break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                requests.push_back(request);
            }
            // For example, status 404 with body "none" gives "HTTP/1.1 404 X" and "Content-Length:
            // 4". "Connection: close" tells the client that the answer ends when the socket
            // closes.
            const std::string answer = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
                std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
            (void)!::write(connection, answer.data(), answer.size());
            ::close(connection);
        }
    }

    int status;
    std::string body;
    int listener = -1;
    int port = 0;
    // Atomic, because the test thread writes it and the worker reads it.
    std::atomic<bool> stopping{false};
    std::thread worker;
    // Guards requests, which the worker appends to and received() copies.
    std::mutex mutex;
    std::vector<std::string> requests;
};
