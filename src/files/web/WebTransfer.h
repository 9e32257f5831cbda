#pragma once
// The HTTP transfer of the download list window: one GET at a time into a file.
//
// The body is read in chunks of at most 1,024 bytes as it arrives and written
// under a work name beside the target; only a complete answer with status 200
// that is no larger than allowed replaces the target. A server that sends nothing
// for 30 seconds ends the wait with a failure, so a dead server never keeps the
// window waiting; nor does one that sends less than a chunk in that time. The
// network holds at most 256 KB ahead of the reading. The wait runs the event loop, so the window's stop and close
// commands work meanwhile.
#include <QObject>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class SaveWorkFile;
class WorkFileHold;

// Results of DownloadFile.
constexpr int32_t kWebDone = 0;
constexpr int32_t kWebCancelled = -1;
constexpr int32_t kWebLocalFailure = -2;    // the target could not be made
constexpr int32_t kWebReceiveFailure = -3;  // the server or the network failed

class WebTransfer : public QObject {
    Q_OBJECT
public:
    explicit WebTransfer(QObject* parent = nullptr);
    ~WebTransfer() override;

    // Called after every chunk with the bytes received so far.
    std::function<void(qint64 received)> OnProgress;

    // Fetches url into the target (its folders made first). With an expected size
    // above 0 the body may not be longer than it; without one it may not pass
    // maxBytes. Returns one of the kWeb* results.
    int32_t DownloadFile(const QUrl& url, const QString& target, qint64 expectedSize, qint64 maxBytes);
    // True while a request runs.
    bool StillExecuting() const;
    // The stop button: the wait ends with kWebCancelled.
    void RequestCancel();
    // Cancels the running request at the network (closing the window).
    void AbortRequest();
    // Why the last download failed, in the user's words ("" after success).
    QString FailureText() const { return failure_; }
    qint64 Received() const { return received_; }

    // Milliseconds without data after which a request fails (30 s; tests shorten it).
    static int TimeoutMs;

private:
    void ReadChunks();
    // Ends the running reply: aborted when it still runs, never heard again.
    void EndReply();
    void Fail(const QString& why);

    std::unique_ptr<QNetworkAccessManager> net_;
    QNetworkReply* reply_ = nullptr;
    std::unique_ptr<SaveWorkFile> out_;
    std::unique_ptr<WorkFileHold> outHold_;  // marks out_'s work file as in use
    qint64 received_ = 0;
    qint64 limit_ = 0;
    bool sizeNamed_ = false;  // the limit is the size the list names
    bool cancel_ = false;
    bool done_ = false;
    bool failed_ = false;
    QString failure_;
};
