/*
 * Runs HTTP GET requests side by side on one curl multi handle without blocking the caller. Get
 * sets up a request and registers it; network progress and callbacks happen in Poll, so it has to
 * be called repeatedly. Each request's buffers are owned by a map keyed by its curl handle until
 * it finishes, then by a list that Poll works through to deliver the responses.
 */
#include "engine/io/curl_http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Curl holds raw pointers into this object while the request runs, so it lives on the heap and
// changes owner without moving in memory.
struct Transfer {
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    HttpClient::Callback done;
    char error[CURL_ERROR_SIZE] = {};
};

struct Finished {
    CURL* easy;
    std::unique_ptr<Transfer> transfer;
    CURLcode result;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::string& body = transfer->body;
    const std::size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes stored, a chunk of 2 fits and a chunk of 3 is refused whole.
    if (bytes > transfer->maxBodyBytes - body.size()) {
        transfer->bodyTooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    body.append(data, bytes);
    return bytes;
}

bool StartsWithHttps(std::string_view url) {
    constexpr std::string_view kHttps = "https:";
    return url.size() >= kHttps.size() &&
           std::equal(kHttps.begin(), kHttps.end(), url.begin(), [](char a, char b) {
               // Schemes are case-insensitive, so "HTTPS:" matches too. The cast matters because
               // tolower is undefined for negative char values.
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

void Configure(CURL* easy, const std::string& url, double timeoutSeconds, const std::string& caFile,
               Transfer& transfer) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // A request that starts on https cannot be redirected to plain http.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, StartsWithHttps(url) ? "https" : "http");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    // Keeps curl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A resolver thread stuck in getaddrinfo (DNS that never answers) is left behind, not joined,
    // when the transfer is dropped: quitting must not wait on the network.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // Zero or a negative value sets no overall time limit. For example, 0.0004 s is 0.4 ms and
    // becomes 1, while the cap of 1e9 ms still fits a 32-bit long.
    if (timeoutSeconds > 0) {
        // Round up: a tiny positive timeout must not become curl's 0, which means none.
        const double ms = std::min(std::ceil(timeoutSeconds * 1000.0), 1e9);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ms));
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
}

HttpResponse ResponseOf(CURL* easy, Transfer& transfer, CURLcode result) {
    HttpResponse response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    // This reflects curl's result, not the HTTP status: a 404 that arrives intact is no network
    // error and keeps its body.
    response.networkError = result != CURLE_OK;
    // Tested first because an oversized body also ends as a curl write error, whose general
    // message would hide the cause.
    if (transfer.bodyTooLarge)
        response.error = fmt::format("the body is larger than {} bytes", transfer.maxBodyBytes);
    else if (response.networkError)
        response.error = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result);
    else
        response.body = std::move(transfer.body);
    return response;
}

}  // namespace

struct CurlHttpClient::State {
    CURLM* multi = nullptr;
    std::string caFile;
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::vector<Finished> finished;  // kept between polls so a frame does not allocate
};

CurlHttpClient::CurlHttpClient(std::string caFile) : state_(std::make_unique<State>()) {
    state_->caFile = std::move(caFile);
    static std::once_flag globalInit;
    // Global setup is per process, so it runs once however many clients are made, and before the
    // first multi handle.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state_->multi = curl_multi_init();
    if (state_->multi == nullptr) throw std::bad_alloc();
}

CurlHttpClient::~CurlHttpClient() {
    // Requests still in flight are dropped without calling their callbacks. Each handle leaves the
    // multi handle before either is freed.
    for (auto& [easy, transfer] : state_->transfers) {
        curl_multi_remove_handle(state_->multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(state_->multi);
}

// Nothing is sent yet; the transfer starts with the next Poll. If curl cannot create or register
// the handle, this throws and the callback is not called.
void CurlHttpClient::Get(std::string url, HttpLimits limits, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->maxBodyBytes = limits.maxBodyBytes;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) throw std::bad_alloc();
    Configure(easy, url, limits.timeoutSeconds, state_->caFile, *transfer);
    if (curl_multi_add_handle(state_->multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        throw std::bad_alloc();
    }
    state_->transfers.emplace(easy, std::move(transfer));
}

void CurlHttpClient::Poll() {
    if (state_->transfers.empty()) return;
    int running = 0;
    curl_multi_perform(state_->multi, &running);

    // Collect first: callbacks may start new requests, which must not disturb this walk.
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        // Ownership leaves the map here, so the map keeps just the requests still running.
        auto node = state_->transfers.extract(easy);
        curl_multi_remove_handle(state_->multi, easy);
        state_->finished.push_back({easy, std::move(node.mapped()), message->data.result});
    }
    for (Finished& item : state_->finished) {
        // The status code is read from the curl handle, so the response must be built before the
        // handle is freed.
        const HttpResponse response = ResponseOf(item.easy, *item.transfer, item.result);
        curl_easy_cleanup(item.easy);
        // A callback may call Get: that adds to the map, not to the list being walked, and the new
        // request waits for a later Poll.
        Deliver(item.transfer->done, response);
    }
    state_->finished.clear();
}

}  // namespace engine
