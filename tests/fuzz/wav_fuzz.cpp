// Feeds arbitrary bytes to the media dialog's readers of outside files. The first
// byte chooses the reader: even, the WAV header scan for drawing and cutting and the
// samples of 64 columns; odd, a voice-recording list searched for the text of the
// second byte's length taken from the end. Besides crashes and memory faults it
// checks that every position the scan accepts lies inside the file.
#include "media/medlink/WavCut.h"
#include "media/medlink/WavList.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "property failed: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] % 2 == 0) {
        for (bool forCut : {false, true}) {
            QBuffer buf;
            buf.setData(bytes);
            buf.open(QIODevice::ReadOnly);
            WavScan scan;
            if (!ScanWavHeader(buf, bytes.size(), forCut, scan)) continue;
            Check(scan.firstSample + scan.dataSize <= bytes.size(), "data inside the file");
            Check(scan.dataSizePos + 4 <= bytes.size(), "data size field inside the file");
            if (forCut) Check(scan.firstSample <= 256, "cut header within 256 bytes");
            if (!forCut) OscillationColumns(buf, scan, 64, 1, 100);
        }
        return 0;
    }
    static const QString path =
        QDir::tempPath() + QStringLiteral("/glossa_wav_fuzz_%1.dat").arg(QCoreApplication::applicationPid());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(bytes);
    f.close();
    WavList list;
    if (list.Load(path)) {
        const int n = std::min<int>(data[1] % 16, int(bytes.size()));
        const QString text = QString::fromLatin1(bytes.right(n));
        std::set<QString> langs(list.Codes().begin(), list.Codes().end());
        const WavFindResult r = list.Find(text, langs, true, true);
        Check(r.rows.size() <= 12, "at most 12 rows");
        Check(r.foundFile.isEmpty() || IsSafeWavName(r.foundFile.chopped(4)), "safe file name");
        for (int32_t i = -1; i < std::min(list.Count() + 2, 40); ++i)
            Check(list.Read(i).text.size() <= 1024, "record within 1024 bytes");
    }
    QFile::remove(path);
    return 0;
}
