#pragma once

#include <QString>
#include <QStringList>

// One plug-in as its file describes it, fields in file order. The fields the
// player never uses are kept all the same, so a record shows the whole file.
struct PluginRecord {
    bool CodingFlag1 = false;
    bool CodingFlag2 = false;
    QString FirstText;
    QString PluginName;
    QString SecondText;
    QString InternalName;
    QString GameStartCode;
    QString FrameCode;
    QString FrameCode2;
    QString ProceduresCode;
    QStringList IntegerVariableNames;
    QStringList VariantVariableNames;
    bool FirstFlag = false;
    bool SecondFlag = false;
    QString ThirdText;
    QString FourthText;
    QString ActionProcedure;
    QString FifthText;
    QString FrameProcedure;
    // The row table: four parallel columns, one entry per row.
    QStringList RowColumn1;
    QStringList RowColumn2;
    QStringList RowColumn3;
    QStringList RowColumn4;
    QStringList ExtraList;
    bool LastFlag = false;
};

// How a plug-in's code texts are stored: 0 plain, 1 and 2 enciphered with the
// key number of that mode.
int PluginCodingMode(const PluginRecord &plugin);
