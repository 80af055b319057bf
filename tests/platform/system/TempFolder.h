#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A folder removed at the end of the test, with helpers that lay files out
// in it by their real (Linux) names.
class TempFolder {
public:
    QString path() const { return dir_.path(); }
    // Absolute path of a relative name, "/"-separated.
    QString at(const QString &relative) const { return dir_.path() + u'/' + relative; }

    QString write(const QString &relative, const QByteArray &bytes) const {
        const QString full = at(relative);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return full;
    }
    QString mkdir(const QString &relative) const {
        QDir().mkpath(at(relative));
        return at(relative);
    }
    QByteArray read(const QString &relative) const {
        QFile file(at(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};
