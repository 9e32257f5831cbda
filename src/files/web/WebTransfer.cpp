#include "files/web/WebTransfer.h"

#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "platform/FsPath.h"
#include "platform/RegularFile.h"
#include "platform/SaveWorkFile.h"
#include "platform/WorkFileHold.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <unistd.h>

int WebTransfer::TimeoutMs = 30000;

namespace {
constexpr qint64 kChunk = 1024;
// What the network may hold ahead of the reading: beyond it the server is made to
// wait, so an endless body never fills the memory before the size cap stops it.
constexpr qint64 kReadAhead = 256 * 1024;
}  // namespace

WebTransfer::WebTransfer(QObject* parent) : QObject(parent), net_(std::make_unique<QNetworkAccessManager>()) {}

WebTransfer::~WebTransfer() { AbortRequest(); }

bool WebTransfer::StillExecuting() const { return reply_ != nullptr && reply_->isRunning(); }

void WebTransfer::RequestCancel() { cancel_ = true; }

void WebTransfer::AbortRequest() {
    if (!reply_) return;
    cancel_ = true;
    EndReply();
}

void WebTransfer::EndReply() {
    QNetworkReply* r = reply_;
    reply_ = nullptr;
    // Nothing the reply says after this reaches the transfer, and only a reply
    // still running is aborted: a reply is ended once.
    r->disconnect(this);
    const bool running = r->isRunning();
    if (running) r->abort();
    r->deleteLater();
    // The connection of a request ended midway is not used again: the next file
    // is asked for on a fresh one at once.
    if (running) net_ = std::make_unique<QNetworkAccessManager>();
}

void WebTransfer::Fail(const QString& why) {
    if (failed_) return;
    failed_ = true;
    failure_ = why;
}

void WebTransfer::ReadChunks() {
    if (!reply_ || failed_ || cancel_) return;
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200) {
        // An error page is never taken for the file asked for.
        Fail(FormatMsg(LocText(QStringLiteral("Der Server hat die Anfrage mit dem Status ~1 beantwortet.§iw1030§")),
                       {status.toInt()}));
        return;
    }
    for (;;) {
        const QByteArray chunk = reply_->read(kChunk);
        if (chunk.isEmpty()) break;
        received_ += chunk.size();
        if (received_ > limit_) {
            // Only a size the list names can be contradicted; otherwise the cap is the reason.
            Fail(sizeNamed_ ? LocText(QStringLiteral("Die Datei ist größer, als das Verzeichnis angibt.§iw1031§"))
                            : FormatMsg(LocText(QStringLiteral("Die Datei ist größer als die erlaubten ~1 MB.")),
                                        {QString::number(limit_ / (1024 * 1024))}));
            return;
        }
        if (out_->write(chunk) != chunk.size()) {
            Fail(LocText(QStringLiteral("Die Datei konnte nicht geschrieben werden.§iw1032§")));
            return;
        }
        if (OnProgress) OnProgress(received_);
        if (cancel_) return;
    }
}

int32_t WebTransfer::DownloadFile(const QUrl& url, const QString& target, qint64 expectedSize, qint64 maxBytes) {
    AbortRequest();
    received_ = 0;
    cancel_ = done_ = failed_ = false;
    failure_.clear();
    sizeNamed_ = expectedSize > 0;
    limit_ = sizeNamed_ ? expectedSize : maxBytes;
    CreateFolderPath(target, true);
    const QString fsTarget = ToFsPath(target);
    // A link, a pipe or a folder in the target's place is not the program's: nothing
    // is written through it or over it, and it stays.
    if (!IsPlainFilePlace(fsTarget)) {
        failure_ = FormatMsg(LocText(QStringLiteral("An der Stelle von \"~1\" steht keine gewöhnliche Datei. Sie "
                                                    "wird nicht ersetzt.")),
                             {target});
        return kWebLocalFailure;
    }
    out_ = std::make_unique<SaveWorkFile>(fsTarget);
    if (!out_->open(QIODevice::WriteOnly)) {
        failure_ = LocText(QStringLiteral("Die Datei konnte nicht geschrieben werden.§iw1032§"));
        out_.reset();
        return kWebLocalFailure;
    }
    outHold_ = std::make_unique<WorkFileHold>(*out_);
    // The time-out is the transfer's own (below), not the network's as well: two
    // clocks ending one request at the same moment would end it twice.
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QEventLoop wait;
    reply_ = net_->get(request);
    QNetworkReply* reply = reply_;
    reply->setReadBufferSize(kReadAhead);
    connect(reply, &QNetworkReply::readyRead, this, [this, &wait] {
        ReadChunks();
        if (failed_ || cancel_) wait.quit();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, &wait] {
        if (reply == reply_) {
            if (reply->error() == QNetworkReply::NoError) {
                ReadChunks();
                if (!failed_) done_ = true;
            } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                       reply->error() == QNetworkReply::TimeoutError) {
                Fail(LocText(QStringLiteral("Der Server hat nicht innerhalb von 30 Sekunden geantwortet.§iw1033§")));
            } else {
                ReadChunks();  // the status of an error page says more than the network's words
                Fail(reply->errorString());
            }
        }
        wait.quit();
    });
    // The stop button and the window's closing set the cancel flag; a timer looks
    // at it now and then, so the wait ends even while no data arrives.
    QTimer poll;
    connect(&poll, &QTimer::timeout, &wait, [this, reply, &wait] {
        if (cancel_ || reply_ != reply) wait.quit();
    });
    poll.start(50);
    // Less than one chunk within the time-out counts as no answer: a server that
    // sends nothing as well as one that sends a byte now and then.
    QTimer slow;
    qint64 receivedBefore = 0;
    connect(&slow, &QTimer::timeout, &wait, [this, reply, &receivedBefore, &wait] {
        if (reply_ != reply || done_ || failed_) return;
        if (received_ - receivedBefore < kChunk) {
            Fail(LocText(QStringLiteral("Der Server hat nicht innerhalb von 30 Sekunden geantwortet.§iw1033§")));
            wait.quit();
        }
        receivedBefore = received_;
    });
    slow.start(TimeoutMs);
    if (!done_ && !failed_ && !cancel_) wait.exec();
    poll.stop();
    slow.stop();
    if (reply_ == reply) EndReply();  // otherwise AbortRequest ended it meanwhile
    int32_t result = kWebDone;
    if (cancel_) result = kWebCancelled;
    else if (failed_ || !done_) result = kWebReceiveFailure;
    if (result == kWebDone && !out_->commit()) {
        failure_ = LocText(QStringLiteral("Die Datei konnte nicht geschrieben werden.§iw1032§"));
        result = kWebLocalFailure;
    }
    if (result != kWebDone) out_->cancelWriting();
    out_.reset();
    outHold_.reset();
    if (result == kWebReceiveFailure && failure_.isEmpty())
        failure_ = LocText(QStringLiteral("Die Verbindung wurde unterbrochen.§iw1034§"));
    return result;
}
