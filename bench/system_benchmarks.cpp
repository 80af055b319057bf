// Reading a frame's hotspot file and resolving game paths against the cached
// directory listings: the two file-system costs paid on every frame change;
// and the game folder's confinement set at start.
#include "common/RecordFiles.h"

#include "automation/Variant.h"
#include "system/PathResolver.h"
#include "system/ValueFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 50 hotspot records of the authoring tool's shape: names, scripts, numbers,
// flags, then the separator.
QByteArray frameRecordFile() {
    QByteArray bytes;
    for (int i = 1; i <= 50; ++i) {
        bytes += "\"Hotspot " + QByteArray::number(i) + "\",\"Door to the hall\"\r\n";
        bytes += QByteArray::number(i * 150) + "," + QByteArray::number(i * 90) + ",1500,900\r\n";
        bytes += "#TRUE#,#FALSE#,0,1,\"\",\"DEFAULT\"\r\n";
        bytes += "\"Sub Door_Click()|  MsgBox |Hello|\r\nEnd Sub\"\r\n";
        for (int v = 0; v < 20; ++v)
            bytes += QByteArray::number(v) + (v % 5 == 4 ? "\r\n" : ",");
        bytes += "\"----- SEPARATOR -----\"\r\n";
    }
    return bytes;
}

void ReadFrameRecordFile(benchmark::State &state) {
    QTemporaryDir dir;
    QFile file(dir.path() + "/Hall.fm2");
    if (!file.open(QIODevice::WriteOnly)) return state.SkipWithError("no temporary file");
    file.write(frameRecordFile());
    file.close();
    const QString gamePath = dir.path() + "/hall.FM2";
    for (auto _ : state) {
        sys::ValueFileReader reader(gamePath);
        int records = 0;
        while (!reader.atEnd()) {
            while (!IsSeparatorOrEOFNext(reader))
                benchmark::DoNotOptimize(reader.readValue());
            if (!reader.atEnd()) reader.readString();
            ++records;
        }
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(ReadFrameRecordFile);

void ResolveCachedPaths(benchmark::State &state) {
    QTemporaryDir dir;
    const char *folders[] = {"Frames", "FramesData", "Areas", "Icons"};
    QStringList paths;
    for (const char *folder : folders) {
        QDir(dir.path()).mkdir(folder);
        for (int i = 0; i < 250; ++i) {
            const QString name = QString("Picture%1.jpg").arg(i);
            QFile(dir.path() + '/' + folder + '/' + name).open(QIODevice::WriteOnly);
            // The game writes names in its own letter case and with backslashes.
            paths.append(dir.path() + '/' + QString(folder).toUpper() + '\\' + name.toLower());
        }
    }
    for (int i = 0; paths.size() < 10000; ++i)
        paths.append(paths[i]);
    for (auto _ : state) {
        for (const QString &path : paths)
            benchmark::DoNotOptimize(sys::resolveExisting(path));
    }
    state.SetItemsProcessed(state.iterations() * paths.size());
}
BENCHMARK(ResolveCachedPaths)->Unit(benchmark::kMillisecond);

// The confinement set at start: the game folder below a home folder of 3,000
// entries, spelt as on disk (as the player's own folder is), and spelt in
// other letter case, which has every folder on the way read.
void AllowGameFolder(benchmark::State &state, bool exactSpelling) {
    QTemporaryDir home;
    for (int i = 0; i < 3000; ++i)
        QFile(home.path() + QString("/.entry%1").arg(i)).open(QIODevice::WriteOnly);
    QDir(home.path()).mkpath("Games/Sample Game");
    const QString game = home.path() + (exactSpelling ? "/Games/Sample Game" : "/GAMES/sample game");
    for (auto _ : state) {
        sys::clearPathCache();
        sys::setAllowedFolders({game});
    }
    sys::setAllowedFolders({});
}
BENCHMARK_CAPTURE(AllowGameFolder, SpeltAsOnDisk, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AllowGameFolder, SpeltInOtherCase, false)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
