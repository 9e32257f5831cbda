#pragma once
// Pictures of windows to look at, never compared: with GLOSSA_SCREENS naming a
// folder, SaveShot writes the widget as it is drawn, and SaveScreenShot the whole
// screen, into <folder>/<name>.png; without it nothing is written, so that a test
// run leaves no files behind.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>

// The folder pictures go to; empty when none are wanted.
inline QString ShotFolder() { return qEnvironmentVariable("GLOSSA_SCREENS"); }

inline void SaveShot(QWidget* w, const QString& name) {
    const QString dir = ShotFolder();
    if (dir.isEmpty() || !w) return;
    QDir().mkpath(dir);
    // Layouts and paints still queued first, so that the picture shows the window settled.
    QApplication::processEvents();
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The whole screen as a window manager shows it: frames, and windows of their own
// (a hint) included.
inline void SaveScreenShot(const QString& name) {
    const QString dir = ShotFolder();
    if (dir.isEmpty() || !QApplication::primaryScreen()) return;
    QDir().mkpath(dir);
    QApplication::processEvents();
    QApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
