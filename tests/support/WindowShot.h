#pragma once
// Pictures of windows to look at, never compared: with GLOSSA_SCREENS naming a
// folder, SaveShot writes the widget as it is drawn into <folder>/<name>.png;
// without it nothing is written, so that a test run leaves no files behind.
#include <QApplication>
#include <QDir>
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
