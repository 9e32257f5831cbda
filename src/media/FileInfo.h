#pragma once
// Short plain-text reports shown in the media window: the description of a
// vocabulary file (languages, size, author, creation, copyright, content,
// comment, file name, size and place) and of the music track playing.
#include <QString>
#include <cstdint>

struct MusicRec;

QString ComposeVFileInfo(const QString& fileName, const QString& folder, const QString& lang1, const QString& lang2,
                         int32_t entries, const QString& author, int32_t createDate, int32_t createTime,
                         const QString& copyright, const QString& content, const QString& comment);
// The music report; "" when no track plays.
QString ComposeMusicInfo(const MusicRec& track);

void ShowVFileInfo(const QString& fileName, const QString& folder, const QString& lang1, const QString& lang2,
                   int32_t entries, const QString& author, int32_t createDate, int32_t createTime,
                   const QString& copyright, const QString& content, const QString& comment);
// Shows the report of the track playing, or tells that no music plays.
void ShowMusicInfo();
// Shows a plain-text report in the media window's text box.
void ShowTextReport(const QString& text);
