#include "core/text/StartTables.h"

#include "core/text/LocText.h"

namespace {

// The shown names through LocText.
std::array<CharsetRow, kCharsetCount> BuildCharsets() {
    std::array<CharsetRow, kCharsetCount> rows;
    const std::pair<const char*, int16_t> charsets[kCharsetCount] = {{"?????", 2},
                                                                     {"Arabisch", 178},
                                                                     {"Baltisch", 186},
                                                                     {"Chinesisch (traditionell)", 136},
                                                                     {"Chinesisch (vereinfacht)", 134},
                                                                     {"Griechisch", 161},
                                                                     {"Hebräisch", 177},
                                                                     {"Japanisch", 128},
                                                                     {"Koreanisch", 129},
                                                                     {"Kyrillisch", 204},
                                                                     {"Mitteleuropäisch", 238},
                                                                     {"Symbol", 2},
                                                                     {"Türkisch", 162},
                                                                     {"Western", 0}};
    for (int i = 0; i < kCharsetCount; ++i)
        rows[i] = {LocText(QString::fromUtf8(charsets[i].first)), charsets[i].second};
    return rows;
}

// The messages through LocText.
std::array<MediaKindRec, kMediaKindCount> BuildMediaKinds() {
    std::array<MediaKindRec, kMediaKindCount> media;

    struct Kind {
        QStringList exts;
        const char* tag;
        const char* message;
    };
    const Kind kinds[kMediaKindCount] = {
        {{"wav", "mid", "mp3"}, "aud", "Audio-Dateien müssen die Endung .wav, .mid oder .mp3 haben!§xm5401§"},
        {{"bmp", "jpg", "png", "gif", "wmf", "emf", "ico"},
         "pic",
         "Bild-Dateien müssen die Endungen .bmp, .jpg, .png, .gif, .wmf, .emf oder .ico haben!§xm5402§"},
        {{"avi"}, "vid", "Video-Dateien müssen die Endung .avi haben!§xm5403§"},
        {{"txt", "rtf"}, "txt", "Text-Dateien müssen die Endungen .txt oder .rtf haben!§xm5404§"},
        {{"pho"}, "pho", "Transkriptionen müssen in Anführungszeichen stehen und die Endung .pho haben!§xm5405§"},
        {{"pat"}, "", "Pattern-Dateien müssen die Endung .pat haben!§xm5406§"}};
    for (int k = 0; k < kMediaKindCount; ++k) {
        MediaKindRec& rec = media[k];
        rec.Exts = kinds[k].exts;
        rec.Bit = 1 << k;
        const QString tag = QString::fromLatin1(kinds[k].tag);
        rec.Tag = tag.isEmpty() ? QString() : "<" + tag + ">";
        rec.TagEnd = tag.isEmpty() ? QString() : "</" + tag + ">";
        rec.Message = LocText(QString::fromUtf8(kinds[k].message));
        rec.List = "*" + rec.Exts.join('*') + "*";
        QStringList patterns;
        for (const QString& ext : rec.Exts) patterns << "*." + ext;
        rec.Pattern = patterns.join(';');
    }
    return media;
}

}  // namespace

const std::array<CharsetRow, kCharsetCount>& Charsets() {
    static const std::array<CharsetRow, kCharsetCount> rows = BuildCharsets();
    return rows;
}

const std::array<MediaKindRec, kMediaKindCount>& MediaKinds() {
    static const std::array<MediaKindRec, kMediaKindCount> kinds = BuildMediaKinds();
    return kinds;
}
