/*
 * Runs requests as curl transfers that move forward only inside PumpAll. Get finishes a request on
 * the spot, queues it to fail on the next pump, or gives curl a handle with a Transfer;
 * GetDataFile queues a read. While PumpAll runs, curl calls onHeader and onBody to collect the
 * answer, and completed transfers are then taken down and their requests marked done. One
 * MultiState holds all this without a lock, so calls must stay on one thread. It does not own the
 * requests: dropping the last reference to one cancels its transfer.
 */
#include "engine/core/platform/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/LogText.h"

namespace engine {

namespace {

struct Transfer {
    // Not owning. It stays valid because ~WebRequest calls Abort, which removes this Transfer
    // before the request is gone.
    WebRequest* request;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    bool paused = false;  // this frame's byte budget ran out
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    std::string reason;  // reason phrase of the last status line
};

struct MultiState {
    CURLM* multi = nullptr;
    // Held by pointer because curl keeps raw addresses of each Transfer and its error buffer,
    // which must not move when the vector grows.
    std::vector<std::unique_ptr<Transfer>> open;
    std::size_t bytesThisFrame = 0;
    // Requests that fail without reaching curl (offline host) finish on the next pump.
    std::vector<std::weak_ptr<WebRequest>> failLater;
    // Reads of the app's data, answered on the next pump.
    struct DataRead {
        std::weak_ptr<WebRequest> request;
        std::string path;
        std::size_t maxBytes;
    };
    std::vector<DataRead> dataLater;
    MultiState() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
};

MultiState& multi() {
    static MultiState m;
    return m;
}

size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    auto& body = t->request->mutableBody();
    // Written as a subtraction so that it cannot overflow; the body never exceeds maxBytes, so it
    // cannot wrap either. With maxBytes 100 and 90 bytes held, a chunk of 10 is taken and one of
    // 11 ends the transfer. This running count also bounds a body whose length was not declared.
    if (n > t->maxBytes - body.size()) {
        t->tooLarge = true;
        return 0;  // anything but n ends the transfer
    }
    MultiState& m = multi();
    // Tested before the chunk is added, so a chunk is taken whole while any budget is left, and a
    // frame can go over by up to one chunk less a byte.
    if (m.bytesThisFrame >= WebRequest::bytesPerFrame) {
        t->paused = true;
        return CURL_WRITEFUNC_PAUSE;  // curl keeps the data and hands it over again once resumed
    }
    m.bytesThisFrame += n;
    body.insert(body.end(), data, data + n);
    return n;
}

size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        // "HTTP/1.1 404 Not Found\r\n" -> "Not Found"
        auto first = line.find(' ');
        // In "HTTP/1.1 404 Not Found" the spaces are at 8 and 12, so the reason starts at 13.
        // After a redirect each new status line overwrites the last, leaving the final answer's
        // reason.
        auto second = first == std::string::npos ? first : line.find(' ', first + 1);
        std::string reason = second == std::string::npos ? "" : line.substr(second + 1);
        while (!reason.empty() && (reason.back() == '\r' || reason.back() == '\n')) reason.pop_back();
        // The server's words go into error texts that callers log and show.
        t->reason = LogText(reason, 100);
    }
    return size * count;
}

std::string hostOf(const std::string& url) {
    auto start = url.find("://");
    if (start == std::string::npos) return url;
    start += 3;
    auto end = url.find_first_of(":/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Fills in when the status line has no reason phrase, as with HTTP/2. An unlisted status gives "",
// and the error is then the bare number.
const char* standardReason(long status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "";
    }
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) { return Get(url, defaultLimits); }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url, const Limits& limits) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(url));
    // Fetched before any easy handle is made, because the first call to multi() runs
    // curl_global_init.
    MultiState& m = multi();
    std::string scheme = WebAddressRule::Scheme(url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        request->finish(0, "Unsupported protocol: " + LogText(scheme.empty() ? url : scheme, 100));
        return request;
    }
    if (Application::offline && scheme != "file") {
        m.failLater.push_back(request);
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request.get();
    transfer->maxBytes = limits.maxBytes;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Redirects may not lead from the web to local files.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (!caBundlePath.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, caBundlePath.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // A declared length over the cap fails before a byte of the body is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // A non-null easy_ marks a transfer under way. It is set together with the entry in m.open,
    // and both must be cleared together, or Abort and PumpAll would work on a freed handle.
    request->easy_ = easy;
    curl_multi_add_handle(m.multi, easy);
    m.open.push_back(std::move(transfer));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& address, const Limits& limits, const AddressRule& rule) {
    const WebAddress checked = rule.Check(address);
    // On success url() gives the checked address, which may be a file: address built from a
    // relative one; a refused request keeps the address as given.
    if (checked.allowed()) return Get(checked.url, limits);
    auto request = std::shared_ptr<WebRequest>(new WebRequest(address));
    request->finish(0, WebAddressRule::Explain(checked));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::GetDataFile(const std::string& path, std::size_t maxBytes) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(path));
    multi().dataLater.push_back({request, path, maxBytes});
    return request;
}

