#pragma once

#include "GameFolderBuilder.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Fixture plug-ins in the authoring tool's formats: the list Config\Plugins
// and the plug-in files RADuzi\<internal name>.cp.
namespace fixture {

// One plug-in file. Code texts are given plain ("~" stands for a double
// quote) and written enciphered when the coding flags select a coding mode.
struct PluginFileValues {
    int version = 5;
    bool codingFlag1 = false;
    bool codingFlag2 = false;
    QString firstText = "first";
    QString pluginName = "Fixture plug-in";
    QString secondText = "second";
    QString internalName = "FixturePlugin";
    QString gameStartCode;
    QString frameCode;
    QString proceduresCode;
    QStringList integerVariables;
    QStringList variantVariables;
    bool flag1 = true;
    bool flag2 = false;
    QString thirdText = "third";
    QString fourthText = "fourth";
    QString actionProcedure = "FixtureAction";
    QString fifthText = "fifth";
    QString frameProcedure = "FixtureFrameAction";
    // Rows of the row table: four values each (two for version 1).
    std::vector<QStringList> rows;
    QStringList extraList;
    QString frameCode2;
    bool lastFlag = true;

    // The values in file order for its version; the key number of each
    // coding mode is the one given.
    Values values(int32_t keyNumberMode1, int32_t keyNumberMode2) const;
};

// Config\Plugins: ten header values, then the names.
void writePluginList(const GameFolderBuilder &builder, const QStringList &internalNames);
// RADuzi\<file name>.cp (the internal name unless given), written with the
// player's default key numbers.
void writePluginFile(const GameFolderBuilder &builder, const PluginFileValues &plugin,
                     const QString &fileName = {});

// A text enciphered so that the plug-in decipher with this key number and
// the default cipher key gives `plain` back.
QString encipherPluginText(const QString &plain, int32_t keyNumber);

} // namespace fixture
