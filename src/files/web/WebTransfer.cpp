#include "files/web/WebTransfer.h"

#include "core/files/PathHelpers.h"
#include "core/text/LocText.h"
#include "platform/FsPath.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

int WebTransfer::TimeoutMs = 30000;

namespace {
constexpr qint64 kChunk = 1024;
}

WebTransfer::WebTransfer(QObject* parent) : QObject(parent), net_(std::make_unique<QNetworkAccessManager>()) {}

WebTransfer::~WebTransfer() { AbortRequest(); }

bool WebTransfer::StillExecuting() const { return reply_ != nullptr && reply_->isRunning(); }

void WebTransfer::RequestCancel() { cancel_ = true; }

void WebTransfer::AbortRequest() {
    if (reply_) {
        cancel_ = true;
        QNetworkReply* r = reply_;
        reply_ = nullptr;
        r->disconnect(this);
        r->abort();
        r->deleteLater();
    }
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
            Fail(LocText(QStringLiteral("Die Datei ist größer, als das Verzeichnis angibt.§iw1031§")));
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
    limit_ = expectedSize > 0 ? expectedSize : maxBytes;
    CreateFolderPath(target, true);
    out_ = std::make_unique<QSaveFile>(ToFsPath(target));
    out_->setDirectWriteFallback(false);
    if (!out_->open(QIODevice::WriteOnly)) {
        failure_ = LocText(QStringLiteral("Die Datei konnte nicht geschrieben werden.§iw1032§"));
        out_.reset();
        return kWebLocalFailure;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QEventLoop wait;
    reply_ = net_->get(request);
    QNetworkReply* reply = reply_;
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
    if (!done_ && !failed_ && !cancel_) wait.exec();
    poll.stop();
    if (reply_ == reply) {
        reply->disconnect(this);
        if (reply->isRunning()) reply->abort();
        reply->deleteLater();
        reply_ = nullptr;
    }
    int32_t result = kWebDone;
    if (cancel_) result = kWebCancelled;
    else if (failed_ || !done_) result = kWebReceiveFailure;
    if (result == kWebDone && !out_->commit()) {
        failure_ = LocText(QStringLiteral("Die Datei konnte nicht geschrieben werden.§iw1032§"));
        result = kWebLocalFailure;
    }
    if (result != kWebDone) out_->cancelWriting();
    out_.reset();
    if (result == kWebReceiveFailure && failure_.isEmpty())
        failure_ = LocText(QStringLiteral("Die Verbindung wurde unterbrochen.§iw1034§"));
    return result;
}