WebRequest::~WebRequest() { Abort(); }

void WebRequest::Abort() {
    // Makes a second Abort, and the destructor after a completed transfer, do nothing.
    if (!easy_) return;
    MultiState& m = multi();
    CURL* easy = static_cast<CURL*>(easy_);
    // The handle leaves the multi before it is freed, and the Transfer is erased last because the
    // handle still points into it until cleanup.
    curl_multi_remove_handle(m.multi, easy);
    curl_easy_cleanup(easy);
    easy_ = nullptr;
    std::erase_if(m.open, [this](const std::unique_ptr<Transfer>& t) { return t->request == this; });
    if (!done_) finish(0, "Request aborted");
}

void WebRequest::finish(long status, std::string error) {
    status_ = status;
    error_ = std::move(error);
    done_ = true;
}

void WebRequest::Awaiter::await_suspend(Routine::Handle h) const {
    // Only records what the routine waits for. finish sets fields and resumes nothing itself.
    h.promise().wait = WaitKind::Web;
    h.promise().request = request;
}

void WebRequest::PumpAll() {
    MultiState& m = multi();
    if (!m.failLater.empty()) {
        std::vector<std::weak_ptr<WebRequest>> fail;
        fail.swap(m.failLater);
        for (auto& w : fail)
            if (auto r = w.lock()) r->finish(0, "Could not resolve host: " + LogText(hostOf(r->url()), 256));
    }
    if (!m.dataLater.empty()) {
        std::vector<MultiState::DataRead> reads;
        reads.swap(m.dataLater);
        for (auto& read : reads) {
            auto r = read.request.lock();
            // A request dropped or finished since it was queued costs no file read.
            if (!r || r->isDone()) continue;
            DataFile file = DataFiles::Read(read.path, read.maxBytes);
            r->mutableBody() = std::move(file.bytes);
            r->finish(0, LogText(file.error, 300));
        }
    }
    if (m.open.empty()) return;
    // Reset before the resume loop, since curl_easy_pause may deliver the held data through onBody
    // at once, and that data counts against this frame's budget.
    m.bytesThisFrame = 0;
    for (auto& t : m.open) {
        if (!t->paused) continue;
        // Cleared before resuming: onBody may pause the transfer again inside the call, and
        // clearing afterwards would lose that mark and leave the transfer stuck.
        t->paused = false;
        curl_easy_pause(static_cast<CURL*>(t->request->easy_), CURLPAUSE_CONT);
    }
    int running = 0;
    curl_multi_perform(m.multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // The message does not outlive removal of its handle, so the handle and result are copied
        // out first.
        CURL* easy = msg->easy_handle;
        Transfer* t = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &t);
        WebRequest* r = t->request;
        CURLcode code = msg->data.result;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Tested first because a chunk refused by onBody reaches here as a plain write error; the
        // flag tells the real cause.
        if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error = "Response too large: more than " + std::to_string(t->maxBytes) + " bytes";
            // Swapping with an empty vector gives the memory back, which clear() would not.
            std::vector<std::uint8_t>().swap(r->mutableBody());
        } else if (code != CURLE_OK) {
            // curl's text may quote the address, which can come from a downloaded document.
            error = LogText(t->errorBuffer[0] ? t->errorBuffer : curl_easy_strerror(code), 300);
        } else if (status >= 400) {
            // The body is kept for these statuses, so a caller can still read the server's error
            // document. A 404 without a reason becomes "404 Not Found", a 418 just "418".
            std::string reason = t->reason.empty() ? standardReason(status) : t->reason;
            error = std::to_string(status) + (reason.empty() ? "" : " " + reason);
        }
        curl_multi_remove_handle(m.multi, easy);
        curl_easy_cleanup(easy);
        r->easy_ = nullptr;
        r->finish(status, std::move(error));
        std::erase_if(m.open, [t](const std::unique_ptr<Transfer>& o) { return o.get() == t; });
    }
}

int WebRequest::openCount() {
    const MultiState& m = multi();
    // Queued entries count until the next pump, even if their requests have been dropped.
    return static_cast<int>(m.open.size() + m.failLater.size() + m.dataLater.size());
}

void WebRequest::AbortAll() {
    // Each Abort erases its own entry from m.open, which is what ends the loop; iterating over the
    // vector instead would break as it shrinks.
    MultiState& m = multi();
    while (!m.open.empty()) m.open.back()->request->Abort();
    m.failLater.clear();
    for (auto& read : m.dataLater)
        if (auto r = read.request.lock(); r && !r->isDone()) r->finish(0, "Request aborted");
    m.dataLater.clear();
}

}  // namespace engine
