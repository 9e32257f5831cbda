#pragma once
// Test material of the download list: a writer of "webdir.dat" files, a packer of
// ".vp2" streams and a small HTTP server on the loopback interface that serves
// fixed answers, so no test needs the internet.
#include "core/files/SeqFile.h"
#include "core/settings/SettingsFiles.h"
#include "files/web/WebList.h"
#include "support/WindowShot.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>
#include <QCryptographicHash>
#include <QMap>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <vector>

// Writes a download list: the entries and news as given, strings escaped.
inline void WriteWebDir(const QString& path, const std::vector<WebFileEntry>& files,
                        const std::vector<WebNewsItem>& news = {}, int32_t claimedFiles = -1) {
    SeqWriter out;
    out.Open(path);
    out.Header();
    out.Str(EncodeDatText(QStringLiteral("Liste")));
    out.EndRecord();
    out.Int(claimedFiles >= 0 ? claimedFiles : int32_t(files.size()));
    out.EndRecord();
    for (const WebFileEntry& e : files) {
        out.Int(e.Flags);
        for (const QString* t : {&e.Reserved, &e.Category, &e.Folder, &e.FileName, &e.Caption1, &e.Caption2, &e.Author,
                                 &e.Copyright, &e.Description})
            out.Str(EncodeDatText(*t));
        out.Int(e.VocCount);
        out.Sng(e.Created);
        out.Sng(e.DownloadsPerMonth);
        out.Int(e.ReservedNum);
        out.Int(e.SizeBytes);
        out.EndRecord();
    }
    out.Int(int32_t(news.size()));
    out.EndRecord();
    for (const WebNewsItem& n : news) {
        out.Int(n.NewsFlags);
        out.Sng(n.NewsDate);
        out.Str(EncodeDatText(n.NewsText));
        out.EndRecord();
    }
    out.Close();
}

// An offered entry (shown flag set).
inline WebFileEntry WebEntry(const QString& category, const QString& folder, const QString& name, float date = 40000,
                             int32_t count = 10) {
    WebFileEntry e;
    e.Flags = kWebShownFlag;
    e.Category = category;
    e.Folder = folder;
    e.FileName = name;
    e.Created = date;
    e.VocCount = count;
    e.LocalName = WebTargetName(name);
    e.Offerable = true;
    return e;
}

inline QString Sha256Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

inline QByteArray BigEndian(uint32_t value, int width) {
    QByteArray b;
    for (int i = width - 1; i >= 0; --i) b.append(char((value >> (8 * i)) & 0xFF));
    return b;
}

// A packed file: header, the token groups (all tokens of a group of one length),
// the table's end byte and the stream as given.
inline QByteArray PackVp2(uint32_t n, int wn, int wl, const std::vector<std::vector<QByteArray>>& groups,
                          const QByteArray& stream) {
    QByteArray f = QByteArray("VP2A") + BigEndian(n, 4) + char(wn) + char(wl);
    for (const auto& g : groups) {
        f.append(char(g.front().size()));
        f.append(BigEndian(uint32_t(g.size()), wn));
        for (const QByteArray& t : g) f.append(t);
    }
    f.append(char(0));
    return f + stream;
}

// Packs a whole file as one literal run (a packer that finds no repeats).
inline QByteArray PackLiteral(const QByteArray& content) {
    return PackVp2(1, 1, 3, {}, BigEndian(uint32_t(content.size()), 3) + content);
}

// Answers GET requests by path: the status and body set for the path (404 for
// others); a path marked silent is never answered, one marked cut sends half.
class TinyHttpServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;
        bool cut = false;
    };
    QMap<QString, Answer> answers;
    QStringList requested;

    TinyHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { Serve(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString Url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

private:
    void Serve(QTcpSocket* s) {
        QByteArray& request = pending_[s];
        request += s->readAll();
        if (!request.contains("\r\n\r\n")) return;
        const QList<QByteArray> first = request.left(request.indexOf("\r\n")).split(' ');
        request.clear();
        const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        requested << path;
        const Answer a = answers.value(path, Answer{404, "not found", false, false});
        if (a.silent) return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status == 200 ? " OK" : " Error") +
                          "\r\nContent-Length: " + QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n";
        s->write(head + (a.cut ? a.body.left(a.body.size() / 2) : a.body));
        s->flush();
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> pending_;
};

// Collects the warnings Qt writes while it lives.
class WarningTrap {
public:
    WarningTrap() { previous_ = qInstallMessageHandler(&WarningTrap::Handle); }
    ~WarningTrap() { qInstallMessageHandler(previous_); }
    static QStringList Caught() {
        QMutexLocker lock(&Mutex());
        return Store();
    }
    static void Clear() {
        QMutexLocker lock(&Mutex());
        Store().clear();
    }

private:
    static QStringList& Store() {
        static QStringList caught;
        return caught;
    }
    static QMutex& Mutex() {
        static QMutex m;
        return m;
    }
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        QMutexLocker lock(&Mutex());
        if (type != QtDebugMsg) Store() << text;
    }
    QtMessageHandler previous_;
};
