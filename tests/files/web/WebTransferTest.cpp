// The transfer of one file: a server that sends a byte now and then is timed out, a
// link planted in the target's place is not written through, and a body over the
// cap names the cap when the list names no size.
#include "WebFixtures.h"
#include "files/web/WebTransfer.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

namespace {

// Answers every request with a body of 200 bytes, one byte every 50 ms.
class TrickleServer : public QObject {
public:
    TrickleServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] {
                    s->readAll();
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 200\r\nConnection: close\r\n\r\n");
                    auto* drip = new QTimer(s);
                    connect(drip, &QTimer::timeout, s, [s] { s->write("x"); });
                    drip->start(50);
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/f").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

// Accepts connections and reads the requests; with headersFirst it answers the
// head of a 200 and part of the body and then sends nothing more, otherwise nothing at all.
class HangingServer : public QObject {
public:
    explicit HangingServer(bool headersFirst) {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this, headersFirst] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s, headersFirst] {
                    s->readAll();
                    if (headersFirst)
                        s->write("HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n" + QByteArray(2000, 'x'));
                });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/f").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

// Runs the event loop for a while, so that what the network still has to say arrives.
void Settle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

class WebTransferTest : public testing::Test {
protected:
    void TearDown() override { WebTransfer::TimeoutMs = 30000; }
    QTemporaryDir dir_;
};

TEST_F(WebTransferTest, AServerSendingAByteNowAndThenIsTimedOut) {
    TrickleServer server;
    WebTransfer::TimeoutMs = 400;
    WebTransfer t;
    QElapsedTimer took;
    took.start();
    EXPECT_EQ(t.DownloadFile(QUrl(server.Url()), dir_.filePath("WebFile.tmp"), 200, 1 << 20), kWebReceiveFailure);
    EXPECT_LT(took.elapsed(), 5000);
    EXPECT_TRUE(t.FailureText().contains("30 Sekunden")) << t.FailureText().toStdString();
    EXPECT_FALSE(QFile::exists(dir_.filePath("WebFile.tmp")));
}

// A request that times out, or is stopped or abandoned while the server hangs, is
// ended once: the network reports no second ending of the same reply.
TEST_F(WebTransferTest, AHangingRequestIsEndedOnce) {
    WarningTrap trap;
    WarningTrap::Clear();
    WebTransfer::TimeoutMs = 300;
    for (const bool headersFirst : {false, true}) {
        SCOPED_TRACE(headersFirst ? "head sent" : "nothing sent");
        HangingServer server(headersFirst);
        {
            WebTransfer t;
            EXPECT_EQ(t.DownloadFile(QUrl(server.Url()), dir_.filePath("a.tmp"), 0, 1 << 20), kWebReceiveFailure);
            EXPECT_TRUE(t.FailureText().contains("30 Sekunden")) << t.FailureText().toStdString();
            Settle(600);
            // the next file after a timed-out one, stopped by the user
            QTimer::singleShot(100, &t, [&t] { t.RequestCancel(); });
            EXPECT_EQ(t.DownloadFile(QUrl(server.Url()), dir_.filePath("b.tmp"), 0, 1 << 20), kWebCancelled);
            Settle(600);
            // a request running when the transfer goes away (the window closes)
            QTimer::singleShot(100, &t, [&t] { t.AbortRequest(); });
            EXPECT_NE(t.DownloadFile(QUrl(server.Url()), dir_.filePath("c.tmp"), 0, 1 << 20), kWebDone);
        }
        Settle(600);
    }
    EXPECT_TRUE(WarningTrap::Caught().isEmpty()) << WarningTrap::Caught().join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(dir_.filePath("a.tmp")));
}

TEST_F(WebTransferTest, NothingIsWrittenThroughALinkInTheTargetsPlace) {
    TinyHttpServer server;
    server.answers["/f"] = {200, "neu", false, false};
    const QString outside = dir_.filePath("outside.txt"), target = dir_.filePath("Temp/WebDir.tmp");
    QDir().mkpath(dir_.filePath("Temp"));
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    // Nor is the link, or a pipe, removed: the download is refused and names the place.
    for (const QString& linkTo : {outside, dir_.filePath("missing.txt"), QString()}) {
        QFile::remove(target);
        if (linkTo.isEmpty()) ASSERT_EQ(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        else ASSERT_TRUE(QFile::link(linkTo, target));
        WebTransfer t;
        EXPECT_EQ(t.DownloadFile(QUrl(server.Url("/f")), target, 0, 1 << 20), kWebLocalFailure);
        EXPECT_TRUE(t.FailureText().contains("WebDir.tmp")) << t.FailureText().toStdString();
        EXPECT_TRUE(linkTo.isEmpty() ? QFileInfo::exists(target) && !QFileInfo(target).isFile()
                                     : QFileInfo(target).isSymLink());
    }
    QFile::remove(target);
    WebTransfer t;
    EXPECT_EQ(t.DownloadFile(QUrl(server.Url("/f")), target, 0, 1 << 20), kWebDone);
    QFile out(outside);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), "alt");
    EXPECT_FALSE(QFile::exists(dir_.filePath("missing.txt")));
}

// The size the list names is contradicted only where the list names one.
TEST_F(WebTransferTest, ABodyOverTheCapSaysWhichLimitItPassed) {
    TinyHttpServer server;
    server.answers["/f"] = {200, QByteArray(3000, 'x'), false, false};
    WebTransfer t;
    EXPECT_EQ(t.DownloadFile(QUrl(server.Url("/f")), dir_.filePath("a.tmp"), 0, 2 * 1024 * 1024 - 1), kWebDone);
    EXPECT_EQ(t.DownloadFile(QUrl(server.Url("/f")), dir_.filePath("b.tmp"), 0, 2048), kWebReceiveFailure);
    EXPECT_FALSE(t.FailureText().contains("Verzeichnis")) << t.FailureText().toStdString();
    EXPECT_TRUE(t.FailureText().contains("erlaubten")) << t.FailureText().toStdString();
    EXPECT_EQ(t.DownloadFile(QUrl(server.Url("/f")), dir_.filePath("c.tmp"), 1000, 1 << 20), kWebReceiveFailure);
    EXPECT_TRUE(t.FailureText().contains("als das Verzeichnis angibt")) << t.FailureText().toStdString();
}

}  // namespace
